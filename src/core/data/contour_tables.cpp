/*
 * Keeps the texts of the two contour tables in shape while the user types, pastes, reorders and
 * enables them. The f table holds one row more than Liz, each table ends in an entry row, and a
 * disabled table holds only empty rows that track the enabled one. Edit runs SplitLines,
 * GrowFromEntryRow, ShrinkTrailingEmptyRows and FollowEnabledTable in that order, each step
 * working on the shape the previous one left. SetRows and SetEnabled also finish with
 * FollowEnabledTable, so a disabled table is rebuilt after every change. MarkerTop is plain pixel
 * arithmetic for the selection marker.
 */
#include "contour_tables.h"

#include "text_routines.h"

#include <algorithm>

namespace korbal {
namespace {

ContourTable Other(ContourTable table) {
    return table == ContourTable::Liz ? ContourTable::F : ContourTable::Liz;
}

// Spaces alone count as blank for growing and shrinking, but Edit still stores such a cell's text
// unchanged.
bool IsBlank(const QString& text) {
    return TrimSpaces(text).isEmpty();
}

// A table of one row has nothing above its entry row, which counts as empty.
bool LastTwoBlank(const QStringList& rows) {
    const qsizetype n = rows.size();
    // Needs at least one row; every table keeps its minimum of 1 or 2 rows, so rows[n - 1] always
    // exists.
    return IsBlank(rows[n - 1]) && (n < 2 || IsBlank(rows[n - 2]));
}

} // namespace

ContourTables::ContourTables() {
    Reset();
}

const QStringList& ContourTables::Rows(ContourTable table) const {
    return table == ContourTable::Liz ? liz_ : f_;
}

QStringList& ContourTables::RowsOf(ContourTable table) {
    return table == ContourTable::Liz ? liz_ : f_;
}

int ContourTables::MinimumRows(ContourTable table) {
    return table == ContourTable::Liz ? 1 : 2;
}

void ContourTables::ResetTable(ContourTable table) {
    RowsOf(table) = QStringList(MinimumRows(table), QString());
}

void ContourTables::Reset() {
    ResetTable(ContourTable::Liz);
    ResetTable(ContourTable::F);
}

void ContourTables::SetRows(const QStringList& liz, const QStringList& f) {
    liz_ = liz;
    f_ = f;
    for (ContourTable table : {ContourTable::Liz, ContourTable::F}) {
        // Padding an empty or short list means that last() and LastTwoBlank never meet an empty
        // table.
        while (RowCount(table) < MinimumRows(table)) {
            RowsOf(table).append(QString());
        }
    }
    // Any text loaded into a disabled table is dropped here.
    FollowEnabledTable();
}

bool ContourTables::IsEnabled(ContourTable table) const {
    return table == ContourTable::Liz ? lizEnabled_ : fEnabled_;
}

bool ContourTables::SetEnabled(bool liz, bool f) {
    lizEnabled_ = liz;
    fEnabled_ = f;
    // The check runs before FollowEnabledTable empties the disabled tables, so it reports the text
    // about to be lost. It uses isEmpty rather than IsBlank, so a cell of spaces counts as text.
    bool discarded = false;
    for (ContourTable table : {ContourTable::Liz, ContourTable::F}) {
        if (!IsEnabled(table)) {
            const QStringList& rows = Rows(table);
            discarded = discarded || std::any_of(rows.begin(), rows.end(),
                                                 [](const QString& t) { return !t.isEmpty(); });
        }
    }
    FollowEnabledTable();
    return discarded;
}

// A disabled table holds no text, but keeps its row count in step with the other table, so
// that enabling it later finds the two tables matching.
void ContourTables::FollowEnabledTable() {
    for (ContourTable table : {ContourTable::Liz, ContourTable::F}) {
        if (IsEnabled(table)) {
            continue;
        }
        const ContourTable other = Other(table);
        // With Liz enabled at 4 rows, a disabled f gets 5 rows; with f enabled at 4, a disabled
        // Liz gets 3; with both disabled, each takes its minimum. std::max holds the count at
        // least at the minimum.
        const int rows = !IsEnabled(other)            ? MinimumRows(table)
                         : table == ContourTable::Liz ? RowCount(other) - 1
                                                      : RowCount(other) + 1;
        RowsOf(table) = QStringList(std::max(rows, MinimumRows(table)), QString());
    }
}

bool ContourTables::Edit(ContourTable table, int row, const QString& text) {
    // A disabled table, or a row outside the table, is refused with nothing changed.
    if (!IsEnabled(table) || row < 0 || row >= RowCount(table)) {
        return false;
    }
    // These copies let the return value report any change to either table, including rows added or
    // removed.
    const QStringList lizBefore = liz_;
    const QStringList fBefore = f_;
    QString rest = text;
    // SplitLines leaves row at the row of the last line and rest as the text after the last break,
    // which lands there.
    SplitLines(table, row, rest);
    RowsOf(table)[row] = rest;
    // Growing comes before shrinking, so a filled entry row gets its new blank row before trailing
    // blanks collapse. FollowEnabledTable runs last, so a disabled partner is sized to the final
    // shape.
    GrowFromEntryRow(table);
    ShrinkTrailingEmptyRows(table);
    FollowEnabledTable();
    return liz_ != lizBefore || f_ != fBefore;
}

// A lone LF is accepted too: that is how a pasted multi-line text reaches a cell editor.
void ContourTables::SplitLines(ContourTable table, int& row, QString& text) {
    const ContourTable other = Other(table);
    for (qsizetype lf = text.indexOf(u'\n'); lf >= 0; lf = text.indexOf(u'\n')) {
        // A CR is dropped only just before the LF; a CR anywhere else stays in the text.
        const qsizetype end = lf > 0 && text[lf - 1] == u'\r' ? lf - 1 : lf;
        RowsOf(table)[row] = text.left(end);
        text.remove(0, lf + 1);
        ++row;
        // Writing past the last row appends one row and pads an enabled other table to keep the
        // one-row offset. For example, Liz growing to 5 rows pads f to 6 rows.
        if (row < RowCount(table)) {
            continue;
        }
        RowsOf(table).append(QString());
        if (IsEnabled(other)) {
            const int matching =
                table == ContourTable::Liz ? RowCount(table) + 1 : RowCount(table) - 1;
            while (RowCount(other) < matching) {
                RowsOf(other).append(QString());
            }
        }
    }
}

void ContourTables::GrowFromEntryRow(ContourTable table) {
    // Only a non-blank entry row grows the table, and then both tables gain a row so that the
    // offset of one row holds.
    if (IsBlank(Rows(table).last())) {
        return;
    }
    RowsOf(table).append(QString());
    if (IsEnabled(Other(table))) {
        RowsOf(Other(table)).append(QString());
    }
}

// An empty row stays while the other table still has text at that height.
void ContourTables::ShrinkTrailingEmptyRows(ContourTable table) {
    const ContourTable other = Other(table);
    const bool followOther = IsEnabled(other);
    // Example: Liz [a, '', ''] and f [x, y, '', ''] both end in two blanks, so each loses a row,
    // giving Liz [a, ''] and f [x, y, '']. The loop then stops because Liz's last two rows are a
    // and ''.
    while (RowCount(table) > MinimumRows(table) && LastTwoBlank(Rows(table)) &&
           (!followOther || LastTwoBlank(Rows(other)))) {
        RowsOf(table).removeLast();
        // The other table is trimmed only down to its minimum, so an f table of two rows is never
        // cut.
        if (followOther && RowCount(other) > MinimumRows(other)) {
            RowsOf(other).removeLast();
        }
    }
}

bool ContourTables::CanMoveUp(ContourTable table, int row) const {
    // Row 0 has nothing above it, and the entry row and anything past it are excluded.
    return IsEnabled(table) && row > 0 && row < RowCount(table) - 1;
}

bool ContourTables::CanMoveDown(ContourTable table, int row) const {
    // The row below must also be a value row, hence RowCount − 2. In a 4-row table, rows 0 and 1
    // can move down and row 2 cannot.
    return IsEnabled(table) && row >= 0 && row < RowCount(table) - 2;
}

bool ContourTables::Exchange(ContourTable table, int row, int other) {
    QStringList& rows = RowsOf(table);
    // Equal texts are not swapped, so the move reports no change.
    if (rows[row] == rows[other]) {
        return false;
    }
    rows.swapItemsAt(row, other);
    return true;
}

bool ContourTables::MoveUp(ContourTable table, int row) {
    return CanMoveUp(table, row) && Exchange(table, row, row - 1);
}

bool ContourTables::MoveDown(ContourTable table, int row) {
    return CanMoveDown(table, row) && Exchange(table, row, row + 1);
}

MoveButtonStates ContourTables::MoveButtons(std::optional<ContourTable> active,
                                            int selectedRow) const {
    MoveButtonStates states;
    // An empty optional matches neither branch, which leaves all four buttons off.
    if (active == ContourTable::Liz) {
        states.lizUp = CanMoveUp(ContourTable::Liz, selectedRow);
        states.lizDown = CanMoveDown(ContourTable::Liz, selectedRow);
    } else if (active == ContourTable::F) {
        states.fUp = CanMoveUp(ContourTable::F, selectedRow);
        states.fDown = CanMoveDown(ContourTable::F, selectedRow);
    }
    return states;
}

// The marker spans the Liz row and the two f rows beside it, which stand 10 pixels higher.
int ContourTables::MarkerTop(int selectedRow, int topRow, int fullyVisibleRows, int lizTableTop) {
    // Example: selectedRow 7, topRow 3 and 10 visible rows give position 4 and a top of 4 × 18 +
    // lizTableTop − 8. A selection above the view clamps to 0 and one below it clamps to the last
    // fully visible row; fullyVisibleRows of 0 still gives position 0.
    const int position = std::clamp(selectedRow - topRow, 0, std::max(fullyVisibleRows - 1, 0));
    return position * (RowHeight + 1) + lizTableTop - 8;
}

} // namespace korbal
