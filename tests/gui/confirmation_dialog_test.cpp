/*
 * Tests ConfirmationDialog. A data-driven test maps each gesture (Enter, Esc, the close box or a
 * button click) to the Answer that PressedButton reports, with and without the Cancel button
 * offered. Other tests check Serbian and English captions, fixed geometry with Cancel hidden, and
 * a message label that shows markup literally while breaking lines at "\n".
 */
#include "data/basin_state.h"
#include "dialogs/confirmation_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace korbal;

class ConfirmationDialogTest : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void serbianCaptions();
    void hiddenCancelKeepsYesAndNoInPlace();
    void messageIsPlainTextWithLineBreaks();
};

namespace {

// Finds a push button of the dialog by object name, giving null when none has that name.
QPushButton* Button(QWidget& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

// Each row gives whether Cancel is offered, the gesture and the expected answer as an int. Enter
// gives Yes in both cases; Esc and the close box give Cancel when it is offered and No when it is
// not.
void ConfirmationDialogTest::answers_data() {
    QTest::addColumn<bool>("offerCancel");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("expected");
    // The expected column is typed int, so the answers are stored as ints and PressedButton is
    // cast before comparing.
    const int yes = int(Answer::Yes), no = int(Answer::No), cancel = int(Answer::Cancel);
    QTest::newRow("with Cancel: Enter") << true << "Enter" << yes;
    QTest::newRow("with Cancel: Esc") << true << "Esc" << cancel;
    QTest::newRow("with Cancel: close box") << true << "Close" << cancel;
    QTest::newRow("with Cancel: No button") << true << "noButton" << no;
    QTest::newRow("with Cancel: Cancel button") << true << "cancelButton" << cancel;
    QTest::newRow("without Cancel: Enter") << false << "Enter" << yes;
    QTest::newRow("without Cancel: Esc") << false << "Esc" << no;
    QTest::newRow("without Cancel: close box") << false << "Close" << no;
    QTest::newRow("without Cancel: Yes button") << false << "yesButton" << yes;
}

void ConfirmationDialogTest::answers() {
    QFETCH(bool, offerCancel);
    QFETCH(QString, gesture);
    QFETCH(int, expected);

    ConfirmationDialog dialog(korbal::EnglishLanguage);
    dialog.SetMessage(QStringLiteral("Data not saved!\nAre you sure?"));
    dialog.SetCancelOffered(offerCancel);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(Button(dialog, "cancelButton")->isVisible(), offerCancel);

    // Keys go where the user's keys go: to the control with the focus.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &dialog;
    // Any gesture that is not a key or Close is taken as the object name of a button to click.
    if (gesture == QLatin1String("Enter"))
        QTest::keyClick(focus, Qt::Key_Return);
    else if (gesture == QLatin1String("Esc"))
        QTest::keyClick(focus, Qt::Key_Escape);
    else if (gesture == QLatin1String("Close"))
        dialog.close();
    else
        QTest::mouseClick(Button(dialog, gesture.toLatin1().constData()), Qt::LeftButton);

    // Every gesture must close the dialog before its answer is read.
    QVERIFY(!dialog.isVisible());
    QCOMPARE(int(dialog.PressedButton()), expected);
}

void ConfirmationDialogTest::serbianCaptions() {
    ConfirmationDialog serbian(korbal::SerbianLanguage);
    QCOMPARE(Button(serbian, "yesButton")->text(), QStringLiteral("&Da"));
    QCOMPARE(Button(serbian, "noButton")->text(), QStringLiteral("&Ne"));
    QCOMPARE(Button(serbian, "cancelButton")->text(), QStringLiteral("&Odustani"));
    QVERIFY(Button(serbian, "yesButton")->isDefault());

    ConfirmationDialog english(0); // anything but 1 is English
    QCOMPARE(Button(english, "yesButton")->text(), QStringLiteral("&Yes"));
    QCOMPARE(Button(english, "cancelButton")->text(), QStringLiteral("&Cancel"));
}

// With Cancel hidden, the dialog is 486 × 119 and Yes and No keep their 75 × 25 places at y 86,
// with lefts 143 and 279.
void ConfirmationDialogTest::hiddenCancelKeepsYesAndNoInPlace() {
    ConfirmationDialog dialog(korbal::EnglishLanguage);
    dialog.SetCancelOffered(false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(486, 119));
    QCOMPARE(Button(dialog, "yesButton")->geometry(), QRect(143, 86, 75, 25));
    QCOMPARE(Button(dialog, "noButton")->geometry(), QRect(279, 86, 75, 25));
    QVERIFY(!Button(dialog, "cancelButton")->isVisible());
}

void ConfirmationDialogTest::messageIsPlainTextWithLineBreaks() {
    // Messages quote what the user typed and break lines with "\n".
    ConfirmationDialog dialog(korbal::EnglishLanguage);
    auto* label = dialog.findChild<QLabel*>(QStringLiteral("messageLabel"));
    // The "<b>" tags must show as typed, so the label uses plain text.
    dialog.SetMessage(QStringLiteral("<b>1</b>\nsecond line"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    // Two lines need at least twice the font's line height at the label's current width.
    const int lineHeight = label->fontMetrics().height();
    QVERIFY(label->heightForWidth(label->width()) >= 2 * lineHeight);
}

// Runs each private slot as a test; the .moc include supplies the Q_OBJECT code.
QTEST_MAIN(ConfirmationDialogTest)
#include "confirmation_dialog_test.moc"
