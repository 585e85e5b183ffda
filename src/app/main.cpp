#include "basin_file/start_files.h"
#include "command_line.h"

#include "data/decimal_separator.h"
#include "files/private_folder.h"
#include "main_window/korbal_application.h"
#include "main_window/main_window.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QTextStream>
#include <csignal>
#include <cstdlib>
#include <exception>
#include <memory>

namespace {

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") ||
           std::getenv("QT_QPA_PLATFORM");
}

int RunWithoutWindow(int argc, char* argv[], const ParsedCommandLine& parsed) {
    // Charts and laid-out text need fonts: a command that draws runs a graphical application,
    // offscreen.
    std::unique_ptr<QCoreApplication> application;
    const bool drawing =
        (parsed.command == Command::Sensitivity && parsed.Has(QStringLiteral("--png"))) ||
        (parsed.command == Command::Report && parsed.Has(QStringLiteral("--full")));
    if (drawing) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Korbal"));
    korbal::UseSystemDecimalSeparator();
    try {
        return RunCommand(ParseCommandLine(QCoreApplication::arguments()));
    } catch (const std::exception& error) {
        QTextStream(stderr) << "korbal: " << error.what() << '\n';
        return int(ExitStatus::ReadError);
    }
}

// The arguments as the command line gave them, before any application object exists.
QStringList RawArguments(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    // Beyond the user's file size limit a write must fail and be reported, not end the program.
    std::signal(SIGXFSZ, SIG_IGN);
    const ParsedCommandLine parsed = ParseCommandLine(RawArguments(argc, argv));
    if (parsed.command != Command::Window || !parsed.error.isEmpty()) {
        return RunWithoutWindow(argc, argv, parsed);
    }
    // A basin and a drawing, told apart by their content before any window exists.
    const korbal::StartFiles files = korbal::SortStartFiles(parsed.positional);
    if (!files.error.isEmpty()) {
        QTextStream(stderr) << "korbal: " << files.error << '\n' << UsageText();
        return int(ExitStatus::UsageError);
    }
    if (!HasDisplay()) {
        QTextStream(stderr) << "korbal: no display for the window; "
                               "see 'korbal --help' for the command line.\n";
        return int(ExitStatus::ReadError);
    }
    korbal::KorbalApplication application(argc, argv);
    // Numbers keep the separator the system had at start, whatever changes later.
    korbal::UseSystemDecimalSeparator();
    // Documents shown in earlier runs are no longer open in any office suite after a day.
    korbal::RemoveFilesOlderThan(korbal::ShownDocumentsFolder(),
                                 QDateTime::currentDateTime().addDays(-1));
    korbal::MainWindow window({files.basin, QCoreApplication::applicationDirPath(), files.drawing});
    window.show();
    return application.exec();
}
