#pragma once

#include <QStringList>
#include <optional>

namespace korbal {

enum class ContourTable { Liz, F };

struct MoveButtonStates {
    bool lizUp = false;
    bool lizDown = false;
    bool fUp = false;
    bool fDown = false;

    bool operator==(const MoveButtonStates&) const = default;
};

// The two contour tables of the main window as texts. A basin with n contour lines has n + 1
// areas between them, so the f table keeps one row more than the Liz table, and each table ends
// in an empty entry row into which the next value is typed. Cells hold free text: the values are
// read as numbers only by the Results command.
class ContourTables {
public:
    static constexpr int RowHeight = 17; // a grid line of one pixel follows every row
    static constexpr int ColumnWidth = 77;

    ContourTables();

    const QStringList& LizRows() const { return liz_; }
    const QStringList& FRows() const { return f_; }
    const QStringList& Rows(ContourTable table) const;
    int RowCount(ContourTable table) const { return Rows(table).size(); }
    static int MinimumRows(ContourTable table);

    // Loading: takes the rows as read, short lists padded to the minimum shape. Mismatched
    // counts of two enabled tables are kept for the Results command to refuse; a disabled
    // table stays empty.
    void SetRows(const QStringList& liz, const QStringList& f);
    // New basin: both tables at their minimum shape, empty.
    void Reset();
    // A disabled table holds no text; it keeps one row less (Liz) or more (f) than the enabled
    // table, growing and shrinking with it, and its minimum shape when both are disabled.
    // Returns whether text was thrown away.
    bool SetEnabled(bool liz, bool f);
    bool IsEnabled(ContourTable table) const;

    // The cell (table, row) now holds text, as typed or pasted. Line breaks (CR LF or LF) carry
    // the rest of the text into the rows below, both tables growing as needed; text in the entry
    // row adds a row to both, and trailing empty rows of both collapse to the one entry row.
    // Returns whether any text or row count changed.
    bool Edit(ContourTable table, int row, const QString& text);

    // Only value rows move: nothing goes into or out of the entry row.
    bool CanMoveUp(ContourTable table, int row) const;
    bool CanMoveDown(ContourTable table, int row) const;
    // Exchange the texts of row and its neighbour; returns whether a text changed.
    bool MoveUp(ContourTable table, int row);
    bool MoveDown(ContourTable table, int row);
    // Only the table that has the keyboard focus gets enabled buttons.
    MoveButtonStates MoveButtons(std::optional<ContourTable> active, int selectedRow) const;

    // The marker's top beside the selected Liz row, held inside the fully visible rows.
    static int MarkerTop(int selectedRow, int topRow, int fullyVisibleRows, int lizTableTop);

private:
    QStringList& RowsOf(ContourTable table);
    void ResetTable(ContourTable table);
    void SplitLines(ContourTable table, int& row, QString& text);
    void GrowFromEntryRow(ContourTable table);
    void ShrinkTrailingEmptyRows(ContourTable table);
    void FollowEnabledTable();
    bool Exchange(ContourTable table, int row, int other);

    QStringList liz_;
    QStringList f_;
    bool lizEnabled_ = true;
    bool fEnabled_ = true;
};

} // namespace korbal
