/*
 * Checks RecordingOffice, which serves the word processor and spreadsheet interfaces without
 * running an application and logs every call it gets. Log().Texts() gives the calls as text in
 * call order, and Log().Calls() gives them with typed arguments. FailCall picks a call by its
 * position counted from 1 across the whole log, for both applications together, and makes that
 * call return a failure with the given message.
 */
#include "automation/recording_office.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace korbal {
namespace {

TEST(RecordingOffice, LogsEveryCallWithItsArgumentsInOrder) {
    RecordingOffice office;
    auto word = office.StartWordProcessor();
    ASSERT_TRUE(word.status.ok);
    ASSERT_TRUE(word.value->FileNew().ok);
    ASSERT_TRUE(word.value->Insert("a\t\"b\" \\ φ\r\n").ok);
    ASSERT_TRUE(word.value->CenterPara().ok);
    ASSERT_TRUE(word.value->LeftPara().ok);
    ASSERT_TRUE(word.value->FontSize(14).ok);
    ASSERT_TRUE(word.value->Font("Arial").ok);
    ASSERT_TRUE(word.value->Bold(true).ok);
    ASSERT_TRUE(word.value->Subscript(false).ok);
    ASSERT_TRUE(word.value->Superscript(true).ok);
    ASSERT_TRUE(word.value->FormatParagraph("1cm").ok);
    ASSERT_TRUE(word.value->StartOfDocument().ok);
    ASSERT_TRUE(word.value->AppShow().ok);

    auto excel = office.StartSpreadsheet();
    ASSERT_TRUE(excel.status.ok);
    ASSERT_TRUE(excel.value->WorkbooksAdd().ok);
    auto book = excel.value->Workbooks(1);
    ASSERT_TRUE(book.status.ok);
    auto sheet = book.value->Worksheets(1);
    ASSERT_TRUE(sheet.status.ok);
    ASSERT_TRUE(sheet.value->Name("Korbal").ok);
    ASSERT_TRUE(sheet.value->Cells(8, 3, QString("12.5")).ok);
    ASSERT_TRUE(sheet.value->Cells(9, 4, 12.5).ok);
    // A whole number is logged without a fraction: 100.0 appears as 100.
    ASSERT_TRUE(sheet.value->Cells(10, 4, 100.0).ok);
    ASSERT_TRUE(excel.value->Visible(true).ok);

    // A text "12.5" and a number 12.5 stay distinguishable.
    EXPECT_EQ(office.Log().Texts(), (QStringList{"Start(\"Word.Basic\")",
                                                 "FileNew()",
                                                 "Insert(\"a\\t\\\"b\\\" \\\\ φ\\r\\n\")",
                                                 "CenterPara()",
                                                 "LeftPara()",
                                                 "FontSize(14)",
                                                 "Font(\"Arial\")",
                                                 "Bold(true)",
                                                 "Subscript(false)",
                                                 "Superscript(true)",
                                                 "FormatParagraph(\"1cm\")",
                                                 "StartOfDocument()",
                                                 "AppShow()",
                                                 "Start(\"Excel.Application\")",
                                                 "Workbooks.Add()",
                                                 "Workbooks(1)",
                                                 "Worksheets(1)",
                                                 "Name(\"Korbal\")",
                                                 "Cells(8, 3, \"12.5\")",
                                                 "Cells(9, 4, 12.5)",
                                                 "Cells(10, 4, 100)",
                                                 "Visible(true)"}));
    // Counting from 0, index 19 is Cells(9, 4, 12.5), after the thirteen word processor calls and
    // six spreadsheet calls. Its number is kept as a double.
    const OfficeCall& cell = office.Log().Calls().at(19);
    EXPECT_EQ(cell.arguments, (QVariantList{9, 4, 12.5}));
}

// A writer under test sees a failure where a closed application would give one.
TEST(RecordingOffice, ChosenCallsFailAndAreStillLogged) {
    RecordingOffice office;
    // Position 1 is the first call of the log, the StartWordProcessor just below.
    office.Log().FailCall(1, "not installed");
    auto refused = office.StartWordProcessor();
    EXPECT_FALSE(refused.status.ok);
    EXPECT_EQ(refused.status.message, "not installed");
    // A failed start gives no object.
    EXPECT_EQ(refused.value, nullptr);

    // Positions continue from the first call: 2 is the spreadsheet start, 3 WorkbooksAdd, 4
    // Workbooks(1), 5 Visible, and 6 the second word processor start.
    office.Log().FailCall(4, "closed");
    office.Log().FailCall(6, "gone");
    auto excel = office.StartSpreadsheet();
    ASSERT_TRUE(excel.status.ok);
    EXPECT_TRUE(excel.value->WorkbooksAdd().ok);
    auto book = excel.value->Workbooks(1);
    EXPECT_FALSE(book.status.ok);
    EXPECT_EQ(book.status.message, "closed");
    EXPECT_EQ(book.value, nullptr);
    // A failed Workbooks(1) does not stop the calls that come after it.
    EXPECT_TRUE(excel.value->Visible(true).ok);
    auto word = office.StartWordProcessor();
    ASSERT_FALSE(word.status.ok);
    // Failed calls are still logged. Worksheets never appears because the failed Workbooks(1) gave
    // no workbook to call it on.
    EXPECT_EQ(
        office.Log().Texts(),
        (QStringList{"Start(\"Word.Basic\")", "Start(\"Excel.Application\")", "Workbooks.Add()",
                     "Workbooks(1)", "Visible(true)", "Start(\"Word.Basic\")"}));
}

} // namespace
} // namespace korbal
