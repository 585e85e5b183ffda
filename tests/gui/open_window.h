#pragma once

#include "data/language_file.h"
#include "main_window/main_window.h"
#include "scripted_prompter.h"

#include <QStandardPaths>
#include <QtTest>
#include <memory>

namespace korbal::testing {

// The main window as a user finds it: shown, active, its questions answered by the prompter,
// Language.cfg looked for in programDirectory. The user's own copy, which a language switch of
// an earlier test leaves, is removed first.
inline std::unique_ptr<MainWindow> OpenWindow(Prompter& prompter, const QString& programDirectory,
                                              const QString& basin = QString()) {
    QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
                      .filePath(LanguageFileName));
    auto window =
        std::make_unique<MainWindow>(MainWindow::StartOptions{basin, programDirectory}, &prompter);
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get())) {
        qWarning("the window did not become active");
    }
    return window;
}

} // namespace korbal::testing
