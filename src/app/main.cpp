#include "command_line.h"

#include "data/decimal_separator.h"
#include "files/private_folder.h"
#include "main_window/glavni_form.h"
#include "main_window/korbal_application.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>
#include <csignal>
#include <cstdlib>
#include <exception>

namespace {

bool WantsCommandLine(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--results" || a == "--measure" || a == "--help" || a == "-h" ||
            a == "--version" || a.startsWith("--language") || a == "--yes" ||
            a == "--report" || a.startsWith("--no-")) {
            return true;
        }
    }
    return false;
}

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("QT_QPA_PLATFORM");
}

int RunWithoutWindow(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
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
    // Beyond the user's file size limit a write must fail and be reported, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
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
    // Documents shown in earlier runs are no longer open in any office suite after a day.
    korbal::RemoveFilesOlderThan(korbal::ShownDocumentsFolder(),
                                 QDateTime::currentDateTime().addDays(-1));
    const QStringList arguments = QCoreApplication::arguments();
    korbal::TGlavniForm window({arguments.size() > 1 ? arguments[1] : QString(),
                                QCoreApplication::applicationDirPath()});
    window.show();
    return application.exec();
}
