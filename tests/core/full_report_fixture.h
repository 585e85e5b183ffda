#pragma once

#include "data/basin_state.h"
#include "results/results_for_file.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

namespace korbal::testing {

// Fonts need a GUI application; without a display it runs offscreen. Made once and kept for the
// life of the test process.
inline void EnsureGuiApplication() {
    if (QGuiApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "korbal_core_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
}

// The shipped worked example, computed as the Results command computes it.
inline BasinState ComputedWorkedExample(int language = EnglishLanguage) {
    BasinState state;
    const ResultsRun run =
        ComputeBasinFile(KORBAL_EXAMPLES_DIR "/worked-example.sli", language, false, state);
    EXPECT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    return state;
}

} // namespace korbal::testing
