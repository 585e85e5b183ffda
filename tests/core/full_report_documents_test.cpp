/*
 * Checks the full report's three formats: the DOCX package's tables, styles, fields and pictures,
 * the XLSX workbook's sheets and live formulas, and that a failed write leaves no file behind.
 * Part and CellOf read a rendered package by unzipping it and matching its XML with regular
 * expressions, so the checks look at the stored parts rather than at the document model. The
 * FullReportInOffice fixture writes real files and converts them with an office suite. When the
 * pdftotext, pdftoppm or pdfinfo tools exist, it also reads the PDFs for text, page count and
 * rendered pages, and it checks that formulas recalculated on loading give Korbal's values.
 */
#include "automation/zip_archive.h"
#include "full_report/docx_renderer.h"
#include "full_report/full_report_content.h"
#include "full_report/full_report_file.h"
#include "full_report/xlsx_renderer.h"
#include "full_report_fixture.h"
#include "libreoffice_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cmath>
#include <gtest/gtest.h>

namespace korbal {
namespace {

using testing::ComputedWorkedExample;

const QDate ReportDate(2026, 12, 13);

// Unzips the whole package on every call and returns the bytes of the entry with exactly this
// name. If unzipping fails or the entry is absent, a non-fatal failure is recorded and an empty
// array returned, so later checks fail instead of crashing.
QByteArray Part(const QByteArray& package, const QString& name) {
    const OfficeResult<std::vector<ZipEntry>> entries = UnpackZip(package);
    EXPECT_TRUE(entries.status.ok);
    for (const ZipEntry& entry : entries.value) {
        if (entry.name == name) {
            return entry.data;
        }
    }
    ADD_FAILURE() << "no part " << name.toStdString();
    return {};
}

// The cached value and the formula of one cell of a sheet's XML.
struct SheetCell {
    QString formula;
    QString value;
    bool isText = false;
};
SheetCell CellOf(const QByteArray& sheetXml, const QString& reference) {
    const QRegularExpression cell("<c r=\"" + reference + "\"([^>]*)>(.*?)</c>");
    const QRegularExpressionMatch match = cell.match(QString::fromUtf8(sheetXml));
    if (!match.hasMatch()) {
        return {};
    }
    const QString inner = match.captured(2);
    const auto element = [&](const char* name) {
        // Takes the first such child element inside the cell, or an empty string if there is none.
        const QRegularExpression e(QString("<%1[^>]*>(.*?)</%1>").arg(name));
        return e.match(inner).captured(1);
    };
    // The attribute t="s" marks a shared-string cell, that is, text rather than a number.
    return {element("f"), element("v"), match.captured(1).contains("t=\"s\"")};
}

// Counts the table blocks so that the tables in the XML can be compared against the model.
int TableCount(const ReportDocument& document) {
    return int(std::count_if(document.blocks.begin(), document.blocks.end(), [](const DocBlock& b) {
        return std::holds_alternative<DocTable>(b);
    }));
}

TEST(FullReportDocx, RealTablesStylesFieldsAndPicturesOfTheirStatedSize) {
    testing::EnsureGuiApplication();
    const ReportDocument document = BuildFullReport(ComputedWorkedExample(), ReportDate);
    const OfficeResult<QByteArray> docx = RenderDocx(document);
    ASSERT_TRUE(docx.status.ok) << docx.status.message.toStdString();
    const QString body = QString::fromUtf8(Part(docx.value, "word/document.xml"));
    // Each DocTable must become one real table element.
    EXPECT_EQ(body.count("<w:tbl>"), TableCount(document));
    EXPECT_EQ(body.count("<w:tblHeader/>"), TableCount(document) - 1); // the summary has none
    EXPECT_TRUE(body.contains("<w:pStyle w:val=\"Heading1\"/>"));
    EXPECT_FALSE(body.contains("<w:tab/>")); // no tab-aligned columns
    const QString styles = QString::fromUtf8(Part(docx.value, "word/styles.xml"));
    EXPECT_TRUE(styles.contains("<w:name w:val=\"heading 1\"/>"));
    // NUMPAGES is the page-count field behind the "Page 1 of" text checked after conversion to
    // PDF.
    EXPECT_TRUE(QString::fromUtf8(Part(docx.value, "word/footer1.xml")).contains("NUMPAGES"));
    EXPECT_TRUE(QString::fromUtf8(Part(docx.value, "word/header1.xml"))
                    .contains("Korbal — Report on the erosion and runoff of a river basin"));
    // Each picture: its extent in the text is its stated size (EMU, 36000 a millimetre), and the
    // embedded picture has at least 300 dots an inch across it.
    int number = 0;
    for (const DocBlock& block : document.blocks) {
        const auto* picture = std::get_if<DocPicture>(&block);
        if (picture == nullptr) {
            continue;
        }
        ++number;
        // For example, a 160 mm wide picture must appear as cx = 5760000.
        const long long cx = std::llround(picture->widthMm * 36000);
        const long long cy = std::llround(picture->heightMm * 36000);
        EXPECT_TRUE(body.contains(QString("<wp:extent cx=\"%1\" cy=\"%2\"/>").arg(cx).arg(cy)))
            << number;
        QImage image;
        // Charts are stored as chart1.png onwards, in the order the pictures appear in the blocks.
        ASSERT_TRUE(
            image.loadFromData(Part(docx.value, QString("word/media/chart%1.png").arg(number))));
        // This divides pixels by the stated width in inches. The 299.9 leaves room for rounding
        // the pixel count.
        EXPECT_GE(image.width() / (picture->widthMm / 25.4), 299.9) << number;
        EXPECT_GE(image.height() / (picture->heightMm / 25.4), 299.9) << number;
    }
    // The worked example's report holds five pictures.
    EXPECT_EQ(number, 5);
}

TEST(FullReportDocx, AControlCharacterInTheNameIsRefusedNotWritten) {
    testing::EnsureGuiApplication();
    BasinState state = ComputedWorkedExample();
    // U+0007 is not allowed in XML 1.0 text, so rendering must fail and name the character instead
    // of writing a broken part.
    state.BasinName = QString("Lim") + QChar(0x07);
    const OfficeResult<QByteArray> docx = RenderDocx(BuildFullReport(state, ReportDate));
    EXPECT_FALSE(docx.status.ok);
    EXPECT_TRUE(docx.status.message.contains("U+0007")) << docx.status.message.toStdString();
}

TEST(FullReportXlsx, CalculationSheetHoldsLiveFormulasWithKorbalsValues) {
    testing::EnsureGuiApplication();
    const BasinState state = ComputedWorkedExample();
    const OfficeResult<QByteArray> xlsx = RenderXlsx(state, ReportDate);
    ASSERT_TRUE(xlsx.status.ok) << xlsx.status.message.toStdString();
    // The three sheets are looked up by name, and sheet3.xml is then read as Calculation.
    const QByteArray workbook = Part(xlsx.value, "xl/workbook.xml");
    EXPECT_TRUE(workbook.contains("name=\"Inputs\"") && workbook.contains("name=\"Results\"") &&
                workbook.contains("name=\"Calculation\""));
    const QByteArray sheet = Part(xlsx.value, "xl/worksheets/sheet3.xml");
    // Rows 17 to 22 of column C on the Calculation sheet hold the last six results.
    const std::pair<int, ResultIndex> results[] = {
        {17, Result::T},  {18, Result::Z},    {19, Result::Wgod},
        {20, Result::Ru}, {21, Result::Ggod}, {22, Result::GgodKm2},
    };
    for (const auto& [row, index] : results) {
        const SheetCell cell = CellOf(sheet, QString("C%1").arg(row));
        EXPECT_FALSE(cell.formula.isEmpty()) << row;
        // Each formula cell's cached value must equal the result narrowed to double, so a reader
        // that does not recalculate still shows Korbal's numbers.
        EXPECT_DOUBLE_EQ(cell.value.toDouble(), double(state.ResultValues[index])) << row;
    }
    // Z's formula refers to input cells rather than numbers, in the form Y × Xa × (φ +
    // √(Isr/100)).
    EXPECT_EQ(CellOf(sheet, "C18").formula, "C8*C9*(C10+SQRT(C11/100))");
    // Y, Xa and φ are plain numbers the formulas refer to.
    EXPECT_EQ(CellOf(sheet, "C8").value.toDouble(), 1.0);
    EXPECT_EQ(CellOf(sheet, "C9").value.toDouble(), 0.5);
    EXPECT_TRUE(CellOf(sheet, "C9").formula.isEmpty());
    // Printed to the page width on A4, columns fitted.
    for (const char* part :
         {"xl/worksheets/sheet1.xml", "xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml"}) {
        const QByteArray xml = Part(xlsx.value, part);
        EXPECT_TRUE(xml.contains("<pageSetUpPr fitToPage=\"1\"/>")) << part;
        // fitToHeight="0" leaves the height free while the width is fitted to one page.
        EXPECT_TRUE(xml.contains("paperSize=\"9\"") && xml.contains("fitToHeight=\"0\"")) << part;
        EXPECT_TRUE(xml.contains("customWidth=\"1\"")) << part;
    }
}

TEST(FullReportXlsx, NotComputedResultsHaveNoFormula) {
    testing::EnsureGuiApplication();
    BasinState state = ComputedWorkedExample();
    // Marking Z not computed must also drop the formulas of the results that build on it.
    state.ComputedResults[Result::Z] = false;
    const OfficeResult<QByteArray> xlsx = RenderXlsx(state, ReportDate);
    ASSERT_TRUE(xlsx.status.ok);
    const QByteArray sheet = Part(xlsx.value, "xl/worksheets/sheet3.xml");
    EXPECT_FALSE(CellOf(sheet, "C17").formula.isEmpty()); // T does not need Z
    // Z, Wgod, Ggod and GgodKm2 sit in C18, C19, C21 and C22. Each must become text with no
    // formula.
    for (const char* reference : {"C18", "C19", "C21", "C22"}) {
        EXPECT_TRUE(CellOf(sheet, reference).formula.isEmpty()) << reference;
        EXPECT_TRUE(CellOf(sheet, reference).isText) << reference;
    }
    const QByteArray results = Part(xlsx.value, "xl/worksheets/sheet2.xml");
    EXPECT_TRUE(results.contains("t=\"s\"")); // "not computed" among the numbers
}

TEST(FullReportFile, NothingIsLeftBehindWhereAFileCannotBeWritten) {
    testing::EnsureGuiApplication();
    QTemporaryDir dir;
    for (const char* name : {"report.pdf", "report.docx", "report.xlsx"}) {
        // The directory is never created, so opening the file fails for every format.
        const QString path = dir.filePath(QString("no-such-directory/") + name);
        const Outcome status =
            WriteFullReport(ComputedWorkedExample(), *FullReportFormatFor(path), path, ReportDate);
        EXPECT_FALSE(status.ok) << name;
        EXPECT_TRUE(status.message.contains(path)) << status.message.toStdString();
    }
    // Not even a partial or temporary file may remain in the temporary directory.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// The documents as a real office suite reads, prints and recalculates them.
class FullReportInOffice : public testing::LibreOfficeTest {
protected:
    void SetUp() override {
        LibreOfficeTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        testing::EnsureGuiApplication();
        // Recalculate the formulas of every workbook on loading, whatever their cached values.
        QDir().mkpath(dir_.filePath("profile/user"));
        // The setting goes into the user profile under dir_ before any conversion in the test
        // runs.
        QFile settings(dir_.filePath("profile/user/registrymodifications.xcu"));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<oor:items "
                       "xmlns:oor=\"http://openoffice.org/2001/registry\" "
                       "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
                       "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
                       "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop "
                       "oor:name=\"OOXMLRecalcMode\" oor:op=\"fuse\"><value>0</value></prop></item>"
                       "</oor:items>\n");
    }

    // An ASSERT inside this helper ends only the helper, so the calling test carries on after a
    // failed write.
    void Write(const BasinState& state, const QString& name) {
        const QString path = dir_.filePath(name);
        const Outcome status = WriteFullReport(state, *FullReportFormatFor(path), path, ReportDate);
        ASSERT_TRUE(status.ok) << status.message.toStdString();
    }

    // Returns an empty string when the tool is not found, and callers skip their checks on empty
    // output. The tool runs in dir_ so that relative file names resolve there, and it gets up to
    // 60 s to finish.
    QString Poppler(const QString& tool, const QStringList& arguments) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            return {};
        }
        QProcess process;
        process.setWorkingDirectory(dir_.path());
        process.start(tool, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

TEST_F(FullReportInOffice, DocumentsConvertToPdfAndPicturesInBothLanguages) {
    Write(ComputedWorkedExample(), "en.docx");
    Write(ComputedWorkedExample(SerbianLanguage), "sr.docx");
    // Converting to UTF-8 text writes en.txt and sr.txt next to the sources, which ReadText then
    // loads.
    Convert("txt:Text (encoded):UTF8", {"en.docx", "sr.docx"});
    const QString english = ReadText(dir_.filePath("en.txt"));
    for (const char* expected : {
             "Report on the erosion and runoff of a river basin\nRiver basin: Primjer sliva\n",
             "0.373 — category IV (weak erosion process)",
             "River basin area\n10\nkm2", // a table cell a line
             "Coefficient of the deposit retention\n0.192",
             "Figure 1. Hypsometric (area–elevation) curve",
             "The value of Z coefficient of 0.373 indicates that the river basin belongs to IV",
             "Method note",
         }) {
        EXPECT_TRUE(english.contains(QString::fromUtf8(expected))) << expected;
    }
    const QString serbian = ReadText(dir_.filePath("sr.txt"));
    EXPECT_TRUE(serbian.contains("Način korišćenja zemljišta"));
    EXPECT_TRUE(serbian.contains("Tumačenje rezultata"));

    Convert("pdf", {"en.docx"});
    const QString text = Poppler("pdftotext", {"en.pdf", "-"});
    // Empty text means pdftotext is not installed, and all the PDF checks are skipped.
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains("Page 1 of ")) << "the page fields";
        EXPECT_TRUE(text.contains("Korbal — Report on the erosion and runoff of a river basin"));
        // Renders only page 1, at 40 dots an inch, into page-1.png. Any page wider than 7.5 inches
        // then exceeds the 300 px checked.
        Poppler("pdftoppm", {"-r", "40", "-f", "1", "-l", "1", "-png", "en.pdf", "page"});
        QImage page;
        EXPECT_TRUE(page.load(dir_.filePath("page-1.png")));
        EXPECT_GT(page.width(), 300);
    }
}

// The cached values are spoiled before writing, so the sheet shows Korbal's values only if the
// suite recalculated them through the formulas.
TEST_F(FullReportInOffice, RecalculatedFormulasGiveKorbalsValues) {
    const BasinState state = ComputedWorkedExample();
    BasinState spoiled = state;
    for (ResultIndex index :
         {Result::T, Result::Z, Result::Wgod, Result::Ru, Result::Ggod, Result::GgodKm2}) {
        // 12345 replaces the cached values of the six formula results, so only recalculation can
        // restore them.
        spoiled.ResultValues[index] = 12345;
    }
    Write(spoiled, "spoiled.xlsx");
    // The CSV filter writes one file per sheet, named after the file and the sheet, such as
    // spoiled-Calculation.csv.
    Convert("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
            {"spoiled.xlsx"});
    const QStringList rows = ReadText(dir_.filePath("spoiled-Calculation.csv")).split('\n');
    const std::pair<const char*, ResultIndex> expected[] = {
        {"T", Result::T},   {"Z", Result::Z},       {"Wgod", Result::Wgod},
        {"Ru", Result::Ru}, {"Ggod", Result::Ggod}, {"Ggod/km²", Result::GgodKm2},
    };
    for (const auto& [symbol, index] : expected) {
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const QString& r) {
            return r.startsWith(QString::fromUtf8(symbol) + ',');
        });
        ASSERT_NE(row, rows.end()) << symbol;
        // Symbol, description (maybe quoted, with commas), value, unit, formula.
        const QString value = row->section(',', -3, -3);
        const double korbal = double(state.ResultValues[index]);
        // A relative tolerance of 1e-9 allows for the suite's own double arithmetic.
        EXPECT_NEAR(value.toDouble(), korbal, std::abs(korbal) * 1e-9)
            << symbol << " " << value.toStdString();
    }
}

TEST_F(FullReportInOffice, WorkbookSheetsHoldNumbersAndPrintOnOnePageWidth) {
    Write(ComputedWorkedExample(SerbianLanguage), "sr.xlsx");
    Convert("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1",
            {"sr.xlsx"});
    const QString results = ReadText(dir_.filePath("sr-Rezultati.csv"));
    // The Ru cell carries many more digits than the report's 0.192, so the sheet holds the number
    // and not its printed text.
    EXPECT_TRUE(results.contains("Ru,Koeficijent retencije nanosa,0.19170289512"));
    const QString inputs = ReadText(dir_.filePath("sr-Ulazni podaci.csv"));
    EXPECT_TRUE(inputs.contains("Up,Povratni period,100,godina"));
    EXPECT_TRUE(inputs.contains("Podzoli i parapodzoli, raspadnuti škriljci"));
    Convert("pdf", {"sr.xlsx"});
    // Empty output means pdfinfo is missing, and the page-count check is skipped.
    const QString info = Poppler("pdfinfo", {"sr.pdf"});
    if (!info.isEmpty()) {
        // Three sheets, each one page wide and short enough for one page.
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+3\\n"))) << info.toStdString();
    }
}

} // namespace
} // namespace korbal
