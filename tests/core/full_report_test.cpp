/*
 * Tests the full report at two levels. First, the document model from BuildFullReport is flattened
 * to plain text by DocumentText and searched for expected passages. Second, the PDF written by
 * WriteFullReport is read back through poppler's pdfinfo and pdftotext. Each test starts from the
 * worked example built by ComputedWorkedExample, sometimes changed by marking results not computed
 * or clearing the selections. All tests use the fixed ReportDate, so date lines compare exactly. A
 * GUI application is ensured before any report is built, and file-format choice and unwritable
 * paths are checked on their own.
 */
#include "full_report/full_report_content.h"
#include "full_report/full_report_file.h"
#include "full_report_fixture.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korbal {
namespace {

using testing::ComputedWorkedExample;

// Fixed so that the "Date of the report" line reads the same on any day the tests run.
const QDate ReportDate(2026, 12, 13);

// Keeps only the text of the runs, so expected strings spell marked symbols flat, such as "Wgod"
// and "m3 god-1".
QString RunsText(const TextRuns& runs) {
    return PlainText(runs);
}

// Everything the document says, one block or table row a line, cells separated by " | ".
QString DocumentText(const ReportDocument& document) {
    QStringList lines;
    for (const DocBlock& block : document.blocks) {
        // The "# " prefix lets an expectation pin a heading to the block after it, as in "#
        // Summary\n...".
        if (const auto* heading = std::get_if<DocHeading>(&block)) {
            lines << "# " + heading->text;
        } else if (const auto* paragraph = std::get_if<DocParagraph>(&block)) {
            lines << RunsText(paragraph->runs);
        } else if (const auto* table = std::get_if<DocTable>(&block)) {
            // Each table row becomes its own line. An empty cell stays an empty string, so a row
            // with a blank middle cell reads "4 |  | 2" with two spaces.
            for (const auto& row : table->rows) {
                QStringList cells;
                for (const TextRuns& cell : row) {
                    cells << RunsText(cell);
                }
                lines << cells.join(" | ");
            }
        } else if (const auto* picture = std::get_if<DocPicture>(&block)) {
            // A picture adds only its caption, so a chart is found by its figure title.
            lines << "[picture] " + picture->caption;
        }
    }
    // Lines are joined by newlines, so an expected string spanning several lines asserts that
    // those blocks or rows are adjacent and in that order.
    return lines.join('\n');
}

// Counts only top-level picture blocks, not tables or paragraphs.
int PictureCount(const ReportDocument& document) {
    return int(std::count_if(document.blocks.begin(), document.blocks.end(), [](const DocBlock& b) {
        return std::holds_alternative<DocPicture>(b);
    }));
}

TEST(FullReportContent, WorkedExampleInEnglish) {
    testing::EnsureGuiApplication();
    const ReportDocument document = BuildFullReport(ComputedWorkedExample(), ReportDate);
    const QString text = DocumentText(document);
    // Several expectations span newlines, so they check the order of the title lines, table rows
    // and sections as well as their wording.
    for (const char* expected : {
             "Korbal\nReport on the erosion and runoff of a river basin\nRiver basin: Primjer "
             "sliva\nYear: 2011\nDate of the report: 2026-12-13\nProgram version: Korbal ",
             "# Summary\nCoefficient of the river basin erosion, Z | 0.373 — category IV (weak "
             "erosion process)\n",
             "Production of erosion material in the river basin, Wgod | 7512.2068 m3 god-1\n",
             "Real soil losses per km2, Ggod km-2 | 144.01 m3 km-2 god-1 — category V (very weak "
             "erosion)\n",
             "Maximal outflow from the river basin, Qmax | 65.65 m3 s-1, return period 100 years\n",
             "# Geometric characteristics of the river basin\nF | River basin area | 10 | km2\n",
             "1 | 5 | 2\n2 | 4 | 3\n3 | 3 | 3\n4 |  | 2\n",
             "Category shares for Y:\n5 | Podzols and Parapodzols, Decomposed Schist | 1 | 100%\n",
             "Category shares for Xa:\n5 | Meadows | 0.4 | 50%\n6 | Degraded forests | 0.6 | 50%\n",
             "Z | Coefficient of the river basin erosion | 0.373 | \n",
             "Ru | Coefficient of the deposit retention | 0.192 | \n",
             "[picture] Figure 1. Hypsometric (area–elevation) curve",
             "[picture] Figure 5. Land-use shares of the basin area\n# Interpretation",
             "The value of Z coefficient of 0.373 indicates that the river basin belongs to IV",
             "Ru = √(O · D) / ((Lv + 10) · 0.5)",
             "I | above 1 | above 3000 | excessive\nII | above 0.7, up to 1 | above 1500, up to "
             "3000 | high\n",
         }) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n---\n"
                                                                << text.toStdString();
    }
    // The worked example yields five charts, from Figure 1 to Figure 5 by the captions checked
    // above.
    EXPECT_EQ(PictureCount(document), 5);
    EXPECT_EQ(document.runningHeader,
              "Korbal — Report on the erosion and runoff of a river basin — Primjer sliva");
}

TEST(FullReportContent, SerbianTextsWithTheirLetters) {
    testing::EnsureGuiApplication();
    const QString text =
        DocumentText(BuildFullReport(ComputedWorkedExample(SerbianLanguage), ReportDate));
    // The literals hold Serbian Latin letters with diacritics, hence fromUtf8 in the check below.
    for (const char* expected : {
             "Izvještaj o eroziji i oticanju sliva\nSliv: Primjer sliva\nGodina: 2011\n",
             "# Sažetak\nKoeficijent erozije sliva, Z | 0.373 — kategorija IV (jačina erozionog "
             "procesa: slaba)",
             "# Način korišćenja zemljišta\n",
             "Up | Povratni period | 100 | godina",
             "# Tumačenje rezultata\n",
         }) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
}

// A basin whose Z and the losses after it were not computed: the report says so wherever they
// would stand and draws nothing from them.
TEST(FullReportContent, NotComputedResultsAreSaidAndNotDrawn) {
    testing::EnsureGuiApplication();
    BasinState state = ComputedWorkedExample();
    // Only Z and the three loss results derived from it are marked not computed; every other
    // result keeps its computed value.
    for (ResultIndex index : {Result::Z, Result::Wgod, Result::Ggod, Result::GgodKm2}) {
        state.ComputedResults[index] = false;
    }
    const ReportDocument document = BuildFullReport(state, ReportDate);
    const QString text = DocumentText(document);
    // Every place that would show Z or a loss shows "not computed" instead: the summary row, the
    // loss row, the parameter table (its unit cell left empty) and the interpretation.
    EXPECT_TRUE(text.contains("Coefficient of the river basin erosion, Z | not computed\n"));
    EXPECT_TRUE(text.contains("Real soil losses, Ggod | not computed\n"));
    EXPECT_TRUE(text.contains("Z | Coefficient of the river basin erosion | not computed | \n"));
    EXPECT_TRUE(text.contains("Z: not computed, no interpretation."));
    EXPECT_FALSE(text.contains("category IV"));
    // The destruction-category table depends on Z, so it must vanish along with the category text.
    EXPECT_FALSE(text.contains("Destruction category by the erosion coefficient"));
    // Two of the five charts need the cleared values, so 5 − 2 = 3 remain.
    EXPECT_EQ(PictureCount(document), 3);
}

TEST(FullReportContent, NothingSelectedSaysSoInsteadOfEmptyTables) {
    testing::EnsureGuiApplication();
    BasinState state = ComputedWorkedExample();
    // With nothing selected and nothing required, every input and result table would otherwise
    // have no rows.
    state.SelectedOutputs.fill(false);
    state.RequiredInputs.fill(false);
    const ReportDocument document = BuildFullReport(state, ReportDate);
    const QString text = DocumentText(document);
    EXPECT_TRUE(text.contains("The selected results need no input data."));
    EXPECT_TRUE(text.contains("No result was selected."));
    EXPECT_TRUE(text.contains("No chart: the values they need were not computed."));
    EXPECT_EQ(PictureCount(document), 0);
    // No table may be emitted with zero rows; the sentences checked above stand in its place.
    for (const DocBlock& block : document.blocks) {
        if (const auto* table = std::get_if<DocTable>(&block)) {
            EXPECT_FALSE(table->rows.empty());
        }
    }
}

TEST(MarkedRuns, LowersAndRaisesTheMarkedParts) {
    // "_{...}" lowers its contents and "^{...}" raises them; the text between the marks stays in
    // normal runs.
    const TextRuns runs = MarkedRuns("W_{god} = √(Z^{3})");
    const TextRuns expected{{"W", RunPosition::Normal},
                            {"god", RunPosition::Subscript},
                            {" = √(Z", RunPosition::Normal},
                            {"3", RunPosition::Superscript},
                            {")", RunPosition::Normal}};
    EXPECT_EQ(runs, expected);
    // An underscore not followed by a brace, or braces with no marker, are not markup, so the
    // whole string stays one normal run.
    EXPECT_EQ(MarkedRuns("a_b {c}"), (TextRuns{{"a_b {c}", RunPosition::Normal}}));
}

// What poppler reads from the program's own PDF: skipped where poppler is missing.
class FullReportPdf : public ::testing::Test {
protected:
    // Poppler is checked for pdftotext only; pdfinfo is assumed to come from the same package.
    void SetUp() override {
        testing::EnsureGuiApplication();
        if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
        }
    }

    // Uses EXPECT rather than ASSERT, so the path is still returned and a later read reports the
    // failure too.
    QString Write(const BasinState& state, const QString& name) {
        const QString path = dir_.filePath(name);
        const Outcome status = WriteFullReport(state, FullReportFormat::Pdf, path, ReportDate);
        EXPECT_TRUE(status.ok) << status.message.toStdString();
        return path;
    }

    // Waits up to 60 seconds. A nonzero exit fails the test and shows the tool's stderr.
    static QString Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Its files are deleted when the fixture is destroyed after each test.
    QTemporaryDir dir_;
};

TEST_F(FullReportPdf, TextLayerHoldsEveryPartOnNumberedA4Pages) {
    const QString path = Write(ComputedWorkedExample(), "en.pdf");
    const QString info = Run("pdfinfo", {path});
    EXPECT_TRUE(info.contains("(A4)")) << info.toStdString();
    // pdfinfo prints "Pages:" followed by the count. The code keeps the text after it, takes its
    // first line and converts that to an integer.
    const int pages = info.section("Pages:", 1).trimmed().section('\n', 0, 0).toInt();
    EXPECT_GE(pages, 3);
    // simplified() collapses layout spacing and line breaks to single spaces, so cell text
    // separated on the page matches as "River basin area 10 km".
    const QString text = Run("pdftotext", {"-layout", path, "-"}).simplified();
    for (const QString& expected : {
             QString("Report on the erosion and runoff of a river basin"),
             QString("River basin: Primjer sliva"),
             QString("0.373 — category IV (weak erosion process)"),
             QString("144.01 m"),
             QString("7512.2068"),
             QString("River basin area 10 km"),
             QString("Coefficient of the deposit retention 0.192"),
             QString("Figure 1. Hypsometric"),
             QString("belongs to IV destruction category"),
             QString("Method note"),
             QString("Page 1 of %1").arg(pages),
             QString("Page %1 of %1").arg(pages),
         }) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
    // The running header on every page.
    EXPECT_EQ(text.count("Korbal — Report on the erosion and runoff of a river basin — Primjer "
                         "sliva"),
              pages);
}

TEST_F(FullReportPdf, SerbianLettersSurviveInTheTextLayer) {
    // No -layout here; the check is only that the letters with diacritics come through intact.
    const QString text =
        Run("pdftotext", {Write(ComputedWorkedExample(SerbianLanguage), "sr.pdf"), "-"});
    EXPECT_TRUE(text.contains("Izvještaj o eroziji i oticanju sliva"));
    EXPECT_TRUE(text.contains("Način korišćenja zemljišta"));
    // The Serbian page footer, which matches "Page 1 of" in English.
    EXPECT_TRUE(text.contains("Strana 1 od"));
}

TEST(FullReportFile, AnUnwritablePathLeavesNothingAndIsNamed) {
    testing::EnsureGuiApplication();
    QTemporaryDir dir;
    // The parent folder does not exist, so creating the file must fail.
    const QString path = dir.filePath("no-such-directory/report.pdf");
    const Outcome status =
        WriteFullReport(ComputedWorkedExample(), FullReportFormat::Pdf, path, ReportDate);
    EXPECT_FALSE(status.ok);
    EXPECT_TRUE(status.message.contains(path)) << status.message.toStdString();
    // A failed write must not leave a partial file behind.
    EXPECT_FALSE(QFile::exists(path));
}

TEST(FullReportFile, FormatFromTheFileName) {
    // The extension is matched ignoring case, as "a.PDF" and "a.Xlsx" show. ".doc" is not a
    // supported format and gives nullopt.
    EXPECT_EQ(FullReportFormatFor("a.PDF"), FullReportFormat::Pdf);
    EXPECT_EQ(FullReportFormatFor("a.docx"), FullReportFormat::Word);
    EXPECT_EQ(FullReportFormatFor("a.Xlsx"), FullReportFormat::Spreadsheet);
    EXPECT_EQ(FullReportFormatFor("a.doc"), std::nullopt);
}

} // namespace
} // namespace korbal
