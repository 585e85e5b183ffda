/*
 * ContourTablesView ties two one-column tables, Liz and f, four arrow buttons and a marker label
 * to model_, which holds the rows. Edits arrive with each keystroke from the cell delegate, or
 * through itemChanged, and go to Edit. When the model takes an edit, Show rewrites every table
 * from the model with showing_ set, so its writes do not return as edits, and Changed is emitted.
 * The two tables scroll together. active_ follows whichever table holds the focus and drives the
 * arrow buttons and the marker. The current cell of a focused table is kept open in an editor.
 */
#include "contour_tables_view.h"

#include "contour_cell_delegate.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>

namespace korbal {
namespace {

// A row's height plus the 1-pixel grid line Qt draws inside each section; both the section size
// and the marker arithmetic use it.
constexpr int RowPitch = ContourTables::RowHeight + 1;

// A fork from the selected contour to the two areas on either side of it: the Liz row's middle
// is 16 pixels below the marker's top, the middles of the f rows 7 and 25.
QPixmap MarkerPicture() {
    QPixmap picture(24, 37);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkBlue, 1.5));
    painter.drawLine(QPointF(1, 16.5), QPointF(9, 16.5));
    painter.drawLine(QPointF(9, 7.5), QPointF(9, 25.5));
    painter.setBrush(Qt::darkBlue);
    // Both branches end in a filled arrowhead whose tip is at x = 23, the picture's right edge.
    for (qreal y : {7.5, 25.5}) {
        painter.drawLine(QPointF(9, y), QPointF(18, y));
        QPainterPath head;
        head.moveTo(23, y);
        head.lineTo(17, y - 3.5);
        head.lineTo(17, y + 3.5);
        head.closeSubpath();
        painter.drawPath(head);
    }
    return picture;
}

void Configure(QTableWidget* table, bool scrollBar, QSize size) {
    table->setColumnCount(1);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    // Qt draws the grid line inside the section.
    table->horizontalHeader()->setDefaultSectionSize(ContourTables::ColumnWidth + 1);
    table->verticalHeader()->setDefaultSectionSize(RowPitch);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Scrolling by whole rows makes a scroll value a count of rows, which keeps the two tables
    // row-aligned and lets PlaceMarker rely on rowAt(0).
    table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    // AnyKeyPressed lets typing on a selected cell open its editor with that key.
    table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Tab is handled by the delegate and Leave instead of moving from cell to cell.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->setFixedSize(size);
}

void Paint(QTableWidget* table, bool enabled) {
    QPalette palette = table->palette();
    // A disabled table takes the button colour as its background. All three colour groups get the
    // colour, so it does not change with window activation or the disabled state.
    const QColor base = enabled ? QColor(Qt::white) : palette.color(QPalette::Button);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, base);
    }
    table->setPalette(palette);
}

void Arrow(QToolButton* button, Qt::ArrowType type) {
    button->setArrowType(type);
    // Like the table's other buttons of this kind they never take the focus from the table.
    button->setFocusPolicy(Qt::NoFocus);
    button->setEnabled(false);
}

} // namespace

ContourTablesView::ContourTablesView(QTableWidget* lizTable, QTableWidget* fTable,
                                     QToolButton* lizUp, QToolButton* lizDown, QToolButton* fUp,
                                     QToolButton* fDown, QLabel* marker, QObject* parent)
    : QObject(parent), liz_(lizTable), f_(fTable), lizUp_(lizUp), lizDown_(lizDown), fUp_(fUp),
      fDown_(fDown), marker_(marker) {
    Configure(liz_, false, QSize(81, 93));
    Configure(f_, true, QSize(97, 111));
    Paint(liz_, true);
    Paint(f_, true);
    Bind(ContourTable::Liz, new ContourCellDelegate(this));
    Bind(ContourTable::F, new ContourCellDelegate(this));
    // The scroll bars mirror each other; setValue emits valueChanged only when the value changes,
    // so the pair stops after one round.
    connect(liz_->verticalScrollBar(), &QScrollBar::valueChanged, f_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(f_->verticalScrollBar(), &QScrollBar::valueChanged, liz_->verticalScrollBar(),
            &QScrollBar::setValue);
    // Only Liz's bar is watched, because a scroll of f reaches it through the mirroring.
    connect(liz_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &ContourTablesView::PlaceMarker);

    Arrow(lizUp_, Qt::UpArrow);
    Arrow(lizDown_, Qt::DownArrow);
    Arrow(fUp_, Qt::UpArrow);
    Arrow(fDown_, Qt::DownArrow);
    connect(lizUp_, &QToolButton::clicked, this, [this] { Exchange(ContourTable::Liz, true); });
    connect(lizDown_, &QToolButton::clicked, this, [this] { Exchange(ContourTable::Liz, false); });
    connect(fUp_, &QToolButton::clicked, this, [this] { Exchange(ContourTable::F, true); });
    connect(fDown_, &QToolButton::clicked, this, [this] { Exchange(ContourTable::F, false); });

    marker_->setFixedSize(24, 37);
    marker_->setPixmap(MarkerPicture());
    marker_->hide();
    // Application-wide, because the focus may go to a cell editor inside a table rather than to
    // the table itself.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
    ShowAll();
    liz_->setCurrentCell(0, 0);
    f_->setCurrentCell(0, 0);
}

QTableWidget* ContourTablesView::Table(ContourTable table) const {
    return table == ContourTable::Liz ? liz_ : f_;
}

std::optional<ContourTable> ContourTablesView::TableHolding(const QWidget* widget) const {
    for (ContourTable table : {ContourTable::Liz, ContourTable::F}) {
        QTableWidget* grid = Table(table);
        // isAncestorOf covers the open cell editor and the viewport; a null widget matches neither
        // table.
        if (widget && (widget == grid || grid->isAncestorOf(widget))) {
            return table;
        }
    }
    return std::nullopt;
}

void ContourTablesView::Bind(ContourTable table, ContourCellDelegate* delegate) {
    QTableWidget* grid = Table(table);
    grid->setItemDelegate(delegate);
    connect(delegate, &ContourCellDelegate::TextEdited, this,
            [this, table](int row, const QString& text) { Edit(table, row, text); });
    connect(delegate, &ContourCellDelegate::EnterPressed, this, [this, table] { MoveDown(table); });
    connect(delegate, &ContourCellDelegate::TabPressed, this,
            [this, table](bool forward) { Leave(table, forward); });
    // Text put into a cell other than through the editor.
    connect(grid, &QTableWidget::itemChanged, this, [this, table](QTableWidgetItem* item) {
        // Show's own setText calls also emit itemChanged, and showing_ keeps them from coming back
        // as edits.
        if (!showing_) {
            Edit(table, item->row(), item->text());
        }
    });
    connect(grid, &QTableWidget::currentCellChanged, this,
            [this, table] { OnCurrentRowChanged(table); });
    grid->installEventFilter(this);
}

void ContourTablesView::Show(ContourTable table) {
    QTableWidget* grid = Table(table);
    const QStringList& rows = model_.Rows(table);
    {
        // showing_ goes back to its earlier value when the block ends, so a nested Show does not
        // clear it too early.
        const QScopedValueRollback guard(showing_, true);
        grid->setRowCount(rows.size());
        for (int row = 0; row < rows.size(); ++row) {
            if (QTableWidgetItem* item = grid->item(row, 0)) {
                // Only changed texts are written, which means fewer itemChanged signals and leaves
                // the editor of the row being typed in alone.
                if (item->text() != rows[row]) {
                    item->setText(rows[row]);
                }
            } else {
                grid->setItem(row, 0, new QTableWidgetItem(rows[row]));
            }
        }
    }
    // A shrinking table may have taken the row being edited, and its editor with it.
    OpenEditorIfFocused(table);
}

void ContourTablesView::ShowAll() {
    Show(ContourTable::Liz);
    Show(ContourTable::F);
}

void ContourTablesView::Edit(ContourTable table, int row, const QString& text) {
    // When model_.Edit returns false, nothing is redrawn and Changed is not emitted.
    if (showing_ || !model_.Edit(table, row, text)) {
        return;
    }
    ShowAll();
    RefreshMoveButtons();
    emit Changed();
}

void ContourTablesView::MoveDown(ContourTable table) {
    QTableWidget* grid = Table(table);
    const int row = grid->currentRow();
    if (row < grid->rowCount() - 1) {
        grid->setCurrentCell(row + 1, 0);
    }
}

// Tab goes to the neighbouring control in the tab order, never back into the table: Qt would
// take Shift+Tab from the editor to the table, which opens the editor again.
void ContourTablesView::Leave(ContourTable table, bool forward) {
    QTableWidget* grid = Table(table);
    // Walks the focus chain from the table; coming back round to the table means no other control
    // qualifies, and the focus stays put.
    for (QWidget* next = grid;;) {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        if (next == grid) {
            return;
        }
        // Widgets inside the table, such as its editor, are skipped so that Tab never re-enters
        // it.
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(grid->window()) &&
            next->isEnabled() && !grid->isAncestorOf(next)) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void ContourTablesView::Exchange(ContourTable table, bool up) {
    QTableWidget* grid = Table(table);
    const int row = grid->currentRow();
    // Checked first so that an impossible move leaves the table and its current cell untouched.
    if (!(up ? model_.CanMoveUp(table, row) : model_.CanMoveDown(table, row))) {
        return;
    }
    const bool changed = up ? model_.MoveUp(table, row) : model_.MoveDown(table, row);
    Show(table);
    // The current cell follows the moved row: row 3 moved up makes row 2 current.
    grid->setCurrentCell(up ? row - 1 : row + 1, 0);
    RefreshMoveButtons();
    if (changed) {
        emit Changed();
    }
}

bool ContourTablesView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The filter is installed only on the two tables, so anything not Liz is f. Enter on
            // the table itself, with no editor open, moves down just like Enter in the editor.
            MoveDown(watched == liz_ ? ContourTable::Liz : ContourTable::F);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void ContourTablesView::OnFocusChanged(QWidget* now) {
    const std::optional<ContourTable> active = TableHolding(now);
    // The marker and buttons are refreshed only when the table holding the focus changes; moving
    // between a table and its own editor keeps active_.
    if (active != active_) {
        active_ = active;
        ShowMarker();
        RefreshMoveButtons();
    }
    // Focus landing on the table itself, for instance by Tab from another control, opens the
    // current cell.
    if (active_ && now == Table(*active_)) {
        OpenEditorIfFocused(*active_);
    }
}

void ContourTablesView::OnCurrentRowChanged(ContourTable table) {
    if (table == ContourTable::Liz) {
        PlaceMarker();
    }
    RefreshMoveButtons();
    // While Show rewrites a table its current cell can shift; Show opens the editor itself once it
    // is done.
    if (!showing_) {
        OpenEditorIfFocused(table);
    }
}

// The cell under the selection is always open for typing while its table has the focus. With
// the editor open the focus is the editor's, so a focused table has none.
void ContourTablesView::OpenEditorIfFocused(ContourTable table) {
    QTableWidget* grid = Table(table);
    if (QApplication::focusWidget() == grid && grid->currentIndex().isValid()) {
        grid->edit(grid->currentIndex());
    }
}

void ContourTablesView::PlaceMarker() {
    // Counts whole rows only: with a RowPitch of 20 and a viewport 91 pixels high, 4 rows are
    // counted.
    const int visibleRows = liz_->viewport()->height() / RowPitch;
    // Liz's top-left corner in the coordinates of the marker's parent, which are the coordinates
    // move() expects.
    const int tableTop = marker_->parentWidget()->mapFromGlobal(liz_->mapToGlobal(QPoint())).y();
    const int top =
        ContourTables::MarkerTop(liz_->currentRow(), liz_->rowAt(0), visibleRows, tableTop);
    marker_->move(marker_->x(), top);
}

void ContourTablesView::ShowMarker() {
    // Shown only while Liz holds the focus and f, which its arrows point at, is enabled.
    marker_->setVisible(active_ == ContourTable::Liz && f_->isEnabled());
    PlaceMarker();
}

void ContourTablesView::RefreshMoveButtons() {
    // -1 when neither table holds the focus, leaving the button states to the model's rule for no
    // row.
    const int row = active_ ? Table(*active_)->currentRow() : -1;
    const MoveButtonStates states = model_.MoveButtons(active_, row);
    lizUp_->setEnabled(states.lizUp);
    lizDown_->setEnabled(states.lizDown);
    fUp_->setEnabled(states.fUp);
    fDown_->setEnabled(states.fDown);
}

void ContourTablesView::SetRows(const QStringList& liz, const QStringList& f) {
    model_.SetRows(liz, f);
    ShowAll();
    RefreshMoveButtons();
}

void ContourTablesView::Reset() {
    model_.Reset();
    ShowAll();
    liz_->setCurrentCell(0, 0);
    f_->setCurrentCell(0, 0);
    RefreshMoveButtons();
}

bool ContourTablesView::SetEnabled(bool liz, bool f) {
    const bool discarded = model_.SetEnabled(liz, f);
    ShowAll();
    for (ContourTable table : {ContourTable::Liz, ContourTable::F}) {
        const bool enabled = model_.IsEnabled(table);
        QTableWidget* grid = Table(table);
        grid->setEnabled(enabled);
        Paint(grid, enabled);
        if (!enabled) {
            grid->setCurrentCell(0, 0);
        }
    }
    // Comes after the tables are enabled or disabled, because the marker's visibility reads f's
    // state.
    ShowMarker();
    RefreshMoveButtons();
    return discarded;
}

void ContourTablesView::SelectRow(ContourTable table, int row) {
    QTableWidget* grid = Table(table);
    // Focus comes first, so that the row change reaching OnCurrentRowChanged finds the table
    // focused and opens the editor on the new row.
    grid->setFocus();
    grid->setCurrentCell(row, 0);
}

} // namespace korbal
