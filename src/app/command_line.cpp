/*
 * Turns the program's arguments into one command with its options, and runs every command but the
 * window's. The Options table drives both the usage text and the parser. ParseCommandLine looks
 * each argument up in that table, takes the number of values the table gives, lets an option with
 * `starts` decide the command, and once the whole line is read checks every modifier against its
 * `goesWith` bits. RunCommand then reports a parse error, answers --help and --version, chooses
 * the language, and passes the parsed line to a Run helper. Each helper builds a request, calls
 * the korbal function, and copies its output, error text and exit code.
 */
#include "command_line.h"

#include "derive_command.h"

#include "analysis/basin_comparison.h"
#include "analysis/basin_table.h"
#include "analysis/sensitivity_for_file.h"
#include "data/basin_state.h"
#include "data/language_file.h"
#include "data/number_parsing.h"
#include "derive_command.h"
#include "full_report/full_report_file.h"
#include "full_report/full_report_for_file.h"
#include "plotter/measure_for_file.h"
#include "report/report_for_file.h"
#include "results/results_for_file.h"

#include <QCoreApplication>
#include <QTextStream>
#include <array>
#include <cstdio>
#include <optional>
#include <unistd.h>

namespace {

// One usage line of a command. A command may have more than one line, as Report has one for the
// detailed report and one for --full.
struct CommandSpec {
    Command command;
    const char* synopsis; // after "korbal "
};

// The synopsis, in the order the usage lists the commands.
const std::array<CommandSpec, 11> Commands{{
    {Command::Window, "[BASIN.sli] [DRAWING]"},
    {Command::Results, "--results BASIN.sli [--language en|sr] [--yes]"},
    {Command::Report, "--report OUT.docx|OUT.xlsx BASIN.sli [--language en|sr] [--yes]\n"
                      "       [--no-input] [--no-results] [--no-comments]"},
    {Command::Report, "--report OUT.pdf|OUT.docx|OUT.xlsx BASIN.sli --full [--language en|sr]\n"
                      "       [--yes]"},
    {Command::Table, "--table OUT.csv|OUT.xlsx|OUT.json|- BASIN.sli|DIRECTORY...\n"
                     "       [--language en|sr] [--yes] [--set SYMBOL=VALUE]..."},
    {Command::Compare, "--compare BEFORE.sli AFTER.sli [--output OUT.xlsx|OUT.csv|OUT.json]\n"
                       "       [--language en|sr] [--yes] [--set SYMBOL=VALUE]..."},
    {Command::Measure, "--measure FILE [--layer NAME] [--units m|km|ft] [--reference N LENGTH]\n"
                       "       [--png OUT.png [--object M] [--centre-line]] [--language en|sr]"},
    {Command::Derive, "--derive --dem DEM --basin VECTOR[:LAYER][#FID] [--rivers VECTOR[:LAYER]]\n"
                      "       [--main-river FID] [--dh M] [--h0 M] [--png MAP.png]\n"
                      "       [--update BASIN.sli | --output NEW.sli] [--language en|sr]"},
    {Command::Sensitivity, "--sensitivity BASIN.sli [--percent P] [--runs N] [--seed S]\n"
                           "       [--range SYMBOL=MIN:MODE:MAX]... [--output OUT.csv|OUT.xlsx]\n"
                           "       [--png OUT.png] [--language en|sr] [--yes]"},
    {Command::Help, "--help"},
    {Command::Version, "--version"},
}};

// Gives each command one bit, so that `goesWith` and the sets below can hold several commands at
// once. Every Command value must stay below the width of unsigned for the shift to be defined.
constexpr unsigned Bit(Command c) {
    return 1u << static_cast<unsigned>(c);
}

// With `starts` set, an option gives the command and keeps `goesWith` at 0. Without it, the option
// is a modifier and is refused by ParseCommandLine unless the parsed command's bit is in
// `goesWith`. `valueCount` is how many of the following arguments the parser takes as values,
// whatever they look like: --reference takes 2, a flag 0.
struct OptionSpec {
    const char* name;
    const char* values; // their names in the usage, empty for a flag
    int valueCount;
    std::optional<Command> starts; // the command this option gives, if any
    unsigned goesWith;             // the commands a modifier goes with
    const char* help;
};

// The commands that compute basins. All of them take --yes, and together with Measure and Derive
// they take --language.
constexpr unsigned Computing = Bit(Command::Results) | Bit(Command::Report) |
                               Bit(Command::Sensitivity) | Bit(Command::Table) |
                               Bit(Command::Compare);
// The commands whose basins --set changes.
constexpr unsigned Overridable =
    Bit(Command::Results) | Bit(Command::Report) | Bit(Command::Table) | Bit(Command::Compare);

// Every option korbal knows. The usage text and the parser both come from here.
const std::array<OptionSpec, 36> Options{{
    {"--results", "BASIN.sli", 1, Command::Results, 0,
     "load the basin file, check it as the Results command does and print the results text"},
    {"--report", "OUT", 1, Command::Report, 0,
     "compute the basin as --results does and write the detailed report to OUT, a "
     "word-processor (.docx) or spreadsheet (.xlsx) file"},
    {"--table", "OUT", 1, Command::Table, 0,
     "compute every basin file given (a directory: its .sli files) and write one row per basin "
     "and a total row for the sub-basins of one catchment to OUT (.csv, .json, .xlsx; - is CSV "
     "on standard output)"},
    {"--compare", "BEFORE.sli AFTER.sli", 2, Command::Compare, 0,
     "print every input that differs and every result before and after, with the difference "
     "and the categories of Z and Ggod/km2"},
    {"--set", "SYMBOL=VALUE", 1, std::nullopt, Overridable,
     "use VALUE for the input SYMBOL in this run only, checked as a typed value (repeatable; "
     "with --compare in the AFTER basin)"},
    {"--no-input", "", 0, std::nullopt, Bit(Command::Report), "leave the input data out of it"},
    {"--no-results", "", 0, std::nullopt, Bit(Command::Report), "leave the results out of it"},
    {"--no-comments", "", 0, std::nullopt, Bit(Command::Report), "leave the comments out of it"},
    {"--full", "", 0, std::nullopt, Bit(Command::Report),
     "write the full report instead: summary, tables, charts, interpretation and method note, "
     "as .pdf, .docx or .xlsx (with a sheet of live formulas)"},
    {"--yes", "", 0, std::nullopt, Computing,
     "answer Yes to the redistribution questions (default: No)"},
    {"--measure", "FILE", 1, Command::Measure, 0,
     "read a plotter drawing (.plt) and print, per polyline: index, vertices, closed or open, "
     "length, area and centre-line length in plotter units; or read a GIS layer or CAD drawing "
     "(any format GDAL reads) and print, per line or ring: index, label, vertices, closed, open "
     "or hole, length, area and centre-line length in km and km² (drawing units without a "
     "coordinate system)"},
    {"--layer", "NAME", 1, std::nullopt, Bit(Command::Measure),
     "read only this layer of a GIS file"},
    {"--units", "m|km|ft", 1, std::nullopt, Bit(Command::Measure),
     "the unit of a drawing without a coordinate system"},
    {"--reference", "N LENGTH", 2, std::nullopt, Bit(Command::Measure),
     "polyline N is LENGTH long: also print each polyline's length, area and centre-line "
     "length in that unit, as the window does (a GIS layer's three measures are then in that "
     "unit)"},
    {"--png", "OUT.png", 1, std::nullopt,
     Bit(Command::Measure) | Bit(Command::Sensitivity) | Bit(Command::Derive),
     "write the drawing's 400 x 300 picture, with the reference polyline and the object M "
     "(default 1) marked, and with --centre-line the object's centre line; with "
     "--sensitivity the tornado chart or the histogram; with --derive the 480 x 360 map of the "
     "DEM, the outline, the contours and the rivers"},
    {"--object", "M", 1, std::nullopt, Bit(Command::Measure), "the object marked in the picture"},
    {"--centre-line", "", 0, std::nullopt, Bit(Command::Measure),
     "draw the object's centre line in the picture"},
    {"--derive", "", 0, Command::Derive, 0,
     "derive F, O, Lb, Hmin, Hmax, dh, h0, Liz and f from a DEM and the basin outline, and with "
     "--rivers Lv, Lm, Sum L, Fv and Fm; print them as SYMBOL = VALUE UNIT  (source)"},
    {"--dem", "DEM", 1, std::nullopt, Bit(Command::Derive),
     "any raster GDAL reads; one in degrees is warped to the UTM zone of the outline"},
    {"--basin", "VECTOR[:LAYER][#FID]", 1, std::nullopt, Bit(Command::Derive),
     "the outline, a polygon feature: the first layer and feature by default"},
    {"--rivers", "VECTOR[:LAYER]", 1, std::nullopt, Bit(Command::Derive), "the river lines"},
    {"--main-river", "FID", 1, std::nullopt, Bit(Command::Derive),
     "the main watercourse (default: the longest way through the rivers to the outlet)"},
    {"--dh", "M", 1, std::nullopt, Bit(Command::Derive),
     "contour interval in m (default: 1, 2, 2.5 or 5 x 10^n giving 5 to 15 contour lines)"},
    {"--h0", "M", 1, std::nullopt, Bit(Command::Derive),
     "first contour in m (default: the first multiple of dh above Hmin)"},
    {"--update", "BASIN.sli", 1, std::nullopt, Bit(Command::Derive),
     "rewrite only the derived inputs of the basin file, keeping everything else"},
    {"--language", "en|sr", 1, std::nullopt,
     Computing | Bit(Command::Measure) | Bit(Command::Derive),
     "language of the text and the messages (default: Language.cfg)"},
    {"--sensitivity", "BASIN.sli", 1, Command::Sensitivity, 0,
     "compute the basin as --results does, move each input the results Z, Wgod, Ggod, "
     "Ggod/km2 and Qmax use by -P and +P % and print the change of each result in % and its "
     "elasticity (CSV)"},
    {"--percent", "P", 1, std::nullopt, Bit(Command::Sensitivity),
     "the step of --sensitivity in % (default 10)"},
    {"--runs", "N", 1, std::nullopt, Bit(Command::Sensitivity),
     "instead, a Monte Carlo run of N draws (at most 10000000): P5, P50, P95 and mean of each "
     "result and the probability of each Z and Ggod/km2 category"},
    {"--seed", "S", 1, std::nullopt, Bit(Command::Sensitivity),
     "the seed of the draws (default 1): the same seed gives the same numbers"},
    {"--range", "SYMBOL=MIN:MODE:MAX", 1, std::nullopt, Bit(Command::Sensitivity),
     "a triangular range of an input (MIN:MAX: uniform), replacing its default (Y, Xa and phi "
     "+-20 %, t0 +-1, Hgod +-10 %); may be repeated"},
    {"--output", "OUT", 1, std::nullopt,
     Bit(Command::Sensitivity) | Bit(Command::Compare) | Bit(Command::Derive),
     "--sensitivity: write the table to OUT (.csv or .xlsx) instead of standard output; "
     "--compare: also write the comparison to OUT (.xlsx, .csv or .json); --derive: a new basin "
     "file (.sli) with the derived inputs"},
    {"--help", "", 0, Command::Help, 0, "show this text"},
    {"-h", "", 0, Command::Help, 0, "the same as --help"},
    {"--version", "", 0, Command::Version, 0, "show the version"},
    {"--", "", 0, std::nullopt, Bit(Command::Window), "only file names follow"},
}};

// Printed as written after the options, at the end of the usage text, and handed out unchanged by
// DescribeCommandLine.
const char* const ExitStatusText =
    "Exit status: 0 results printed, 1 the file cannot be read, 2 the basin was refused\n"
    "or a question's answer ended the command, 64 wrong usage. --measure: 0 measured,\n"
    "1 the drawing is faulty (what was read is printed), holds nothing to measure, or a\n"
    "file cannot be read or written, 2 a polyline number beyond the drawing. --report:\n"
    "as --results, and 3 the report cannot be written. --sensitivity: as --results, 64 a\n"
    "wrong value or range, 3 a file cannot be written. --table and --compare: 0 done, 1 a\n"
    "basin cannot be read, 2 a basin was refused, 3 the file cannot be written. --derive:\n"
    "0 derived, 1 a file cannot be read or written, 2 the inputs were refused, 3 cancelled.\n";

// Exact, case-sensitive match on the whole name, so an abbreviation such as "--res" is unknown and
// gives null. The 36 names in Options are all different, so the first match is the only one.
const OptionSpec* FindOption(const QString& name) {
    for (const OptionSpec& option : Options) {
        if (name == QLatin1String(option.name)) {
            return &option;
        }
    }
    return nullptr;
}

// Wraps help text at 88 columns under a 23-column indent.
QString Wrapped(const QString& head, const QString& text) {
    // The two-space indent of the head counts toward the 23 columns.
    constexpr int Indent = 23;
    constexpr int Width = 88;
    QString out = QStringLiteral("  ") + head;
    int column = int(out.size());
    // The text must start after at least one space. A head of 22 columns (column 22 + 1 = 23) is
    // padded by one space and its text begins at column 23. A head of 23 columns or more, such as
    // "  --compare BEFORE.sli AFTER.sli" at 32, goes alone on its line, and the text starts on the
    // next line.
    if (column + 1 > Indent) {
        out += u'\n';
        column = 0;
    }
    bool lineStart = true;
    for (const QString& word : text.split(u' ')) {
        // True only for the first word after the head or after a line break. Padding to the indent
        // starts a line, so no extra space is put before that word.
        if (column < Indent) {
            out += QString(Indent - column, u' ');
            column = Indent;
            lineStart = true;
        }
        // A word that would pass column 88 goes to a new indented line. A word longer than the
        // line is never split: it is put first on a line and overruns it.
        if (!lineStart && column + 1 + word.size() > Width) {
            out += u'\n' + QString(Indent, u' ');
            column = Indent;
            lineStart = true;
        }
        // The text is split on single spaces, so a double space yields an empty word and survives
        // as two spaces. For example, "UNIT  (source)" in the --derive help keeps both spaces
        // unless a wrap falls between them.
        if (!lineStart) {
            out += u' ';
            ++column;
        }
        out += word;
        column += int(word.size());
        lineStart = false;
    }
    return out + u'\n';
}

// Reads Language.cfg from the executable's own directory, not from the working directory.
int DefaultLanguage() {
    return korbal::ReadLanguageFile(
        korbal::LanguageFilePath(QCoreApplication::applicationDirPath()));
}

// Every wrong usage ends here: the message, then the whole usage text on standard error, and the
// usage exit status (64 in the exit-status text).
int Usage(QTextStream& err, const QString& message) {
    err << "korbal: " << message << '\n' << UsageText();
    return int(ExitStatus::UsageError);
}

// A whole number from 1 to 10^9, or 0.
int Position(const QString& text) {
    const std::optional<long long> n = korbal::TryParseInteger(text);
    // The upper bound keeps the cast to int in range. Polylines are numbered from 1, so 0 doubles
    // as "refused": "0" and "10000000000" both give 0, and "3" gives 3.
    return n && *n >= 1 && *n <= 1000000000 ? int(*n) : 0;
}

// Every check runs before MeasureForFile, so a usage error neither reads nor writes any file.
int RunMeasure(const ParsedCommandLine& parsed, int language, QTextStream& out, QTextStream& err) {
    korbal::MeasureRequest measure;
    measure.path = parsed.Value(QStringLiteral("--measure"));
    measure.language = language;
    if (parsed.Has(QStringLiteral("--reference"))) {
        // The parser took exactly two arguments for --reference, so both indexes exist. If the
        // option is repeated, these are the last pair.
        const QStringList values = parsed.Values(QStringLiteral("--reference"));
        measure.reference = Position(values[0]);
        // The length is passed on as text and is only checked here to parse as a number.
        measure.referenceLength = values[1];
        if (measure.reference == 0 || !korbal::TryParseNumber(values[1]).has_value()) {
            return Usage(err, QStringLiteral("--reference takes a polyline number and a length"));
        }
    }
    measure.pngPath = parsed.Value(QStringLiteral("--png"));
    if (parsed.Has(QStringLiteral("--object"))) {
        measure.object = Position(parsed.Value(QStringLiteral("--object")));
        if (measure.object == 0) {
            return Usage(err, QStringLiteral("--object takes a polyline number"));
        }
    }
    measure.centreLine = parsed.Has(QStringLiteral("--centre-line"));
    measure.layer = parsed.Value(QStringLiteral("--layer"));
    measure.units = parsed.Value(QStringLiteral("--units"));
    // Checked after --object has been parsed, so "--object 0" is reported as a bad number before
    // the missing --png. An absent --png gives an empty path through Value.
    if ((measure.object > 0 || measure.centreLine) && measure.pngPath.isEmpty()) {
        return Usage(err, QStringLiteral("--object and --centre-line go with --png"));
    }
    const korbal::MeasureRun run = korbal::MeasureForFile(measure);
    out << run.standardOutput;
    err << run.standardError;
    return run.exitCode;
}

// A bar on standard error while a long run goes on, when that is a terminal.
class TerminalProgress : public korbal::Progress {
public:
    // The fraction is cut down to a whole percent, and the line is rewritten only when that
    // percent changes. For example, 0.004 and then 0.009 both give 0 and draw once. The leading
    // carriage return rewrites the same line, and the newline at 100 % leaves it standing. The
    // method returns true on every call.
    bool Report(double fraction, const QString& stage) override {
        const int percent = static_cast<int>(fraction * 100);
        if (percent != shown_) {
            shown_ = percent;
            std::fprintf(stderr, "\r%s %3d %%%s", qPrintable(stage), percent,
                         percent == 100 ? "\n" : "");
        }
        return true;
    }

private:
    // Starts below any real percent, so the first report, even at 0 %, is drawn.
    int shown_ = -1;
};

int RunSensitivity(const ParsedCommandLine& parsed, int language, QTextStream& out,
                   QTextStream& err) {
    // --sensitivity names its basin as its own value, so any further file name is refused.
    if (!parsed.positional.isEmpty()) {
        return Usage(err, QStringLiteral("unexpected argument '%1'").arg(parsed.positional[0]));
    }
    korbal::SensitivityRequest request;
    request.basinPath = parsed.Value(QStringLiteral("--sensitivity"));
    request.language = language;
    request.answerYes = parsed.Has(QStringLiteral("--yes"));
    // --percent, --runs and --seed go on as text, empty when not given. SensitivityForFile checks
    // them (64 for a wrong value in the exit-status text).
    request.percent = parsed.Value(QStringLiteral("--percent"));
    request.runs = parsed.Value(QStringLiteral("--runs"));
    request.seed = parsed.Value(QStringLiteral("--seed"));
    if (parsed.Has(QStringLiteral("--range"))) {
        // Read from `options` directly, because Values would keep only the last use. Every --range
        // is passed on in the order given.
        for (const QStringList& use : parsed.options.at(QStringLiteral("--range"))) {
            request.ranges << use;
        }
    }
    request.outputPath = parsed.Value(QStringLiteral("--output"));
    request.pngPath = parsed.Value(QStringLiteral("--png"));
    TerminalProgress bar;
    // The bar's carriage returns are written only when standard error is a terminal, so redirected
    // error output does not fill with progress lines.
    if (isatty(fileno(stderr))) {
        request.progress = &bar;
    }
    const korbal::ResultsRun run = korbal::SensitivityForFile(request);
    out << run.standardOutput;
    err << run.standardError;
    return run.exitCode;
}

// Every --set, checked as the field would check a typed value; none when one is refused (said
// on standard error).
std::optional<std::vector<korbal::InputOverride>> Overrides(const ParsedCommandLine& parsed,
                                                            int language, QTextStream& err) {
    std::vector<korbal::InputOverride> overrides;
    const auto found = parsed.options.find(QStringLiteral("--set"));
    // No --set gives an empty list, not nullopt. Only a refused value stops the command.
    if (found == parsed.options.end()) {
        return overrides;
    }
    for (const QStringList& use : found->second) {
        // Each use of --set has exactly one value. The first refused value ends the loop, and its
        // error is the only one printed.
        const korbal::OverrideParse override = korbal::ParseInputOverride(use.value(0), language);
        if (!override.value) {
            err << "korbal: " << override.error << '\n';
            return std::nullopt;
        }
        overrides.push_back(*override.value);
    }
    return overrides;
}

// The language of messages and documents: --language, else Language.cfg (read only then); none
// when --language names another (said on standard error).
std::optional<int> ChosenLanguage(const ParsedCommandLine& parsed, QTextStream& err) {
    // Language.cfg is read only here, when --language is absent.
    if (!parsed.Has(QStringLiteral("--language"))) {
        return DefaultLanguage();
    }
    // Value keeps the last use, so "--language en --language sr" chooses Serbian.
    const QString choice = parsed.Value(QStringLiteral("--language"));
    if (choice == QLatin1String("sr")) {
        return korbal::SerbianLanguage;
    }
    if (choice == QLatin1String("en")) {
        return korbal::EnglishLanguage;
    }
    err << "korbal: --language takes en or sr\n";
    return std::nullopt;
}

int RunDeriveCommand(const ParsedCommandLine& parsed, int language, QTextStream& err) {
    // Every input of --derive comes from options, so any file name left over is refused.
    if (!parsed.positional.isEmpty()) {
        return Usage(err, QStringLiteral("unexpected argument '%1'").arg(parsed.positional[0]));
    }
    QString problem;
    // DeriveCommandOf writes its reason into `problem` when it gives nothing. That reason is shown
    // as a usage error.
    const std::optional<korbal::DeriveCommand> command = DeriveCommandOf(parsed, language, problem);
    if (!command) {
        return Usage(err, problem);
    }
    // RunDerive gets no streams, so it does its own printing.
    return RunDerive(*command);
}

int RunTableOrCompare(const ParsedCommandLine& parsed, int language,
                      const std::vector<korbal::InputOverride>& overrides, QTextStream& out,
                      QTextStream& err) {
    const bool yes = parsed.Has(QStringLiteral("--yes"));
    korbal::ResultsRun run;
    if (parsed.command == Command::Table) {
        // For --table, the positional arguments are the basin files and directories, passed on as
        // they are.
        run = korbal::TableForFiles({parsed.Value(QStringLiteral("--table")), parsed.positional,
                                     language, yes, overrides, nullptr});
    } else {
        if (!parsed.positional.isEmpty()) {
            return Usage(err, QStringLiteral("unexpected argument '%1'").arg(parsed.positional[0]));
        }
        // --compare took two values, so both indexes exist. --output is empty when not given.
        const QStringList files = parsed.Values(QStringLiteral("--compare"));
        run = korbal::CompareFiles({files[0], files[1], parsed.Value(QStringLiteral("--output")),
                                    language, yes, overrides});
    }
    out << run.standardOutput;
    err << run.standardError;
    return run.exitCode;
}

int RunResultsOrReport(const ParsedCommandLine& parsed, int language,
                       const std::vector<korbal::InputOverride>& overrides, QTextStream& out,
                       QTextStream& err) {
    const bool yes = parsed.Has(QStringLiteral("--yes"));
    // --results names its basin as its own value, so a positional argument is refused.
    if (parsed.command == Command::Results) {
        if (!parsed.positional.isEmpty()) {
            return Usage(err, QStringLiteral("unexpected argument '%1'").arg(parsed.positional[0]));
        }
        const korbal::ResultsRun run = korbal::ResultsForFile(
            parsed.Value(QStringLiteral("--results")), language, yes, overrides);
        out << run.standardOutput;
        err << run.standardError;
        return run.exitCode;
    }
    const QString reportPath = parsed.Value(QStringLiteral("--report"));
    if (parsed.Has(QStringLiteral("--full"))) {
        // --full is refused with any --no- flag, and when the OUT extension is not a full-report
        // format.
        if (parsed.positional.size() != 1 || !korbal::FullReportFormatFor(reportPath) ||
            parsed.Has(QStringLiteral("--no-input")) ||
            parsed.Has(QStringLiteral("--no-results")) ||
            parsed.Has(QStringLiteral("--no-comments"))) {
            return Usage(err, QStringLiteral("--report with --full takes a .pdf, .docx or .xlsx "
                                             "file and a basin file, and no --no- options"));
        }
        korbal::FullReportRequest request{reportPath, parsed.positional[0], language, yes};
        request.overrides = overrides;
        const korbal::ResultsRun run = korbal::FullReportForFile(request);
        out << run.standardOutput;
        err << run.standardError;
        return run.exitCode;
    }
    // Without --full, the basin file is the single positional argument, and OUT's extension must
    // give a report format.
    const std::optional<korbal::ReportFormat> format = korbal::ReportFormatFor(reportPath);
    if (parsed.positional.size() != 1 || !format) {
        return Usage(err, QStringLiteral("--report takes a .docx or .xlsx file and a basin file"));
    }
    korbal::ReportOptions options;
    options.inputData = !parsed.Has(QStringLiteral("--no-input"));
    options.results = !parsed.Has(QStringLiteral("--no-results"));
    options.comments = !parsed.Has(QStringLiteral("--no-comments"));
    // This check runs after the parse, so its error is printed without the usage text. It still
    // exits with the usage status.
    if (!options.HasContent()) {
        err << "korbal: --no-input and --no-results leave nothing to report\n";
        return int(ExitStatus::UsageError);
    }
    const korbal::ResultsRun run = korbal::ReportForFile(
        {reportPath, *format, parsed.positional[0], language, yes, options, overrides});
    out << run.standardOutput;
    err << run.standardError;
    return run.exitCode;
}

} // namespace

// The values of the last use of the option, or an empty list when it was not given. Options that
// may be repeated (--set, --range) are read from `options` directly.
QStringList ParsedCommandLine::Values(const QString& option) const {
    const auto found = options.find(option);
    return found == options.end() || found->second.empty() ? QStringList() : found->second.back();
}

// The first value of that last use. An absent option and an empty argument both give an empty
// string.
QString ParsedCommandLine::Value(const QString& option) const {
    const QStringList values = Values(option);
    return values.isEmpty() ? QString() : values.front();
}

// Lists the synopses and the options in the order of their tables. A flag's values text is left
// empty, so the usage shows only its name.
CommandLineHelp DescribeCommandLine() {
    CommandLineHelp help;
    for (const CommandSpec& command : Commands) {
        help.synopses << QString::fromUtf8(command.synopsis);
    }
    for (const OptionSpec& option : Options) {
        help.options.push_back(
            {QString::fromUtf8(option.name),
             option.valueCount > 0 ? QString::fromUtf8(option.values) : QString(),
             QString::fromUtf8(option.help)});
    }
    help.exitStatus = QString::fromUtf8(ExitStatusText);
    return help;
}

QString UsageText() {
    const CommandLineHelp help = DescribeCommandLine();
    QString text;
    bool first = true;
    // Only the first synopsis is labelled "Usage:". The others are indented by its seven columns.
    // A synopsis that runs over several lines carries its own seven-space indent after each
    // newline, so its lines align too.
    for (const QString& synopsis : help.synopses) {
        text += (first ? QStringLiteral("Usage: korbal ") : QStringLiteral("       korbal ")) +
                synopsis + u'\n';
        first = false;
    }
    text += QStringLiteral("\nErosion and runoff characteristics of a drainage basin.\n\n");
    for (const OptionHelp& option : help.options) {
        const QString head =
            option.values.isEmpty() ? option.name : option.name + u' ' + option.values;
        text += Wrapped(head, option.help);
    }
    return text + u'\n' + help.exitStatus;
}

ParsedCommandLine ParseCommandLine(const QStringList& arguments) {
    ParsedCommandLine parsed;
    std::optional<Command> command;
    QStringList modifierNames;
    bool onlyFiles = false;
    // Index 0 is the program's own name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--", a word without a leading '-', and a lone "-" (standard output for --table)
        // are all positional, wherever they stand on the line. A word like "-5" before "--" is
        // looked up as an option and fails as unknown.
        if (onlyFiles || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            parsed.positional << argument;
            continue;
        }
        const OptionSpec* option = FindOption(argument);
        if (option == nullptr) {
            parsed.error = QStringLiteral("unknown option '%1'").arg(argument);
            return parsed;
        }
        // "--" is never put among the modifiers, so its `goesWith` is never checked and it may
        // come with any command.
        if (argument == QLatin1String("--")) {
            onlyFiles = true;
            continue;
        }
        // Example: [korbal, --compare, a.sli] has size 3. At i = 1 with 2 values, 1 + 2 >= 3,
        // which gives "--compare needs BEFORE.sli AFTER.sli".
        if (i + option->valueCount >= arguments.size()) {
            parsed.error =
                QStringLiteral("%1 needs %2").arg(argument, QString::fromLatin1(option->values));
            return parsed;
        }
        // Values are taken by count alone: "--layer --png" makes "--png" the layer name.
        const QStringList values = arguments.mid(i + 1, option->valueCount);
        i += option->valueCount;
        if (option->starts) {
            const bool helpOrVersion =
                *option->starts == Command::Help || *option->starts == Command::Version;
            if (helpOrVersion) {
                // --help and --version win over anything else given with them.
                if (!command || (*command != Command::Help && *command != Command::Version)) {
                    command = option->starts;
                }
            } else if (command && *command != *option->starts && *command != Command::Help &&
                       *command != Command::Version) {
                parsed.error = QStringLiteral("%1 cannot be combined with the command given "
                                              "before it")
                                   .arg(argument);
                return parsed;
            } else if (!command) {
                command = option->starts;
            }
        } else {
            // Modifiers are checked only after the whole line is read, so "--yes --results B.sli"
            // is accepted as well as the other order.
            modifierNames << argument;
        }
        // Every use is kept, command options included, as one list of values per use.
        parsed.options[argument].push_back(values);
    }
    parsed.command = command.value_or(Command::Window);
    // --help and --version skip the modifier checks, so "--help --png x" still shows the usage.
    if (parsed.command == Command::Help || parsed.command == Command::Version) {
        return parsed;
    }
    for (const QString& name : modifierNames) {
        const OptionSpec* option = FindOption(name);
        // With no command given, any modifier is refused, with a message that says a command is
        // needed.
        if ((option->goesWith & Bit(parsed.command)) == 0) {
            parsed.error = parsed.command == Command::Window
                               ? QStringLiteral("%1 goes with a command").arg(name)
                               : QStringLiteral("%1 does not go with this command").arg(name);
            return parsed;
        }
    }
    // The window takes at most a basin file and a drawing. This error is the last check, so the
    // command is still filled in.
    if (parsed.command == Command::Window && parsed.positional.size() > 2) {
        parsed.error = QStringLiteral("the window opens a basin file and a drawing");
    }
    return parsed;
}

int RunCommand(const ParsedCommandLine& parsed) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    // A parse error is shown before anything else is looked at.
    if (!parsed.error.isEmpty()) {
        return Usage(err, parsed.error);
    }
    // --help and --version are answered before the language is chosen, so they never read
    // Language.cfg. The window is not one of the commands run here, so it gets the "no command"
    // usage error.
    switch (parsed.command) {
    case Command::Help:
        out << UsageText();
        return int(ExitStatus::Success);
    case Command::Version:
        out << "korbal " << KORBAL_VERSION << '\n';
        return int(ExitStatus::Success);
    case Command::Window:
        return Usage(err, QStringLiteral("no command"));
    default:
        break;
    }
    // Chosen before any file is touched, so a wrong --language exits with the usage status at
    // once.
    const std::optional<int> language = ChosenLanguage(parsed, err);
    if (!language) {
        return int(ExitStatus::UsageError);
    }
    // Derive, Measure and Sensitivity are handled before the --set values are parsed. Their
    // `goesWith` bits already refuse --set for them.
    if (parsed.command == Command::Derive) {
        return RunDeriveCommand(parsed, *language, err);
    }
    if (parsed.command == Command::Measure) {
        // Measure's positional refusal is made here, not in RunMeasure.
        if (!parsed.positional.isEmpty()) {
            return Usage(err, QStringLiteral("unexpected argument '%1'").arg(parsed.positional[0]));
        }
        return RunMeasure(parsed, *language, out, err);
    }
    if (parsed.command == Command::Sensitivity) {
        return RunSensitivity(parsed, *language, out, err);
    }
    const std::optional<std::vector<korbal::InputOverride>> overrides =
        Overrides(parsed, *language, err);
    if (!overrides) {
        return int(ExitStatus::UsageError);
    }
    if (parsed.command == Command::Table || parsed.command == Command::Compare) {
        return RunTableOrCompare(parsed, *language, *overrides, out, err);
    }
    return RunResultsOrReport(parsed, *language, *overrides, out, err);
}
