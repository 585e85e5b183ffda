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
            a.startsWith("--no-") || a == "--sensitivity") {
            return true;
        }
    }
    return false;
}

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("QT_QPA_PLATFORM");
}

// Charts need fonts, so a command that draws one runs a graphical application without a
// display.
bool DrawsChart(int argc, char* argv[]) {
    bool sensitivity = false, png = false;
    for (int i = 1; i < argc; ++i) {
        sensitivity |= QByteArray(argv[i]) == "--sensitivity";
        png |= QByteArray(argv[i]) == "--png";
    }
    return sensitivity && png;
}

int RunWithoutWindow(int argc, char* argv[]) {
    std::unique_ptr<QCoreApplication> application;
    if (DrawsChart(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
