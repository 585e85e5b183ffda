/*
 * Drives a CoefficientDialog through Qt Test for every coefficient table and both languages. It
 * checks the pixel layout, focus order, percentage checks, clipboard copy and paste, and office
 * export. Each test builds an Opened through Open, which shows the dialog wired to a
 * RecordingPrompter; warnings, captions and questions are collected in lists the test reads, and
 * queued answers reply to questions. Layout checks compare geometry against fixed margins (8
 * around the edges, 4 between label, field and percent sign, 28 per row) and against
 * TransferButtonLefts and OkCancelLefts from the layout header. Export tests hand the dialog a
 * RecordingOffice and read its call log as text.
 */
#include "automation/recording_office.h"
#include "coefficients/coefficient_dialog.h"
#include "coefficients/dialog_layout.h"
#include "recording_prompter.h"
#include <algorithm>

#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace korbal;
using korbal::testing::RecordingPrompter;

namespace {

// Holds the prompter next to the dialog that is given it at construction; because dialog is
// declared after prompter, the dialog is destroyed first.
struct Opened {
    RecordingPrompter prompter;
    std::unique_ptr<CoefficientDialog> dialog;

    // Finds a descendant of the dialog by object name and type, giving null when no such child
    // exists, which the layout test checks before using labels.
    template <typename T = QWidget> T* Child(const QString& name) const {
        return dialog->findChild<T*>(name);
    }
    // Rows are numbered from 1, matching the percentField1, categoryLabel1 and percentSign1 object
    // names checked below.
    QLineEdit* Edit(int row) const { return dialog->PercentField(row); }
    // Sets fields in order from row 1, so only as many rows as there are texts are touched and
    // later rows keep what they held.
    void Type(std::initializer_list<const char*> texts) const {
        int row = 1;
        for (const char* text : texts) {
            Edit(row++)->setText(QString::fromUtf8(text));
        }
    }
    // Reads every field from row 1 to RowCount, so an empty field appears as an empty string at
    // its position.
    QStringList Texts() const {
        QStringList texts;
        for (int row = 1; row <= dialog->RowCount(); ++row) {
            texts << Edit(row)->text();
        }
        return texts;
    }
};

// Builds, shows and activates the dialog and waits until it is the active window so that focus and
// key tests see real focus; a failed wait only warns and leaves later checks to report it.
// Defaults are English, no stored shares and an empty exchange.
std::unique_ptr<Opened> Open(CoefficientTable table, int language = EnglishLanguage,
                             const CategoryShareTables& shares = {},
                             const LandUseExchange& exchange = {}) {
    // Opened lives on the heap so the prompter the dialog was given keeps its address when Open
    // returns.
    auto opened = std::make_unique<Opened>();
    opened->dialog =
        std::make_unique<CoefficientDialog>(table, shares, exchange, language, opened->prompter);
    opened->dialog->show();
    opened->dialog->activateWindow();
    if (!QTest::qWaitForWindowActive(opened->dialog.get())) {
        qWarning("the dialog did not become active");
    }
    return opened;
}

// Right and Bottom give the edge just past the widget in parent coordinates, e.g. x 8 and width 77
// give 85.
int Right(const QWidget* w) {
    return w->x() + w->width();
}
int Bottom(const QWidget* w) {
    return w->y() + w->height();
}

} // namespace

class CoefficientDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Checks every table in both languages: row count and title, then for each row a field 77 wide
    // at y = (row - 1) * 28 + 8 (row 3 at 64), its label 3 px lower and ending 4 px before the
    // field, and "%" 4 px after the field. The frames, buttons and the dialog's own height are
    // checked after the rows.
    void rowsAreLaidOutByTheirLabels() {
        for (const int language : {EnglishLanguage, SerbianLanguage}) {
            for (CoefficientTable table : CoefficientTables) {
                const auto o = Open(table, language);
                const QString what =
                    QStringLiteral("table %1, language %2").arg(TableIndex(table)).arg(language);
                QCOMPARE(o->dialog->RowCount(), CategoryCount(table));
                QCOMPARE(o->dialog->windowTitle(), language == SerbianLanguage
                                                       ? QStringLiteral("Unos koeficijenata")
                                                       : QStringLiteral("Coefficient entry"));
                // All fields share one x, so every label must end at this same right edge.
                const int edgeOfLabels = o->Edit(1)->x() - 4; // labels end 4 pixels before
                for (int row = 1; row <= o->dialog->RowCount(); ++row) {
                    auto* label = o->Child<QLabel>(QStringLiteral("categoryLabel%1").arg(row));
                    auto* percent = o->Child<QLabel>(QStringLiteral("percentSign%1").arg(row));
                    QLineEdit* edit = o->Edit(row);
                    QVERIFY2(label && percent, qPrintable(what));
                    QCOMPARE(edit->objectName(), QStringLiteral("percentField%1").arg(row));
                    QCOMPARE(Right(label), edgeOfLabels);
                    // Each label keeps at least the 8 px left margin and is never narrower than
                    // its text needs.
                    QVERIFY2(label->x() >= 8, qPrintable(what));
                    QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(what));
                    QCOMPARE(edit->y(), (row - 1) * 28 + 8);
                    QCOMPARE(label->y(), edit->y() + 3);
                    QCOMPARE(edit->width(), 77);
                    QCOMPARE(percent->text(), QStringLiteral("%"));
                    QCOMPARE(percent->x(), Right(edit) + 4);
                    // On screen the labels go without diacritics.
                    for (const QChar c : QStringLiteral("šžćčđŠŽĆČĐ")) {
                        QVERIFY2(!label->text().contains(c), qPrintable(label->text()));
                    }
                }
                const int width = o->dialog->width();
                // The dialog must be wide enough for the first percent sign plus an 8 px right
                // margin.
                QVERIFY2(width >= Right(o->Child(QStringLiteral("percentSign1"))) + 8,
                         qPrintable(what));
                auto* bevel1 = o->Child<QFrame>(QStringLiteral("fieldsBevel"));
                auto* bevel2 = o->Child<QFrame>(QStringLiteral("buttonsBevel"));
                // The upper bevel sits 8 px below the last field, with equal margins on both
                // sides, so its width is the dialog width minus twice its x; the lower bevel has
                // the same width.
                QCOMPARE(bevel1->y(), Bottom(o->Edit(o->dialog->RowCount())) + 8);
                QCOMPARE(bevel1->width(), width - 2 * bevel1->x());
                QCOMPARE(bevel2->width(), bevel1->width());
                // Word, Excel, Save as, Copy, Paste from left to right.
                std::array<int, 5> widths{};
                std::array<int, 5> lefts{};
                const char* const names[] = {"wordProcessorButton", "spreadsheetButton",
                                             "saveAsButton", "copyButton", "pasteButton"};
                // Each of the five transfer buttons is 25 high and 8 px below the upper bevel;
                // lefts and widths are collected for the placement check.
                for (int k = 0; k < 5; ++k) {
                    auto* button = o->Child<QPushButton>(QString::fromLatin1(names[k]));
                    QCOMPARE(button->height(), 25);
                    QCOMPARE(button->y(), bevel1->y() + 8);
                    widths[k] = button->width();
                    lefts[k] = button->x();
                }
                // Lefts must rise in the named order and equal what TransferButtonLefts computes
                // from the dialog width and the measured widths.
                QVERIFY(std::is_sorted(lefts.begin(), lefts.end()));
                QCOMPARE(lefts, TransferButtonLefts(width, widths));
                // The lower bevel follows the button row: 8 gap, 25 button, 8 gap.
                QCOMPARE(bevel2->y(), bevel1->y() + 8 + 25 + 8);
                auto* ok = o->Child<QPushButton>(QStringLiteral("okButton"));
                auto* cancel = o->Child<QPushButton>(QStringLiteral("cancelButton"));
                QCOMPARE(ok->y(), bevel2->y() + 8);
                // OK and Cancel lefts come from OkCancelLefts, and the dialog ends 8 px below the
                // OK button.
                QCOMPARE((std::array<int, 2>{ok->x(), cancel->x()}),
                         OkCancelLefts(width, ok->width(), cancel->width()));
                QCOMPARE(o->dialog->height(), Bottom(ok) + 8);
                QCOMPARE(cancel->text(), language == SerbianLanguage ? QStringLiteral("Poništi")
                                                                     : QStringLiteral("Cancel"));
                // The first field holds the focus right after the dialog opens.
                QCOMPARE(QApplication::focusWidget(), o->Edit(1));
            }
        }
    }

    void narrowTableIsWidenedForTheButtonsAndCentred() {
        // The English Xa labels are short: the dialog takes the buttons' width plus 16 for
        // each and the rows move right by half of what was added.
        const auto o = Open(CoefficientTable::Xa);
        // Four buttons take 81 px each, Save as takes its own width and five 16 px gaps are added;
        // a Save as 100 px wide would give 324 + 100 + 80 = 504.
        const int buttons = 4 * 81 + o->Child(QStringLiteral("saveAsButton"))->width() + 5 * 16;
        QCOMPARE(o->dialog->width(), buttons);
        int widest = 0;
        for (int row = 1; row <= 7; ++row) {
            widest =
                std::max(widest, o->Child(QStringLiteral("categoryLabel%1").arg(row))->width());
        }
        // The table's own width: widest label, 12 for the left margin and the 4 px gap, the 77 px
        // field, 4 px gap, the percent sign and the 8 px right margin.
        const int natural =
            widest + 12 + 77 + 4 + o->Child(QStringLiteral("percentSign1"))->width() + 8;
        QVERIFY(natural < buttons);
        // The field moves right by half the surplus with integer division, so a surplus of 51
        // shifts it by 25.
        QCOMPARE(o->Edit(1)->x(), widest + 12 + (buttons - natural) / 2);
    }

    // Shares are set for rows 1 and 10 of the Phi table; its ten fields show them at the first and
    // last position and leave the rows without a share empty.
    void storedSharesShowAndEmptyOnesStayEmpty() {
        CategoryShareTables shares;
        shares.Share(CoefficientTable::Phi, 1) = 12.5L;
        shares.Share(CoefficientTable::Phi, 10) = 87.5L;
        const auto o = Open(CoefficientTable::Phi, EnglishLanguage, shares);
        QCOMPARE(o->Texts(), (QStringList{"12.5", "", "", "", "", "", "", "", "", "87.5"}));
    }

    // Return moves the focus from each field to the next and from the last field to the Word
    // button. Six Enter presses on whatever then holds the focus must leave the dialog open, and
    // Escape closes it as rejected.
    void enterMovesOnAndNeverClosesEscCancels() {
        const auto o = Open(CoefficientTable::Xa);
        for (int row = 1; row <= 7; ++row) {
            QCOMPARE(QApplication::focusWidget(), o->Edit(row));
            QTest::keyClick(o->Edit(row), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("wordProcessorButton"));
        // The key goes to the focused widget each time, as the user's key would.
        for (int k = 0; k < 6; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        }
        QVERIFY(o->dialog->isVisible());
        QVERIFY(o->prompter.warnings.isEmpty()); // OK was never pressed
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!o->dialog->isVisible());
        QCOMPARE(o->dialog->result(), int(QDialog::Rejected));
    }

    // The focused field is painted aqua (0, 255, 255) and an unfocused one white, sampled at pixel
    // (10, 10) inside each field.
    void focusedFieldIsAqua() {
        const auto o = Open(CoefficientTable::Y);
        o->Edit(3)->setFocus();
        QCOMPARE(o->Edit(3)->grab().toImage().pixelColor(10, 10), QColor(0, 255, 255));
        QCOMPARE(o->Edit(1)->grab().toImage().pixelColor(10, 10), QColor(Qt::white));
    }

    // "40 %" in row 3 is refused while the empty row 2 is not. StoreShares leaves the dialog open
    // with the focus on that field and gives one warning captioned with the English title.
    void okRefusesABadPercentageWithTheFocusOnIt() {
        const auto o = Open(CoefficientTable::Y);
        o->Type({"60", "", "40 %"});
        o->dialog->StoreShares();
        QVERIFY(o->dialog->isVisible());
        QCOMPARE(QApplication::focusWidget(), o->Edit(3));
        QCOMPARE(o->prompter.warnings, QStringList{"Percentage incorrectly entered."});
        QCOMPARE(o->prompter.captions, QStringList{"Coefficient entry"});
    }

    // 30 and 20 out of 50 are scaled to sum to 100, giving 60 and 40, and empty rows become 0. The
    // queued Yes answers the dialog's question so it accepts.
    void okStoresTheNormalisedShares() {
        const auto o = Open(CoefficientTable::Y);
        o->Type({"30", "", "", "", "20"});
        o->prompter.answers = {Answer::Yes};
        o->dialog->StoreShares();
        QCOMPARE(o->dialog->result(), int(QDialog::Accepted));
        QCOMPARE(o->dialog->Shares(), (std::vector<long double>{60, 0, 0, 0, 40, 0, 0, 0, 0, 0}));
    }

    // Copy writes one "label:\tvalue\r\n" line per row. An empty field is copied as 0, as OK takes
    // it. A non-number in a field leaves the clipboard as it was, warns naming the row's label and
    // puts the focus on that field.
    void copyPutsTheTableOnTheClipboard() {
        const auto o = Open(CoefficientTable::Xa);
        o->Type({"60", "0", "0", "0", "0", "0", "40"});
        QTest::mouseClick(o->Child<QPushButton>(QStringLiteral("copyButton")), Qt::LeftButton);
        QCOMPARE(
            QGuiApplication::clipboard()->text(),
            QStringLiteral("Bare lands:\t60\r\nPlough-lands:\t0\r\nOrchards and vineyards:\t0\r\n"
                           "Mountain pastures:\t0\r\nMeadows:\t0\r\nDegraded forests:\t0\r\n"
                           "Well-constituted forests:\t40\r\n"));
        QVERIFY(o->prompter.warnings.isEmpty());

        // The dialog shows a share of 0 as an empty field; Copy takes it as OK does.
        o->Edit(5)->clear();
        QTest::mouseClick(o->Child<QPushButton>(QStringLiteral("copyButton")), Qt::LeftButton);
        QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("Meadows:\t0\r\n")));
        QVERIFY(o->prompter.warnings.isEmpty());

        // The clipboard is set first, so finding the same text afterwards shows Copy wrote
        // nothing.
        QGuiApplication::clipboard()->setText(QStringLiteral("as it was"));
        QTest::keyClicks(o->Edit(5), QStringLiteral("x"));
        QTest::mouseClick(o->Child<QPushButton>(QStringLiteral("copyButton")), Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("as it was"));
        QCOMPARE(o->prompter.warnings,
                 QStringList{"Enter a number for \"Meadows\" (a percentage, or leave the field "
                             "empty)."});
        QCOMPARE(QApplication::focusWidget(), o->Edit(5));
    }

    // Paste splits the clipboard on both "\r\n" and "\n" and fills rows from the top, keeping the
    // text of rows below the pasted count, after one question answered Yes. A line holding a tab
    // is refused with a warning, no field changes and the dialog stays open.
    void pasteFillsTheFirstRowsAfterTheCountQuestion() {
        const auto o = Open(CoefficientTable::Xa);
        o->Type({"1", "2", "3", "4", "5", "6", "7"});
        QGuiApplication::clipboard()->setText(QStringLiteral("10\r\n20\n70\r\n"));
        o->prompter.answers = {Answer::Yes};
        QTest::mouseClick(o->Child<QPushButton>(QStringLiteral("pasteButton")), Qt::LeftButton);
        QCOMPARE(o->Texts(), (QStringList{"10", "20", "70", "4", "5", "6", "7"}));
        QCOMPARE(o->prompter.questions.size(), 1);

        QGuiApplication::clipboard()->setText(QStringLiteral("10\t20\r\n"));
        QTest::mouseClick(o->Child<QPushButton>(QStringLiteral("pasteButton")), Qt::LeftButton);
        QCOMPARE(o->Texts(), (QStringList{"10", "20", "70", "4", "5", "6", "7"}));
        QCOMPARE(o->prompter.warnings,
                 QStringList{"format of Clipboardu data is not appropriate."});
        QVERIFY(o->dialog->isVisible());
    }

    // Exports in Serbian to a RecordingOffice and reads its log: table row n goes to sheet row n +
    // 2 (row 2 to 4, row 7 to 9), with the label in column 1, the number in column 2 and "%" in
    // column 3. An empty field writes no column 2 cell. Word calls insert label and tab text, the
    // first Start("Word.Basic") directly follows the first Visible(true), the last call is
    // AppShow, no override cursor remains and no warning is shown.
    void wordAndExcelExportTheFieldsAsTheyStand() {
        const auto o = Open(CoefficientTable::Xa, SerbianLanguage);
        RecordingOffice office;
        o->dialog->SetOffice(&office);
        o->Type({"60", "", "", "", "", "", "40"});
        QTest::mouseClick(o->Child<QPushButton>(QStringLiteral("spreadsheetButton")),
                          Qt::LeftButton);
        QTest::mouseClick(o->Child<QPushButton>(QStringLiteral("wordProcessorButton")),
                          Qt::LeftButton);
        const QStringList calls = office.Log().Texts();
        // Sheet row 4 (the empty field of row 2) has its text and "%" but no number.
        QVERIFY(calls.contains(QStringLiteral("Cells(4, 1, \"Oranice:\")")));
        QVERIFY(calls.contains(QStringLiteral("Cells(4, 3, \"%\")")));
        QVERIFY(!calls.filter(QStringLiteral("Cells(4, 2,")).size());
        QVERIFY(calls.contains(QStringLiteral("Cells(9, 2, 40)")));
        QVERIFY(calls.contains(QStringLiteral("Insert(\"Šume dobrog sklopa:\")")));
        QVERIFY(calls.contains(QStringLiteral("Insert(\"\\t\\r\\n\")")));
        QCOMPARE(calls.indexOf(QStringLiteral("Start(\"Word.Basic\")")),
                 calls.indexOf(QStringLiteral("Visible(true)")) + 1);
        QCOMPARE(calls.last(), QStringLiteral("AppShow()"));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(o->dialog->isVisible());
        QVERIFY(o->prompter.warnings.isEmpty());
    }

    // One logged call is set to fail with a given message; the dialog shows exactly that text as a
    // warning, leaves no override cursor and stays open.
    void failedExportIsReportedAndTheCursorRestored() {
        const auto o = Open(CoefficientTable::Y);
        RecordingOffice office;
        office.Log().FailCall(1, QStringLiteral("The spreadsheet cannot be started."));
        o->dialog->SetOffice(&office);
        QTest::mouseClick(o->Child<QPushButton>(QStringLiteral("spreadsheetButton")),
                          Qt::LeftButton);
        QCOMPARE(o->prompter.warnings, QStringList{"The spreadsheet cannot be started."});
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QVERIFY(o->dialog->isVisible());
    }
};

// QTEST_MAIN creates the application and runs each private slot as a test; the .moc include
// supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(CoefficientDialogTest)
#include "coefficient_dialog_test.moc"
