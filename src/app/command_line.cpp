#include "command_line.h"

#include "data/basin_state.h"
#include "data/language_file.h"
#include "results/results_for_file.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

namespace {

constexpr int UsageError = 64;

const char* const Usage =
    "Usage: korbal [BASIN.sli]\n"
    "       korbal --results BASIN.sli [--language en|sr] [--yes]\n"
    "       korbal --help | --version\n"
    "\n"
    "Erosion and runoff characteristics of a drainage basin.\n"
    "\n"
    "  --results BASIN.sli  load the basin file, check it as the Results command does and\n"
    "                       print the results text\n"
    "  --language en|sr     language of the text and the messages (default: Language.cfg)\n"
    "  --yes                answer Yes to the redistribution questions (default: No)\n"
    "  --help               show this text\n"
    "  --version            show the version\n"
    "\n"
    "Exit status: 0 results printed, 1 the file cannot be read, 2 the basin was refused\n"
    "or a question's answer ended the command, 64 wrong usage.\n";

int DefaultLanguage() {
    return korbal::ReadLanguageFile(
        korbal::LanguageFilePath(QCoreApplication::applicationDirPath()));
}

} // namespace

int RunCommandLine(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QString basin;
    QString languageOption;
    bool results = false;
    bool yes = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            out << Usage;
            return 0;
        }
        if (a == QLatin1String("--version")) {
            out << "korbal " << KORBAL_VERSION << '\n';
            return 0;
        }
        if (a == QLatin1String("--results") && i + 1 < arguments.size()) {
            results = true;
            basin = arguments[++i];
        } else if (a == QLatin1String("--language") && i + 1 < arguments.size()) {
            languageOption = arguments[++i];
        } else if (a == QLatin1String("--yes")) {
            yes = true;
        } else if (!a.startsWith(u'-') && basin.isEmpty()) {
            basin = a;
        } else {
            err << "korbal: unexpected argument '" << a << "'\n" << Usage;
            return UsageError;
        }
    }
    if (!results) {
        err << "korbal: --language and --yes go with --results\n" << Usage;
        return UsageError;
    }
    int language = DefaultLanguage();
    if (languageOption == QLatin1String("sr")) {
        language = korbal::SerbianLanguage;
    } else if (languageOption == QLatin1String("en")) {
        language = korbal::EnglishLanguage;
    } else if (!languageOption.isEmpty()) {
        err << "korbal: --language takes en or sr\n";
        return UsageError;
    }
    const korbal::ResultsRun run = korbal::ResultsForFile(basin, language, yes);
    out << run.standardOutput;
    err << run.standardError;
    return run.exitCode;
}
