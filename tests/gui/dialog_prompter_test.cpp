/*
 * Tests that DialogPrompter shows its modal prompts with the caption, text, parent, buttons and
 * language in force, and turns the key or button pressed into the answer it returns. Each test
 * arms WhenModalShown before calling the prompter, so a zero-delay timer fires inside the
 * prompter's modal loop. The timer inspects the active modal widget, presses a key or button, and
 * records what it saw in locals that the test compares once the prompter call returns. Confirm is
 * driven by data rows that vary the language, the offer of Cancel and the key.
 */
#include "data/basin_state.h"
#include "dialogs/confirmation_dialog.h"
#include "dialogs/dialog_prompter.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

using namespace korbal;

class DialogPrompterTest : public QObject {
    Q_OBJECT

private slots:
    void confirmAsksInTheLanguageInForce_data();
    void confirmAsksInTheLanguageInForce();
    void confirmYesNoTakesEscAsNo();
    void warningIsAWarningBoxWithOk();
};

namespace {

// Runs `act` on the modal window once the prompter's modal loop shows it. Whatever `act` leaves
// open is closed, so that a failing check cannot hang the test.
void WhenModalShown(std::function<void(QWidget*)> act) {
    // A zero timeout queues the lambda until events are next processed, which happens inside the
    // modal loop that the following prompter call starts. `act` is captured by value because
    // WhenModalShown has already returned by then.
    QTimer::singleShot(0, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            QTest::qFail("no modal window was shown", __FILE__, __LINE__);
            return;
        }
        act(modal);
        // Closing a still-open window ends the modal loop, so the prompter call returns even when
        // `act` failed before answering.
        if (modal->isVisible())
            modal->close();
    });
}

} // namespace

// Each row gives the language number, whether Cancel is offered, the key pressed, the Yes caption
// that language must show, and the expected Answer. Keys and answers are stored as int so the
// columns can be plain ints.
void DialogPrompterTest::confirmAsksInTheLanguageInForce_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("offerCancel");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("yesCaption");
    QTest::addColumn<int>("expected");
    // Enter takes the default button, which is Yes.
    QTest::newRow("English, Enter")
        << 2 << true << int(Qt::Key_Return) << "&Yes" << int(Answer::Yes);
    // When Cancel is offered, Esc maps to Cancel.
    QTest::newRow("English, Esc with Cancel")
        << 2 << true << int(Qt::Key_Escape) << "&Yes" << int(Answer::Cancel);
    // When Cancel is not offered, Esc falls back to No.
    QTest::newRow("Serbian, Esc without Cancel")
        << 1 << false << int(Qt::Key_Escape) << "&Da" << int(Answer::No);
}

void DialogPrompterTest::confirmAsksInTheLanguageInForce() {
    QFETCH(int, language);
    QFETCH(bool, offerCancel);
    QFETCH(int, key);
    QFETCH(QString, yesCaption);
    QFETCH(int, expected);

    QWidget window;
    window.show();
    // The prompter outlives language changes: it must read the language when it asks.
    int currentLanguage = korbal::EnglishLanguage;
    // The lambda captures currentLanguage by reference, and the variable changes on the next line
    // after construction. The row's caption therefore appears only if the prompter calls the
    // lambda when it asks, not when it is built.
    DialogPrompter prompter(&window, [&currentLanguage] { return currentLanguage; });
    currentLanguage = language;

    QString caption, message, shownYes;
    QWidget* dialogParent = nullptr;
    WhenModalShown([&](QWidget* modal) {
        auto* dialog = qobject_cast<ConfirmationDialog*>(modal);
        QVERIFY(dialog);
        caption = dialog->windowTitle();
        message = dialog->findChild<QLabel*>(QStringLiteral("messageLabel"))->text();
        shownYes = dialog->findChild<QPushButton*>(QStringLiteral("yesButton"))->text();
        dialogParent = dialog->parentWidget();
        // The key goes to the focused widget when there is one, so default-button and Esc handling
        // run as they would for a user.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog,
                        Qt::Key(key));
    });
    const Answer answer = prompter.Confirm(QStringLiteral("Sum is 0.9!\nRedistribute?"),
                                           QStringLiteral("Results"), offerCancel);

    QCOMPARE(int(answer), expected);
    QCOMPARE(caption, QStringLiteral("Results"));
    QCOMPARE(message, QStringLiteral("Sum is 0.9!\nRedistribute?"));
    QCOMPARE(shownYes, yesCaption);
    // The dialog must be parented to the window passed to the prompter.
    QCOMPARE(dialogParent, &window);
}

void DialogPrompterTest::confirmYesNoTakesEscAsNo() {
    // A null parent is accepted for a top-level prompt.
    DialogPrompter prompter(nullptr, [] { return korbal::EnglishLanguage; });
    // This starts true, so the check below passes only if the callback ran and found the Cancel
    // button hidden.
    bool cancelShown = true;
    WhenModalShown([&](QWidget* modal) {
        cancelShown = modal->findChild<QPushButton*>(QStringLiteral("cancelButton"))->isVisible();
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    // ConfirmYesNo reduces the answer to a bool, and Esc must yield false.
    QVERIFY(!prompter.ConfirmYesNo(QStringLiteral("Close?"), QStringLiteral("Korbal")));
    QVERIFY(!cancelShown);
}

void DialogPrompterTest::warningIsAWarningBoxWithOk() {
    QWidget window;
    DialogPrompter prompter(&window, [] { return korbal::SerbianLanguage; });
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString caption, text;
    // This becomes true only if clicking Ok actually hid the box.
    bool closedByOk = false;
    WhenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        icon = box->icon();
        buttons = box->standardButtons();
        caption = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
        closedByOk = !box->isVisible();
    });
    prompter.ShowWarning(QStringLiteral("Rezultati"), QStringLiteral("Podatak nije ispravno "
                                                                     "unesen (F)!"));
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(caption, QStringLiteral("Rezultati"));
    QCOMPARE(text, QStringLiteral("Podatak nije ispravno unesen (F)!"));
    QVERIFY(closedByOk);
}

QTEST_MAIN(DialogPrompterTest)
#include "dialog_prompter_test.moc"
