#include "automation/document_spreadsheet.h"
#include "automation/document_word_processor.h"
#include "libreoffice_fixture.h"
#include "test_support.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korbal {
namespace {

constexpr int English = 2;

// Takes the file the desktop would open and keeps its name for the conversion.
class KeepingLauncher : public DocumentLauncher {
public:
    bool Open(const QString& path) override {
        name = QFileInfo(path).fileName();
        return true;
    }

    QString name;
};

// Opens what the office layer wrote in a real office suite, headless, and reads back what the
// suite understood. Each conversion starts the suite (a second or two), so there are two: one
// for the word processor's document and its template, one for the workbook and its template.
class LibreOfficeReads : public testing::LibreOfficeTest {
protected:
    QString Read(const QString& name) const { return ReadText(dir_.filePath(name)); }
};

TEST_F(LibreOfficeReads, TheDocumentAndItsTemplateAsText) {
    DocumentWordProcessor word(English, dir_.filePath("unused.docx"));
    ASSERT_TRUE(word.FileNew().ok);
    ASSERT_TRUE(word.Insert("\r\n").ok);
    ASSERT_TRUE(word.CenterPara().ok);
    ASSERT_TRUE(word.Bold(true).ok);
    ASSERT_TRUE(word.Insert("Unos koeficijenata\r\n").ok);
    ASSERT_TRUE(word.Bold(false).ok);
    ASSERT_TRUE(word.LeftPara().ok);
    ASSERT_TRUE(word.Insert("Šume dobrog sklopa:\t40\r\nF = 12.5 km").ok);
    ASSERT_TRUE(word.Superscript(true).ok);
    ASSERT_TRUE(word.Insert("2").ok);
    ASSERT_TRUE(word.Superscript(false).ok);
    ASSERT_TRUE(word.Insert(", φ Σ Δ ² ³ ½ š ž ć č đ\r\n").ok);
    ASSERT_TRUE(word.WriteTo(dir_.filePath("report.docx")).ok);
    // The template the desktop is given to open.
    KeepingLauncher launcher;
    DocumentWordProcessor shown(English, launcher, dir_.path());
    ASSERT_TRUE(shown.FileNew().ok);
    ASSERT_TRUE(shown.Insert("Shown").ok);
    ASSERT_TRUE(shown.AppShow().ok);
    ASSERT_EQ(launcher.name, "Korbal - Shown.dotx");

    Convert("txt:Text (encoded):UTF8", {"report.docx", launcher.name});
    EXPECT_EQ(Read("report.txt"), "\nUnos koeficijenata\nŠume dobrog sklopa:\t40\n"
                                  "F = 12.5 km2, φ Σ Δ ² ³ ½ š ž ć č đ\n\n");
    EXPECT_EQ(Read("Korbal - Shown.txt"), "Shown\n");
}

TEST_F(LibreOfficeReads, TheWorkbookAndItsTemplateAsCsv) {
    DocumentSpreadsheet excel(English, dir_.filePath("unused.xlsx"));
    ASSERT_TRUE(excel.WorkbooksAdd().ok);
    Worksheet* sheet = excel.Workbooks(1).value->Worksheets(1).value;
    ASSERT_TRUE(sheet->Name("Korbal").ok);
    ASSERT_TRUE(sheet->Cells(1, 1, QString("φ Σ Δ ² ³ ½ š ž ć č đ")).ok);
    ASSERT_TRUE(sheet->Cells(2, 2, 12.5).ok);
    ASSERT_TRUE(sheet->Cells(2, 3, QString("km²")).ok);
    ASSERT_TRUE(sheet->Cells(3, 2, 1234567.125).ok);
    ASSERT_TRUE(excel.WriteTo(dir_.filePath("report.xlsx")).ok);
    KeepingLauncher launcher;
    DocumentSpreadsheet shown(English, launcher, dir_.path());
    ASSERT_TRUE(shown.WorkbooksAdd().ok);
    ASSERT_TRUE(shown.Workbooks(1).value->Worksheets(1).value->Cells(1, 2, 7.0).ok);
    ASSERT_TRUE(shown.Visible(true).ok);
    ASSERT_EQ(launcher.name, "Korbal - Sheet1.xltx");

    Convert("csv:Text - txt - csv (StarCalc):44,34,76,1", {"report.xlsx", launcher.name});
    // The suite quotes the cells it read as text, so text and numbers are told apart.
    EXPECT_EQ(Read("report.csv"), "\"φ Σ Δ ² ³ ½ š ž ć č đ\",,\n,12.5,\"km²\"\n,1234567.125,\n");
    EXPECT_EQ(Read("Korbal - Sheet1.csv"), ",7\n");
}

} // namespace
} // namespace korbal
