/*
 * Tests how typed percentages become stored coefficient shares. AcceptPercentages checks each row
 * text, may ask a ScriptedPrompter whether to redistribute a sum that is not 100 or, for Xa only,
 * whether to take the land-use fields from the rows, and returns an outcome with shares in
 * hundredths, a focus row and a message. Store turns an accepted outcome into the share strings
 * and the weighted coefficient that the dialog would keep, so each case checks both at once. Later
 * tests cover the hundredths rounding on its own, the dialog's button positions and reading the
 * fs, ft and fg fields.
 */
#include "coefficients/dialog_layout.h"
#include "coefficients/land_use_exchange.h"
#include "coefficients/percentage_entry.h"
#include "computation/share_normalisation.h"
#include "computation/weighted_coefficient.h"
#include "data/number_format.h"
#include "scripted_prompter.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace korbal {
namespace {

using testing::ScriptedPrompter;

// Pads with empty strings up to rows so that a case lists only its leading fields. A list already
// longer than rows is kept whole.
QStringList Texts(const std::vector<const char*>& texts, int rows) {
    QStringList list;
    for (const char* text : texts) {
        list << QString::fromUtf8(text);
    }
    while (list.size() < rows) {
        list << QString();
    }
    return list;
}

// Always formats with '.', so expected strings stay the same under both parameterised separators.
QStringList Shown(const std::vector<long double>& values) {
    QStringList shown;
    for (const long double value : values) {
        shown << FormatGeneral(value, 15, u'.');
    }
    return shown;
}

// The shares as the coefficient dialog stores them, and the coefficient they give.
struct StoredTable {
    QStringList shares;
    QString coefficient;
};

// Rows of CategoryShareTables count from 1 while outcome.shares counts from 0, hence row - 1. at()
// throws rather than reading past the end if the outcome holds fewer shares than the table has
// categories.
StoredTable Store(CoefficientTable table, const PercentageEntryOutcome& outcome) {
    CategoryShareTables tables;
    for (int row = 1; row <= CategoryCount(table); ++row) {
        tables.Share(table, row) = outcome.shares.at(row - 1);
    }
    return {Shown(outcome.shares), FormatGeneral(WeightedCoefficient(tables, table), 15, u'.')};
}

// Each TEST_P below runs once with '.' and once with ',' as the user's separator.
class PercentageEntryTest : public testing::BothSeparators {};

// Worked case: 30 and 20 sum to 50, and after Yes each is scaled by 100 / 50 to 60 and 40, which
// gives the same shares and coefficient as the first case. Three times 33.333 sums to 99.999 and
// 100.02 exceeds 100, yet neither asks, so both sums fall inside the accepted tolerance. They are
// rounded to 33.33 each and to 100.
TEST_P(PercentageEntryTest, AcceptedTablesAreScaledToHundredths) {
    struct Case {
        const char* what;
        std::initializer_list<const char*> texts;
        std::initializer_list<Answer> answers;
        // A case with a question also needs a scripted answer, since the prompter has nothing else
        // to reply with.
        const char* question; // nullptr: none asked
        std::initializer_list<const char*> shares;
        const char* coefficient;
    };
    const Case cases[] = {
        {"60 and 40",
         {"60", "", "", "", "40"},
         {},
         nullptr,
         {"60", "0", "0", "0", "40", "0", "0", "0", "0", "0"},
         "1.6"},
        {"30 and 20, redistributed",
         {"30", "", "", "", "20"},
         {Answer::Yes},
         "Percentage sum is 50, and must be 100! Do you want to do automatic redistribution of "
         "percentage?",
         {"60", "0", "0", "0", "40", "0", "0", "0", "0", "0"},
         "1.6"},
        {"a third each, within the tolerance",
         {"33.333", "33.333", "33.333"},
         {},
         nullptr,
         {"33.33", "33.33", "33.33", "0", "0", "0", "0", "0", "0", "0"},
         "1.59984"},
        {"100.02 alone",
         {"", "", "", "", "", "", "", "", "", "100.02"},
         {},
         nullptr,
         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "100"},
         "0.25"},
        {"either separator, spaces around",
         {" 12,5 ", "12.5", "  75  "},
         {},
         nullptr,
         {"12.5", "12.5", "75", "0", "0", "0", "0", "0", "0", "0"},
         "1.35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompter prompter(c.answers);
        const PercentageEntryOutcome outcome = AcceptPercentages(
            CoefficientTable::Y, Texts(c.texts, 10), {}, EnglishLanguage, prompter);
        ASSERT_TRUE(outcome.accepted);
        EXPECT_TRUE(outcome.message.isEmpty());
        const StoredTable stored = Store(CoefficientTable::Y, outcome);
        EXPECT_EQ(stored.shares, Texts(c.shares, 10));
        EXPECT_EQ(stored.coefficient, QString::fromUtf8(c.coefficient));
        // The question shows the sum with the user's separator.
        EXPECT_EQ(prompter.questions, c.question ? QStringList{Local(c.question)} : QStringList{});
        // Fails if a scripted answer was left over, which would mean a question that was expected
        // was never asked.
        EXPECT_TRUE(prompter.AllAnswersUsed());
    }
}

// Phi is used here; focusRow counts from 1. A negative row is refused even though -5 and 105 would
// sum to 100. In Serbian, "1 000" is refused at row 2, so a space inside a number is not accepted.
// For the overflowing total the focus lands on row 3, where the running total leaves the range,
// and not on row 1.
TEST_P(PercentageEntryTest, RefusalsKeepTheDialogOpenAndPointAtTheRow) {
    struct Case {
        const char* what;
        std::initializer_list<const char*> texts;
        std::initializer_list<Answer> answers;
        int language;
        int focusRow;
        const char* message; // empty: none
    };
    const Case cases[] = {
        {"a word", {"50", "", "fifty"}, {}, EnglishLanguage, 3, "Percentage incorrectly entered."},
        {"a negative number",
         {"-5", "105"},
         {},
         EnglishLanguage,
         1,
         "Percentage incorrectly entered."},
        {"a number with a tab",
         {"100\t"},
         {},
         EnglishLanguage,
         1,
         "Percentage incorrectly entered."},
        {"Serbian", {"", "1 000"}, {}, SerbianLanguage, 2, "Procenat nije ispravno unesen."},
        // Each is within the range of numbers; their total is not.
        {"a total beyond the range",
         {"1e4932", "", "1e4932"},
         {},
         EnglishLanguage,
         3,
         "Percentage incorrectly entered."},
        {"nothing typed", {}, {}, EnglishLanguage, 1, "No percentage entered!"},
        {"only zeros",
         {"0", " 0 ", "0,0"},
         {},
         SerbianLanguage,
         1,
         "Nije unesen nijedan procenat!"},
        {"redistribution declined", {"30", "20"}, {Answer::No}, EnglishLanguage, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedPrompter prompter(c.answers);
        const PercentageEntryOutcome outcome =
            AcceptPercentages(CoefficientTable::Phi, Texts(c.texts, 10), {}, c.language, prompter);
        EXPECT_FALSE(outcome.accepted);
        EXPECT_TRUE(outcome.shares.empty());
        EXPECT_EQ(outcome.focusRow, c.focusRow);
        EXPECT_EQ(outcome.message, QString::fromUtf8(c.message));
        // *c.message tests for a non-empty message, because the declined redistribution refuses
        // silently and has no caption to check.
        if (*c.message) {
            EXPECT_EQ(outcome.caption,
                      c.language == SerbianLanguage ? "Unos koeficijenata" : "Coefficient entry");
        }
        EXPECT_TRUE(prompter.AllAnswersUsed());
    }
}

// SeparatorName gives each instantiation a readable name for the separator it uses.
INSTANTIATE_TEST_SUITE_P(Separators, PercentageEntryTest, ::testing::Values('.', ','),
                         testing::SeparatorName);

// Only the Xa table compares its land-use rows with fg (rows 1-2), ft (3-5) and fs (6-7).
TEST(LandUseCheck, NoQuestionWhenTheRowsMatchTheFields) {
    // The fields are passed in the order fs, ft, fg. Only row 7 holds 100, so the rows give fs 1,
    // ft 0 and fg 0, which matches {1, 0, 0}. With no question asked, every exchange field stays
    // -1, meaning no change.
    ScriptedPrompter prompter;
    const PercentageEntryOutcome outcome =
        AcceptPercentages(CoefficientTable::Xa, Texts({"", "", "", "", "", "", "100"}, 7),
                          {1, 0, 0}, EnglishLanguage, prompter);
    ASSERT_TRUE(outcome.accepted);
    EXPECT_EQ(Store(CoefficientTable::Xa, outcome).coefficient, "0.05");
    EXPECT_EQ(outcome.exchange.fs, -1);
    EXPECT_EQ(outcome.exchange.ft, -1);
    EXPECT_EQ(outcome.exchange.fg, -1);
}

// fg is asked first and answered Yes, so exchange.fg takes the rows' 0.2. ft already matches at
// 0.3 and is never asked. fs is asked second, and No leaves it at -1. This gives the order fg, ft,
// fs, with only mismatches asked.
TEST(LandUseCheck, EachMismatchIsAskedInTurnAndOnlyYesChangesAField) {
    // fg from the rows is 0.2, ft 0.3, fs 0.5; the fields say 0.25, 0.3 and 0.45.
    const QStringList texts = Texts({"15", "5", "10", "10", "10", "20", "30"}, 7);
    ScriptedPrompter prompter({Answer::Yes, Answer::No});
    const PercentageEntryOutcome outcome = AcceptPercentages(
        CoefficientTable::Xa, texts, {0.45L, 0.3L, 0.25L}, EnglishLanguage, prompter);
    ASSERT_TRUE(outcome.accepted);
    ASSERT_EQ(prompter.questions.size(), 2);
    EXPECT_TRUE(prompter.questions[0].startsWith("Inputs for the (Bare land) and (Arable land)"));
    EXPECT_TRUE(prompter.questions[1].startsWith("Inputs for the (degraded forests)"));
    // Every land-use question offers Cancel besides Yes and No.
    EXPECT_EQ(prompter.cancelOffered, (std::vector<bool>{true, true}));
    EXPECT_EQ(prompter.captions, (QStringList{"Coefficient entry", "Coefficient entry"}));
    EXPECT_EQ(FormatGeneral(outcome.exchange.fg, 15, u'.'), "0.2");
    EXPECT_EQ(outcome.exchange.ft, -1);
    EXPECT_EQ(outcome.exchange.fs, -1);
}

// The fields are fs 1, ft -1 and fg -1; -1 marks a disabled field. The rows give fg 0, ft 0 and fs
// 1. fs matches, but the disabled fg and ft can never equal a row sum, so both are asked, and Yes
// sets each to 0.
TEST(LandUseCheck, DisabledFieldNeverFitsSoItsQuestionIsAlwaysAsked) {
    ScriptedPrompter prompter({Answer::Yes, Answer::Yes});
    const PercentageEntryOutcome outcome =
        AcceptPercentages(CoefficientTable::Xa, Texts({"", "", "", "", "", "", "100"}, 7),
                          {1, -1, -1}, SerbianLanguage, prompter);
    ASSERT_TRUE(outcome.accepted);
    ASSERT_EQ(prompter.questions.size(), 2);
    EXPECT_TRUE(prompter.questions[0].contains("(fg)"));
    EXPECT_TRUE(prompter.questions[1].startsWith("Uneseni podaci za (vocnjaci i vinogradi)"));
    EXPECT_EQ(outcome.exchange.fg, 0);
    EXPECT_EQ(outcome.exchange.ft, 0);
    EXPECT_EQ(outcome.exchange.fs, -1);
}

TEST(LandUseCheck, TheGrassQuestionNamesOnlyFt) {
    // Row 3 alone gives ft 1 against a field of 0.5, while fs and fg both match at 0, so exactly
    // one question is expected.
    ScriptedPrompter prompter({Answer::No});
    AcceptPercentages(CoefficientTable::Xa, Texts({"", "", "100"}, 7), {0, 0.5L, 0},
                      EnglishLanguage, prompter);
    ASSERT_EQ(prompter.questions.size(), 1);
    EXPECT_TRUE(prompter.questions[0].endsWith("equals the coefficient (ft)?"));
    EXPECT_FALSE(prompter.questions[0].contains("(fg)"));
}

TEST(LandUseCheck, CancelOnAnyQuestionStoresNothing) {
    // Texts({"100"}) gives fg 1, ft 0 and fs 0, so all three fields at 0.5 mismatch and three
    // questions are possible. The loop cancels at the first, second and third question in turn and
    // checks that none of them stores anything.
    for (int cancelled = 0; cancelled < 3; ++cancelled) {
        std::initializer_list<Answer> answers[] = {{Answer::Cancel},
                                                   {Answer::Yes, Answer::Cancel},
                                                   {Answer::No, Answer::No, Answer::Cancel}};
        // A copy of the matching list starts the prompter, which then asks cancelled + 1 questions
        // before the Cancel ends the check.
        ScriptedPrompter prompter(answers[cancelled]);
        const PercentageEntryOutcome outcome = AcceptPercentages(
            CoefficientTable::Xa, Texts({"100"}, 7), {0.5L, 0.5L, 0.5L}, EnglishLanguage, prompter);
        EXPECT_FALSE(outcome.accepted) << cancelled;
        EXPECT_TRUE(outcome.message.isEmpty());
        EXPECT_EQ(prompter.questions.size(), cancelled + 1);
    }
}

// Halves go to even: 0.5 becomes 0, 1.5 becomes 2, 2.5 becomes 2 and 9995.5 becomes 9996. The
// hundredths still total exactly 100 here.
TEST(NormaliseToHundredths, ExactHalvesGoToTheEvenHundredth) {
    // × 10000 / 20000: 0.5, 1.5, 2.5 and 9995.5 hundredths, all exact.
    EXPECT_EQ(Shown(NormaliseToHundredths({1, 3, 5, 19991}, 20000)),
              (QStringList{"0", "0.02", "0.02", "99.96"}));
}

// Once stored as a share of -92233720368547758.08: the scaling overflowed the rounding.
TEST(PercentageEntryExtremes, SharesStayWithinAHundredAndAddUpToIt) {
    // Vectors, not initializer lists: a list's array would end with the pair's initialisation.
    const std::pair<std::vector<const char*>, QStringList> cases[] = {
        {{"1e4929"}, {"100"}},
        {{"1e4929", "3e4929"}, {"25", "75"}},
        {{"1.1e4932", "1e-4940"}, {"100", "0"}},
        {{"1e-4940", "3e-4940"}, {"25", "75"}},
        {{"7e-4951", "7e-4951"}, {"50", "50"}},
    };
    // Every total here differs from 100, so each case needs the scripted Yes to redistribute.
    // 1e4929 and 3e4929 sum to 4e4929 and scale to 25 and 75. 1e-4940 beside 1.1e4932 rounds to 0.
    // Only the leading rows are compared, because Texts pads the rest with empty fields.
    for (const auto& [texts, shares] : cases) {
        ScriptedPrompter prompter({Answer::Yes});
        const PercentageEntryOutcome outcome =
            AcceptPercentages(CoefficientTable::Y, Texts(texts, 10), {}, EnglishLanguage, prompter);
        // The first text labels the failing case, since the cases have no names.
        ASSERT_TRUE(outcome.accepted) << *texts.begin();
        EXPECT_EQ(Shown(outcome.shares).mid(0, int(shares.size())), shares) << *texts.begin();
    }
}

// The buttons sit at 1/8, 3/8, 5/8 and 7/8 of the free width, each plus the widths of the buttons
// to its left. With 400, 9.5 rounds to 10, 28.5 to 28 (+81 = 109), 47.5 to 48 (+162 = 210) and
// 66.5 to 66 (+243 = 309). With 388 the free width is 64, and the exact eighths 8, 24, 40 and 56
// give 8, 105, 202 and 299.
TEST(CoefficientDialogLayout, ButtonsSpreadWithHalvesToEven) {
    // Free width 76: 9.5, 28.5, 47.5 and 66.5 before the widths to their left.
    EXPECT_EQ(TransferButtonLefts(400, std::array<int, 4>{81, 81, 81, 81}),
              (std::array<int, 4>{10, 109, 210, 309}));
    EXPECT_EQ(TransferButtonLefts(388, std::array<int, 4>{81, 81, 81, 81}),
              (std::array<int, 4>{8, 105, 202, 299}));
    // Free width 250: 62.5 and 187.5.
    EXPECT_EQ(OkCancelLefts(400, 75, 75), (std::array<int, 2>{62, 263}));
}

} // namespace
} // namespace korbal

namespace korbal {
namespace {

// The optional texts come in the order fs, ft, fg. std::nullopt is a disabled field and reads as
// -1. " 0,5 " is accepted with a comma and surrounding spaces, and an unreadable value of 0 means
// every field was read.
TEST(LandUseFields, AnUnreadableFieldIsNamedInTheUsersLanguage) {
    const LandUseReading read = ReadLandUseFields(
        EnglishLanguage, {QStringLiteral(" 0,5 "), std::nullopt, QStringLiteral("0.2")});
    EXPECT_EQ(read.unreadable, 0);
    EXPECT_EQ(read.exchange.fs, 0.5L);
    EXPECT_EQ(read.exchange.ft, -1) << "a disabled field";
    EXPECT_EQ(read.exchange.fg, 0.2L);

    const LandUseReading empty =
        ReadLandUseFields(EnglishLanguage, {QStringLiteral("0.5"), QString(), QStringLiteral("x")});
    EXPECT_EQ(empty.unreadable, Input::ft);
    EXPECT_EQ(empty.caption, "Coefficient entry");
    EXPECT_EQ(empty.message, "Enter fs, ft and fg before the land-use coefficient (Xa).");
    const LandUseReading serbian =
        ReadLandUseFields(SerbianLanguage, {QStringLiteral("abc"), QString(), QString()});
    EXPECT_EQ(serbian.unreadable, Input::fs);
    EXPECT_EQ(serbian.caption, "Unos koeficijenata");
    EXPECT_EQ(serbian.message, "Unesite fs, ft i fg prije koeficijenta uredjenja sliva (Xa).");
}

} // namespace
} // namespace korbal
