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

class PodesavanjeDlgTest : public QObject {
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

QCheckBox* Box(QWidget& dialog, int index) {
    return dialog.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(index));
}

QPushButton* Button(QWidget& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

int TickedCount(QWidget& dialog) {
    int ticked = 0;
    for (int i = 1; i <= ResultCount; ++i)
        ticked += Box(dialog, i)->isChecked() ? 1 : 0;
    return ticked;
}

Flags22 Selection(std::initializer_list<int> indices) {
    Flags22 flags{};
    for (int i : indices)
        flags[i] = true;
    return flags;
}

} // namespace

void PodesavanjeDlgTest::opensWithTheSelection_data() {
    QTest::addColumn<Flags22>("selection");
    QTest::addColumn<int>("ticked");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("all") << korbal::AllOutputsSelected() << 22 << true;
    QTest::newRow("T and Z") << Selection({17, 18}) << 2 << true;
    QTest::newRow("a file that listed none") << Flags22{} << 0 << false;
}

void PodesavanjeDlgTest::opensWithTheSelection() {
    QFETCH(Flags22, selection);
    QFETCH(int, ticked);
    QFETCH(bool, okEnabled);
    SettingsDialog dialog(selection, korbal::EnglishLanguage);
    QCOMPARE(TickedCount(dialog), ticked);
    for (int i = 1; i <= ResultCount; ++i)
        QCOMPARE(Box(dialog, i)->isChecked(), selection[i]);
    QCOMPARE(Button(dialog, "OKBtn")->isEnabled(), okEnabled);
    QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("RadioButton1"))->isChecked());
}

void PodesavanjeDlgTest::deselectAllThenOneTickThenCancelKeepsTheOldSelection() {
    const Flags22 old = korbal::AllOutputsSelected();
    SettingsDialog dialog(old, korbal::EnglishLanguage);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    QTest::mouseClick(Button(dialog, "BitBtn2"), Qt::LeftButton);
    QCOMPARE(TickedCount(dialog), 0);
    QVERIFY(!Button(dialog, "OKBtn")->isEnabled());

    Box(dialog, 9)->click();
    QVERIFY(Button(dialog, "OKBtn")->isEnabled());

    QTest::mouseClick(Button(dialog, "CancelBtn"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.SelectedOutputs(), old);
    QCOMPARE(dialog.Language(), korbal::EnglishLanguage);
}

void PodesavanjeDlgTest::selectAllEnablesOk() {
    SettingsDialog dialog(Flags22{}, korbal::EnglishLanguage);
    QTest::mouseClick(Button(dialog, "BitBtn1"), Qt::LeftButton);
    QCOMPARE(TickedCount(dialog), 22);
    QVERIFY(Button(dialog, "OKBtn")->isEnabled());
}

void PodesavanjeDlgTest::okStoresTheTickedBoxes() {
    SettingsDialog dialog(korbal::AllOutputsSelected(), korbal::EnglishLanguage);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(Button(dialog, "BitBtn2"), Qt::LeftButton);
    Box(dialog, 1)->click();
    Box(dialog, 12)->click();
    Box(dialog, 22)->click();
    QTest::mouseClick(Button(dialog, "OKBtn"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.SelectedOutputs(), Selection({1, 12, 22}));
    QCOMPARE(dialog.Language(), korbal::EnglishLanguage);
}

void PodesavanjeDlgTest::enterDoesNothingWhileNothingIsTicked() {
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

void PodesavanjeDlgTest::switchingToSerbianTakesEffectOnlyAfterOk() {
    SettingsDialog dialog(korbal::AllOutputsSelected(), korbal::EnglishLanguage);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<QRadioButton*>(QStringLiteral("RadioButton2")),
                      Qt::LeftButton);
    QCOMPARE(dialog.Language(), korbal::EnglishLanguage); // nothing stored before OK

    // The dialog speaks the language it was opened in until it closes.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(Box(dialog, 1)->text(),
             QStringLiteral("A - coefficient of the form of drainage basin"));
    QCOMPARE(Button(dialog, "CancelBtn")->text(), QStringLiteral("Cancel"));

    QTest::mouseClick(Button(dialog, "OKBtn"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Language(), korbal::SerbianLanguage);
    QCOMPARE(dialog.SelectedOutputs(), korbal::AllOutputsSelected());
}

void PodesavanjeDlgTest::opensInSerbian() {
    SettingsDialog dialog(korbal::AllOutputsSelected(), korbal::SerbianLanguage);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Podesavanje"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Izaberite izlazne podatke:"));
    QCOMPARE(
        Box(dialog, 15)->text(),
        QStringLiteral("2gDF^½ - energetski potencijal slivanja vode za vrijeme bujicnih kisa"));
    QCOMPARE(Box(dialog, 22)->text(), QStringLiteral("Ggod/km2 - stvarni gubici zemljista po km2"));
    QCOMPARE(Button(dialog, "BitBtn2")->text(), QStringLiteral("&Iskljuci sve"));
    QCOMPARE(Button(dialog, "OKBtn")->text(), QStringLiteral("OK"));
    QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("RadioButton2"))->isChecked());

    // Esc cancels; Cancel stores nothing, so the language stays Serbian.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.Language(), korbal::SerbianLanguage);
}

void PodesavanjeDlgTest::captionsFitTheirBoxes_data() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << korbal::EnglishLanguage;
    QTest::newRow("Serbian") << korbal::SerbianLanguage;
}

// The boxes keep their fixed places, so the font must be small enough for the longest caption.
void PodesavanjeDlgTest::captionsFitTheirBoxes() {
    QFETCH(int, language);
    SettingsDialog dialog(korbal::AllOutputsSelected(), language);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (int i = 1; i <= ResultCount; ++i) {
        QCheckBox* box = Box(dialog, i);
        QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
    }
    // A button's size hint has a style minimum, so measure its caption and picture instead,
    // with room for the frame.
    for (const char* name : {"BitBtn1", "BitBtn2", "OKBtn", "CancelBtn"}) {
        QPushButton* button = Button(dialog, name);
        const QString caption = QString(button->text()).remove(QLatin1Char('&'));
        const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int needed = button->fontMetrics().horizontalAdvance(caption) + picture + 12;
        QVERIFY2(needed <= button->width(), name);
    }
}

QTEST_MAIN(PodesavanjeDlgTest)
#include "settings_dialog_test.moc"
