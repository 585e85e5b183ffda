/*
 * Tests moving coefficient columns between the dialog and other programs. ParsePastedColumn splits
 * clipboard text into one number per line. PasteColumn adds the count question and warnings
 * through a ScriptedPrompter and returns the texts to put into the fields. BuildCopyText writes
 * the fields as labelled lines, or names the first field it cannot read. The two table exports
 * send a fixed sequence of calls to an office back end: RecordingOffice logs them as text and can
 * fail a chosen call, while DocumentOffice writes a file and hands it to a DocumentLauncher to
 * open.
 */
#include "automation/document_office.h"
#include "automation/recording_office.h"
#include "coefficients/coefficient_table_export.h"
#include "coefficients/copy_text.h"
#include "coefficients/pasted_column.h"
#include "data/basin_state.h"
#include "scripted_prompter.h"
#include "test_support.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korbal {
namespace {

using testing::ScriptedPrompter;

// Runs each parsing case under both '.' and ',' as the user's separator, so parsing must not
// depend on it.
class PastedColumnTest : public testing::BothSeparators {};

// CRLF, lone CR and lone LF each end a line, and blank lines and spaces around a number are
// ignored. Either separator and an exponent are read. A negative number, a word or any tab makes
// the whole text BadFormat with no numbers, even a trailing tab from a spreadsheet row. So the
// labelled lines that Copy produces cannot be pasted back.
TEST_P(PastedColumnTest, OneNumberPerLineWithAnyLineEnds) {
    struct Case {
        const char* text;
        PastedColumn::Status status;
        std::vector<long double> numbers;
    };
    const Case cases[] = {
        {"10\r\n20\r\n70", PastedColumn::Status::Numbers, {10, 20, 70}},
        {"10\n20\n70\n", PastedColumn::Status::Numbers, {10, 20, 70}},
        {"10\r20\r\r\n\n  70  \r\n", PastedColumn::Status::Numbers, {10, 20, 70}},
        {"12,5\n12.5\n0\n1e1", PastedColumn::Status::Numbers, {12.5, 12.5, 0, 10}},
        {"", PastedColumn::Status::Empty, {}},
        {" \r\n  \n\r", PastedColumn::Status::Empty, {}},
        {"10\n-1\n20", PastedColumn::Status::BadFormat, {}},
        {"10\nforest\n20", PastedColumn::Status::BadFormat, {}},
        {"10\t\r\n20\t\r\n", PastedColumn::Status::BadFormat, {}}, // a spreadsheet row
        {"10\t20", PastedColumn::Status::BadFormat, {}},
        {"Bare lands:\t60\r\n", PastedColumn::Status::BadFormat, {}}, // Copy's own output
        {"\t10", PastedColumn::Status::BadFormat, {}},
    };
    for (const Case& c : cases) {
        // An empty status is kept apart from BadFormat, because PasteColumn shows a different
        // warning for each.
        const PastedColumn column = ParsePastedColumn(QString::fromUtf8(c.text));
        EXPECT_EQ(column.status, c.status) << c.text;
        EXPECT_EQ(column.numbers, c.numbers) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, PastedColumnTest, ::testing::Values('.', ','),
                         testing::SeparatorName);

// On a count mismatch, Yes returns only as many texts as the smaller of the number count and the
// field count: 3 numbers for 7 fields give 3 texts, and 12 numbers for 10 fields give the first
// 10. The returned texts use '.', so "10,5" comes back as "10.5". No returns std::nullopt.
TEST(PasteColumn, CountQuestionThenTheFirstFieldsOnly) {
    const QString question = "Data count in Clipboard does not mach the number of coefficients. "
                             "Continue?";
    {
        ScriptedPrompter prompter({Answer::Yes});
        EXPECT_EQ(PasteColumn("10\r\n20\r\n70", 7, EnglishLanguage, prompter),
                  (QStringList{"10", "20", "70"}));
        EXPECT_EQ(prompter.questions, QStringList{question});
        EXPECT_EQ(prompter.captions, QStringList{"Coefficient entry"});
    }
    {
        ScriptedPrompter prompter({Answer::No});
        EXPECT_EQ(PasteColumn("10\n20\n70", 7, EnglishLanguage, prompter), std::nullopt);
    }
    {
        ScriptedPrompter prompter({Answer::Yes});
        const auto texts =
            PasteColumn("1\n2\n3\n4\n5\n6\n7\n8\n9\n10,5\n11\n12", 10, SerbianLanguage, prompter);
        EXPECT_EQ(texts, (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10.5"}));
        EXPECT_EQ(prompter.questions,
                  QStringList{"Broj podataka i clipboardu ne odgovara broju koeficijenata. "
                              "Nastaviti?"});
    }
    {
        ScriptedPrompter prompter; // the right count asks nothing
        EXPECT_EQ(PasteColumn("1\n2\n3\n4\n5\n6\n0.25", 7, EnglishLanguage, prompter),
                  (QStringList{"1", "2", "3", "4", "5", "6", "0.25"}));
    }
}

// Each refusal returns std::nullopt and shows exactly one warning with no question. Text holding
// only line breaks and spaces gets the same "no data" warning as an empty clipboard.
TEST(PasteColumn, RefusalsShowTheirMessageAndChangeNothing) {
    const struct {
        const char* text;
        int language;
        const char* warning;
    } cases[] = {
        {"10\n-20\n70", EnglishLanguage, "format of Clipboardu data is not appropriate."},
        {"10\nabc", SerbianLanguage, "Podaci u Clipboardu nijesu u odgovarajucem formatu."},
        {"10\t\r\n", EnglishLanguage, "format of Clipboardu data is not appropriate."},
        {"\r\n \r\n", EnglishLanguage, "There is no data in Clipboard to paste."},
        {"", SerbianLanguage, "U Clipboardu se ne nalaze nikakvi podaci."},
    };
    for (const auto& c : cases) {
        ScriptedPrompter prompter;
        EXPECT_EQ(PasteColumn(QString::fromUtf8(c.text), 10, c.language, prompter), std::nullopt);
        EXPECT_EQ(prompter.warnings, QStringList{QString::fromUtf8(c.warning)}) << c.text;
    }
}

// A tab separates label and number, and every line, the last included, ends with CRLF. " 0 " and
// "0,0" are both written as 0, so the number is reformatted rather than copied as typed.
TEST(CopyText, OneLinePerRowWithTheLabelAsShown) {
    const CopyText english = BuildCopyText(EnglishLanguage, CoefficientTable::Xa,
                                           {"60", "0", "0", " 0 ", "0", "0,0", "40"});
    EXPECT_EQ(english.error, QString());
    EXPECT_EQ(english.text, "Bare lands:\t60\r\n"
                            "Plough-lands:\t0\r\n"
                            "Orchards and vineyards:\t0\r\n"
                            "Mountain pastures:\t0\r\n"
                            "Meadows:\t0\r\n"
                            "Degraded forests:\t0\r\n"
                            "Well-constituted forests:\t40\r\n");
    // The label loses its diacritics as on screen; the number takes the general format.
    const CopyText serbian = BuildCopyText(SerbianLanguage, CoefficientTable::Xa,
                                           {"0", "0", "0", "0", "0", "0", "12.50"});
    EXPECT_TRUE(serbian.text.endsWith("Sume dobrog sklopa:\t12.5\r\n"));
    EXPECT_TRUE(serbian.text.contains("Planinski pasnjaci:\t0\r\n"));
}

// The dialog shows a share of 0 as an empty field, so Copy right after reopening it must work.
TEST(CopyText, AnEmptyFieldIsCopiedAsZero) {
    // Empty and blank fields become 0, and focusRow 0 means no field is pointed at.
    const CopyText copy =
        BuildCopyText(EnglishLanguage, CoefficientTable::Xa, {"60", "", "  ", "", "", "", "40"});
    EXPECT_EQ(copy.error, QString());
    EXPECT_EQ(copy.focusRow, 0);
    EXPECT_TRUE(copy.text.startsWith("Bare lands:\t60\r\nPlough-lands:\t0\r\n"));
    EXPECT_TRUE(copy.text.contains("Meadows:\t0\r\n"));
}

// The unreadable text sits in row 6 of table Y, so focusRow 6 counts from 1 and names that
// category in the message. Nothing is copied even though the other rows are fine. The "-" case
// checks only that some error is given.
TEST(CopyText, AFieldWithoutANumberIsNamedAndNothingIsCopied) {
    struct Case {
        int language;
        const char* bad;
        const char* error;
    };
    const Case cases[] = {
        {EnglishLanguage, "sixty",
         "Enter a number for \"Solid and Schist limestone, Terra Rosa and Humic soil\" (a "
         "percentage, or leave the field empty)."},
        {EnglishLanguage, "-", nullptr},
        {SerbianLanguage, "1..2",
         "Unesite broj za \"Jedri i skriljasti krecnjaci, crvenice i humusoidna zemljista\" "
         "(procenat, ili ostavite polje prazno)."},
    };
    for (const Case& c : cases) {
        const CopyText copy = BuildCopyText(c.language, CoefficientTable::Y,
                                            {"60", "40", "0", "0", "0", c.bad, "0", "0", "0", "0"});
        EXPECT_EQ(copy.text, QString()) << c.bad;
        EXPECT_EQ(copy.focusRow, 6) << c.bad;
        if (c.error != nullptr) {
            EXPECT_EQ(copy.error, QString::fromUtf8(c.error));
        } else {
            EXPECT_FALSE(copy.error.isEmpty());
        }
    }
}

// Shared by the export tests: empty fields, an unreadable "abc", a comma with spaces, and two
// plain numbers.
const QStringList XaFields{"60", "", "abc", "", "", " 12,5 ", "27.5"};

// The word-processor export writes each field exactly as typed, "abc" and " 12,5 " included. Its
// labels keep their diacritics, unlike Copy's. The title is the dialog caption in the chosen
// language.
TEST(TableExport, WordProcessorGetsTitleThenOneParagraphPerCategory) {
    RecordingOffice office;
    ASSERT_TRUE(
        ExportTableToWordProcessor(office, SerbianLanguage, CoefficientTable::Xa, XaFields).ok);
    QStringList expected{"Start(\"Word.Basic\")",
                         "FileNew()",
                         "Insert(\"\\r\\n\")",
                         "CenterPara()",
                         "FontSize(14)",
                         "Font(\"Arial\")",
                         "Bold(true)",
                         "Insert(\"Unos koeficijenata\\r\\n\")",
                         "Bold(false)",
                         "LeftPara()",
                         "FontSize(6)",
                         "Insert(\"\\r\\n\")",
                         "FontSize(12)"};
    const char* categories[] = {
        "Goleti:", "Oranice:",          "Voćnjaci i vinogradi:", "Planinski pašnjaci:",
        "Livade:", "Degradirane šume:", "Šume dobrog sklopa:"};
    const char* typed[] = {"60", "", "abc", "", "", " 12,5 ", "27.5"}; // exactly as typed
    // Each category is a plain label followed by a bold tab, value and line break.
    for (int row = 0; row < 7; ++row) {
        expected << "Bold(false)"
                 << QStringLiteral("Insert(\"%1\")").arg(QString::fromUtf8(categories[row]))
                 << "Bold(true)"
                 << QStringLiteral("Insert(\"\\t%1\\r\\n\")").arg(QString::fromUtf8(typed[row]));
    }
    expected << "StartOfDocument()"
             << "AppShow()";
    EXPECT_EQ(office.Log().Texts(), expected);
}

// Rows start at 3, with the label in column 1 and "%" in column 3. Column 2 is written only where
// the field reads as a number, so the empty and "abc" rows have no value, and " 12,5 " is written
// as 12.5. Call 6, counting from 0, is Cells(3, 2, 60); its value must be passed as a double.
TEST(TableExport, SpreadsheetLeavesTheNumberOutWhereTheFieldHoldsNone) {
    RecordingOffice office;
    ASSERT_TRUE(
        ExportTableToSpreadsheet(office, EnglishLanguage, CoefficientTable::Xa, XaFields).ok);
    EXPECT_EQ(office.Log().Texts(), (QStringList{"Start(\"Excel.Application\")",
                                                 "Workbooks.Add()",
                                                 "Workbooks(1)",
                                                 "Worksheets(1)",
                                                 "Name(\"Coefficient entry\")",
                                                 "Cells(3, 1, \"Bare lands:\")",
                                                 "Cells(3, 2, 60)",
                                                 "Cells(3, 3, \"%\")",
                                                 "Cells(4, 1, \"Plough-lands:\")",
                                                 "Cells(4, 3, \"%\")",
                                                 "Cells(5, 1, \"Orchards and vineyards:\")",
                                                 "Cells(5, 3, \"%\")",
                                                 "Cells(6, 1, \"Mountain pastures:\")",
                                                 "Cells(6, 3, \"%\")",
                                                 "Cells(7, 1, \"Meadows:\")",
                                                 "Cells(7, 3, \"%\")",
                                                 "Cells(8, 1, \"Degraded forests:\")",
                                                 "Cells(8, 2, 12.5)",
                                                 "Cells(8, 3, \"%\")",
                                                 "Cells(9, 1, \"Well-constituted forests:\")",
                                                 "Cells(9, 2, 27.5)",
                                                 "Cells(9, 3, \"%\")",
                                                 "Visible(true)"}));
    // A number, not the text of one.
    EXPECT_EQ(office.Log().Calls().at(6).arguments.at(2).typeId(), QMetaType::Double);
}

// FailCall counts calls from 1, so FailCall(5) hits the fifth call, FontSize(14). The failing call
// is still logged, every later write is skipped, but the program is still shown with AppShow or
// Visible(true). The status carries the failure text as its message.
TEST(TableExport, AFailedCallEndsTheExportButWhatWasWrittenIsShown) {
    {
        RecordingOffice office;
        office.Log().FailCall(5, "closed"); // FontSize(14)
        const OfficeStatus status = ExportTableToWordProcessor(
            office, EnglishLanguage, CoefficientTable::Phi, QStringList(10, "10"));
        EXPECT_FALSE(status.ok);
        EXPECT_EQ(status.message, "closed");
        EXPECT_EQ(office.Log().Texts(),
                  (QStringList{"Start(\"Word.Basic\")", "FileNew()", "Insert(\"\\r\\n\")",
                               "CenterPara()", "FontSize(14)", "AppShow()"}));
    }
    {
        RecordingOffice office;
        office.Log().FailCall(6, "gone"); // Cells(3, 1, ...)
        const OfficeStatus status = ExportTableToSpreadsheet(
            office, EnglishLanguage, CoefficientTable::Y, QStringList(10, "10"));
        EXPECT_EQ(status.message, "gone");
        EXPECT_EQ(
            office.Log().Texts().mid(5),
            (QStringList{"Cells(3, 1, \"Sand, gravel and incoherent soils:\")", "Visible(true)"}));
    }
    {
        RecordingOffice office;
        // When the start itself fails, nothing follows, not even Visible(true), because there is
        // no program to show.
        office.Log().FailCall(1, "not installed");
        EXPECT_EQ(ExportTableToSpreadsheet(office, EnglishLanguage, CoefficientTable::Y,
                                           QStringList(10, "1"))
                      .message,
                  "not installed");
        EXPECT_EQ(office.Log().Texts(), QStringList{"Start(\"Excel.Application\")"});
    }
}

// The document back end takes every call of both exports as they are made.
TEST(TableExport, DocumentsAreWrittenAndOpened) {
    // Records only the file name of each opened path and reports success, so the test can check
    // which documents were produced.
    class Launcher : public DocumentLauncher {
    public:
        bool Open(const QString& path) override {
            opened << QFileInfo(path).fileName();
            return true;
        }
        QStringList opened;
    } launcher;
    QTemporaryDir dir;
    // The files are written in the temporary directory, which is removed when dir goes out of
    // scope at the end of the test.
    DocumentOffice office(SerbianLanguage, launcher, dir.path());
    const OfficeStatus word =
        ExportTableToWordProcessor(office, SerbianLanguage, CoefficientTable::Xa, XaFields);
    EXPECT_TRUE(word.ok) << word.message.toStdString();
    const OfficeStatus sheet =
        ExportTableToSpreadsheet(office, SerbianLanguage, CoefficientTable::Xa, XaFields);
    EXPECT_TRUE(sheet.ok) << sheet.message.toStdString();
    // Each file is named after the Serbian caption: a word-processor template for one export and a
    // spreadsheet template for the other.
    EXPECT_EQ(launcher.opened, (QStringList{"Korbal - Unos koeficijenata.dotx",
                                            "Korbal - Unos koeficijenata.xltx"}));
}

} // namespace
} // namespace korbal
