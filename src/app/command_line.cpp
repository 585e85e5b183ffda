#include "command_line.h"

#include "analysis/basin_comparison.h"
#include "analysis/basin_table.h"
#include "data/basin_state.h"
#include "data/language_file.h"
#include "data/number_parsing.h"
#include "plotter/measure_for_file.h"
#include "report/report_for_file.h"
#include "results/results_for_file.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>
#include <optional>

namespace {

constexpr int UsageError = 64;

const char* const Usage =
    "Usage: korbal [BASIN.sli]\n"
    "       korbal --results BASIN.sli [--language en|sr] [--yes]\n"
    "       korbal --report OUT.docx|OUT.xlsx BASIN.sli [--language en|sr] [--yes]\n"
    "              [--no-input] [--no-results] [--no-comments]\n"
    "       korbal --table OUT.csv|OUT.xlsx|OUT.json|- BASIN.sli|DIRECTORY...\n"
    "              [--language en|sr] [--yes] [--set SYMBOL=VALUE]...\n"
    "       korbal --compare BEFORE.sli AFTER.sli [--output OUT.xlsx|OUT.csv|OUT.json]\n"
    "              [--language en|sr] [--yes] [--set SYMBOL=VALUE]...\n"
    "       korbal --measure DRAWING.plt [--reference N LENGTH]\n"
    "              [--png OUT.png [--object M] [--centre-line]] [--language en|sr]\n"
    "       korbal --help | --version\n"
    "\n"
    "Erosion and runoff characteristics of a drainage basin.\n"
    "\n"
    "  --results BASIN.sli  load the basin file, check it as the Results command does and\n"
    "                       print the results text\n"
    "  --language en|sr     language of the text and the messages (default: Language.cfg)\n"
    "  --yes                answer Yes to the redistribution questions (default: No)\n"
    "  --report OUT         compute the basin as --results does and write the detailed\n"
    "                       report to OUT, a word-processor (.docx) or spreadsheet (.xlsx)\n"
    "                       file\n"
    "  --no-input, --no-results, --no-comments\n"
    "                       leave the input data, the results or the comments out of it\n"
    "  --table OUT          compute every basin (a directory: its .sli files) and write one\n"
    "                       row per basin and a total row for a catchment to OUT\n"
    "                       (- is CSV on standard output)\n"
    "  --compare BEFORE AFTER  print the inputs that differ and every result before and\n"
    "                       after, with the difference; --output also writes it to a file\n"
    "  --set SYMBOL=VALUE   use VALUE for the input SYMBOL in this run only (repeatable;\n"
    "                       with --results, --report, --table, and the AFTER basin of\n"
    "                       --compare)\n"
    "  --measure DRAWING.plt  read a plotter drawing and print, per polyline: index,\n"
    "                       vertices, closed or open, length, area and centre-line length\n"
    "                       in plotter units\n"
    "  --reference N LENGTH polyline N is LENGTH long: also print each polyline's length,\n"
    "                       area and centre-line length in that unit, as the window does\n"
    "  --png OUT.png        write the drawing's 400 x 300 picture, with the reference\n"
    "                       polyline and the object M (default 1) marked, and with\n"
    "                       --centre-line the object's centre line\n"
    "  --help               show this text\n"
    "  --version            show the version\n"
    "\n"
    "Exit status: 0 results printed, 1 the file cannot be read, 2 the basin was refused\n"
    "or a question's answer ended the command, 64 wrong usage. --measure: 0 measured,\n"
    "1 the drawing is faulty (what was read is printed) or a file cannot be read or\n"
    "written, 2 a polyline number beyond the drawing. --report: as --results, and 3 the\n"
    "report cannot be written.\n"
    "--table and --compare: 0 done, 1 a basin cannot be read, 2 a basin was refused, 3 the\n"
    "file cannot be written.\n";

int DefaultLanguage() {
    return korbal::ReadLanguageFile(
        korbal::LanguageFilePath(QCoreApplication::applicationDirPath()));
}

// The language of --language, or of Language.cfg; none for an unknown one.
std::optional<int> LanguageFor(const QString& option) {
    if (option == QLatin1String("sr")) {
        return korbal::SerbianLanguage;
    }
    if (option == QLatin1String("en")) {
        return korbal::EnglishLanguage;
    }
    if (!option.isEmpty()) {
        QTextStream(stderr) << "korbal: --language takes en or sr\n";
        return std::nullopt;
    }
    return DefaultLanguage();
}

// Every --set checked as the field would check a typed value; the first refused is named.
std::optional<std::vector<korbal::InputOverride>> ParseOverrides(const QStringList& sets,
                                                                 int language) {
    std::vector<korbal::InputOverride> overrides;
    for (const QString& set : sets) {
        const korbal::OverrideParse parsed = korbal::ParseInputOverride(set, language);
        if (!parsed.value) {
            QTextStream(stderr) << "korbal: " << parsed.error << '\n';
            return std::nullopt;
        }
        overrides.push_back(*parsed.value);
    }
    return overrides;
}

int RunManyBasins(const QString& tablePath, const QStringList& basins,
                  const QStringList& comparePaths, const QString& outputPath,
                  const QStringList& sets, const QString& languageOption, bool yes,
                  bool wrongUsage) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (wrongUsage) {
        err << "korbal: --table takes an output and basin files; --compare two basin files and "
               "--output; neither goes with another command\n"
            << Usage;
        return UsageError;
    }
    const std::optional<int> language = LanguageFor(languageOption);
    if (!language) {
        return UsageError;
    }
    const std::optional<std::vector<korbal::InputOverride>> overrides =
        ParseOverrides(sets, *language);
    if (!overrides) {
        return UsageError;
    }
    const korbal::ResultsRun run =
        comparePaths.isEmpty()
            ? korbal::TableForFiles({tablePath, basins, *language, yes, *overrides, nullptr})
            : korbal::CompareFiles(
                  {comparePaths[0], comparePaths[1], outputPath, *language, yes, *overrides});
    out << run.standardOutput;
    err << run.standardError;
    return run.exitCode;
}

} // namespace

int RunCommandLine(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QString basin;
    QString languageOption;
    bool results = false;
    bool yes = false;
    korbal::MeasureRequest measure;
    bool measuring = false;
    QString reportPath;
    korbal::ReportOptions reportOptions;
    bool reportOptionGiven = false;
    QString tablePath;
    bool tabling = false;
    QStringList comparePaths;
    QString outputPath;
    QStringList sets;
    QStringList positional;
    const auto position = [](const QString& text) {
        const std::optional<long long> n = korbal::TryParseInteger(text);
        return n && *n >= 1 && *n <= 1000000000 ? int(*n) : 0;
    };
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
        } else if (a == QLatin1String("--report") && i + 1 < arguments.size()) {
            reportPath = arguments[++i];
        } else if (a == QLatin1String("--no-input") || a == QLatin1String("--no-results") ||
                   a == QLatin1String("--no-comments")) {
            reportOptionGiven = true;
            (a == QLatin1String("--no-input")     ? reportOptions.inputData
             : a == QLatin1String("--no-results") ? reportOptions.results
                                                  : reportOptions.comments) = false;
        } else if (a == QLatin1String("--table") && i + 1 < arguments.size()) {
            tabling = true;
            tablePath = arguments[++i];
        } else if (a == QLatin1String("--compare") && i + 2 < arguments.size()) {
            comparePaths = {arguments[i + 1], arguments[i + 2]};
            i += 2;
        } else if (a == QLatin1String("--output") && i + 1 < arguments.size()) {
            outputPath = arguments[++i];
        } else if (a == QLatin1String("--set") && i + 1 < arguments.size()) {
            sets << arguments[++i];
        } else if (a == QLatin1String("--measure") && i + 1 < arguments.size()) {
            measuring = true;
            measure.path = arguments[++i];
        } else if (a == QLatin1String("--reference") && i + 2 < arguments.size() &&
                   position(arguments[i + 1]) > 0 &&
                   korbal::TryParseNumber(arguments[i + 2]).has_value()) {
            measure.reference = position(arguments[i + 1]);
            measure.referenceLength = arguments[i + 2];
            i += 2;
        } else if (a == QLatin1String("--png") && i + 1 < arguments.size()) {
            measure.pngPath = arguments[++i];
        } else if (a == QLatin1String("--object") && i + 1 < arguments.size() &&
                   position(arguments[i + 1]) > 0) {
            measure.object = position(arguments[++i]);
        } else if (a == QLatin1String("--centre-line")) {
            measure.centreLine = true;
        } else if (a == QLatin1String("--language") && i + 1 < arguments.size()) {
            languageOption = arguments[++i];
        } else if (a == QLatin1String("--yes")) {
            yes = true;
        } else if (!a.startsWith(u'-') && (tabling || basin.isEmpty())) {
            positional << a;
            basin = a;
        } else {
            err << "korbal: unexpected argument '" << a << "'\n" << Usage;
            return UsageError;
        }
    }
    if (tabling || !comparePaths.isEmpty()) {
        return RunManyBasins(
            tablePath, positional, comparePaths, outputPath, sets, languageOption, yes,
            results || measuring || reportOptionGiven || !reportPath.isEmpty() ||
                (tabling && !comparePaths.isEmpty()) || (tabling && !outputPath.isEmpty()) ||
                (!comparePaths.isEmpty() && !positional.isEmpty()));
    }
    if (!outputPath.isEmpty() || (!sets.isEmpty() && measuring)) {
        err << "korbal: --output goes with --compare, --set with --results, --report, --table "
               "and --compare\n"
            << Usage;
        return UsageError;
    }
    const bool measureOptions = measure.reference > 0 || !measure.pngPath.isEmpty() ||
                                measure.object > 0 || measure.centreLine;
    const bool pictureOptions = measure.object > 0 || measure.centreLine;
    const bool reporting = !reportPath.isEmpty();
    if (reporting || reportOptionGiven) {
        const std::optional<korbal::ReportFormat> format = korbal::ReportFormatFor(reportPath);
        if (results || measuring || basin.isEmpty() || measureOptions || !format) {
            err << "korbal: --report takes a .docx or .xlsx file and a basin file; "
                   "--no-input, --no-results and --no-comments go with it\n"
                << Usage;
            return UsageError;
        }
        if (!reportOptions.HasContent()) {
            err << "korbal: --no-input and --no-results leave nothing to report\n";
            return UsageError;
        }
        results = true; // the basin is computed as --results does
    }
    if (results == measuring || (results && measureOptions) ||
        (measuring && (yes || !basin.isEmpty())) || (pictureOptions && measure.pngPath.isEmpty())) {
        err << "korbal: --yes goes with --results, --reference and --png with --measure, "
               "--object and --centre-line with --png\n"
            << Usage;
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
    if (measuring) {
        measure.language = language;
        const korbal::MeasureRun run = korbal::MeasureForFile(measure);
        out << run.standardOutput;
        err << run.standardError;
        return run.exitCode;
    }
    const std::optional<std::vector<korbal::InputOverride>> overrides =
        ParseOverrides(sets, language);
    if (!overrides) {
        return UsageError;
    }
    const korbal::ResultsRun run =
        reporting ? korbal::ReportForFile({reportPath, *korbal::ReportFormatFor(reportPath), basin,
                                           language, yes, reportOptions, *overrides})
                  : korbal::ResultsForFile(basin, language, yes, *overrides);
    out << run.standardOutput;
    err << run.standardError;
    return run.exitCode;
}
