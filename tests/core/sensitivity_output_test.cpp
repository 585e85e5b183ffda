/*
 * Runs the sensitivity command end to end through SensitivityForFile on example basin files,
 * checking its exit code, standard output and standard error. It also tests the table writers and
 * the two chart painters directly. Requests are built from option pairs in command-line style, CSV
 * output is split and checked field by field, and charts are painted into images whose pixel
 * colours are then inspected. Painting needs a QGuiApplication, which is created once on the
 * offscreen platform and kept for the rest of the process. The spreadsheet test converts a written
 * xlsx file back to CSV through the LibreOffice fixture and compares it with the command's own CSV
 * output.
 */
#include "analysis/sensitivity_charts.h"
#include "analysis/sensitivity_for_file.h"
#include "analysis/sensitivity_model.h"
#include "analysis/sensitivity_tables.h"
#include "libreoffice_fixture.h"
#include "test_support.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace korbal {
namespace {

const QString WorkedExample = QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.sli");
const QString Cehotina = QStringLiteral(KORBAL_EXAMPLES_DIR "/cehotina-erosion.sli");

// Fonts need a graphical application; the offscreen platform needs no display.
void NeedGuiApplication() {
    // Only one application object may exist, so one is created only when none is present. argc and
    // argv are static because Qt requires them to stay valid for the application's lifetime.
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "korbal_core_tests";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv); // lives as long as the test process
    }
}

// A CSV line split into fields, honouring quotes.
QStringList CsvFields(const QString& line) {
    // Starting with one empty field means an empty line yields one empty field and a trailing
    // comma yields a final empty field. Inside quotes a doubled quote stands for one quote
    // character; a lone quote toggles the quoted state and is dropped.
    QStringList fields{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == u'"') {
                fields.back() += u'"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == u',' && !quoted) {
            fields << QString();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

SensitivityRequest Request(QStringList options = {}) {
    SensitivityRequest r;
    r.basinPath = WorkedExample;
    // Options are read as name and value pairs. A final name with no value is ignored, unknown
    // names are skipped, and a repeated --range adds another range.
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        const QString& name = options[i];
        const QString& value = options[i + 1];
        if (name == QStringLiteral("--percent")) {
            r.percent = value;
        } else if (name == QStringLiteral("--runs")) {
            r.runs = value;
        } else if (name == QStringLiteral("--seed")) {
            r.seed = value;
        } else if (name == QStringLiteral("--range")) {
            r.ranges << value;
        } else if (name == QStringLiteral("--output")) {
            r.outputPath = value;
        } else if (name == QStringLiteral("--png")) {
            r.pngPath = value;
        }
    }
    return r;
}

TEST(SensitivityCommand, OneAtATimeCsvHasARowPerInputWithBothChangesOfEachResult) {
    const ResultsRun run = SensitivityForFile(Request({"--percent", "20"}));
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const QStringList lines = run.standardOutput.split(u'\n', Qt::SkipEmptyParts);
    // The worked example varies 21 inputs; Up is not among them.
    ASSERT_EQ(lines.size(), 22); // header and 21 inputs
    const QStringList header = CsvFields(lines[0]);
    EXPECT_EQ(header.mid(0, 5),
              (QStringList{"Input", "Z -20 %", "Z +20 %", "Wgod -20 %", "Wgod +20 %"}));
    // The input column comes first, then a minus and a plus column for each of five results, then
    // one elasticity column for each result: 1 + 10 + 5 = 16.
    EXPECT_EQ(header.size(), 1 + 5 * 2 + 5);
    EXPECT_EQ(header.last(), QStringLiteral("Elasticity Qmax"));
    QMap<QString, QStringList> rows;
    for (const QString& line : lines.mid(1)) {
        const QStringList fields = CsvFields(line);
        EXPECT_EQ(fields.size(), header.size()) << line.toStdString();
        rows[fields[0]] = fields;
    }
    // Y: Z exactly ±20 %, Wgod (1 ± 0.2)^1.5 - 1, its elasticity 1.5.
    ASSERT_TRUE(rows.contains(QStringLiteral("Y")));
    EXPECT_NEAR(rows["Y"][1].toDouble(), -20, 1e-9);
    EXPECT_NEAR(rows["Y"][2].toDouble(), 20, 1e-9);
    // Column 3 is Wgod at -20 %, which gives 0.8^1.5 - 1, about -28.4 %. Column 12 is the second
    // elasticity column, Wgod's, after Z's in column 11.
    EXPECT_NEAR(rows["Y"][3].toDouble(), (std::pow(0.8, 1.5) - 1) * 100, 1e-9);
    EXPECT_NEAR(rows["Y"][12].toDouble(), 1.5, 1e-9);
    EXPECT_TRUE(rows.contains(QStringLiteral("φ")));
    EXPECT_FALSE(rows.contains(QStringLiteral("Up")));
}

TEST(SensitivityCommand, MonteCarloIsTheSameForTheSameSeedAndNamesItsRanges) {
    const QStringList options{
        "--runs", "3000", "--seed", "77", "--range", "Hgod=950:1000:1050", "--range", "F=9.5:10.5"};
    // Two runs with the same seed must print identical output; a different seed, checked last,
    // must change it.
    const ResultsRun first = SensitivityForFile(Request(options));
    ASSERT_EQ(first.exitCode, 0) << first.standardError.toStdString();
    EXPECT_EQ(SensitivityForFile(Request(options)).standardOutput, first.standardOutput);
    const QString out = first.standardOutput;
    EXPECT_TRUE(out.startsWith(QStringLiteral("Runs,Seed\n3000,77\n"))) << out.toStdString();
    // A range of three values is listed as triangular, and a range of two as uniform with an empty
    // middle field. Y, which was not ranged, keeps its default.
    EXPECT_TRUE(out.contains(QStringLiteral("Hgod,triangular,950,1000,1050\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("F,uniform,9.5,,10.5\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("Y,triangular,0.8,1,1.2\n"))); // a default kept
    EXPECT_TRUE(out.contains(QStringLiteral("\nCategory,Z %,Ggod/km² %\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("\nnot computed,0,0\n")));
    EXPECT_NE(SensitivityForFile(Request({"--runs", "3000", "--seed", "78", "--range",
                                          "Hgod=950:1000:1050", "--range", "F=9.5:10.5"}))
                  .standardOutput,
              out);
}

TEST(SensitivityCommand, RefusesWrongOptionsBeforeAndAfterReadingTheBasin) {
    struct Case {
        QStringList options;
        int code;
        const char* message;
    };
    // Exit code 64 marks a usage error. The percent must lie strictly between 0 and 100, runs must
    // be a plain whole number from 1, --range and --seed need --runs, --percent excludes it, and
    // an unknown name or a descending range is refused.
    const Case cases[] = {
        {{"--percent", "0"}, 64, "--percent takes a number between 0 and 100"},
        {{"--percent", "100"}, 64, "--percent takes a number between 0 and 100"},
        {{"--runs", "0"}, 64, "--runs takes a whole number from 1 to 10000000"},
        {{"--runs", "1e3"}, 64, "--runs takes a whole number"},
        {{"--runs", "10", "--seed", "-1"}, 64, "--seed takes a whole number"},
        {{"--range", "Y=1:2"}, 64, "--range and --seed go with --runs"},
        {{"--runs", "10", "--percent", "5"}, 64, "--percent goes without --runs"},
        {{"--runs", "10", "--range", "Q=1:2"}, 64, "Unknown input: Q"},
        {{"--runs", "10", "--range", "Y=2:1"}, 64, "The range of Y must be"},
        {{"--output", "table.txt"}, 64, "--output takes a .csv or .xlsx file"},
    };
    for (const Case& c : cases) {
        const ResultsRun run = SensitivityForFile(Request(c.options));
        EXPECT_EQ(run.exitCode, c.code) << c.options.join(u' ').toStdString();
        EXPECT_TRUE(run.standardError.contains(QString::fromUtf8(c.message)))
            << run.standardError.toStdString();
        // A refusal writes nothing to standard output.
        EXPECT_TRUE(run.standardOutput.isEmpty());
    }
    SensitivityRequest missing = Request();
    missing.basinPath = QStringLiteral("no-such-basin.sli");
    // An unreadable basin file gives exit code 1, which is distinct from the usage errors.
    EXPECT_EQ(SensitivityForFile(missing).exitCode, 1);
    // The basin holds only what T and Z need: Hgod is not there to be ranged.
    SensitivityRequest subset = Request({"--runs", "10", "--range", "Hgod=1:2"});
    subset.basinPath = Cehotina;
    const ResultsRun run = SensitivityForFile(subset);
    EXPECT_EQ(run.exitCode, 64);
    EXPECT_TRUE(
        run.standardError.contains(QStringLiteral("The selected results do not use Hgod.")));
}

TEST(SensitivityCommand, ReportsProgressAndEndsWhenCancelled) {
    class Recording : public Progress {
    public:
        // Returning false asks the command to stop, which this recorder does once it has made
        // cancelAfter reports.
        bool Report(double fraction, const QString& stage) override {
            fractions.push_back(fraction);
            stages << stage;
            return fractions.size() < cancelAfter;
        }
        std::vector<double> fractions;
        QStringList stages;
        std::size_t cancelAfter = 1000;
    } progress;
    SensitivityRequest request = Request({"--runs", "5000"});
    request.progress = &progress;
    request.threads = 1;
    EXPECT_EQ(SensitivityForFile(request).exitCode, 0);
    ASSERT_EQ(progress.fractions.size(), 5u); // one report a block of 1024 runs
    // The last report comes at 1.0, after the final partial block of 5000 - 4 × 1024 = 904 runs.
    EXPECT_EQ(progress.fractions.back(), 1.0);
    EXPECT_EQ(progress.stages.first(), QStringLiteral("Monte Carlo"));
    // With cancelAfter set to 1, the very first report returns false. The run then exits with
    // SensitivityCancelled and prints nothing.
    progress.cancelAfter = 1;
    progress.fractions.clear();
    const ResultsRun cancelled = SensitivityForFile(request);
    EXPECT_EQ(cancelled.exitCode, SensitivityCancelled);
    EXPECT_TRUE(cancelled.standardOutput.isEmpty());
}

TEST(SensitivityCommand, WritesTheFilesWholeOrReportsWhyNot) {
    NeedGuiApplication();
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("oat.csv"));
    const QString png = dir.filePath(QStringLiteral("tornado.png"));
    // With --output the CSV goes to the file instead of standard output, and its content equals
    // what a run without --output prints. The picture from this one-at-a-time run is 900 × 560.
    ResultsRun run = SensitivityForFile(Request({"--output", csv, "--png", png}));
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    EXPECT_TRUE(run.standardOutput.isEmpty());
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), SensitivityForFile(Request()).standardOutput);
    const QImage picture(png);
    EXPECT_EQ(picture.size(), QSize(900, 560));

    const QString histogram = dir.filePath(QStringLiteral("histogram.png"));
    // A Monte Carlo run with --png also writes a readable image.
    run = SensitivityForFile(Request({"--runs", "500", "--png", histogram}));
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_FALSE(QImage(histogram).isNull());

    const QString nowhere = dir.filePath(QStringLiteral("missing/oat.xlsx"));
    // Saving into a folder that does not exist exits with 3, names the file in the message and
    // leaves no file behind.
    run = SensitivityForFile(Request({"--output", nowhere}));
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.standardError.contains(
        QStringLiteral("The file \"%1\" could not be saved: no such file or folder.")
            .arg(nowhere)));
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST(SensitivityTables, CsvQuotesTextsAndKeepsNumbersToFifteenDigits) {
    AnalysisTable table;
    table.header << QStringLiteral("a, b") << QStringLiteral("say \"x\"") << QStringLiteral("n");
    // An empty QString cell is written as an empty field. Numbers keep up to fifteen significant
    // digits, so 1/3 prints as 0.333333333333333 and 2.5e-7 as 2.5E-7.
    table.rows.push_back({QStringLiteral("plain"), QString(), 1.0 / 3});
    table.rows.push_back({QStringLiteral("x"), 2.5e-7, -1234.5});
    AnalysisTable second;
    second.header << QStringLiteral("k");
    // Fields holding a comma or a quote are quoted, with inner quotes doubled, and an empty line
    // separates consecutive tables.
    EXPECT_EQ(TablesCsv({table, second}),
              QStringLiteral("\"a, b\",\"say \"\"x\"\"\",n\nplain,,0.333333333333333\n"
                             "x,2.5E-7,-1234.5\n\nk\n"));
    // The tab text uses the decimal separator in force, here the comma; the point is restored
    // right after.
    SetDecimalSeparator(u',');
    EXPECT_EQ(TablesTabText({table}).split(u'\n')[1], QStringLiteral("plain\t\t0,333333333333333"));
    SetDecimalSeparator(u'.');
}

class SensitivityXlsx : public testing::LibreOfficeTest {};

TEST_F(SensitivityXlsx, TheSpreadsheetHoldsWhatTheCsvHolds) {
    const QString xlsx = dir_.filePath(QStringLiteral("mc.xlsx"));
    const ResultsRun run =
        SensitivityForFile(Request({"--runs", "400", "--seed", "5", "--output", xlsx}));
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // Converts the written spreadsheet to CSV so it can be compared line by line with the
    // command's own CSV output.
    Convert(QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), {xlsx});
    QStringList sheet;
    for (const QString& line : ReadText(dir_.filePath(QStringLiteral("mc.csv"))).split(u'\n')) {
        if (!QString(line).remove(u',').isEmpty()) { // the empty rows between the tables
            sheet << line;
        }
    }
    const QStringList expected = SensitivityForFile(Request({"--runs", "400", "--seed", "5"}))
                                     .standardOutput.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(sheet.size(), expected.size());
    for (qsizetype i = 0; i < sheet.size(); ++i) {
        const QStringList got = CsvFields(sheet[i]);
        const QStringList want = CsvFields(expected[i]);
        for (qsizetype c = 0; c < want.size(); ++c) {
            // Numbers are compared with a tolerance of 1e-9, relative to the value once its size
            // passes 1, so a changed text form after the round trip is allowed. Every other cell
            // must match exactly.
            bool number = false;
            const double w = want[c].toDouble(&number);
            if (number) {
                EXPECT_NEAR(got.value(c).toDouble(), w, 1e-9 * std::max(1.0, std::fabs(w)))
                    << "line " << i << " column " << c;
            } else {
                EXPECT_EQ(got.value(c), want[c]) << "line " << i;
            }
        }
    }
}

QRgb At(const QImage& image, double x, double y) {
    // QColor::rgb() always carries full alpha, so forcing the alpha byte lets pixels compare equal
    // to it. The coordinates are truncated to whole pixels.
    return image.pixel(static_cast<int>(x), static_cast<int>(y)) | 0xFF000000u;
}

TEST(SensitivityCharts, TornadoBarsGrowFromZeroTowardsTheirChange) {
    NeedGuiApplication();
    TornadoChartData data;
    data.title = QStringLiteral("t");
    // Y changes by -20 % and +10 %, and Hgod by +4 % and +8 %. The image starts black so that
    // unpainted pixels show.
    data.bars = {{QStringLiteral("Y"), -20, 10}, {QStringLiteral("Hgod"), 4, 8}};
    QImage image(600, 400, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        PaintTornadoChart(painter, QRectF(0, 0, 600, 400), data);
    }
    // The first bar's row: where the minus colour ends is the zero line.
    int minusFrom = -1, minusTo = -1, plusTo = -1;
    int barRow = -1;
    // Scans down until a row holds more than 50 pixels of the minus colour; three rows below that
    // first edge lies inside the first bar.
    for (int y = 0; y < 400 && barRow < 0; ++y) {
        int minus = 0;
        for (int x = 0; x < 600; ++x) {
            minus += At(image, x, y) == TornadoMinusColour.rgb();
        }
        if (minus > 50) { // a bar, not the legend's swatch
            barRow = y + 3;
        }
    }
    ASSERT_GE(barRow, 0);
    for (int x = 0; x < 600; ++x) {
        const QRgb c = At(image, x, barRow);
        if (c == TornadoMinusColour.rgb()) {
            minusTo = x;
            if (minusFrom < 0) {
                minusFrom = x;
            }
        } else if (c == TornadoPlusColour.rgb()) {
            plusTo = x;
        }
    }
    // The minus bar ends just left of zero, so the zero line is one past its last pixel. The minus
    // length must be twice the plus length, within 3 pixels.
    const double zero = minusTo + 1;
    EXPECT_NEAR(zero - minusFrom, 2 * (plusTo + 1 - zero), 3); // 20 % against 10 %
    // The second bar: both changes to the right, the shorter (+4 %, minus) on the longer one.
    bool seenMinusRight = false, seenPlusRight = false;
    // The minus colour just right of zero, and the plus colour at 70 % of the first plus bar's
    // reach, show that both of the second bar's changes lie to the right.
    for (int y = barRow + 10; y < 400; ++y) {
        seenMinusRight |= At(image, zero + 5, y) == TornadoMinusColour.rgb();
        seenPlusRight |= At(image, zero + (plusTo - zero) * 0.7, y) == TornadoPlusColour.rgb();
    }
    EXPECT_TRUE(seenMinusRight);
    EXPECT_TRUE(seenPlusRight);
    // A black bottom-right corner would mean part of the target rectangle was left unpainted.
    EXPECT_NE(At(image, 599, 399), qRgb(0, 0, 0)); // the whole target painted
}

TEST(SensitivityCharts, HistogramCountsEveryValueOnceAndShowsTheBands) {
    HistogramChartData data;
    // Three bins of equal width, (10 - 1) / 3 = 3, span the smallest to the largest value. The
    // last bin is closed, so the maximum is counted once.
    BinValues({1, 2, 2, 3, 3, 3, 4, 10}, 3, data);
    EXPECT_EQ(data.counts, (std::vector<long long>{6, 1, 1})); // [1, 4), [4, 7), [7, 10]
    EXPECT_EQ(data.edges.front(), 1);
    EXPECT_EQ(data.edges.back(), 10);
    // Equal values collapse into one bin holding both, whatever bin count is asked. No values give
    // no bins.
    BinValues({5, 5}, 10, data);
    EXPECT_EQ(data.counts, std::vector<long long>{2});
    BinValues({}, 10, data);
    EXPECT_TRUE(data.counts.empty());

    NeedGuiApplication();
    BinValues({100, 200, 200, 700}, 6, data);
    // The bands run out to the infinities, so any value lies in a band. Row 200, scanned below,
    // crosses both bands and a bar.
    data.bands = {{-INFINITY, 500, QStringLiteral("V"), QColor(0, 200, 0)},
                  {500, INFINITY, QStringLiteral("IV"), QColor(200, 200, 0)}};
    QImage image(600, 400, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        PaintHistogramChart(painter, QRectF(0, 0, 600, 400), data);
    }
    // Band V left of 500, band IV right of it; the tallest bar (200, two values) in band V.
    bool bandV = false, bandIV = false, bar = false;
    for (int x = 0; x < 600; ++x) {
        const QRgb c = At(image, x, 200);
        bandV |= c == QColor(0, 200, 0).rgb();
        bandIV |= c == QColor(200, 200, 0).rgb();
        bar |= c == HistogramBarColour.rgb();
    }
    EXPECT_TRUE(bandV);
    EXPECT_TRUE(bandIV);
    EXPECT_TRUE(bar);

    // Values one unit in the last place apart: the axis steps are finer than the values can
    // tell apart, and painting still ends, with both values in their bins.
    BinValues({1000, std::nextafter(1000.0, 2000.0)}, 40, data);
    // Together the first and last bins hold both values.
    EXPECT_EQ(data.counts.front() + data.counts.back(), 2);
    QPainter painter(&image);
    // Reaching the end of this call is the check; the painting must terminate.
    PaintHistogramChart(painter, QRectF(0, 0, 600, 400), data);
}

} // namespace
} // namespace korbal
