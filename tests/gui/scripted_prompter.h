#pragma once

#include "basic_scripted_prompter.h"

#include <QtTest>

namespace korbal::testing {

// Reports into the running QtTest function, which goes on as after a failed check in a helper.
// No location: the helper's own would mislead, and the message names what happened.
struct QtTestFailure {
    static void Report(const std::string& message) { QTest::qFail(message.c_str(), nullptr, 0); }
    static bool TestFailed() { return QTest::currentTestFailed(); }
};

using ScriptedPrompter = BasicScriptedPrompter<QtTestFailure>;

} // namespace korbal::testing
