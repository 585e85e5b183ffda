#include "libreoffice_fixture.h"
#include "report/report_for_file.h"
#include "test_support.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korbal {
namespace {

// The worked example's reports as a real office suite reads them, in both languages: the text of
// the documents and the cells of the workbooks, compared with what was checked by eye against
// the report's rules once (the files under fixtures/report).
class WorkedExampleReport : public testing::LibreOfficeTest {
protected:
    void Write(const QString& name, ReportFormat format, int language) {
        const ResultsRun run =
            ReportForFile({dir_.filePath(name), format, KORBAL_EXAMPLES_DIR "/worked-example.sli",
                           language, false, ReportOptions{}});
        ASSERT_EQ(run.exitCode, 0) << run.standardError.toStdString();
    }

    QString Converted(const QString& name) const { return ReadText(dir_.filePath(name)); }
    static QString Expected(const QString& name) {
        return ReadText(KORBAL_FIXTURES_DIR "/report/" + name);
    }
};

TEST_F(WorkedExampleReport, DocumentsReadAsText) {
    Write("en.docx", ReportFormat::Word, EnglishLanguage);
    Write("sr.docx", ReportFormat::Word, SerbianLanguage);
    Convert("txt:Text (encoded):UTF8", {"en.docx", "sr.docx"});
    const QString english = Converted("en.txt");
    EXPECT_TRUE(english.startsWith("\nKorbal report\n\nRiver basin: Primjer sliva\nYear: 2011\n"));
    EXPECT_TRUE(english.contains(
        "The value of Z coefficient of 0.373 indicates that the river basin belongs to IV "
        "destruction category. The strength of the erosion process is weak, and according to the "
        "erosion type, it is intrusive erosion.\n"));
    EXPECT_EQ(english, Expected("worked-example.en.docx.txt"));
    EXPECT_EQ(Converted("sr.txt"), Expected("worked-example.sr.docx.txt"));
}

TEST_F(WorkedExampleReport, WorkbooksReadAsCells) {
    Write("en.xlsx", ReportFormat::Spreadsheet, EnglishLanguage);
    Write("sr.xlsx", ReportFormat::Spreadsheet, SerbianLanguage);
    Convert("csv:Text - txt - csv (StarCalc):44,34,76,1", {"en.xlsx", "sr.xlsx"});
    const QString english = Converted("en.csv");
    // The suite quotes what it read as text: the return period alone is a number.
    EXPECT_TRUE(english.contains(",\"Incidence\",\"Up\",100,\"years\","));
    EXPECT_EQ(english, Expected("worked-example.en.xlsx.csv"));
    EXPECT_EQ(Converted("sr.csv"), Expected("worked-example.sr.xlsx.csv"));
}

} // namespace
} // namespace korbal
