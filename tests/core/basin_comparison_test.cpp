/*
 * Checks the before-and-after comparison of two basins. Each test computes basin snapshots through
 * files and compares the states with CompareBasins. It then checks the listed inputs, geometry
 * warnings, result differences and destruction categories, and the text lines and table rows made
 * from the comparison. The last test drives CompareFiles from basin files to printed output and a
 * CSV table, and checks its exit codes when a basin is refused, the table format is unusable or
 * the table cannot be written. The fixture keeps one temporary directory per test for the files it
 * writes.
 */
#include "analysis/basin_comparison.h"

#include "analysis/basin_table.h"
#include "analysis_support.h"
#include "test_support.h"

#include <QFile>
#include <QRegularExpression>

namespace korbal {
namespace {

using testing::ExampleWith;
using testing::WriteBasin;

class Comparison : public ::testing::Test {
protected:
    // Writes the snapshot to a fresh file and computes it the way a file run would; the static
    // counter gives every call its own name, so a second basin in the same test does not overwrite
    // the first.
    BasinState Computed(const BasinSnapshot& basin) {
        static int count = 0;
        const QString path = WriteBasin(dir_.path(), QStringLiteral("b%1.sli").arg(++count), basin);
        BasinState state;
        EXPECT_EQ(ComputeBasinFile(path, EnglishLanguage, false, state).exitCode, 0);
        return state;
    }
    // Looks a value up by its displayed symbol; a missing symbol is reported as a test failure
    // that names it.
    const ComparedValue& Find(const std::vector<ComparedValue>& values, const char* symbol) {
        const auto found = std::find_if(values.begin(), values.end(), [&](const ComparedValue& v) {
            return v.symbol == QString::fromUtf8(symbol);
        });
        EXPECT_NE(found, values.end()) << symbol;
        return *found;
    }
    QTemporaryDir dir_;
};

TEST_F(Comparison, ImprovedLandUseListsOnlyTheChangedInputsAndEveryResult) {
    const BasinState before = Computed(testing::WorkedExample());
    // Only the land-use inputs change, so only these two appear in the inputs list, while every
    // result is listed.
    const BasinState after = Computed(ExampleWith({{Input::Xa, "0.3"}, {Input::Phi, "0.2"}}));
    const BasinComparison c = CompareBasins(before, after, EnglishLanguage);
    ASSERT_EQ(c.inputs.size(), 2u);
    EXPECT_EQ(c.inputs[0].symbol, QStringLiteral("Xa"));
    EXPECT_EQ(*c.inputs[0].before, 0.5L);
    EXPECT_EQ(*c.inputs[0].after, 0.3L);
    // Phi is shown under the symbol Fi.
    EXPECT_EQ(c.inputs[1].symbol, QStringLiteral("Fi"));
    EXPECT_TRUE(c.geometryChanges.isEmpty());
    EXPECT_EQ(c.results.size(), std::size_t(ResultCount));
    const ComparedValue& z = Find(c.results, "Z");
    EXPECT_EQ(*z.before, before.ResultValues[Result::Z]);
    EXPECT_EQ(*z.Difference(), after.ResultValues[Result::Z] - before.ResultValues[Result::Z]);
    // A lower Xa gives a lower Z, so its percentage change is negative.
    EXPECT_LT(*z.PercentDifference(), 0);
    EXPECT_EQ(*Find(c.results, "A").Difference(), 0);   // shape does not follow land use
    // Z 0.373 before falls in category IV and the lower Z after falls in V, so the category
    // numbers rise as Z falls.
    EXPECT_EQ(c.zCategoryBefore, QStringLiteral("IV")); // Z = 0.373
    EXPECT_EQ(c.zCategoryAfter, QStringLiteral("V"));
    EXPECT_EQ(c.lossCategoryBefore, QStringLiteral("V")); // 144.01 m3/km2god

    const QStringList text = ComparisonTextLines(c, EnglishLanguage);
    EXPECT_EQ(text[0], QStringLiteral("Before: Primjer sliva (2011)"));
    EXPECT_TRUE(text.contains(QStringLiteral("Destruction category (Z): IV -> V")));
    // Finds the first text line starting with the given prefix and collapses its column padding to
    // single spaces, giving an empty string when no line matches.
    const auto line = [&](const QString& start) {
        const auto found = std::find_if(text.begin(), text.end(),
                                        [&](const QString& l) { return l.startsWith(start); });
        return found == text.end() ? QString() : found->simplified();
    };
    EXPECT_EQ(line(QStringLiteral("Xa ")), QStringLiteral("Xa 0.50 0.30"));
    // Only the before value of the loss per square kilometre is pinned; the after value follows
    // from the changed inputs.
    EXPECT_TRUE(line(QStringLiteral("Ggod/km2 ")).startsWith(QStringLiteral("Ggod/km2 144.01 ")));
    EXPECT_TRUE(line(QStringLiteral("Z ")).startsWith(QStringLiteral("Z 0.373 ")));
    // An unchanged result ends with a zero difference and a zero percentage.
    EXPECT_TRUE(line(QStringLiteral("A ")).endsWith(QStringLiteral(" 0.00 0.0 %")))
        << line(QStringLiteral("A ")).toStdString();
}

TEST_F(Comparison, ChangedGeometryWarnsAndNotComputedResultsHaveNoDifference) {
    const BasinState before = Computed(testing::WorkedExample());
    // Lv is reported as a geometry change, while fs, ft and fg are not.
    BasinState after = Computed(ExampleWith(
        {{Input::Lv, "6.5"}, {Input::fs, "0.6"}, {Input::ft, "0.2"}, {Input::fg, "0.2"}}));
    // Marks Qmax as not computed on the after side, as a basin without that result would have it.
    after.ResultValues[Result::Qmax] = NotComputed;
    after.ComputedResults[Result::Qmax] = false;
    const BasinComparison c = CompareBasins(before, after, SerbianLanguage);
    EXPECT_EQ(c.geometryChanges, QStringList{QStringLiteral("Lv")});
    const ComparedValue& qmax = Find(c.results, "Qmax");
    EXPECT_TRUE(qmax.before);
    EXPECT_FALSE(qmax.after);
    // With one side missing there is no difference to show.
    EXPECT_FALSE(qmax.Difference());
    const QStringList text = ComparisonTextLines(c, SerbianLanguage);
    EXPECT_TRUE(text.join(u'\n').contains(
        QStringLiteral("Upozorenje: geometrija sliva se razlikuje (Lv)")));
    const auto qmaxLine = std::find_if(text.begin(), text.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("Qmax "));
    });
    ASSERT_NE(qmaxLine, text.end());
    EXPECT_TRUE(qmaxLine->contains(QStringLiteral("nije izračunato")));

    const std::vector<TableRow> rows = ComparisonRows(c, SerbianLanguage);
    // The geometry warning is the last table row.
    EXPECT_EQ(std::get<QString>(rows.back()[0]), QStringLiteral("upozorenje"));
}

TEST_F(Comparison, ResultSelectedOnlyOnOneSideAndZeroBefore) {
    // Before is zero and after is one, so the difference is 1, but a percentage of zero is
    // undefined and none is given.
    ComparedValue value{QStringLiteral("x"), {}, 2, 0.0L, 1.0L, {}, {}};
    EXPECT_EQ(*value.Difference(), 1.0L);
    EXPECT_FALSE(value.PercentDifference()); // no % of nothing

    BasinSnapshot onlyZ = testing::WorkedExample();
    onlyZ.selectedOutputs.fill(false);
    onlyZ.selectedOutputs[Result::Z] = true;
    // Only Z is selected, so the inputs and results Z does not need are cleared before computing.
    onlyZ.ClearNotRequired();
    const BasinComparison c =
        CompareBasins(Computed(onlyZ), Computed(testing::WorkedExample()), EnglishLanguage);
    EXPECT_EQ(c.results.size(), std::size_t(ResultCount));
    EXPECT_FALSE(Find(c.results, "A").before);
    EXPECT_FALSE(Find(c.inputs, "O").before); // O is used only after
    // An input present on only one side is counted as a geometry change.
    EXPECT_TRUE(c.geometryChanges.contains(QStringLiteral("O")));
}

TEST_F(Comparison, CompareFilesPrintsAndWritesTheTableWithOverridesOnTheAfterBasin) {
    const QString basin =
        WriteBasin(dir_.path(), QStringLiteral("a.sli"), testing::WorkedExample());
    const QString csv = dir_.filePath(QStringLiteral("c.csv"));
    // The same file is on both sides, and the override sets Xa to 0.3 on the after basin alone.
    const ResultsRun run = CompareFiles(
        {basin, basin, csv, EnglishLanguage, false, {{Input::Xa, QStringLiteral("0.3")}}});
    ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    // Z = Y·Xa·(φ + √Isr): 0.373 with Xa 0.5 becomes 0.3 / 0.5 of it, still category IV.
    EXPECT_TRUE(run.standardOutput.contains(QStringLiteral("Destruction category (Z): IV -> IV")))
        << run.standardOutput.toStdString();
    // 0.373 · 0.3 / 0.5 = 0.2238, which is printed as 0.224.
    EXPECT_TRUE(
        run.standardOutput.contains(QRegularExpression(QStringLiteral("\nZ +0.373 +0.224 "))));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::vector<QStringList> rows = testing::ParseCsv(QString::fromUtf8(file.readAll()));
    EXPECT_EQ(rows[0], (QStringList{QStringLiteral("kind"), QStringLiteral("quantity"),
                                    QStringLiteral("unit"), QStringLiteral("before"),
                                    QStringLiteral("after"), QStringLiteral("difference"),
                                    QStringLiteral("difference [%]")}));
    // Input rows leave the unit, difference and percentage empty.
    EXPECT_EQ(rows[1],
              (QStringList{QStringLiteral("input"), QStringLiteral("Xa"), QString(),
                           QStringLiteral("0.50"), QStringLiteral("0.30"), QString(), QString()}));

    // A basin with Lv 0 is refused with exit code 2 and an error naming the file and the field.
    const ResultsRun refused = CompareFiles(
        {basin,
         WriteBasin(dir_.path(), QStringLiteral("r.sli"), ExampleWith({{Input::Lv, "0"}})),
         {},
         EnglishLanguage,
         false,
         {}});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(
        refused.standardError.contains(QStringLiteral("r.sli: Data not entered correctly (Lv)!")));
    // A .pdf target is not a table format CompareFiles writes.
    EXPECT_EQ(
        CompareFiles(
            {basin, basin, dir_.filePath(QStringLiteral("c.pdf")), EnglishLanguage, false, {}})
            .exitCode,
        TableUsageError);
    // The missing directory makes the table unwritable, and no file is left behind.
    const QString nowhere = dir_.filePath(QStringLiteral("none/c.xlsx"));
    const ResultsRun unwritten = CompareFiles({basin, basin, nowhere, EnglishLanguage, false, {}});
    EXPECT_EQ(unwritten.exitCode, TableNotWritten);
    EXPECT_FALSE(QFile::exists(nowhere));
}

} // namespace
} // namespace korbal
