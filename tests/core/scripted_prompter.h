/*
 * Binds the scripted prompter to Google Test, so its mismatches are reported through ADD_FAILURE
 * and it can ask whether the current test has already failed.
 */
#pragma once

#include "basic_scripted_prompter.h"

#include <gtest/gtest.h>

namespace korbal::testing {

struct GoogleTestFailure {
    static void Report(const std::string& message) { ADD_FAILURE() << message; }
    static bool TestFailed() { return ::testing::Test::HasFailure(); }
};

using ScriptedPrompter = BasicScriptedPrompter<GoogleTestFailure>;

} // namespace korbal::testing
