/*
 * Checks WriteWordReport through the calls a RecordingOffice logged. The report is a stream of
 * Insert texts with "\r\n" breaks, wrapped in toggles: Bold around headings, Superscript and
 * Subscript around unit and symbol runs, and FormatParagraph indents around category lists. It
 * always ends with StartOfDocument and AppShow after a normal run. Write returns the whole log,
 * and CallsFrom skips the heading calls so a test can pin only the body. The last two tests share
 * their rules with WriteSheetReport: text fields are checked before any office starts, and
 * uncomputed results are named as such instead of being interpreted.
 */
#include "report/interpretation.h"
#include "report/sheet_report_writer.h"
#include "report/word_report_writer.h"
#include "report_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace korbal {
namespace {

using testing::CallsFrom;
using testing::ReportBasin;

// Start, FileNew, … LeftPara, Insert("\r\n"): the title and basin block of a basin with a year.
constexpr qsizetype HeadingCalls = 18;

// The full log, heading included; tests that pin only the body slice it with CallsFrom.
QStringList Write(RecordingOffice& office, const BasinState& s, ReportOptions options) {
    const OfficeStatus status = WriteWordReport(s, options, office);
    EXPECT_TRUE(status.ok) << status.message.toStdString();
    return office.Log().Texts();
}

// Without comments, each input is a "symbol = value unit" line. Exponents and subscripts are split
// into separate runs: km then superscript 2, and L then subscript iz. The length list puts each
// value after a tab, with 4.125 rounded to "4.12". Y prints as "1.0", and three breaks separate
// the inputs from the results heading. Z keeps three decimals ("0.373") while A has two.
TEST(WordReport, WithoutCommentsEveryItemIsOneParagraph) {
    BasinState s = ReportBasin({{Input::F, 12.5L}, {Input::O, 16}, {Input::Liz, 0}, {Input::Y, 1}},
                               {{Result::A, 0.5234L}, {Result::Z, 0.373L}});
    s.LizSeries = {5, 4.125L};
    RecordingOffice office;
    EXPECT_EQ(Write(office, s, {true, true, false}),
              (QStringList{R"(Start("Word.Basic"))", "FileNew()", R"(Insert("\r\n"))",
                           "CenterPara()", "FontSize(14)", R"(Font("Arial"))", "Bold(true)",
                           R"(Insert("Korbal report\r\n"))", "Bold(false)", "FontSize(6)",
                           R"(Insert("\r\n"))", "FontSize(12)", "Bold(true)",
                           R"(Insert("River basin: Lim\r\nYear: 2020\r\n"))", "Bold(false)",
                           "FontSize(10)", "LeftPara()", R"(Insert("\r\n"))",
                           // inputs
                           "Bold(true)", R"(Insert("Input data\r\n"))", "Bold(false)",
                           R"(Insert("\r\nF = 12.5 km"))", "Superscript(true)", R"(Insert("2"))",
                           "Superscript(false)", R"(Insert("\r\nO = 16 km\r\n\r\nL"))",
                           "Subscript(true)", R"(Insert("iz"))", "Subscript(false)",
                           R"(Insert(":\t5 km\r\n\t4.12 km\r\n\r\nY = 1.0\r\n\r\n\r\n"))",
                           // results
                           "Bold(true)", R"(Insert("Results:\r\n"))", "Bold(false)",
                           R"(Insert("\r\nA = 0.52\r\nZ = 0.373\r\n"))", "StartOfDocument()",
                           "AppShow()"}));
}

// With comments, each item becomes a sentence of the form "description, symbol, is value unit."
// and four breaks close the inputs. The unit m³ km⁻² god⁻¹ is built from superscript runs. It
// appears twice: once after the value and again inside the interpretation, which starts on the
// next line and ends with an empty line.
TEST(WordReport, CommentsMakeSentencesAndInterpretResults) {
    const BasinState s = ReportBasin({{Input::F, 12.5L}}, {{Result::GgodKm2, 144.0123L}});
    RecordingOffice office;
    Write(office, s, {true, true, true});
    EXPECT_EQ(
        CallsFrom(office, HeadingCalls),
        (QStringList{
            "Bold(true)", R"(Insert("Input data\r\n"))", "Bold(false)",
            R"(Insert("\r\nRiver basin area, F, is 12.5 km"))", "Superscript(true)",
            R"(Insert("2"))", "Superscript(false)", R"(Insert(".\r\n\r\n\r\n\r\n"))", "Bold(true)",
            R"(Insert("Results:\r\n"))", "Bold(false)",
            R"(Insert("\r\nReal soil losses per km2, G"))", "Subscript(true)", R"(Insert("god"))",
            "Subscript(false)", R"(Insert(" km"))", "Superscript(true)", R"(Insert("-2"))",
            "Superscript(false)",
            // value and unit
            R"(Insert(", is 144.01 m"))", "Superscript(true)", R"(Insert("3"))",
            "Superscript(false)", R"(Insert(" km"))", "Superscript(true)", R"(Insert("-2"))",
            "Superscript(false)", R"(Insert(" god"))", "Superscript(true)", R"(Insert("-1"))",
            "Superscript(false)",
            // the interpretation, its own paragraph, with the same unit runs
            R"(Insert(".\r\nThe value of 144.01 m"))", "Superscript(true)", R"(Insert("3"))",
            "Superscript(false)", R"(Insert(" km"))", "Superscript(true)", R"(Insert("-2"))",
            "Superscript(false)", R"(Insert(" god"))", "Superscript(true)", R"(Insert("-1"))",
            "Superscript(false)",
            R"(Insert(" indicates, according to Gavrilovic, that the river basin belongs to V category; region of very weak erosion.\r\n\r\n"))",
            "StartOfDocument()", "AppShow()"}));
}

// Skipping the heading and the bold "Input data" heading (three calls), the body is exactly 11
// calls. Each list is indented by FormatParagraph("1cm") and reset to "0cm". Entries are "-", tab,
// name, colon and share percent, joined by commas and closed by a full stop: two entries give one
// comma, ten give nine. φ prints with two decimals here ("0.40").
TEST(WordReport, CoefficientListsAreIndentedAndPunctuated) {
    BasinState s = ReportBasin({{Input::Y, 1.25L}, {Input::Phi, 0.4L}}, {}, SerbianLanguage);
    s.CategoryShares.Share(CoefficientTable::Y, 5) = 60;
    s.CategoryShares.Share(CoefficientTable::Y, 1) = 40;
    for (int category = 1; category <= 10; ++category) {
        s.CategoryShares.Share(CoefficientTable::Phi, category) = 10;
    }
    RecordingOffice office;
    Write(office, s, {true, false, true});
    const QStringList calls = CallsFrom(office, HeadingCalls + 3);
    ASSERT_EQ(calls.size(), 11);
    // Serbian keeps " = " with comments; Y prints with one decimal.
    EXPECT_EQ(calls[0],
              R"(Insert("\r\nTipovi zemljišnih tvorevina i srodne vrste, Y = 1.3:\r\n"))");
    EXPECT_EQ(calls[1], R"(FormatParagraph("1cm"))");
    EXPECT_EQ(
        calls[2],
        R"(Insert("-\tPodzoli i parapodzoli, raspadnuti škriljci: 60%,\r\n-\tPjeskovi, šljunak i nevezana zemljišta: 40%.\r\n"))");
    EXPECT_EQ(calls[3], R"(FormatParagraph("0cm"))");
    // The full list of ten: a comma after each entry but the tenth.
    EXPECT_TRUE(calls[4].startsWith(
        R"(Insert("\r\nBrojni ekvivalent vidljivih i jasno izraženih procesa erozije zemljišta, φ = 0.40:\r\n"))"));
    const QString list = calls[6];
    EXPECT_EQ(list.count(",\\r\\n"), 9) << list.toStdString();
    EXPECT_TRUE(list.endsWith(R"(Sliv pod šumama i višegodišnjom vegetacijom: 10%.\r\n"))"));
    EXPECT_EQ(calls[7], R"(FormatParagraph("0cm"))");
    EXPECT_EQ(calls[8], R"(Insert("\r\n\r\n\r\n"))");
    EXPECT_EQ(calls.mid(9), (QStringList{"StartOfDocument()", "AppShow()"}));
}

// Even with nothing to list, the 1cm indent is set and reset back to back. The English sentence
// uses "is" where Serbian kept " = ".
TEST(WordReport, CoefficientWithoutSharesStillSetsAndResetsTheIndent) {
    const BasinState s = ReportBasin({{Input::Y, 1}}, {});
    RecordingOffice office;
    Write(office, s, {true, false, true});
    EXPECT_EQ(
        CallsFrom(office, HeadingCalls + 3),
        (QStringList{R"(Insert("\r\nTypes of soil products and related types, Y, is 1.0:\r\n"))",
                     R"(FormatParagraph("1cm"))", R"(FormatParagraph("0cm"))",
                     R"(Insert("\r\n\r\n\r\n"))", "StartOfDocument()", "AppShow()"}));
}

// The Xa sentence repeats the value in brackets and goes on to name one category as the most
// widespread (meadows, category 5) and another in the proportion part (degraded forests), both at
// 50%. The subscript a is its own run in both places.
TEST(WordReport, XaWithCommentsIsFollowedByTheLandUseSentence) {
    BasinState s = ReportBasin({{Input::Xa, 0.5L}}, {});
    s.CategoryShares.Share(CoefficientTable::Xa, 6) = 50;
    s.CategoryShares.Share(CoefficientTable::Xa, 5) = 50;
    RecordingOffice office;
    Write(office, s, {true, false, true});
    EXPECT_EQ(
        CallsFrom(office, HeadingCalls + 3),
        (QStringList{
            R"(Insert("\r\nRiver basin planning, coefficient of the river basin planning, X"))",
            "Subscript(true)", R"(Insert("a"))", "Subscript(false)",
            R"(Insert(", is 0.50. Of the total river basin area, related to the river basin structure, (X"))",
            "Subscript(true)", R"(Insert("a"))", "Subscript(false)",
            R"(Insert(", is 0.5) meadows are the most widespread plant form (50%). The proportion is as follows: degraded forests (50%).\r\n\r\n\r\n\r\n"))",
            "StartOfDocument()", "AppShow()"}));
}

// calls[13] is the basin-block insert. With both fields empty it holds only the "River basin: "
// label, and no Year line at all. The heading is still HeadingCalls long, since later slices start
// at HeadingCalls + 3. Empty length and area lists keep their labels, followed by a bare colon.
TEST(WordReport, EmptyYearEmptyNameAndEmptyListsKeepTheirLabels) {
    BasinState s = ReportBasin({{Input::Liz, 0}, {Input::f, 0}}, {});
    s.BasinName.clear();
    s.BasinYear.clear();
    RecordingOffice office;
    Write(office, s, {true, false, false});
    const QStringList calls = office.Log().Texts();
    EXPECT_EQ(calls[13], R"(Insert("River basin: \r\n"))");
    EXPECT_EQ(CallsFrom(office, HeadingCalls + 3),
              (QStringList{R"(Insert("\r\n\r\nL"))", "Subscript(true)", R"(Insert("iz"))",
                           "Subscript(false)", R"(Insert(":\r\nf:\r\n\r\n\r\n"))",
                           "StartOfDocument()", "AppShow()"}));
}

// With comments, the area list opens with its description and each value on its own tab-indented
// line with a superscript 2 after km. Here 2 and 3.5 keep their plain form.
TEST(WordReport, AreaListWithCommentsPutsValuesOnTheirOwnLines) {
    BasinState s = ReportBasin({{Input::f, 0}}, {});
    s.FSeries = {2, 3.5L};
    RecordingOffice office;
    Write(office, s, {true, false, true});
    EXPECT_EQ(
        CallsFrom(office, HeadingCalls + 3),
        (QStringList{
            R"(Insert("\r\nThe area between the two neighboring contour lines, f:\r\n\t2 km"))",
            "Superscript(true)", R"(Insert("2"))", "Superscript(false)",
            R"(Insert("\r\n\t3.5 km"))", "Superscript(true)", R"(Insert("2"))",
            "Superscript(false)", R"(Insert("\r\n\r\n\r\n\r\n"))", "StartOfDocument()",
            "AppShow()"}));
}

// A failed start logs only the Start call: no AppShow follows, because there is nothing to show.
TEST(WordReport, AStartThatFailsWritesNothing) {
    RecordingOffice office;
    office.Log().FailCall(1, "Word.Basic is not registered");
    const OfficeStatus status =
        WriteWordReport(ReportBasin({{Input::F, 1}}, {}), ReportOptions{}, office);
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.message, "Word.Basic is not registered");
    EXPECT_EQ(office.Log().Texts(), QStringList{R"(Start("Word.Basic"))"});
}

TEST(WordReport, ACommandThatFailsEndsTheWritingButTheDocumentIsShown) {
    RecordingOffice office;
    // After FontSize(14) fails, no further writing command is logged. The only call after it is
    // AppShow, and the status keeps the first failure's message.
    office.Log().FailCall(5, "closed");
    office.Log().FailCall(6, "must not be reached");
    const OfficeStatus status =
        WriteWordReport(ReportBasin({{Input::F, 1}}, {}), ReportOptions{}, office);
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.message, "closed");
    EXPECT_EQ(office.Log().Texts(),
              (QStringList{R"(Start("Word.Basic"))", "FileNew()", R"(Insert("\r\n"))",
                           "CenterPara()", "FontSize(14)", "AppShow()"}));
}

// A clean run first counts the calls, so FailCall(last) hits the final one, AppShow. Its failure
// is reported even though all the writing succeeded.
TEST(WordReport, AFailingShowIsReported) {
    const BasinState s = ReportBasin({{Input::F, 12.5L}}, {});
    RecordingOffice counted;
    Write(counted, s, {true, false, false});
    const int last = static_cast<int>(counted.Log().Calls().size());
    RecordingOffice office;
    office.Log().FailCall(last, "no application");
    const OfficeStatus status = WriteWordReport(s, {true, false, false}, office);
    ASSERT_EQ(office.Log().Texts().last(), "AppShow()");
    EXPECT_FALSE(status.ok);
    EXPECT_EQ(status.message, "no application");
}

// A control character in the name once came back as "Insert: the character U+0001 cannot be
// written into a document.": the message now names the field, and no office is started.
TEST(ReportTexts, AnUnwritableCharacterIsRefusedNamingTheField) {
    struct Case {
        const char* name;
        const char* year;
        int language;
        const char* message;
    };
    // Both writers check the basin name and the year before starting anything, and both return the
    // same message in the report's language. The message names the field's label and the code
    // point. The year literal is split after \x1B because a hex escape would otherwise take the
    // following digits "20" into the escape.
    const Case cases[] = {
        {"Li\x01m", "2020", EnglishLanguage,
         "The text of the field \"River basin\" holds the character U+0001, which cannot be "
         "written into a report. Correct the text and make the report again."},
        {"Lim",
         "20\x1B"
         "20",
         SerbianLanguage,
         "Tekst polja \"Godina\" sadrzi znak U+001B koji se ne moze upisati u izvjestaj. "
         "Ispravite tekst pa ponovo napravite izvjestaj."},
    };
    for (const Case& c : cases) {
        BasinState s = ReportBasin({{Input::F, 12.5L}}, {{Result::A, 0.5L}});
        // fromLatin1 maps each byte to the code point of the same value, so the control byte
        // reaches the writers as that character.
        s.BasinName = QString::fromLatin1(c.name);
        s.BasinYear = QString::fromLatin1(c.year);
        s.Language = c.language;
        RecordingOffice word;
        RecordingOffice sheet;
        const OfficeStatus wordStatus = WriteWordReport(s, {}, word);
        const OfficeStatus sheetStatus = WriteSheetReport(s, {}, sheet);
        EXPECT_EQ(wordStatus.message, QString::fromUtf8(c.message));
        EXPECT_EQ(sheetStatus.message, QString::fromUtf8(c.message));
        EXPECT_TRUE(word.Log().Texts().isEmpty());
        EXPECT_TRUE(sheet.Log().Texts().isEmpty());
    }
}

// A negative soil loss once read as "very weak erosion": an uncomputed result is said to be so,
// in both reports, and no reading is drawn from it.
TEST(NotComputedResults, BothReportsSayItAndInterpretNothing) {
    // The soil loss is marked not computed after ReportBasin has stored -5 for it. Word must show
    // the not-computed text followed by a full stop, and the sheet must show it as a quoted cell
    // text. Joining every call with '|' lets one contains check search the whole log.
    for (int language : {EnglishLanguage, SerbianLanguage}) {
        BasinState s =
            ReportBasin({{Input::F, 10}}, {{Result::Z, 0.5L}, {Result::GgodKm2, -5}}, language);
        s.ComputedResults[Result::GgodKm2] = false;
        s.ResultValues[Result::GgodKm2] = NotComputed;
        const QString expected = NotComputedText(language);
        RecordingOffice word;
        const QString wordText = Write(word, s, {true, true, true}).join(u'|');
        EXPECT_TRUE(wordText.contains(expected + u'.')) << wordText.toStdString();
        RecordingOffice sheet;
        ASSERT_TRUE(WriteSheetReport(s, {true, true, true}, sheet).ok);
        const QString sheetText = sheet.Log().Texts().join(u'|');
        EXPECT_TRUE(sheetText.contains(u'"' + expected + u'"')) << sheetText.toStdString();
        // Z is still interpreted: exactly one reading per report, none for Ggod/km².
        for (const QString& text : {wordText, sheetText}) {
            // Only the first 20 characters of Z's reading are looked for. The soil-loss reading,
            // worked from -5, must not appear anywhere.
            const Interpretation z = Interpret(Result::Z, 0.5L, language);
            EXPECT_TRUE(text.contains(z.head.left(20))) << text.toStdString();
            const Interpretation loss = Interpret(Result::GgodKm2, -5, language);
            EXPECT_FALSE(text.contains(loss.head)) << text.toStdString();
        }
    }
}

} // namespace
} // namespace korbal
