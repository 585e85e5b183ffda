#pragma once

#include "basic_scripted_prompter.h"

#include <QtTest>

namespace korbal::testing {

// Reports into the running QtTest function; it goes on, as after a failed check in a helper.
struct QtTestFailure {
    static void Report(const std::string& message) {
        QTest::qFail(message.c_str(), __FILE__, __LINE__);
    }
    static bool TestFailed() { return QTest::currentTestFailed(); }
};

using ScriptedPrompter = BasicScriptedPrompter<QtTestFailure>;

} // namespace korbal::testing
