/*
 * Tests the catchment table, which turns a list of basin files and directories into one row per
 * entry plus a final total row, written to standard output ("-") or to a CSV, JSON or XLSX file.
 * The Catchment fixture writes three variants of the worked example into a temporary directory,
 * and the tests pass those paths to the table command. They check each row against what the
 * single-file results print and each total against sums accumulated here in long double. They also
 * cover the status and exit code of every kind of bad input, and that nothing is written on
 * failure or cancellation. The remaining tests check that the in-memory table writes the same
 * bytes as the command, how JSON types its cells, overrides, and the headings in both languages.
 */
#include "analysis/basin_table.h"

#include "analysis_support.h"
#include "data/number_format.h"
#include "results/results_for_file.h"
#include "results/results_text.h"
#include "test_support.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace korbal {
namespace {

using testing::ExampleWith;
using testing::ParseCsv;
using testing::WriteBasin;

// Runs the table command in English with no progress reporter. The output path "-" sends the table
// to standardOutput, and yes and the overrides are passed through unchanged.
ResultsRun Table(const QString& output, const QStringList& basins, bool yes = false,
                 std::vector<InputOverride> overrides = {}) {
    return TableForFiles({output, basins, EnglishLanguage, yes, std::move(overrides), nullptr});
}

QString Example(const char* name) {
    // KORBAL_EXAMPLES_DIR is a string literal joined with "/" at compile time, so the result is
    // the examples directory followed by the file name.
    return QStringLiteral(KORBAL_EXAMPLES_DIR "/") + QString::fromLatin1(name);
}

// "symbol [unit]" of a heading → its symbol.
QString SymbolOf(const QString& heading) {
    // "Wgod [m3/god]" gives "Wgod". A heading without " [" such as "Z" is returned whole.
    const qsizetype bracket = heading.indexOf(QStringLiteral(" ["));
    return bracket < 0 ? heading : heading.left(bracket);
}

// Three sub-basins of one catchment, each a variant of the worked example.
class Catchment : public ::testing::Test {
protected:
    void SetUp() override {
        // The "1-", "2-" and "3-" prefixes make a directory listed by name come out in paths_
        // order, which the total test relies on. The middle basin changes Xa and Hgod, and the
        // lower one changes its area and the coefficients.
        paths_ << WriteBasin(dir_.path(), QStringLiteral("1-upper.sli"), testing::WorkedExample())
               << WriteBasin(dir_.path(), QStringLiteral("2-middle.sli"),
                             ExampleWith({{Input::Xa, "0.8"}, {Input::Hgod, "1300"}}))
               << WriteBasin(dir_.path(), QStringLiteral("3-lower.sli"),
                             ExampleWith({{Input::F, "12.5"},
                                          {Input::Fv, "7.5"},
                                          {Input::Fm, "5"},
                                          {Input::Phi, "0.7"},
                                          {Input::Y, "1.6"}}));
    }
    // The directory and every file written into it are removed when the fixture is destroyed.
    QTemporaryDir dir_;
    QStringList paths_;
};

TEST_F(Catchment, EveryRowShowsWhatResultsPrintsForItsFile) {
    QStringList basins = paths_;
    // Two shipped examples are added to the three fixture basins. Cehotina computes only some
    // results, so its row has empty cells and it blocks the Wgod total.
    basins << Example("worked-example.sli") << Example("cehotina-erosion.sli");
    const ResultsRun run = Table(QStringLiteral("-"), basins);
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const std::vector<QStringList> rows = ParseCsv(run.standardOutput);
    // With five basins there are seven rows: the header, one row per basin and the total.
    ASSERT_EQ(rows.size(), std::size_t(basins.size() + 2)); // header, basins, total
    const QStringList& header = rows[0];
    for (qsizetype b = 0; b < basins.size(); ++b) {
        const QStringList& row = rows[std::size_t(b + 1)];
        EXPECT_EQ(row[0], basins[b]);
        // Column 3 is the status, and an empty status means the basin was computed.
        EXPECT_TRUE(row[3].isEmpty()) << row[3].toStdString();
        const QStringList printed =
            ResultsForFile(basins[b], EnglishLanguage, false).standardOutput.split(u'\n');
        int compared = 0;
        // Value columns start at 4. Liz, f and the category columns are not compared. Every other
        // column must match the printed "symbol = value unit" line, or be empty when that symbol
        // is not printed.
        for (qsizetype c = 4; c < header.size(); ++c) {
            const QString symbol = SymbolOf(header[c]);
            if (symbol == QStringLiteral("Liz") || symbol == QStringLiteral("f") ||
                symbol.endsWith(QStringLiteral("category"))) {
                continue;
            }
            const QString line = symbol + QStringLiteral(" = ");
            const auto found = std::find_if(printed.begin(), printed.end(),
                                            [&](const QString& l) { return l.startsWith(line); });
            if (found == printed.end()) {
                EXPECT_TRUE(row[c].isEmpty()) << symbol.toStdString() << " in " << b;
                continue;
            }
            // The trailing space forces the cell to hold the whole printed number: a cell "0.37"
            // would not match the line "Z = 0.373 ...".
            EXPECT_TRUE(found->startsWith(line + row[c] + u' '))
                << found->toStdString() << " vs " << row[c].toStdString();
            ++compared;
        }
        // At least five columns must have been found in the printed output, so a row cannot pass
        // because every symbol was skipped.
        EXPECT_GE(compared, 5);
    }
    // Cehotina selects only T and Z: no Wgod to add up, but F and Z are there.
    const QStringList& total = rows.back();
    EXPECT_TRUE(total[header.indexOf(QStringLiteral("Wgod [m3/god]"))].isEmpty());
    EXPECT_FALSE(total[header.indexOf(QStringLiteral("Z"))].isEmpty());
}

TEST_F(Catchment, TotalRowAddsTheSubBasinsExactly) {
    // Sums are taken in paths_ order, the order the table uses. zf collects Z weighted by area, so
    // the Z total is the area-weighted mean zf / f.
    long double f = 0, w = 0, g = 0, zf = 0;
    for (const QString& path : paths_) {
        BasinState state;
        ASSERT_EQ(ComputeBasinFile(path, EnglishLanguage, false, state).exitCode, 0);
        f += state.InputValues[Input::F];
        w += state.ResultValues[Result::Wgod];
        g += state.ResultValues[Result::Ggod];
        zf += state.ResultValues[Result::Z] * state.InputValues[Input::F];
    }
    // Directory order is by name, the same as paths_.
    const ResultsRun run = Table(QStringLiteral("-"), {dir_.path()});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    const std::vector<QStringList> rows = ParseCsv(run.standardOutput);
    // Three basins give five rows: the header, the three basins and the total.
    ASSERT_EQ(rows.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[std::size_t(i + 1)][0], paths_[i]);
    }
    const QStringList& header = rows[0];
    const QStringList& total = rows[4];
    const auto at = [&](const char* heading) {
        return total[header.indexOf(QString::fromUtf8(heading))];
    };
    EXPECT_EQ(total[0], QStringLiteral("total"));
    EXPECT_EQ(at("F [km2]"), FormatGeneral(f, 15, u'.'));
    // The upper and middle basins keep the worked example's F of 10 and the lower one has 12.5, so
    // 10 + 10 + 12.5 = 32.5.
    EXPECT_EQ(at("F [km2]"), QStringLiteral("32.5"));
    EXPECT_EQ(at("Wgod [m3/god]"), FormatFixed(w, 4));
    EXPECT_EQ(at("Ggod [m3/god]"), FormatFixed(g, 2));
    // The specific loss of the total comes from the summed Ggod divided by the summed F, not from
    // the rows' own Ggod/km2 values.
    EXPECT_EQ(at("Ggod/km2 [m3/km2god]"), FormatFixed(g / f, 2));
    EXPECT_EQ(at("Z"), FormatFixed(zf / f, 3));
    EXPECT_FALSE(at("Z category").isEmpty());
    EXPECT_TRUE(at("Hsr [m]").isEmpty()); // not a quantity that adds up

    // CatchmentTotal adds the same states in the same order, so its long double sums must equal
    // the test's own sums exactly.
    CatchmentTotal sums;
    for (const QString& path : paths_) {
        BasinState state;
        ComputeBasinFile(path, EnglishLanguage, false, state);
        sums.Add(state);
    }
    EXPECT_EQ(sums.SumGgod(), g); // long double, bit for bit
    EXPECT_EQ(sums.SumZF(), zf);
}

TEST_F(Catchment, BadInputGetsItsRowAndTheOthersStillGoThrough) {
    QFile drawing(dir_.filePath(QStringLiteral("drawing.plt")));
    ASSERT_TRUE(drawing.open(QIODevice::WriteOnly));
    drawing.write("PU 0 0\nPD 10 10\n");
    drawing.close();
    QTemporaryDir empty;
    const QString refused =
        WriteBasin(dir_.path(), QStringLiteral("refused.sli"), ExampleWith({{Input::Lv, "0"}}));
    // There are seven entries: a good basin, a plotter drawing, the same good file again, an empty
    // directory, a file that does not exist, a basin refused for Lv = 0, and a second good basin.
    // Adding the header and the total gives nine rows.
    const QStringList basins{paths_[0],
                             drawing.fileName(),
                             paths_[0],
                             empty.path(),
                             dir_.filePath(QStringLiteral("gone.sli")),
                             refused,
                             paths_[1]};
    const ResultsRun run = Table(QStringLiteral("-"), basins);
    // Exit code 1 marks an unreadable input. When the only failure is a refusal, the code is 2, as
    // shown below.
    EXPECT_EQ(run.exitCode, 1); // unreadable wins over refused
    const std::vector<QStringList> rows = ParseCsv(run.standardOutput);
    ASSERT_EQ(rows.size(), 9u);
    const QStringList statuses{rows[1][3], rows[2][3], rows[3][3], rows[4][3],
                               rows[5][3], rows[6][3], rows[7][3], rows[8][3]};
    EXPECT_EQ(statuses[0], QString());
    EXPECT_EQ(statuses[1], QStringLiteral("not a basin file (.sli)"));
    EXPECT_EQ(statuses[2], QStringLiteral("same file as row 1; not added again"));
    EXPECT_EQ(statuses[3], QStringLiteral("no basin files (.sli) in this directory"));
    // The read error's second line: the file and the reason.
    EXPECT_TRUE(statuses[4].endsWith(
        QStringLiteral("gone.sli\" could not be read: no such file or folder.")))
        << statuses[4].toStdString();
    EXPECT_EQ(statuses[5], QStringLiteral("Data not entered correctly (Lv)!"));
    EXPECT_EQ(statuses[6], QString());
    // The repeated file is not counted, which leaves six basins. Four of them are not computed:
    // the drawing, the empty directory, the missing file and the refused basin.
    EXPECT_EQ(statuses[7], QStringLiteral("not computed: 4 of 6 basins not computed"));
    EXPECT_TRUE(rows[8][4].isEmpty()); // no partial sums
    // The refusal also goes to standard error, prefixed with its file name.
    EXPECT_TRUE(run.standardError.contains(QStringLiteral("refused.sli: Data not entered")))
        << run.standardError.toStdString();

    const ResultsRun onlyRefused = Table(QStringLiteral("-"), {paths_[0], refused});
    EXPECT_EQ(onlyRefused.exitCode, 2);
    const ResultsRun duplicate = Table(QStringLiteral("-"), {paths_[0], paths_[0]});
    EXPECT_EQ(duplicate.exitCode, 0);
    // Rows are the header, the file, its repeat and the total, so [3][4] is the total of F. It is
    // 10 and not 20 because the repeat is not added again.
    EXPECT_EQ(ParseCsv(duplicate.standardOutput)[3][4], QStringLiteral("10")); // F once
}

TEST_F(Catchment, AFileThatCannotBeWrittenIsNotWrittenAtAll) {
    const QString nowhere = dir_.filePath(QStringLiteral("no-such-directory/table.csv"));
    const ResultsRun missing = Table(nowhere, paths_);
    // A path whose parent directory does not exist yields TableNotWritten, and no file is left
    // behind.
    EXPECT_EQ(missing.exitCode, TableNotWritten);
    EXPECT_TRUE(missing.standardError.contains(QStringLiteral("the table could not be written")));
    EXPECT_FALSE(QFile::exists(nowhere));

    const ResultsRun isDirectory = Table(dir_.path(), paths_);
    // A directory has no extension to choose a format from, so the command reports a usage error.
    EXPECT_EQ(isDirectory.exitCode, TableUsageError); // no format from the name

    // A cancelled run leaves the previous table as it was.
    const QString previous = dir_.filePath(QStringLiteral("table.csv"));
    QFile file(previous);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
    file.close();
    struct Cancel : Progress {
        int calls = 0;
        // Report returns true on the first call and false on the second, which cancels the run
        // after one progress step. The old file must still read "old".
        bool Report(double, const QString&) override { return ++calls < 2; }
    } cancel;
    const ResultsRun cancelled =
        TableForFiles({previous, paths_, EnglishLanguage, false, {}, &cancel});
    EXPECT_EQ(cancelled.exitCode, TableNotWritten);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old"));
}

TEST_F(Catchment, AComputedTableIsWrittenAsTheCommandWritesIt) {
    TableRequest request;
    request.basins = paths_;
    const BasinTable table = ComputeBasinTable(request);
    ASSERT_FALSE(table.cancelled);
    // The computed table holds no header row: one row per basin and then the total.
    EXPECT_EQ(table.rows.size(), std::size_t(paths_.size() + 1)); // the basins and the total
    EXPECT_EQ(TableCellText(table.rows[0][0]), paths_[0]);
    // Each format is written twice, once from the computed table and once by the command, and the
    // two files are compared.
    for (const char* name : {"table.csv", "table.json", "table.xlsx"}) {
        const QString shown = dir_.filePath(QStringLiteral("shown-") + QString::fromLatin1(name));
        const QString command = dir_.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(WriteBasinTable(table, shown, EnglishLanguage).isEmpty()) << name;
        ASSERT_EQ(Table(command, paths_).exitCode, 0) << name;
        QFile a(shown);
        QFile b(command);
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        if (QByteArray(name).endsWith("xlsx")) {
            EXPECT_GT(a.size(), 0); // the spreadsheet's zip carries its time of writing
        } else {
            EXPECT_EQ(a.readAll(), b.readAll()) << name;
        }
    }
    // Only the three formats; the message names the file and nothing is written.
    for (const char* name : {"table.txt", "-"}) {
        const QString path = QByteArray(name) == "-" ? QStringLiteral("-")
                                                     : dir_.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(WriteBasinTable(table, path, EnglishLanguage).contains(path)) << name;
        EXPECT_FALSE(QFile::exists(path)) << name;
    }
}

TEST_F(Catchment, JsonHoldsNumbersAsNumbersAndEmptyCellsAsNull) {
    const QString path = dir_.filePath(QStringLiteral("table.json"));
    BasinSnapshot named = testing::WorkedExample();
    // A name with a comma and double quotes checks how both JSON and CSV escape text.
    named.name = QStringLiteral("Lim, \"gornji\" dio");
    const QString odd = WriteBasin(dir_.path(), QStringLiteral("odd.sli"), named);
    const ResultsRun run = Table(path, {paths_[0], odd});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray rows = json.array();
    // JSON has no header row, so two basins give three objects with the total.
    ASSERT_EQ(rows.size(), 3);
    const QJsonObject first = rows[0].toObject();
    // The "name" key holds the basin name stored in the file, not its path.
    EXPECT_EQ(first[QStringLiteral("name")].toString(), QStringLiteral("Primjer sliva"));
    EXPECT_EQ(first[QStringLiteral("Z")].toDouble(), 0.373);
    EXPECT_EQ(first[QStringLiteral("Up [years]")].toDouble(), 100);
    // Liz is a series, so it is kept as one string joined with "; ", while the other values are
    // JSON numbers.
    EXPECT_EQ(first[QStringLiteral("Liz [km]")].toString(), QStringLiteral("5; 4; 3"));
    // Hsr does not add up, so the total's Hsr is null rather than an empty string.
    EXPECT_TRUE(rows[2].toObject()[QStringLiteral("Hsr [m]")].isNull());
    EXPECT_EQ(rows[1].toObject()[QStringLiteral("name")].toString(), named.name);

    const ResultsRun csv = Table(QStringLiteral("-"), {odd});
    // Column 1 of the CSV is the name, and it must come back unchanged after CSV quoting.
    EXPECT_EQ(ParseCsv(csv.standardOutput)[1][1], named.name);
}

TEST_F(Catchment, OverridesApplyToEveryBasin) {
    const ResultsRun plain = Table(QStringLiteral("-"), paths_);
    // The override Xa = 0.3 is applied to all three basins. Each row must then show Xa as "0.30"
    // and a Z different from the plain run.
    const ResultsRun scenario =
        Table(QStringLiteral("-"), paths_, false, {{Input::Xa, QStringLiteral("0.3")}});
    const std::vector<QStringList> before = ParseCsv(plain.standardOutput);
    const std::vector<QStringList> after = ParseCsv(scenario.standardOutput);
    const qsizetype xa = before[0].indexOf(QStringLiteral("Xa"));
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(after[std::size_t(row)][xa], QStringLiteral("0.30"));
        EXPECT_NE(after[std::size_t(row)][before[0].indexOf(QStringLiteral("Z"))],
                  before[std::size_t(row)][before[0].indexOf(QStringLiteral("Z"))]);
    }
}

TEST(BasinTableHeadings, CarryUnitsAndFollowTheLanguage) {
    const std::vector<TableColumn> english = BasinTableColumns(EnglishLanguage);
    const std::vector<TableColumn> serbian = BasinTableColumns(SerbianLanguage);
    ASSERT_EQ(english.size(), serbian.size());
    QStringList headings, keys, serbianHeadings;
    for (std::size_t i = 0; i < english.size(); ++i) {
        headings << english[i].heading;
        keys << serbian[i].key;
        serbianHeadings << serbian[i].heading;
    }
    for (const char* h : {"file", "status", "F [km2]", "Up [years]", "t0 [°C]", "Y",
                          "2gDF^½ [mkm/s]", "Ggod/km2 [m3/km2god]", "Z category"}) {
        EXPECT_TRUE(headings.contains(QString::fromUtf8(h))) << h;
    }
    EXPECT_TRUE(serbianHeadings.contains(QStringLiteral("Up [godina]")));
    EXPECT_TRUE(serbianHeadings.contains(QStringLiteral("fajl")));
    // The Serbian columns' keys equal the English headings, so JSON keys stay the same whatever
    // the language.
    EXPECT_EQ(keys, headings); // JSON keys do not change with the language
}

} // namespace
} // namespace korbal
