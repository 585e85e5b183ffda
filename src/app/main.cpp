#include "command_line.h"

#include "data/decimal_separator.h"
#include "main_window/glavni_form.h"
#include "main_window/korbal_application.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdlib>
#include <exception>
#include <memory>

namespace {

bool WantsCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--results" || a == "--measure" || a == "--help" || a == "-h" ||
            a == "--version" || a.startsWith("--language") || a == "--yes" || a == "--report" ||
            a == "--full" || a.startsWith("--no-")) {
            return true;
        }
    }
    return false;
}

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("QT_QPA_PLATFORM");
}

bool WantsFullReport(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (QByteArray(argv[i]) == "--full") {
            return true;
        }
    }
    return false;
}

int RunWithoutWindow(int argc, char* argv[]) {
    // The full report lays out text and draws charts, which needs fonts: a GUI application,
    // offscreen where there is no display.
    std::unique_ptr<QCoreApplication> application;
    if (WantsFullReport(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !HasDisplay()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Korbal"));
    korbal::UseSystemDecimalSeparator();
    try {
        return RunCommandLine(QCoreApplication::arguments());
    } catch (const std::exception& error) {
        QTextStream(stderr) << "korbal: " << error.what() << '\n';
        return 1;
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (WantsCommandLine(argc, argv)) {
        return RunWithoutWindow(argc, argv);
    }
    if (!HasDisplay()) {
        QTextStream(stderr) << "korbal: no display for the window; "
                               "see 'korbal --help' for the command line.\n";
        return 1;
    }
    korbal::KorbalApplication application(argc, argv);
    // Numbers keep the separator the system had at start, whatever changes later.
    korbal::UseSystemDecimalSeparator();
    const QStringList arguments = QCoreApplication::arguments();
    korbal::TGlavniForm window(
        {arguments.size() > 1 ? arguments[1] : QString(), QCoreApplication::applicationDirPath()});
    window.show();
    return application.exec();
}
