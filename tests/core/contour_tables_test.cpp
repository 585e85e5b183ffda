/*
 * Tests ContourTables, which keeps two text columns, Liz and f, in step. Each ends in an empty
 * entry row, and when both are enabled f holds one row more than Liz, its first row being a value
 * row with no Liz partner. Edit keeps texts as typed, grows both columns when text enters an entry
 * row, splits pasted CRLF or LF lines over the rows below, and shrinks both when trailing rows
 * empty. SetRows loads, SetEnabled empties a column while keeping its row count in step, and the
 * move queries and moves act only between value rows. MarkerTop places the row marker in pixels.
 */
#include "data/contour_tables.h"

#include "test_support.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace korbal {
namespace {

using Rows = QStringList;
constexpr ContourTable Liz = ContourTable::Liz;
constexpr ContourTable F = ContourTable::F;

// SetRows takes the rows as given, so a mismatched pair stays mismatched, and only padding to the
// minimum shape is added.
ContourTables Make(const Rows& liz, const Rows& f) {
    ContourTables tables;
    tables.SetRows(liz, f);
    return tables;
}

QString S(const char* text) {
    return QString::fromUtf8(text);
}

// Each case names a starting pair, one edit, and the whole of both columns expected afterwards.
struct EditCase {
    const char* name;
    Rows liz;
    Rows f;
    ContourTable table;
    int row;
    const char* text;
    Rows expectedLiz;
    Rows expectedF;
};

class EditCases : public ::testing::TestWithParam<EditCase> {};

// Each case changes some text, so Edit must report true for all of them.
TEST_P(EditCases, KeepsBothTablesInStep) {
    const EditCase& c = GetParam();
    ContourTables tables = Make(c.liz, c.f);
    EXPECT_TRUE(tables.Edit(c.table, c.row, S(c.text)));
    EXPECT_EQ(tables.LizRows(), c.expectedLiz);
    EXPECT_EQ(tables.FRows(), c.expectedF);
}

// The minimum shape: one empty Liz entry row and two empty f rows. In the cases, whitespace counts
// as empty when rows shrink but is kept as typed. Clearing Liz row 0 keeps two Liz rows while f
// row 1 still holds text, so both columns are checked before shrinking.
const Rows kEmptyLiz{""};
const Rows kEmptyF{"", ""};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Edits, EditCases,
    ::testing::Values(
        // name, Liz rows, f rows, table edited, row, text, Liz rows after, f rows after
        EditCase{"FirstCharacterIntoLizEntryRowGrowsBoth", kEmptyLiz, kEmptyF, Liz, 0, "1",
                 {"1", ""}, {"", "", ""}},
        EditCase{"FirstCharacterIntoFEntryRowGrowsBoth", kEmptyLiz, kEmptyF, F, 1, "2",
                 {"", ""}, {"", "2", ""}},
        EditCase{"FirstFRowIsAValueRowWithoutGrowth", kEmptyLiz, kEmptyF, F, 0, "2",
                 {""}, {"2", ""}},
        EditCase{"LettersAreKeptAsTyped", {"1", ""}, {"", "", ""}, Liz, 0, "1a,x",
                 {"1a,x", ""}, {"", "", ""}},
        EditCase{"SpacesInTheEntryRowDoNotGrow", kEmptyLiz, kEmptyF, Liz, 0, "  ",
                 {"  "}, {"", ""}},
        EditCase{"DeletingTheOnlyLizValueShrinksToMinimum", {"1", ""}, {"", "", ""}, Liz, 0, "",
                 {""}, {"", ""}},
        EditCase{"SpacesCountAsEmptyWhenShrinking", {"1", ""}, {"", " ", ""}, Liz, 0, " ",
                 {" "}, {"", " "}},
        EditCase{"TextInSecondFRowKeepsTheEmptyLizValueRow", {"1", ""}, {"", "5", ""}, Liz, 0, "",
                 {"", ""}, {"", "5", ""}},
        EditCase{"TrailingEmptyRowsCollapseToOneEntryRow", {"", "1", ""}, {"", "", "", ""}, Liz,
                 1, "", {""}, {"", ""}},
        EditCase{"AnEmptyRowAboveAValueStays", {"1", "2", ""}, {"", "", "", ""}, Liz, 0, "",
                 {"", "2", ""}, {"", "", "", ""}},
        EditCase{"ThreeLinesPastedIntoLizEntryRow", {"7", ""}, {"", "", ""}, Liz, 1,
                 "l1\r\nl2\r\nl3", {"7", "l1", "l2", "l3", ""}, {"", "", "", "", "", ""}},
        EditCase{"LoneLineFeedsSplitToo", {"7", ""}, {"", "", ""}, Liz, 1, "l1\nl2\nl3",
                 {"7", "l1", "l2", "l3", ""}, {"", "", "", "", "", ""}},
        EditCase{"PasteIntoFKeepsLizOneRowShorter", kEmptyLiz, kEmptyF, F, 0, "a\nb\nc",
                 {"", "", ""}, {"a", "b", "c", ""}},
        EditCase{"PasteIntoAValueRowOverwritesTheRowsBelow", {"1", "2", "3", ""},
                 {"", "", "", "", ""}, Liz, 1, "x\r\ny\r\nz", {"1", "x", "y", "z", ""},
                 {"", "", "", "", "", ""}},
        EditCase{"TrailingLineBreakLeavesTheEntryRowEmpty", {"7", ""}, {"", "", ""}, Liz, 1,
                 "l1\r\n", {"7", "l1", ""}, {"", "", "", ""}},
        EditCase{"OnlyCrLfAndLfBreakALine", kEmptyLiz, kEmptyF, Liz, 0, "a\rb",
                 {"a\rb", ""}, {"", "", ""}}),
    [](const ::testing::TestParamInfo<EditCase>& testInfo) { return testInfo.param.name; });
// clang-format on

TEST(ContourTables, StartsAndResetsAtTheMinimumShape) {
    // A new object and Reset both give the minimum shape, whatever was pasted before.
    ContourTables tables;
    EXPECT_EQ(tables.LizRows(), kEmptyLiz);
    EXPECT_EQ(tables.FRows(), kEmptyF);
    tables.Edit(Liz, 0, S("a\nb"));
    tables.Reset();
    EXPECT_EQ(tables.LizRows(), kEmptyLiz);
    EXPECT_EQ(tables.FRows(), kEmptyF);
}

// Edit returns false for the unchanged text a closing editor hands back, and for a row outside the
// column, here row 2 of two rows and row -1. Neither changes the rows.
TEST(ContourTables, ReportsWhetherAnythingChanged) {
    ContourTables tables = Make({"1", ""}, {"", "", ""});
    // The editor hands back the text the cell already holds when it closes.
    EXPECT_FALSE(tables.Edit(Liz, 0, S("1")));
    EXPECT_FALSE(tables.Edit(Liz, 1, S("")));
    EXPECT_FALSE(tables.Edit(Liz, 2, S("x"))) << "no such row";
    EXPECT_FALSE(tables.Edit(F, -1, S("x")));
    EXPECT_EQ(tables.LizRows(), (Rows{"1", ""}));
    EXPECT_TRUE(tables.Edit(Liz, 0, S("12")));
}

// Only the first character typed into the entry row adds a row, so "5." and "5.2" in the same row
// add no more. Erasing back to empty removes exactly that row again.
TEST(ContourTables, TypingAndErasingAValueRestoresTheShape) {
    ContourTables tables = Make({"1", ""}, {"", "", ""});
    for (const char* text : {"5", "5.", "5.2"}) {
        tables.Edit(Liz, 1, S(text));
    }
    EXPECT_EQ(tables.LizRows(), (Rows{"1", "5.2", ""}));
    EXPECT_EQ(tables.FRows().size(), 4);
    for (const char* text : {"5.", "5", ""}) {
        tables.Edit(Liz, 1, S(text));
    }
    EXPECT_EQ(tables.LizRows(), (Rows{"1", ""}));
    EXPECT_EQ(tables.FRows().size(), 3);
}

// f {"4"} is below its two-row minimum and gains an entry row, while the loaded {"3", ""} already
// meets it and stays as loaded.
TEST(ContourTables, LoadingKeepsCountsAndPadsToTheMinimum) {
    ContourTables tables = Make({"1", "2", ""}, {"3", ""});
    EXPECT_EQ(tables.LizRows(), (Rows{"1", "2", ""}));
    EXPECT_EQ(tables.FRows(), (Rows{"3", ""})) << "the Results command refuses the mismatch";
    tables.SetRows({}, {"4"});
    EXPECT_EQ(tables.LizRows(), kEmptyLiz);
    EXPECT_EQ(tables.FRows(), (Rows{"4", ""}));
}

// The arguments are Liz's state, then f's. SetEnabled returns true here because Liz's "1" is
// thrown away, and false when only empty cells would go.
TEST(ContourTables, ADisabledTableStaysEmptyAndInStepWithTheEnabledOne) {
    ContourTables tables = Make({"1", ""}, {"", "", ""});
    EXPECT_TRUE(tables.SetEnabled(false, true));
    EXPECT_EQ(tables.LizRows(), (Rows{"", ""})) << "emptied, one row less than f";
    EXPECT_EQ(tables.FRows(), (Rows{"", "", ""})) << "the enabled table keeps its rows";

    // A paste into f's entry row grows f to five rows, and the disabled Liz follows to four empty
    // rows, so its count still matches. Edits to the disabled Liz are refused and its rows cannot
    // be moved.
    EXPECT_TRUE(tables.Edit(F, 2, S("a\nb")));
    EXPECT_EQ(tables.FRows(), (Rows{"", "", "a", "b", ""}));
    EXPECT_EQ(tables.LizRows(), (Rows{"", "", "", ""}));
    EXPECT_FALSE(tables.Edit(Liz, 0, S("x")));
    EXPECT_FALSE(tables.CanMoveDown(Liz, 0));

    tables.Edit(F, 3, S(""));
    tables.Edit(F, 2, S(""));
    EXPECT_EQ(tables.FRows(), kEmptyF);
    EXPECT_EQ(tables.LizRows(), kEmptyLiz);

    EXPECT_FALSE(tables.SetEnabled(false, false)) << "nothing but empty cells thrown away";
    EXPECT_FALSE(tables.SetEnabled(true, true));
    EXPECT_TRUE(tables.Edit(Liz, 0, S("1")));
    EXPECT_EQ(tables.FRows().size(), 3);
}

// Values typed while one table was disabled, then both enabled: the counts still match, so
// the values typed next into the other table need no repair.
TEST(ContourTables, EnablingATableFindsItInStep) {
    // Values are typed into the enabled column alone, four into f or three into Liz, so their
    // counts match the other column once both are enabled. Then the other column is filled. Either
    // order must end with Liz at 4 rows and f at 5.
    for (ContourTable typedFirst : {F, Liz}) {
        ContourTables tables;
        tables.SetEnabled(typedFirst == Liz, typedFirst == F);
        const int typed = typedFirst == F ? 4 : 3;
        for (int row = 0; row < typed; ++row) {
            tables.Edit(typedFirst, row, QString::number(row + 1));
        }
        tables.SetEnabled(true, true);
        const ContourTable other = typedFirst == F ? Liz : F;
        for (int row = 0; row < (other == Liz ? 3 : 4); ++row) {
            tables.Edit(other, row, QString::number(row + 5));
        }
        EXPECT_EQ(tables.RowCount(F), tables.RowCount(Liz) + 1);
        EXPECT_EQ(tables.RowCount(Liz), 4) << "3 contours and the entry row";
    }
}

// A disabled column ignores loaded rows: with both disabled the minimum shape stays. With only Liz
// enabled, f keeps the loaded count of 3 but all its cells are empty.
TEST(ContourTables, LoadedRowsOfADisabledTableAreNotShown) {
    ContourTables tables;
    tables.SetEnabled(false, false);
    tables.SetRows({"7,2", "5,9", "3,1", ""}, {"", ""});
    EXPECT_EQ(tables.LizRows(), kEmptyLiz);
    EXPECT_EQ(tables.FRows(), kEmptyF);
    tables.SetEnabled(true, false);
    tables.SetRows({"7,2", ""}, {"1", "2", "3"});
    EXPECT_EQ(tables.LizRows(), (Rows{"7,2", ""}));
    EXPECT_EQ(tables.FRows(), (Rows{"", "", ""}));
}

// rows is the size of the column checked; up and down are the expected answers for row.
struct MoveCase {
    int rows;
    int row;
    bool up;
    bool down;
};

// Every row but the last is a value row. Moving up needs a value row above, and moving down needs
// one below that is not the entry row. So with four rows, row 0 moves only down, row 2 only up,
// and rows -1, 3 and 4 not at all. Two rows hold a single value row, which cannot move.
TEST(ContourTables, MovesOnlyBetweenValueRows) {
    // Four rows: three values and the entry row.
    const MoveCase cases[] = {{4, -1, false, false}, {4, 0, false, true},  {4, 1, true, true},
                              {4, 2, true, false},   {4, 3, false, false}, {4, 4, false, false},
                              {1, 0, false, false},  {2, 0, false, false}, {3, 0, false, true},
                              {3, 1, true, false}};
    for (const MoveCase& c : cases) {
        // The same count in both tables, so that one rule serves both.
        const ContourTables tables = Make(Rows(c.rows, S("v")), Rows(std::max(c.rows, 2), S("w")));
        for (ContourTable table : {Liz, F}) {
            if (tables.RowCount(table) != c.rows) {
                continue;
            }
            EXPECT_EQ(tables.CanMoveUp(table, c.row), c.up) << c.rows << " rows, row " << c.row;
            EXPECT_EQ(tables.CanMoveDown(table, c.row), c.down) << c.rows << " rows, row " << c.row;
        }
    }
}

// States are ordered Liz up, Liz down, f up, f down. Only the table given as active gets enabled
// buttons, and no active table or f's entry row 4 gives all false.
TEST(ContourTables, OnlyTheActiveTableHasEnabledButtons) {
    const ContourTables tables = Make({"a", "b", "c", ""}, {"1", "2", "3", "4", ""});
    EXPECT_EQ(tables.MoveButtons(std::nullopt, 1), MoveButtonStates{});
    EXPECT_EQ(tables.MoveButtons(Liz, 1), (MoveButtonStates{true, true, false, false}));
    EXPECT_EQ(tables.MoveButtons(Liz, 2), (MoveButtonStates{true, false, false, false}));
    EXPECT_EQ(tables.MoveButtons(F, 2), (MoveButtonStates{false, false, true, true}));
    EXPECT_EQ(tables.MoveButtons(F, 0), (MoveButtonStates{false, false, false, true}));
    EXPECT_EQ(tables.MoveButtons(F, 4), MoveButtonStates{});
}

// A move swaps two adjacent texts in one column and leaves the other column as it was. Moves into
// or out of the entry row, or above row 0, return false and change nothing.
TEST(ContourTables, MovingExchangesTextsWithinOneTable) {
    ContourTables tables = Make({"a", "b", "c", ""}, {"1", "2", "3", "4", ""});
    EXPECT_TRUE(tables.MoveUp(Liz, 2));
    EXPECT_EQ(tables.LizRows(), (Rows{"a", "c", "b", ""}));
    EXPECT_TRUE(tables.MoveDown(F, 0));
    EXPECT_EQ(tables.FRows(), (Rows{"2", "1", "3", "4", ""}));
    EXPECT_EQ(tables.LizRows(), (Rows{"a", "c", "b", ""}));

    EXPECT_FALSE(tables.MoveDown(Liz, 2)) << "into the entry row";
    EXPECT_FALSE(tables.MoveUp(F, 4)) << "out of the entry row";
    EXPECT_FALSE(tables.MoveUp(Liz, 0));
    EXPECT_EQ(tables.LizRows(), (Rows{"a", "c", "b", ""}));

    tables.Edit(Liz, 1, S("a"));
    EXPECT_FALSE(tables.MoveUp(Liz, 1)) << "equal texts: nothing changes";
}

// From these cases, rows lie 18 pixels apart, with the first visible row at -8 from the last
// argument. The selected row is counted from top and held between the first and last visible rows,
// so row 5 with top 3 is visible row 2, giving -8 + 36 = 28. With no visible rows the marker stays
// at the first position.
TEST(ContourTables, MarkerFollowsTheVisibleLizRow) {
    const struct {
        int selected, top, visible, expected;
    } cases[] = {
        {0, 0, 4, -8 + 40}, {1, 0, 4, 10 + 40},
        {3, 0, 4, 46 + 40}, {5, 0, 4, 46 + 40}, // below the visible rows: held at the last one
        {5, 3, 4, 28 + 40}, {2, 3, 4, -8 + 40}, // above the top row: held at the first
        {0, 0, 0, -8 + 40},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContourTables::MarkerTop(c.selected, c.top, c.visible, 40), c.expected)
            << "row " << c.selected << ", top " << c.top;
    }
}

} // namespace
} // namespace korbal
