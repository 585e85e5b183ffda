#pragma once

#include "main_window/glavni_form.h"
#include "recording_prompter.h"

#include <QtTest>
#include <memory>

namespace korbal::testing {

// The main window as a user finds it: shown, active, its questions answered by the prompter,
// Language.cfg looked for in programDirectory.
inline std::unique_ptr<TGlavniForm> OpenWindow(RecordingPrompter& prompter,
                                               const QString& programDirectory,
                                               const QString& basin = QString()) {
    auto window = std::make_unique<TGlavniForm>(
        TGlavniForm::StartOptions{basin, programDirectory}, &prompter);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) {
        qWarning("the window did not become active");
    }
    return window;
}

} // namespace korbal::testing
