/*
 * Checks ResultsTextLines, which turns a BasinState into report lines: name and year, then the
 * required inputs in window order with their units, the Liz and f series, and the selected results
 * with a fixed number of decimals for each. The fixture fills a state in which each required input
 * holds 1.5, Up holds 100 and result j holds j + 0.123456, so the printed digits show each line's
 * decimals. The decimal separator is process-wide, so TearDown restores the point after every
 * test.
 */
#include "data/decimal_separator.h"
#include "data/dependency_table.h"
#include "results/results_text.h"

#include <gtest/gtest.h>

namespace korbal {
namespace {

using namespace Input;

class ResultsText : public ::testing::Test {
protected:
    void TearDown() override { SetDecimalSeparator(u'.'); }

    // Required inputs come from DeriveRequiredInputs for the selection, and the others get
    // NotRequired. Those are left out of the text, as the short list in the Serbian test shows.
    static BasinState Filled(const Flags22& selection) {
        BasinState s;
        s.BasinName = QStringLiteral("Lim");
        s.BasinYear = QStringLiteral("2020");
        s.SelectedOutputs = selection;
        s.RequiredInputs = DeriveRequiredInputs(selection);
        for (InputTag tag = 1; tag <= InputCount; ++tag) {
            s.InputValues[tag] = s.RequiredInputs[tag] ? 1.5L : NotRequired;
        }
        s.InputValues[Up] = 100;
        s.LizSeries = {2.25L};
        s.FSeries = {1, 0.125L};
        // Result j gets j + 0.123456, so 1.12 reveals two decimals and 14.1235 reveals four.
        for (ResultIndex j = 1; j <= ResultCount; ++j) {
            s.SetResult(j, j + 0.123456L);
        }
        return s;
    }
};

TEST_F(ResultsText, ListsInputsInWindowOrderAndResultsWithTheirDecimals) {
    BasinState s = Filled(AllOutputsSelected());
    // Ru is cleared both in its value and in its computed flag, and it prints as not computed
    // instead of a number.
    s.ResultValues[Result::Ru] = NotComputed;
    s.ComputedResults[Result::Ru] = false;
    // Xa and Fi print with two decimals, as 1.50, while the other inputs drop trailing zeros. A
    // line without a unit keeps the space before its empty unit.
    const QStringList expected{"River basin: Lim",
                               "Year: 2020",
                               "",
                               "Input data",
                               "=========",
                               "F = 1.5 km2",
                               "O = 1.5 km",
                               "Lv = 1.5 km",
                               "Lm = 1.5 km",
                               "Suma L = 1.5 km",
                               "Lb = 1.5 km",
                               "Fv = 1.5 km2",
                               "Fm = 1.5 km2",
                               "Liz:",
                               "    2.25 km",
                               "",
                               "f:",
                               "    1 km2",
                               "    0.125 km2",
                               "",
                               "h0 = 1.5 m",
                               "dh = 1.5 m",
                               "Hmin = 1.5 m",
                               "Hmax = 1.5 m",
                               "fp = 1.5 ",
                               "fpp = 1.5 ",
                               "fo = 1.5 ",
                               "fs = 1.5 ",
                               "ft = 1.5 ",
                               "fg = 1.5 ",
                               "hb = 1.5 mm",
                               "Up = 100 years",
                               "t0 = 1.5 °C",
                               "Hgod = 1.5 mm",
                               "Y = 1.5 ",
                               "Xa = 1.50 ",
                               "Fi = 1.50 ",
                               "",
                               "",
                               "Results",
                               "======",
                               "A = 1.12 ",
                               "m = 2.12 ",
                               "B = 3.12 km",
                               "a = 4.12 ",
                               "G = 5.12 ",
                               "K = 6.12 ",
                               "Hsr = 7.12 m",
                               "D = 8.12 m",
                               "Isr = 9.12 %",
                               "Hleb = 10.12 m",
                               "Er = 11.12 ",
                               "S1 = 12.12 ",
                               "S2 = 13.12 ",
                               "W = 14.1235 m",
                               "2gDF^½ = 15.12 mkm/s",
                               "Qmax = 16.12 m3/s",
                               "T = 17.12 ",
                               "Z = 18.123 ",
                               "Wgod = 19.1235 m3/god",
                               "Ru = not computed",
                               "Ggod = 21.12 m3/god",
                               "Ggod/km2 = 22.12 m3/km2god"};
    EXPECT_EQ(ResultsTextLines(s), expected);
}

// Selecting only W leaves Lv, hb and Up as the inputs. The Serbian headings carry a leading space,
// Up's unit becomes godina, and numbers take the comma.
TEST_F(ResultsText, SerbianHeadingsUnitOfUpAndDecimalComma) {
    SetDecimalSeparator(u',');
    Flags22 selection{};
    selection[Result::W] = true;
    BasinState s = Filled(selection);
    s.Language = SerbianLanguage;
    const QStringList expected{"Sliv: Lim",
                               "Godina: 2020",
                               "",
                               " Ulazni podaci",
                               "=========",
                               "Lv = 1,5 km",
                               "hb = 1,5 mm",
                               "Up = 100 godina",
                               "",
                               "",
                               " Rezultati",
                               "======",
                               "W = 14,1235 m"};
    EXPECT_EQ(ResultsTextLines(s), expected);
}

// An empty year drops the year line entirely, while an empty name keeps its label. With nothing
// selected, no input or result lines appear between the headings.
TEST_F(ResultsText, EmptyYearAndNoSelectionLeaveOnlyTheFrame) {
    BasinState s = Filled(Flags22{});
    s.BasinName.clear();
    s.BasinYear.clear();
    const QStringList expected{"River basin: ", "",      "Input data", "=========", "", "",
                               "Results",       "======"};
    EXPECT_EQ(ResultsTextLines(s), expected);
}

} // namespace
} // namespace korbal
