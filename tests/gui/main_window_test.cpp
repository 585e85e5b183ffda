/*
 * Drives the main window, opened through OpenWindow with a temporary program folder, and checks
 * its start-up language, relabelling, which fields the chosen outputs enable, keyboard focus, the
 * questions asked before a new basin or closing, the settings and about dialogs, help, field
 * colours, placement and a basin loaded at start. RecordingPrompter stands in for message boxes: a
 * test queues answers and reads back the questions, captions and warnings. init deletes both
 * language files before each test, so a test starts in English unless it writes one. Dialogs shown
 * modally are handled by a zero-delay timer set up before the click or key that opens them.
 */
#include "data/language_file.h"
#include "dialogs/about_box.h"
#include "dialogs/help_router.h"
#include "dialogs/help_window.h"
#include "dialogs/settings_dialog.h"
#include "main_window/main_window.h"
#include "main_window/main_window_texts.h"
#include "open_window.h"
#include "recording_prompter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace korbal;
using korbal::testing::RecordingPrompter;

class MainWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;

    // An empty basin path opens a new, empty basin.
    std::unique_ptr<MainWindow> Open(RecordingPrompter& prompter, const QString& basin = {}) {
        return korbal::testing::OpenWindow(prompter, programDir.path(), basin);
    }

    // Finds a child of type T by object name, or null if none matches.
    template <typename T> static T* Child(const QWidget& window, const char* name) {
        return window.findChild<T*>(QString::fromLatin1(name));
    }

private slots:
    // QtTest runs this before each test; without it a language stored by ApplySettings in one test
    // would carry into the next.
    void init() {
        QFile::remove(programDir.filePath(LanguageFileName));
        QFile::remove(LanguageFilePath(programDir.path())); // the user's own copy
    }

    void startsEnglishWithoutLanguageFileAndSerbianWithOne() {
        RecordingPrompter prompter;
        auto english = Open(prompter);
        QCOMPARE(english->Language(), EnglishLanguage);
        QCOMPARE(Child<QAbstractButton>(*english, "resultsButton")->text(),
                 QStringLiteral("&Results"));
        // Starting in English does not create a language file beside the program.
        QVERIFY(!QFile::exists(programDir.filePath(LanguageFileName)));

        QVERIFY(WriteLanguageFile(programDir.filePath(LanguageFileName), SerbianLanguage).ok);
        auto serbian = Open(prompter);
        QCOMPARE(serbian->Language(), SerbianLanguage);
        QCOMPARE(Child<QAbstractButton>(*serbian, "exitButton")->text(),
                 QStringLiteral("&Kraj rada"));
        QCOMPARE(Child<QGroupBox>(*serbian, "landUseGroup")->title(),
                 QStringLiteral(" Nacin koriscenja zemljista "));
        QCOMPARE(Child<QLabel>(*serbian, "UpLabel")->toolTip(), QStringLiteral("Povratni period"));
    }

    // Checks each window text in both languages: hints are read as toolTip, group boxes as title,
    // other controls as text.
    void everyCaptionAndHintFollowsTheLanguage() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        for (int language : {SerbianLanguage, EnglishLanguage}) {
            window->ApplySettings(AllOutputsSelected(), language);
            for (const WindowText& text : MainWindowTexts()) {
                const QString expected =
                    QString::fromUtf16(language == SerbianLanguage ? text.serbian : text.english);
                // An entry's controls are object names separated by single spaces, and each must
                // exist in the window.
                for (const QString& name : QString::fromLatin1(text.controls).split(u' ')) {
                    QObject* control = window->findChild<QObject*>(name);
                    QVERIFY2(control != nullptr, qPrintable(name));
                    const char* property = text.kind == WindowText::Kind::Hint ? "toolTip"
                                           : qobject_cast<QGroupBox*>(control) ? "title"
                                                                               : "text";
                    QCOMPARE(control->property(property).toString(), expected);
                }
            }
        }
    }

    void newWindowIsAnEmptyBasinWithEverythingEnabled() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        QVERIFY(!window->Modified());
        // The new window opens at 792 by 585.
        QCOMPARE(window->size(), QSize(792, 585));
        // Tags run from 1 to InputCount inclusive; only inputs that have a text field are checked.
        for (InputTag tag = 1; tag <= InputCount; ++tag) {
            if (HasTextField(tag)) {
                QVERIFY(window->Field(tag)->isEnabled());
                QVERIFY(window->Field(tag)->text().isEmpty());
            }
        }
        // No return period is selected in a new basin.
        QCOMPARE(window->ReturnPeriodList()->currentIndex(), -1);
        QCOMPARE(Child<QTableWidget>(*window, "LizTable")->rowCount(), 1);
        QCOMPARE(Child<QTableWidget>(*window, "fTable")->rowCount(), 2);
        window->close();
        // Closing an unmodified window asks no question.
        QVERIFY(prompter.questions.isEmpty()); // nothing changed, nothing asked
    }

    void onlyTLeavesOnlyTheTemperatureEnabled() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        window->Field(Input::F)->setText(QStringLiteral("10"));
        Flags22 onlyT{};
        onlyT[Result::T] = true;
        // With only T selected, t0 is the only text field left enabled and the text typed into F
        // is cleared.
        window->ApplySettings(onlyT, EnglishLanguage);
        for (InputTag tag = 1; tag <= InputCount; ++tag) {
            if (HasTextField(tag)) {
                QCOMPARE(window->Field(tag)->isEnabled(), tag == Input::t0);
            }
        }
        QVERIFY(window->Field(Input::F)->text().isEmpty());
        QVERIFY(!Child<QTableWidget>(*window, "LizTable")->isEnabled());
        // The f table keeps its two rows and the return period list stays enabled.
        QCOMPARE(Child<QTableWidget>(*window, "fTable")->rowCount(), 2);
        QVERIFY(window->ReturnPeriodList()->isEnabled());
        QVERIFY(!Child<QLabel>(*window, "referenceLengthLabel")->isEnabled()); // follows O
        QVERIFY(Child<QLabel>(*window, "t0Label")->isEnabled());
    }

    void enterMovesOnAndTheYearTakesDigitsOnly() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        QLineEdit* year = Child<QLineEdit>(*window, "yearField");
        year->setFocus();
        // The year field drops non-digits, so "20a1" becomes "201".
        QTest::keyClicks(year, QStringLiteral("20a1"));
        QCOMPARE(year->text(), QStringLiteral("201"));
        QTest::keyClick(year, Qt::Key_Backspace);
        QCOMPARE(year->text(), QStringLiteral("20"));
        // Return in the year field moves focus to F, and Enter in Hgod moves it to editYButton.
        QTest::keyClick(year, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window->Field(Input::F));
        window->Field(Input::Hgod)->setFocus();
        QTest::keyClick(window->Field(Input::Hgod), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), Child<QWidget>(*window, "editYButton"));
    }

    void newBasinAsksOnlyWhenModified() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        window->Field(Input::O)->setFocus();
        QTest::keyClicks(window->Field(Input::O), QStringLiteral("16"));
        QVERIFY(window->Modified());
        // Answers are queued before Ctrl+N: No keeps the typed 16 after one question captioned
        // "Korbal"; Yes clears it and the basin is unmodified again.
        prompter.answers = {Answer::No};
        QTest::keyClick(window->Field(Input::O), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(prompter.questions.size(), 1);
        QCOMPARE(prompter.captions.last(), QStringLiteral("Korbal"));
        QCOMPARE(window->Field(Input::O)->text(), QStringLiteral("16"));

        prompter.answers = {Answer::Yes};
        QTest::keyClick(window->Field(Input::O), Qt::Key_N, Qt::ControlModifier);
        QVERIFY(window->Field(Input::O)->text().isEmpty());
        QVERIFY(!window->Modified());
    }

    void closingAsksWhenModifiedAndNoKeepsTheWindow() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        window->Field(Input::Lv)->setText(QStringLiteral("6"));
        prompter.answers = {Answer::No};
        // close() returns false on No and the window stays open with its text.
        QVERIFY(!window->close());
        QVERIFY(window->isVisible());
        QCOMPARE(window->Field(Input::Lv)->text(), QStringLiteral("6"));
        QCOMPARE(prompter.questions.last(),
                 QStringLiteral("Data not saved!\nAre you sure you want to close the program?"));
        prompter.answers = {Answer::Yes};
        QVERIFY(window->close());
    }

    // The choice that cannot be kept once went unnoticed; the language still changes for the run.
    void languageThatCannotBeStoredIsReported() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        const QString userFile = LanguageFilePath(programDir.path());
        const QString folder = QFileInfo(userFile).path();
        // Replaces the user's language folder with a plain file, so storing the language there
        // fails.
        QDir(folder).removeRecursively();
        QDir().mkpath(QFileInfo(folder).path());
        QFile blocker(folder); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The language still changes for the run, and one warning quotes the user file's path.
        window->ApplySettings(AllOutputsSelected(), SerbianLanguage);
        QCOMPARE(window->Language(), SerbianLanguage);
        QCOMPARE(prompter.warnings.size(), 1);
        QVERIFY(prompter.warnings[0].startsWith(
            QStringLiteral("Fajl \"%1\" nije moguce snimiti: ").arg(userFile)));
        // Removes the blocking file so later tests can store the language again.
        QVERIFY(QFile::remove(folder));
    }

    void languageSwitchRelabelsAndKeepsContents() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        window->Field(Input::hb)->setText(QStringLiteral("95"));
        window->ApplySettings(AllOutputsSelected(), SerbianLanguage);
        QCOMPARE(Child<QLabel>(*window, "UpUnit")->text(), QStringLiteral("godina"));
        QCOMPARE(Child<QLabel>(*window, "hbLabel")->toolTip(),
                 QStringLiteral("Visina bujicne kise"));
        // Relabelling leaves typed contents untouched.
        QCOMPARE(window->Field(Input::hb)->text(), QStringLiteral("95"));
        // No portable copy beside the program: the choice goes to the user's own folder.
        QVERIFY(!QFile::exists(programDir.filePath(LanguageFileName)));
        // The choice is read back from the user's file.
        QCOMPARE(ReadLanguageFile(LanguageFilePath(programDir.path())), SerbianLanguage);
        window->ApplySettings(AllOutputsSelected(), EnglishLanguage);
        QCOMPARE(Child<QLabel>(*window, "hbLabel")->toolTip(),
                 QStringLiteral("Level of torrent rain"));
        QCOMPARE(window->windowTitle(), QStringLiteral("Korbal"));
    }

    void typingIntoTheLizTableGrowsBothTablesAndMarksTheBasin() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        auto* liz = Child<QTableWidget>(*window, "LizTable");
        liz->setFocus();
        liz->setCurrentCell(0, 0);
        // Typing into the only Liz row adds an empty row below it and a third row to the f table,
        // and marks the basin modified.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        QVERIFY(window->Modified());
        QCOMPARE(window->Snapshot().lizRows, (QStringList{QStringLiteral("5"), QString()}));
        QCOMPARE(window->Snapshot().fRows.size(), 3);
    }

    void settingsButtonSelectsOnlyTAndTheFieldsFollow() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        bool seen = false;
        // Runs once the settings dialog's modal loop starts; if no such dialog is active, seen
        // stays false and the check after the click fails.
        QTimer::singleShot(0, [&seen] {
            auto* dialog = qobject_cast<SettingsDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                return;
            }
            seen = true;
            QTest::mouseClick(
                dialog->findChild<QAbstractButton*>(QStringLiteral("deselectAllButton")),
                Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("outputCheck17")),
                              Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("serbianButton")),
                              Qt::LeftButton);
            QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("okButton")),
                              Qt::LeftButton);
        });
        // After OK the window follows the dialog: Serbian captions, t0 enabled, Hgod disabled, and
        // the Serbian help file.
        QTest::mouseClick(Child<QAbstractButton>(*window, "settingsButton"), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(window->Language(), SerbianLanguage);
        QVERIFY(window->Field(Input::t0)->isEnabled());
        QVERIFY(!window->Field(Input::Hgod)->isEnabled());
        QCOMPARE(Child<QAbstractButton>(*window, "newBasinButton")->text(),
                 QStringLiteral("&Novi sliv"));
        QVERIFY(window->Help().HelpFile().endsWith(QStringLiteral("Korbal_SR.html")));
    }

    void f1ShowsTheAboutBoxWhoseHelpOpensTheGuide() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        bool seen = false;
        QFont name;
        bool aboutClosed = false;
        // Checked inside the timer because the about box is modal; aboutClosed is read after the
        // help click, before any reject.
        QTimer::singleShot(0, [&] {
            auto* about = qobject_cast<AboutBox*>(QApplication::activeModalWidget());
            if (about == nullptr) {
                return;
            }
            seen = true;
            name = about->findChild<QLabel*>(QStringLiteral("ProductName"))->font();
            QTest::mouseClick(about->findChild<QAbstractButton*>(QStringLiteral("helpButton")),
                              Qt::LeftButton);
            aboutClosed = !about->isVisible() && QApplication::activeModalWidget() == nullptr;
            if (about->isVisible()) {
                about->reject();
            }
        });
        // Shift+F1 in F opens the about box.
        QTest::keyClick(window->Field(Input::F), Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(seen);
        // The product name stands out from the window's small text.
        QCOMPARE(name.pointSize(), 16);
        QVERIFY(name.bold());
        // Help is usable at once: nothing modal is left to block it.
        QVERIFY(aboutClosed);
        HelpWindow* help = window->Help().Window();
        QVERIFY(help != nullptr);
        QVERIFY(help->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        // Waits for the help window to be activated before Escape is sent to its browser, which
        // hides it.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->Browser(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());

        // Index shows the same window again; closing the main window hides it.
        window->Help().Request(HelpCommand::Index, 0);
        QVERIFY(help->isVisible());
        window->close();
        QVERIFY(!help->isVisible()); // closing the program closes help
    }

    void theFocusedFieldIsAquaButNeverAReadOnlyOne() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        const auto base = [](QWidget* w) {
            return w->palette().color(QPalette::Active, QPalette::Base);
        };
        QLineEdit* f = window->Field(Input::F);
        QTest::mouseClick(f, Qt::LeftButton);
        // A focused editable field's active base colour is aqua (0, 255, 255); after Tab, F is
        // white again and O, the next field, is aqua.
        QCOMPARE(base(f), QColor(0, 255, 255));
        QTest::keyClick(f, Qt::Key_Tab);
        QCOMPARE(base(f), QColor(Qt::white));
        QCOMPARE(base(window->Field(Input::O)), QColor(0, 255, 255));
        QLineEdit* y = window->Field(Input::Y);
        QTest::mouseClick(y, Qt::LeftButton);
        // Y is expected to stay white when clicked, being read-only.
        QCOMPARE(base(y), QColor(Qt::white));
        window->ApplySettings(
            [] {
                Flags22 onlyT{};
                onlyT[Result::T] = true;
                return onlyT;
            }(),
            EnglishLanguage);
        // A field disabled by the outputs takes the button colour as its disabled base.
        QCOMPARE(f->palette().color(QPalette::Disabled, QPalette::Base),
                 f->palette().color(QPalette::Button));
    }

    void theWindowStartsCentredOnTheScreen() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        const QPoint centre = window->screen()->availableGeometry().center();
        // The offset is measured between the frame's centre and the available screen area's
        // centre; up to 3 pixels on each axis passes.
        const QPoint offset = window->frameGeometry().center() - centre;
        // Within what a window frame may shift it.
        QVERIFY2(std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3,
                 qPrintable(QStringLiteral("%1, %2").arg(offset.x()).arg(offset.y())));
    }

    void measuringLeavesTheBasinUnmodified() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        // The reference length is not part of the basin, so setting it leaves the window
        // unmodified and closing asks nothing.
        Child<QLineEdit>(*window, "referenceLengthField")->setText(QStringLiteral("1000"));
        QVERIFY(!window->Modified());
        window->close();
        QVERIFY(prompter.questions.isEmpty());
    }

    void enterInAContourCellMovesDownNotOn() {
        RecordingPrompter prompter;
        auto window = Open(prompter, QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.sli"));
        auto* liz = Child<QTableWidget>(*window, "LizTable");
        liz->setFocus();
        liz->setCurrentCell(0, 0);
        // Return in the first Liz cell moves to the next row, and focus stays in the table or its
        // cell editor.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(liz->currentRow(), 1);
        QVERIFY(liz->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == liz);
    }

    void basinNamedAtStartIsLoaded() {
        RecordingPrompter prompter;
        auto window = Open(prompter, QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.sli"));
        // The loaded example gives Hmax 420, four Liz rows and return period 100, and is
        // unmodified with no warnings.
        QCOMPARE(window->Field(Input::Hmax)->text(), QStringLiteral("420"));
        QCOMPARE(window->Snapshot().lizRows.size(), 4);
        QCOMPARE(window->ReturnPeriodList()->currentText(), QStringLiteral("100"));
        QVERIFY(!window->Modified());
        QVERIFY(prompter.warnings.isEmpty());
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
