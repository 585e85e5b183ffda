/*
 * Drives the settings dialog through its widgets, found by object name, and checks four things.
 * The output boxes open as the given selection. OK is enabled only while at least one box is
 * ticked. OK stores the ticked boxes and the chosen language, while Cancel and Esc store neither.
 * Every caption fits its widget in both languages. Each test builds its own dialog from a
 * selection and a language, then reads the outcome back through SelectedOutputs() and Language().
 */
#include "data/basin_state.h"
#include "dialogs/settings_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace korbal;

using korbal::Flags22;
using korbal::ResultCount;

// QtTest runs each private slot as one test; a slot ending in _data feeds rows to the slot of the
// same name without that suffix.
class SettingsDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheSelection_data();
    void opensWithTheSelection();
    void deselectAllThenOneTickThenCancelKeepsTheOldSelection();
    void selectAllEnablesOk();
    void okStoresTheTickedBoxes();
    void enterDoesNothingWhileNothingIsTicked();
    void switchingToSerbianTakesEffectOnlyAfterOk();
    void opensInSerbian();
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();
};

namespace {

// Looks a box up by the object name outputCheck followed by its 1-based result index, so
// Box(dialog, 9) finds outputCheck9; findChild gives null when no child has that name.
QCheckBox* Box(QWidget& dialog, int index) {
    return dialog.findChild<QCheckBox*>(QStringLiteral("outputCheck%1").arg(index));
}

QPushButton* Button(QWidget& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Counts over indices 1 to ResultCount, so index 0 of a Flags22 never enters the count.
int TickedCount(QWidget& dialog) {
    int ticked = 0;
    for (int i = 1; i <= ResultCount; ++i)
        ticked += Box(dialog, i)->isChecked() ? 1 : 0;
    return ticked;
}

// Sets exactly the listed indices on top of Flags22{}; for example, Selection({1, 12, 22}) sets
// those three, and a repeated index just sets the same flag again.
Flags22 Selection(std::initializer_list<int> indices) {
    Flags22 flags{};
    for (int i : indices)
        flags[i] = true;
    return flags;
}

} // namespace

// Three rows: the full selection, two results, and an empty selection. The empty one is the only
// row where OK must start disabled, because nothing is ticked.
void SettingsDialogTest::opensWithTheSelection_data() {
    QTest::addColumn<Flags22>("selection");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("all") << korbal::AllOutputsSelected() << 22 << true;
    QTest::newRow("T and Z") << Selection({17, 18}) << 2 << true;
    QTest::newRow("a file that listed none") << Flags22{} << 0 << false;
}

// Checks both the count and each box against the selection, so a right count with the wrong boxes
// still fails; the English radio button must be ticked because the dialog opened in English.
void SettingsDialogTest::opensWithTheSelection() {
    QFETCH(Flags22, selection);
    QFETCH(int, ticked);
    QFETCH(bool, okEnabled);
    SettingsDialog dialog(selection, korbal::EnglishLanguage);
    QCOMPARE(TickedCount(dialog), ticked);
    for (int i = 1; i <= ResultCount; ++i)
        QCOMPARE(Box(dialog, i)->isChecked(), selection[i]);
    QCOMPARE(Button(dialog, "okButton")->isEnabled(), okEnabled);
    QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("englishButton"))->isChecked());
}

// After the user empties and then refills the boxes, Cancel must still leave both getters
// returning what the dialog was built with.
void SettingsDialogTest::deselectAllThenOneTickThenCancelKeepsTheOldSelection() {
    const Flags22 old = korbal::AllOutputsSelected();
    SettingsDialog dialog(old, korbal::EnglishLanguage);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(Button(dialog, "deselectAllButton"), Qt::LeftButton);
    QCOMPARE(TickedCount(dialog), 0);
    QVERIFY(!Button(dialog, "okButton")->isEnabled());

    // Ticking a single box, here result 9, is enough to enable OK again.
    Box(dialog, 9)->click();
    QVERIFY(Button(dialog, "okButton")->isEnabled());

    QTest::mouseClick(Button(dialog, "cancelButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.SelectedOutputs(), old);
    QCOMPARE(dialog.Language(), korbal::EnglishLanguage);
}

// Runs without showing the dialog: the button is clicked directly and only widget state is read
// back.
void SettingsDialogTest::selectAllEnablesOk() {
    SettingsDialog dialog(Flags22{}, korbal::EnglishLanguage);
    QTest::mouseClick(Button(dialog, "selectAllButton"), Qt::LeftButton);
    QCOMPARE(TickedCount(dialog), 22);
    QVERIFY(Button(dialog, "okButton")->isEnabled());
}

// After Deselect all, clicking boxes 1, 12 and 22 ticks exactly those, including the last index,
// so the stored selection must equal Selection({1, 12, 22}).
void SettingsDialogTest::okStoresTheTickedBoxes() {
    SettingsDialog dialog(korbal::AllOutputsSelected(), korbal::EnglishLanguage);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(Button(dialog, "deselectAllButton"), Qt::LeftButton);
    Box(dialog, 1)->click();
    Box(dialog, 12)->click();
    Box(dialog, 22)->click();
    QTest::mouseClick(Button(dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.SelectedOutputs(), Selection({1, 12, 22}));
    QCOMPARE(dialog.Language(), korbal::EnglishLanguage);
}

// Return with nothing ticked must leave the dialog open, since OK is disabled; once box 18 is
// ticked, the same key accepts and closes it. The test waits until the window is active because
// the key presses are sent to it.
void SettingsDialogTest::enterDoesNothingWhileNothingIsTicked() {
    SettingsDialog dialog(Flags22{}, korbal::EnglishLanguage);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());

    Box(dialog, 18)->click();
    QTest::keyClick(&dialog, Qt::Key_Return); // OK is the default button
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.SelectedOutputs(), Selection({18}));
}

// Clicking the Serbian radio button changes only the pending choice. Language() reports Serbian
// only after OK, and the selection comes back as it was opened.
void SettingsDialogTest::switchingToSerbianTakesEffectOnlyAfterOk() {
    SettingsDialog dialog(korbal::AllOutputsSelected(), korbal::EnglishLanguage);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("serbianButton")),
                      Qt::LeftButton);
    QCOMPARE(dialog.Language(), korbal::EnglishLanguage); // nothing stored before OK

    // The dialog speaks the language it was opened in until it closes.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(Box(dialog, 1)->text(),
             QStringLiteral("A - coefficient of the form of drainage basin"));
    QCOMPARE(Button(dialog, "cancelButton")->text(), QStringLiteral("Cancel"));

    QTest::mouseClick(Button(dialog, "okButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Language(), korbal::SerbianLanguage);
    QCOMPARE(dialog.SelectedOutputs(), korbal::AllOutputsSelected());
}

// Samples Serbian captions from several parts of the dialog: the title, the label, a long box
// caption, the last box, a button with a mnemonic ampersand, and OK, whose text is the same in
// both languages.
void SettingsDialogTest::opensInSerbian() {
    SettingsDialog dialog(korbal::AllOutputsSelected(), korbal::SerbianLanguage);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Podesavanje"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("outputsLabel"))->text(),
             QStringLiteral("Izaberite izlazne podatke:"));
    QCOMPARE(
        Box(dialog, 15)->text(),
        QStringLiteral("2gDF^½ - energetski potencijal slivanja vode za vrijeme bujicnih kisa"));
    QCOMPARE(Box(dialog, 22)->text(), QStringLiteral("Ggod/km2 - stvarni gubici zemljista po km2"));
    QCOMPARE(Button(dialog, "deselectAllButton")->text(), QStringLiteral("&Iskljuci sve"));
    QCOMPARE(Button(dialog, "okButton")->text(), QStringLiteral("OK"));
    QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("serbianButton"))->isChecked());

    // Esc cancels; Cancel stores nothing, so the language stays Serbian.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.Language(), korbal::SerbianLanguage);
}

// The language travels as an int column and is passed as such to the dialog constructor below.
void SettingsDialogTest::captionsFitTheirBoxes_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << korbal::EnglishLanguage;
    QTest::newRow("Serbian") << korbal::SerbianLanguage;
}

// The boxes keep their fixed places, so the font must be small enough for the longest caption.
void SettingsDialogTest::captionsFitTheirBoxes() {
    // Each row opens the dialog with every output selected and shows it, so sizes are measured on
    // a laid-out window.
    QFETCH(int, language);
    SettingsDialog dialog(korbal::AllOutputsSelected(), language);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int i = 1; i <= ResultCount; ++i) {
        QCheckBox* box = Box(dialog, i);
        // A box passes when the width it asks for is no more than the width it has; its caption is
        // the failure message, so a failing row names the box.
        QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
    }
    // A button's size hint has a style minimum, so measure its caption and picture instead,
    // with room for the frame.
    for (const char* name : {"selectAllButton", "deselectAllButton", "okButton", "cancelButton"}) {
        QPushButton* button = Button(dialog, name);
        // The ampersand marks a mnemonic and is not drawn, so it is dropped before measuring.
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        // Example: a caption 60 pixels wide with no icon needs 60 + 0 + 12 = 72; with a 16-pixel
        // icon it needs 60 + 20 + 12 = 92.
        const int needed = button->fontMetrics().horizontalAdvance(caption) + picture + 12;
        QVERIFY2(needed <= button->width(), name);
    }
}

// QTEST_MAIN supplies main() and the application object the widgets need; the moc include is
// required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
