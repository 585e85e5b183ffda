/*
 * Tests ContourTablesView, which ties two one-column QTableWidgets, liz and f, to an up and a down
 * button for each and a marker label, all built inside TablesWindow next to a line edit that takes
 * the focus away. In every case checked, f keeps one row more than liz, the last row is an empty
 * entry row, and typing into it grows both tables. Multi-line text is split into successive rows,
 * the two tables scroll together, move buttons act only on value rows of the focused table, and a
 * disabled table is emptied and greyed. Changed is spied to count edits, Show rebuilds the window
 * for each test, and cleanup destroys it.
 */
#include "main_window/contour_tables_view.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using korbal::ContourTable;
using korbal::ContourTablesView;

namespace {

// The tables, their buttons and the marker as the main window's topographic group holds them,
// with one more field to take the focus away.
class TablesWindow : public QWidget {
public:
    // The children are built before view, which takes their pointers; members initialise in
    // declaration order, so view must stay declared last. liz's top at 43 and the marker at 35
    // give the 43 - 8 the marker test expects.
    TablesWindow()
        : liz(new QTableWidget(this)), f(new QTableWidget(this)), lizUp(new QToolButton(this)),
          lizDown(new QToolButton(this)), fUp(new QToolButton(this)), fDown(new QToolButton(this)),
          marker(new QLabel(this)), other(new QLineEdit(this)),
          view(liz, f, lizUp, lizDown, fUp, fDown, marker) {
        resize(430, 160);
        liz->move(40, 43);
        f->move(145, 33);
        marker->move(121, 35);
        lizUp->setGeometry(16, 63, 20, 20);
        lizDown->setGeometry(16, 95, 20, 20);
        fUp->setGeometry(246, 63, 20, 20);
        fDown->setGeometry(246, 95, 20, 20);
        other->move(300, 30);
    }

    QTableWidget* liz;
    QTableWidget* f;
    QToolButton* lizUp;
    QToolButton* lizDown;
    QToolButton* fUp;
    QToolButton* fDown;
    QLabel* marker;
    QLineEdit* other;
    ContourTablesView view;
};

// Reads column 0 of each row; a row without an item reads as empty, so new rows compare equal to
// "".
QStringList Texts(const QTableWidget* table) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        texts.append(item ? item->text() : QString());
    }
    return texts;
}

// Turns UTF-8 literals into a QStringList to compare with the view's rows.
QStringList Rows(std::initializer_list<const char*> texts) {
    QStringList rows;
    for (const char* text : texts) {
        rows.append(QString::fromUtf8(text));
    }
    return rows;
}

// Gives count empty strings, the content of a table with no values.
QStringList EmptyRows(int count) {
    return QStringList(count, QString());
}

} // namespace

class ContourTablesViewTest : public QObject {
    Q_OBJECT

private:
    // The window lives across one test and is destroyed by cleanup before the next one.
    std::unique_ptr<TablesWindow> window_;

    // Builds a fresh window, waits until it is active and gives the focus to other, so no table
    // starts focused; a failed wait only warns.
    TablesWindow& Show() {
        window_ = std::make_unique<TablesWindow>();
        window_->show();
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get())) {
            qWarning("window not active");
        }
        window_->other->setFocus();
        return *window_;
    }

    // The cell editor that the table keeps open while it has the focus.
    static QLineEdit* Editor() { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }

    // Focuses the table, then makes row `row` of column 0 current, after which Editor() finds the
    // open cell editor.
    static void Focus(QTableWidget* table, int row) {
        table->setFocus();
        table->setCurrentCell(row, 0);
    }

private slots:
    void cleanup() { window_.reset(); }

    // The first character typed into liz's entry row grows liz from 1 to 2 rows and f from 2 to 3,
    // with one Changed. Each later character emits Changed again, so "2,5x" brings the count to 5.
    // Deleting the whole value brings the tables back to 1 and 2 rows and the count to 6. Typing
    // "15", Left and "02" inserts before the 5, giving "1025".
    void typingIntoTheEntryRowGrowsBothTablesAtTheFirstCharacter() {
        TablesWindow& w = Show();
        QSignalSpy changed(&w.view, &ContourTablesView::Changed);
        Focus(w.liz, 0);
        QVERIFY(Editor());

        QTest::keyClick(Editor(), Qt::Key_1);
        QCOMPARE(w.liz->rowCount(), 2);
        QCOMPARE(w.f->rowCount(), 3);
        QCOMPARE(changed.count(), 1);

        QTest::keyClicks(Editor(), QStringLiteral("2,5x"));
        // letters are accepted while typing
        QCOMPARE(w.view.LizRows(), Rows({"12,5x", ""}));
        QCOMPARE(Texts(w.liz), w.view.LizRows());
        QCOMPARE(w.view.FRows(), EmptyRows(3));
        QCOMPARE(changed.count(), 5);

        // Erasing the only value gives the tables back their minimum shape.
        Editor()->selectAll();
        QTest::keyClick(Editor(), Qt::Key_Delete);
        QCOMPARE(w.view.LizRows(), EmptyRows(1));
        QCOMPARE(w.f->rowCount(), 2);
        QCOMPARE(changed.count(), 6);

        // Typing in the middle of a value leaves the caret where it is.
        QTest::keyClicks(Editor(), QStringLiteral("15"));
        QTest::keyClick(Editor(), Qt::Key_Left);
        QTest::keyClicks(Editor(), QStringLiteral("02"));
        QCOMPARE(w.view.LizRows(), Rows({"1025", ""}));
    }

    // Typing "4" into f's entry row (row 2 of 3) grows f to 4 rows and pads liz to 3 while keeping
    // its "1", with one Changed.
    void typingIntoTheFTableKeepsLizOneRowShorter() {
        TablesWindow& w = Show();
        w.view.SetRows(Rows({"1", ""}), Rows({"", "", ""}));
        QSignalSpy changed(&w.view, &ContourTablesView::Changed);
        Focus(w.f, 2);
        QTest::keyClicks(Editor(), QStringLiteral("4"));
        QCOMPARE(w.view.FRows(), Rows({"", "", "4", ""}));
        QCOMPARE(w.view.LizRows(), Rows({"1", "", ""}));
        QCOMPARE(w.liz->rowCount(), 3);
        QCOMPARE(changed.count(), 1);
    }

    // Both Return and Enter move the current row down by one; on the entry row the row stays and
    // the editor stays open.
    void enterMovesDownUnlessOnTheLastRow() {
        TablesWindow& w = Show();
        w.view.SetRows(Rows({"a", "b", ""}), Rows({"1", "2", "3", ""}));
        Focus(w.liz, 0);
        QTest::keyClick(Editor(), Qt::Key_Return);
        QCOMPARE(w.liz->currentRow(), 1);
        // Entering a cell selects its text, so typing replaces it.
        QCOMPARE(Editor()->selectedText(), QStringLiteral("b"));
        QTest::keyClick(Editor(), Qt::Key_End);
        QTest::keyClicks(Editor(), QStringLiteral("c"));
        QTest::keyClick(Editor(), Qt::Key_Enter);
        QCOMPARE(w.liz->currentRow(), 2);
        QCOMPARE(w.view.LizRows(), Rows({"a", "bc", ""}));
        QTest::keyClick(Editor(), Qt::Key_Return);
        QCOMPARE(w.liz->currentRow(), 2);
        QVERIFY2(Editor(), "the entry row stays open for typing");
    }

    // Tab from liz goes to f without moving liz's current row, and Backtab comes back. Two Tabs
    // from liz then reach other, and liz's texts are unchanged.
    void tabLeavesTheTableForTheNextControl() {
        TablesWindow& w = Show();
        w.view.SetRows(Rows({"a", "b", ""}), Rows({"1", "2", "3", ""}));
        Focus(w.liz, 0);
        QTest::keyClick(Editor(), Qt::Key_Tab);
        QCOMPARE(w.liz->currentRow(), 0);
        QCOMPARE(w.view.ActiveTable(), ContourTable::F);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(w.view.ActiveTable(), ContourTable::Liz);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.other);
        QCOMPARE(w.view.LizRows(), Rows({"a", "b", ""}));
    }

    // Ctrl+V of three lines in liz's entry row fills row 1 and the two rows after it and adds a
    // new entry row, so liz has 5 rows and f is padded to 6. The editor shows "l1", and the whole
    // paste emits one Changed.
    void aMultiLinePasteFillsSuccessiveRows() {
        TablesWindow& w = Show();
        w.view.SetRows(Rows({"7", ""}), Rows({"", "", ""}));
        QSignalSpy changed(&w.view, &ContourTablesView::Changed);
        Focus(w.liz, 1);
        QGuiApplication::clipboard()->setText(QStringLiteral("l1\nl2\nl3"));
        QTest::keyClick(Editor(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(w.view.LizRows(), Rows({"7", "l1", "l2", "l3", ""}));
        QCOMPARE(Texts(w.liz), w.view.LizRows());
        QCOMPARE(w.view.FRows(), EmptyRows(6));
        QCOMPARE(w.f->rowCount(), 6);
        QCOMPARE(Editor()->text(), QStringLiteral("l1"));
        QCOMPARE(changed.count(), 1);

        // Text put into a cell by other means goes through the same rules.
        w.f->item(5, 0)->setText(QStringLiteral("a\r\nb"));
        QCOMPARE(w.view.FRows(), Rows({"", "", "", "", "", "a", "b", ""}));
        QCOMPARE(Texts(w.f), w.view.FRows());
        QCOMPARE(w.liz->rowCount(), 7);
        QCOMPARE(changed.count(), 2);
    }

    void theTablesScrollTogether() {
        TablesWindow& w = Show();
        // liz gets 20 rows with one value and f gets 21; processEvents lets both lay out before f
        // is scrolled by 6, which must bring liz's top visible row to 6 as well.
        QStringList liz = EmptyRows(20);
        liz[0] = QStringLiteral("1");
        w.view.SetRows(liz, EmptyRows(21));
        QCoreApplication::processEvents(); // the tables lay out their new rows
        w.f->verticalScrollBar()->setValue(6);
        QCOMPARE(w.liz->rowAt(0), 6);

        // Fifteen Returns move liz's current row to 15, scrolling liz further down, and f's top
        // visible row must follow.
        Focus(w.liz, 0);
        for (int i = 0; i < 15; ++i) {
            QTest::keyClick(Editor(), Qt::Key_Return);
        }
        QCOMPARE(w.liz->currentRow(), 15);
        QVERIFY(w.liz->rowAt(0) > 6);
        QCOMPARE(w.f->rowAt(0), w.liz->rowAt(0));
    }

    // The lists hold liz up, liz down, f up and f down. A button is enabled only in the focused
    // table, up when a value row lies above the current row and down when one lies below; nothing
    // is enabled on the entry row or without table focus. A click swaps the current row with its
    // neighbour, moves the current row along, emits Changed and leaves the focus in the table.
    void moveButtonsWorkOnValueRowsOfTheFocusedTable() {
        TablesWindow& w = Show();
        w.view.SetRows(Rows({"a", "b", "c", ""}), Rows({"1", "2", "3", "4", ""}));
        QSignalSpy changed(&w.view, &ContourTablesView::Changed);
        const auto enabled = [&w] {
            return QList<bool>{w.lizUp->isEnabled(), w.lizDown->isEnabled(), w.fUp->isEnabled(),
                               w.fDown->isEnabled()};
        };
        QCOMPARE(enabled(), QList<bool>({false, false, false, false}));

        Focus(w.liz, 0);
        QCOMPARE(enabled(), QList<bool>({false, true, false, false}));
        QTest::mouseClick(w.lizDown, Qt::LeftButton);
        QCOMPARE(w.view.LizRows(), Rows({"b", "a", "c", ""}));
        QCOMPARE(Texts(w.liz), w.view.LizRows());
        QCOMPARE(w.liz->currentRow(), 1);
        QCOMPARE(enabled(), QList<bool>({true, true, false, false}));
        QCOMPARE(changed.count(), 1);

        QTest::mouseClick(w.lizDown, Qt::LeftButton);
        QCOMPARE(w.view.LizRows(), Rows({"b", "c", "a", ""}));
        // last value row
        QCOMPARE(enabled(), QList<bool>({true, false, false, false}));
        QTest::keyClick(Editor(), Qt::Key_Return);
        // entry row
        QCOMPARE(enabled(), QList<bool>({false, false, false, false}));
        QCOMPARE(w.view.FRows(), Rows({"1", "2", "3", "4", ""}));

        Focus(w.f, 3);
        QCOMPARE(enabled(), QList<bool>({false, false, true, false}));
        QTest::mouseClick(w.fUp, Qt::LeftButton);
        QCOMPARE(w.view.FRows(), Rows({"1", "2", "4", "3", ""}));
        QCOMPARE(w.f->currentRow(), 2);
        QCOMPARE(changed.count(), 3);
        QVERIFY2(w.f->isAncestorOf(QApplication::focusWidget()), "buttons leave the focus");

        w.other->setFocus();
        QCOMPARE(enabled(), QList<bool>({false, false, false, false}));
    }

    // The marker shows only while liz has the focus. It sits at y = 35 + 18 per row, so row 2
    // gives 71, with a 24 × 37 pixmap. Focusing f hides it and makes f the active table. Focusing
    // other leaves no active table. With f disabled, focusing liz shows no marker.
    void theMarkerFollowsTheSelectedLizRowWhileLizHasTheFocus() {
        TablesWindow& w = Show();
        w.view.SetRows(Rows({"a", "b", "c", ""}), Rows({"1", "2", "3", "4", ""}));
        QVERIFY(!w.marker->isVisible());
        Focus(w.liz, 0);
        QVERIFY(w.marker->isVisible());
        QCOMPARE(w.marker->y(), 43 - 8);
        QTest::keyClick(Editor(), Qt::Key_Return);
        QTest::keyClick(Editor(), Qt::Key_Return);
        QCOMPARE(w.marker->y(), 43 - 8 + 2 * 18);
        QCOMPARE(w.marker->pixmap().size(), QSize(24, 37));

        Focus(w.f, 0);
        QVERIFY(!w.marker->isVisible());
        QCOMPARE(w.view.ActiveTable(), ContourTable::F);
        w.other->setFocus();
        QCOMPARE(w.view.ActiveTable(), std::nullopt);

        w.view.SetEnabled(true, false);
        Focus(w.liz, 0);
        QVERIFY2(!w.marker->isVisible(), "nothing to mark in a disabled f table");
    }

    // SetEnabled(false, true) returns true here and greys liz: it is emptied but keeps one row
    // less than f, its current row goes to 0, and its disabled base colour equals the button
    // colour, while f stays white. Typing into f grows both tables with liz staying empty.
    // Re-enabling returns false. Only the typed character emits Changed, and Reset brings back 1
    // and 2 empty rows without emitting it.
    void aDisabledTableIsEmptiedAndGreyed() {
        TablesWindow& w = Show();
        w.view.SetRows(Rows({"a", "b", ""}), Rows({"1", "2", "3", ""}));
        w.liz->setCurrentCell(1, 0);
        QSignalSpy changed(&w.view, &ContourTablesView::Changed);

        QVERIFY(w.view.SetEnabled(false, true));
        QVERIFY(!w.liz->isEnabled());
        QCOMPARE(Texts(w.liz), EmptyRows(3)); // empty, still one row less than f
        QCOMPARE(w.liz->currentRow(), 0);
        QCOMPARE(w.liz->palette().color(QPalette::Disabled, QPalette::Base),
                 w.liz->palette().color(QPalette::Button));
        QCOMPARE(w.view.FRows(), Rows({"1", "2", "3", ""}));
        QCOMPARE(w.f->palette().color(QPalette::Base), QColor(Qt::white));

        // The disabled table grows with the enabled one, and stays empty.
        Focus(w.f, 3);
        QTest::keyClicks(Editor(), QStringLiteral("4"));
        QCOMPARE(w.f->rowCount(), 5);
        QCOMPARE(Texts(w.liz), EmptyRows(4));

        QVERIFY(!w.view.SetEnabled(true, true));
        QVERIFY(w.liz->isEnabled());
        QCOMPARE(w.liz->palette().color(QPalette::Base), QColor(Qt::white));
        // only the typed character counts as a change
        QCOMPARE(changed.count(), 1);

        w.view.Reset();
        QCOMPARE(Texts(w.liz), EmptyRows(1));
        QCOMPARE(Texts(w.f), EmptyRows(2));
        QCOMPARE(changed.count(), 1);
    }

    // SelectRow, called while other has the focus, focuses liz at row 1 with its editor open on
    // "x" and makes liz the active table; liz's up button is enabled because row 0 holds a value.
    void selectRowShowsTheRefusedCell() {
        TablesWindow& w = Show();
        w.view.SetRows(Rows({"a", "x", ""}), Rows({"1", "2", "3", ""}));
        w.other->setFocus();
        w.view.SelectRow(ContourTable::Liz, 1);
        QCOMPARE(w.liz->currentRow(), 1);
        QCOMPARE(w.view.ActiveTable(), ContourTable::Liz);
        QVERIFY(Editor());
        QCOMPARE(Editor()->text(), QStringLiteral("x"));
        QVERIFY(w.lizUp->isEnabled());
    }
};

// Runs each private slot as a test, with cleanup after each; the .moc include supplies the
// Q_OBJECT code.
QTEST_MAIN(ContourTablesViewTest)
#include "contour_tables_view_test.moc"
