/*
 * Checks the text building blocks of the report. These are the phrase joining a name to its value,
 * the ordering and listing of category shares, and the land-use sentence. They also cover the
 * worded interpretation of five results and the number formats that follow the process-wide
 * decimal separator. Interpretations run as one parametrised Case per boundary, in English, and
 * also in Serbian where a Serbian text is given. Several tests change the language in a BasinState
 * or the global separator, so each expectation depends on the state set just above it.
 */
#include "data/decimal_separator.h"
#include "report/category_list.h"
#include "report/interpretation.h"
#include "report/land_use_sentence.h"
#include "report/report_items.h"
#include "report/report_texts.h"
#include "report_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace korbal {
namespace {

using testing::ReportBasin;

// Only English together with the comments flag gives the sentence form; Serbian ignores the flag.
TEST(ReportContent, SeparatorReadsAsASentenceOnlyInEnglishWithComments) {
    EXPECT_EQ(ValueSeparator(EnglishLanguage, true), ", is ");
    EXPECT_EQ(ValueSeparator(EnglishLanguage, false), " = ");
    EXPECT_EQ(ValueSeparator(SerbianLanguage, true), " = ");
    EXPECT_EQ(ValueSeparator(SerbianLanguage, false), " = ");
    EXPECT_EQ(ValueSeparator(0, true), ", is "); // any language but 1 is English
}

// SortedCategories returns 1-based categories by descending share. The order among equal shares
// comes from the exchange swaps, not from the input, so a stable sort would give {3, 1, 2} and {5,
// 2, 4, 1, 3} and fail here.
TEST(ReportContent, ExchangeSortLeavesEqualSharesInItsOwnOrder) {
    EXPECT_EQ(SortedCategories({5, 5, 7}), (std::vector<int>{3, 2, 1}));
    // Category 5 holds 30 and comes first; the tied tens 2 and 4 come out as 4, 2, while the tied
    // zeros 1 and 3 stay as 1, 3.
    EXPECT_EQ(SortedCategories({0, 10, 0, 10, 30}), (std::vector<int>{5, 4, 2, 1, 3}));
    EXPECT_EQ(SortedCategories({0, 0, 0}), (std::vector<int>{1, 2, 3}));
}

TEST(ReportContent, CategoryListStopsAtTheFirstShareNotAboveZero) {
    BasinState s = ReportBasin({}, {});
    // Categories 1 and 2 tie at 5 and category 3 leads, so the list must read 3, 2, 1 as the sort
    // above places the tie.
    s.CategoryShares.Share(CoefficientTable::Y, 1) = 5;
    s.CategoryShares.Share(CoefficientTable::Y, 2) = 5;
    s.CategoryShares.Share(CoefficientTable::Y, 3) =
        7.125L; // rounded to two decimals, ties to even
    const std::vector<CategoryEntry> list = CategoryList(s, CoefficientTable::Y);
    // Three shares are above zero, so exactly three entries come back before the list stops.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].category, 3);
    // The state is English here, so the name comes from the English texts until the language is
    // changed below.
    EXPECT_EQ(list[0].name, "Decomposed limestone and marls - cement rocks");
    EXPECT_EQ(list[0].share, "7.12%");
    EXPECT_EQ(list[1].category, 2);
    EXPECT_EQ(list[2].category, 1);
    // No Phi share is above zero, so the list stops before its first entry and is empty.
    EXPECT_TRUE(CategoryList(s, CoefficientTable::Phi).empty());

    s.Language = SerbianLanguage;
    // A whole percentage prints without decimals, and the name follows the Serbian language set
    // just before.
    s.CategoryShares.Share(CoefficientTable::Phi, 10) = 100;
    const std::vector<CategoryEntry> phi = CategoryList(s, CoefficientTable::Phi);
    ASSERT_EQ(phi.size(), 1u);
    EXPECT_EQ(phi[0].name, "Sliv pod šumama i višegodišnjom vegetacijom");
    EXPECT_EQ(phi[0].share, "100%");
}

TEST(ReportContent, LandUseSentenceNamesTheLargestShareAndThenTheOthers) {
    // The Xa input value goes into the sentence, with its a as a separate subscript run between
    // two normal runs.
    BasinState s = ReportBasin({{Input::Xa, 0.475L}}, {});
    // Category 7 leads with 50 and is named first with its share; the others follow in sort order.
    s.CategoryShares.Share(CoefficientTable::Xa, 7) = 50;
    s.CategoryShares.Share(CoefficientTable::Xa, 5) = 25;
    s.CategoryShares.Share(CoefficientTable::Xa, 2) = 25;
    // Xa unrounded in the general format; 2 and 5 tie, and the exchange sort puts 5 first.
    EXPECT_EQ(
        LandUseSentence(s, ", is "),
        (TextRuns{{". Of the total river basin area, related to the river basin structure, (X",
                   RunPosition::Normal},
                  Sub("a"),
                  {", is 0.475) well-constituted forests are the most widespread plant form "
                   "(50%). The proportion is as follows: meadows (25%), plough-lands (25%).",
                   RunPosition::Normal}}));

    // Switching to Serbian changes the wording. The value separator is passed in separately, here
    // " = " as ValueSeparator gives for Serbian.
    s.Language = SerbianLanguage;
    // With every share cleared, the sentence still names the first category in sort order, at 0%,
    // and drops the clause that lists the others.
    s.CategoryShares.Clear();
    // PlainText flattens the runs, so the subscript a appears inline as Xa.
    EXPECT_EQ(PlainText(LandUseSentence(s, " = ")),
              ". Od ukupne površine sliva, a vezano za uređenje sliva, (Xa = 0.475) goleti su "
              "najzastupljenija biljna formacija (0%).");
}

// One interpretation check holds the result, the value it is given, and the expected English and
// Serbian texts. A null Serbian text skips the Serbian check.
struct Case {
    ResultIndex index;
    long double value;
    const char* english;
    const char* serbian;
};

class Interpretations : public ::testing::TestWithParam<Case> {};

// Every boundary value, and one on each side where printing hides the side.
TEST_P(Interpretations, CompareTheComputedValueWithTheBounds) {
    const Case& c = GetParam();
    // HasInterpretation is asserted first, so a case for a result without an interpretation stops
    // before Interpret is called.
    ASSERT_TRUE(HasInterpretation(c.index));
    // The unit string is passed to Joined; among these cases it appears only in the GgodKm2 texts.
    EXPECT_EQ(Interpret(c.index, c.value, EnglishLanguage).Joined(" m³/km²god"),
              QString::fromUtf8(c.english));
    if (c.serbian) {
        EXPECT_EQ(Interpret(c.index, c.value, SerbianLanguage).Joined(" m³/km²god"),
                  QString::fromUtf8(c.serbian));
    }
}

// Where a pair of cases straddles a bound, the value equal to the bound falls in the lower class.
// G at 2 is high but 2.004 is very high, Isr at 45 is very steep but 45.001 almost vertical, and Z
// at 1 is category II but 1.0004 category I. In each pair both print alike, so only the unrounded
// value decides. GgodKm2 at 4000 gives surface erosion but 4000.001 intrusive. Its categories IV
// and V carry no erosion-type sentence.
INSTANTIATE_TEST_SUITE_P(
    ReportContent, Interpretations,
    ::testing::Values(
        Case{Result::a, 1.5L,
             "(A)symmetry coefficient indicates that there is a reduced possibility for large "
             "flood waves to appear.",
             "Koeficijent (a)simetričnosti nam ukazuje da je u slivu smanjena mogućnost za pojavu "
             "velikih poplavnih talasa."},
        Case{Result::a, 1,
             "(A)symmetry coefficient indicates that there is a possibility for large flood waves "
             "to appear in the river basin.",
             "Koeficijent (a)simetričnosti nam ukazuje da u slivu postoji mogućnost pojave "
             "velikih poplavnih talasa."},
        Case{Result::a, 0.05L,
             "(A)symmetry coefficient indicates that the river basin is almost completely "
             "symmetric.",
             "Koeficijent (a)simetričnosti nam ukazuje da je sliv skoro potpuno simetričan."},
        Case{Result::G, 2.004L,
             "The value of G coefficient of 2.00, indicates there is very high density of the "
             "hydrographic network.",
             "Vrijednost koeficijenta G koja iznosi 2.00, ukazuje nam da je u pitanju vrlo velika "
             "gustina hidrografske mreže."},
        Case{Result::G, 2,
             "The value of G coefficient of 2.00, indicates there is high density of the "
             "hydrographic network.",
             nullptr},
        Case{Result::G, 1,
             "The value of G coefficient of 1.00, indicates there is medium density of the "
             "hydrographic network.",
             nullptr},
        Case{Result::G, 0.5L,
             "The value of G coefficient of 0.50, indicates there is low density of the "
             "hydrographic network.",
             "Vrijednost koeficijenta G koja iznosi 0.50, ukazuje nam da je u pitanju slaba "
             "gustina hidrografske mreže."},
        Case{Result::Isr, 45.001L,
             "The value of 45.00% indicates that in the river basin prevails almost vertical "
             "slopes.",
             nullptr},
        Case{Result::Isr, 45,
             "The value of 45.00% indicates that in the river basin prevails very steep slopes.",
             "Vrijednost od 45.00% ukazuje da je u pitanju sliv u kome preovladavaju vrlo strme "
             "padine."},
        Case{Result::Isr, 30,
             "The value of 30.00% indicates that in the river basin prevails steep slopes.",
             nullptr},
        Case{Result::Isr, 20,
             "The value of 20.00% indicates that in the river basin prevails medium inclined "
             "slopes.",
             nullptr},
        Case{Result::Isr, 10,
             "The value of 10.00% indicates that in the river basin prevails mild slopes.",
             "Vrijednost od 10.00% ukazuje da je u pitanju sliv u kome preovladavaju blage "
             "padine."},
        Case{Result::Z, 1.0004L,
             "The value of Z coefficient of 1.000 indicates that the river basin belongs to I "
             "destruction category. The strength of the erosion process is excessive, and "
             "according to the erosion type, it is surface erosion.",
             nullptr},
        Case{Result::Z, 1.5001L,
             "The value of Z coefficient of 1.500 indicates that the river basin belongs to I "
             "destruction category. The strength of the erosion process is excessive, and "
             "according to the erosion type, it is intrusive erosion.",
             "Vrijednost koeficijenta Z od 1.500 ukazuje da sliv pripada I kategoriji "
             "razornosti. Jačina erozionog procesa je ekscesivna, a prema tipu vladajuće erozije "
             "u pitanju je dubinska erozija."},
        Case{Result::Z, 1.2L,
             "The value of Z coefficient of 1.200 indicates that the river basin belongs to I "
             "destruction category. The strength of the erosion process is excessive, and "
             "according to the erosion type, it is surface erosion.",
             nullptr},
        Case{Result::Z, 1,
             "The value of Z coefficient of 1.000 indicates that the river basin belongs to II "
             "destruction category. The strength of the erosion process is high, and according "
             "to the erosion type, it is intrusive erosion.",
             nullptr},
        Case{Result::Z, 0.85L,
             "The value of Z coefficient of 0.850 indicates that the river basin belongs to II "
             "destruction category. The strength of the erosion process is high, and according "
             "to the erosion type, it is mixed erosion.",
             "Vrijednost koeficijenta Z od 0.850 ukazuje da sliv pripada II kategoriji "
             "razornosti. Jačina erozionog procesa je jaka, a prema tipu vladajuće erozije u "
             "pitanju je mješovita erozija."},
        Case{Result::Z, 0.8L,
             "The value of Z coefficient of 0.800 indicates that the river basin belongs to II "
             "destruction category. The strength of the erosion process is high, and according "
             "to the erosion type, it is surface erosion.",
             nullptr},
        Case{Result::Z, 0.55L,
             "The value of Z coefficient of 0.550 indicates that the river basin belongs to III "
             "destruction category. The strength of the erosion process is medium, and according "
             "to the erosion type, it is mixed erosion.",
             "Vrijednost koeficijenta Z od 0.550 ukazuje da sliv pripada III kategoriji "
             "razornosti. Jačina erozionog procesa je osrednja, a prema tipu vladajuće erozije u "
             "pitanju je mješovita erozija."},
        Case{Result::Z, 0.25L,
             "The value of Z coefficient of 0.250 indicates that the river basin belongs to IV "
             "destruction category. The strength of the erosion process is weak, and according "
             "to the erosion type, it is surface erosion.",
             "Vrijednost koeficijenta Z od 0.250 ukazuje da sliv pripada IV kategoriji "
             "razornosti. Jačina erozionog procesa je slaba, a prema tipu vladajuće erozije u "
             "pitanju je površinska erozija."},
        Case{Result::Z, 0.2L,
             "The value of Z coefficient of 0.200 indicates that the river basin belongs to V "
             "destruction category. The strength of the erosion process is very weak, and "
             "according to the erosion type, these are erosion traces.",
             "Vrijednost koeficijenta Z od 0.200 ukazuje da sliv pripada V kategoriji "
             "razornosti. Jačina erozionog procesa je vrlo slaba, a prema tipu vladajuće erozije "
             "u pitanju su tragovi erozije."},
        // A result left uncomputed is interpreted as it stands.
        Case{Result::Z, -1,
             "The value of Z coefficient of -1.000 indicates that the river basin belongs to V "
             "destruction category. The strength of the erosion process is very weak, and "
             "according to the erosion type, these are erosion traces.",
             nullptr},
        Case{Result::GgodKm2, 4000,
             "The value of 4000.00 m³/km²god indicates, according to Gavrilovic, that the river "
             "basin belongs to I category; region of excessive erosion. It is surface erosion "
             "type.",
             "Vrijednost 4000.00 m³/km²god ukazuje, prema Gavriloviću, da sliv pripada I "
             "kategoriji; područje je ekscesivne erozije. U pitanju je erozija površinskog tipa."},
        Case{Result::GgodKm2, 4000.001L,
             "The value of 4000.00 m³/km²god indicates, according to Gavrilovic, that the river "
             "basin belongs to I category; region of excessive erosion. It is intrusive erosion "
             "type.",
             nullptr},
        Case{Result::GgodKm2, 3000,
             "The value of 3000.00 m³/km²god indicates, according to Gavrilovic, that the river "
             "basin belongs to II category; region of strong erosion. It is intrusive erosion "
             "type.",
             "Vrijednost 3000.00 m³/km²god ukazuje, prema Gavriloviću, da sliv pripada II "
             "kategoriji; područje je jake erozije. U pitanju je erozija dubinskog tipa."},
        Case{Result::GgodKm2, 1200,
             "The value of 1200.00 m³/km²god indicates, according to Gavrilovic, that the river "
             "basin belongs to III category; region of medium erosion. It is surface erosion "
             "type.",
             nullptr},
        Case{Result::GgodKm2, 1000,
             "The value of 1000.00 m³/km²god indicates, according to Gavrilovic, that the river "
             "basin belongs to IV category; region of weak erosion.",
             "Vrijednost 1000.00 m³/km²god ukazuje, prema Gavriloviću, da sliv pripada IV "
             "kategoriji; područje je slabe erozije."},
        Case{Result::GgodKm2, 500,
             "The value of 500.00 m³/km²god indicates, according to Gavrilovic, that the river "
             "basin belongs to V category; region of very weak erosion.",
             "Vrijednost 500.00 m³/km²god ukazuje, prema Gavriloviću, da sliv pripada V "
             "kategoriji; područje je vrlo slabe erozije."}));

// Results are numbered from 1 through ResultCount, and the loop checks every one, so exactly these
// five, in index order, have an interpretation.
TEST(ReportContent, OnlyFiveResultsAreInterpreted) {
    std::vector<ResultIndex> interpreted;
    for (ResultIndex j = 1; j <= ResultCount; ++j) {
        if (HasInterpretation(j)) {
            interpreted.push_back(j);
        }
    }
    EXPECT_EQ(interpreted, (std::vector<ResultIndex>{Result::a, Result::G, Result::Isr, Result::Z,
                                                     Result::GgodKm2}));
}

TEST(ReportContent, ValueTextsFollowTheSystemSeparator) {
    // The separator is process-wide state and is set back to '.' at the end. The EXPECT checks in
    // between do not abort, so the reset runs even when one of them fails.
    SetDecimalSeparator(u',');
    // Each input has its own number of decimals: F has two, rounded (3.256 gives 3,26), and Y has
    // one in the word text. The sheet text of Y with the flag false has none, while f with the
    // flag true has two.
    EXPECT_EQ(WordInputValue(Input::F, 3.256L), "3,26");
    EXPECT_EQ(WordInputValue(Input::Y, 1), "1,0");
    EXPECT_EQ(SheetInputValue(Input::Y, 1, false), "1");
    EXPECT_EQ(SheetInputValue(Input::f, 2, true), "2,00");
    // A result left as NotComputed prints as -1 with three decimals.
    EXPECT_EQ(ResultValue(Result::Ru, NotComputed), "-1,000");
    // The interpretation head formats its number with the same separator.
    EXPECT_EQ(Interpret(Result::G, 1.2L, EnglishLanguage).head.left(34),
              "The value of G coefficient of 1,20");
    SetDecimalSeparator(u'.');
}

} // namespace
} // namespace korbal
