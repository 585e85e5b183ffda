#include "command_line.h"

#include "data/basin_state.h"
#include "data/language_file.h"
#include "data/number_parsing.h"
#include "full_report/full_report_file.h"
#include "full_report/full_report_for_file.h"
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
    "       korbal --report OUT.pdf|OUT.docx|OUT.xlsx BASIN.sli --full [--language en|sr]\n"
    "              [--yes]\n"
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
    "  --full               write the full report instead: summary, tables, charts,\n"
    "                       interpretation and method note, as .pdf, .docx or .xlsx (with\n"
    "                       a sheet of live formulas)\n"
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
    "report cannot be written.\n";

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
    korbal::MeasureRequest measure;
    bool measuring = false;
    QString reportPath;
    korbal::ReportOptions reportOptions;
    bool reportOptionGiven = false;
    bool full = false;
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
        } else if (a == QLatin1String("--full")) {
            full = true;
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
        } else if (!a.startsWith(u'-') && basin.isEmpty()) {
            basin = a;
        } else {
            err << "korbal: unexpected argument '" << a << "'\n" << Usage;
            return UsageError;
        }
    }
    const bool measureOptions = measure.reference > 0 || !measure.pngPath.isEmpty() ||
                                measure.object > 0 || measure.centreLine;
    const bool pictureOptions = measure.object > 0 || measure.centreLine;
    const bool reporting = !reportPath.isEmpty();
    if (full && (!reporting || reportOptionGiven || !korbal::FullReportFormatFor(reportPath))) {
        err << "korbal: --full goes with --report OUT.pdf, OUT.docx or OUT.xlsx, without "
               "--no-input, --no-results and --no-comments\n"
            << Usage;
        return UsageError;
    }
    if (reporting || reportOptionGiven) {
        const std::optional<korbal::ReportFormat> format =
            full ? std::optional(korbal::ReportFormat::Word) : korbal::ReportFormatFor(reportPath);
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
    const korbal::ResultsRun run =
        reporting && full ? korbal::FullReportForFile({reportPath, basin, language, yes})
        : reporting       ? korbal::ReportForFile({reportPath, *korbal::ReportFormatFor(reportPath),
                                                   basin, language, yes, reportOptions})
                          : korbal::ResultsForFile(basin, language, yes);
    out << run.standardOutput;
    err << run.standardError;
    return run.exitCode;
}
