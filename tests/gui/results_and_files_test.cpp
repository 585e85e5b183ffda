/*
 * Checks the main window's Results command and its basin files: the results text against the
 * command line's expected output, where each refused input puts the focus and what message it
 * shows, how accepted corrections are written back, and that saving and reopening round-trips.
 * Every test opens a window through OpenWindow with a RecordingPrompter, whose scripted answers
 * and file paths take the place of dialogs, edits fields or table cells, then runs RunResults,
 * SaveBasin or OpenBasin. It then compares the prompter's records, the focus widget, the Modified
 * mark and the window's Snapshot.
 */
#include "dialogs/results_dialog.h"
#include "main_window/main_window.h"
#include "open_window.h"
#include "recording_prompter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <functional>

using namespace korbal;
using korbal::testing::RecordingPrompter;

namespace {
// The examples folder is a build-time macro, so the path is fixed when the test is compiled.
const QString WorkedExample = QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.sli");

// Gives an empty string when the file cannot be opened, so a missing expected-output file shows as
// a failed comparison.
QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

class ResultsAndFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;

    // Every window gets the same programDir, a member that lives as long as the test object; an
    // empty basin passes through as an empty path.
    std::unique_ptr<MainWindow> Open(RecordingPrompter& prompter, const QString& basin = {}) {
        return korbal::testing::OpenWindow(prompter, programDir.path(), basin);
    }

    // Runs Results and returns the text of the dialog it opened (closing it), or nothing.
    static QString ResultsDialogText(MainWindow& window) {
        QString text;
        // The timer fires inside the results dialog's modal loop, reads its text and accepts it;
        // when no results dialog is modal at that moment, text stays empty, which is how a refusal
        // is detected.
        QTimer::singleShot(0, [&text] {
            if (auto* dialog = qobject_cast<ResultsDialog*>(QApplication::activeModalWidget())) {
                text = dialog->Text();
                dialog->accept();
            }
        });
        window.RunResults();
        return text;
    }

private slots:
    void workedExampleShowsTheResultsTheCommandLinePrints() {
        RecordingPrompter prompter;
        auto window = Open(prompter, WorkedExample);
        const QString text = ResultsDialogText(*window);
        // The dialog text lacks the final newline the expected-output file ends with, so one is
        // added before comparing.
        QCOMPARE(text + u'\n',
                 ReadText(QStringLiteral(KORBAL_SOURCE_DIR "/tests/cli/worked-example.en.txt")));
        QVERIFY(prompter.warnings.isEmpty());
        QVERIFY(window->State().LizSeries.empty()); // emptied once the dialog closed
    }

    void refusalMovesTheFocusAndShowsOneMessage() {
        RecordingPrompter prompter;
        auto window = Open(prompter, WorkedExample);
        // Lv set to 0 must be refused with one warning under the caption Results, and the focus
        // moved to the Lv field.
        window->Field(Input::Lv)->setText(QStringLiteral("0"));
        QCOMPARE(ResultsDialogText(*window), QString());
        QCOMPARE(prompter.warnings,
                 QStringList{QStringLiteral("Data not entered correctly (Lv)!")});
        QCOMPARE(prompter.captions.last(), QStringLiteral("Results"));
        QCOMPARE(QApplication::focusWidget(), window->Field(Input::Lv));
    }

    void eachKindOfRefusalPutsTheFocusWhereTheUserMustLook() {
        // A case names its edit, the answers to script, the widget that must end with the focus
        // and the single warning expected.
        struct Case {
            const char* what;
            std::function<void(MainWindow&)> change;
            std::deque<Answer> answers;
            const char* focus;   // object name of the widget that must hold the focus
            const char* message; // nullptr: no message (the user's answer ended the command)
        };
        // set writes text into an input field; cell writes into column 0 of the given row of a
        // named table.
        const auto set = [](InputTag tag, const char* text) {
            return [tag, text](MainWindow& w) { w.Field(tag)->setText(QString::fromLatin1(text)); };
        };
        const auto cell = [](const char* grid, int row, const char* text) {
            return [grid, row, text](MainWindow& w) {
                w.findChild<QTableWidget*>(QString::fromLatin1(grid))
                    ->item(row, 0)
                    ->setText(QString::fromLatin1(text));
            };
        };
        // Two cases end by the scripted answer (Cancel to the f-sum question, No to the fractions
        // question), so no warning is expected; the others are refused outright with one message
        // each.
        const Case cases[] = {
            {"Liz row", cell("LizTable", 1, "abc"), {}, "LizTable", "Incorrect Liz parameter!"},
            {"f sum, Cancel", cell("fTable", 0, "1"), {Answer::Cancel}, "fTable", nullptr},
            {"fractions, No", set(Input::fp, "0.9"), {Answer::No}, "fpField", nullptr},
            {"Hmax",
             set(Input::Hmax, "500"),
             {},
             "HmaxField",
             "Check data entry for ho, dh, Hmin and Hmax!"},
            {"Hmin", set(Input::Hmin, "100"), {}, "HminField", "Value for Hmin is too low!"},
        };
        for (const Case& c : cases) {
            RecordingPrompter prompter;
            auto window = Open(prompter, WorkedExample);
            c.change(*window);
            // Answers are set after the edit and before Results runs, so the script meets exactly
            // the question that edit triggers.
            prompter.answers = c.answers;
            QCOMPARE(ResultsDialogText(*window), QString());
            QWidget* focus = QApplication::focusWidget();
            // Climbs from the focused widget up its parents until one has the expected name, or
            // runs out at null.
            while (focus && focus->objectName() != QLatin1String(c.focus)) {
                focus = focus->parentWidget(); // a table's cell editor lives inside the table
            }
            QVERIFY2(focus != nullptr, c.what);
            QCOMPARE(prompter.warnings,
                     c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
        }
    }

    // A 0 in Liz row 2 is refused, and that row must become the table's current row.
    void lizRowRefusalMakesThatRowCurrent() {
        RecordingPrompter prompter;
        auto window = Open(prompter, WorkedExample);
        auto* liz = window->findChild<QTableWidget*>(QStringLiteral("LizTable"));
        liz->item(2, 0)->setText(QStringLiteral("0"));
        window->RunResults();
        QCOMPARE(liz->currentRow(), 2);
    }

    void fSumYesRewritesTheCells() {
        RecordingPrompter prompter;
        auto window = Open(prompter, WorkedExample);
        auto* f = window->findChild<QTableWidget*>(QStringLiteral("fTable"));
        // Answering Yes scales each cell by 10/12: 4 becomes 3.333, 3 becomes 2.5 and 2 becomes
        // 1.667, the empty fifth row stays empty, and the basin is marked modified.
        f->item(0, 0)->setText(QStringLiteral("4")); // sum 12 against F = 10
        prompter.answers = {Answer::Yes};
        QVERIFY(!ResultsDialogText(*window).isEmpty());
        QCOMPARE(window->Snapshot().fRows,
                 (QStringList{QStringLiteral("3.333"), QStringLiteral("2.5"), QStringLiteral("2.5"),
                              QStringLiteral("1.667"), QString()}));
        QVERIFY(window->Modified());
    }

    // fs, ft and fg are each set to 0.3; with Yes each is rescaled by its share, so fs becomes
    // 0.3/0.9, written with 15 digits as 0.333333333333333.
    void acceptedRedistributionIsWrittenBackAndMarksTheBasin() {
        RecordingPrompter prompter;
        auto window = Open(prompter, WorkedExample);
        for (InputTag tag : {Input::fs, Input::ft, Input::fg}) {
            window->Field(tag)->setText(QStringLiteral("0.3"));
        }
        prompter.answers = {Answer::Yes};
        QVERIFY(!ResultsDialogText(*window).isEmpty());
        QCOMPARE(window->Field(Input::fs)->text(), QStringLiteral("0.333333333333333"));
        QVERIFY(window->Modified());
    }

    // O is typed with a decimal comma and the file name holds non-ASCII letters; after saving, the
    // mark is cleared, and a second window opening the same file must show the same snapshot,
    // unmodified.
    void savedBasinReopensAsItWas() {
        RecordingPrompter prompter;
        auto window = Open(prompter, WorkedExample);
        window->Field(Input::O)->setText(QStringLiteral("17,5"));
        QTemporaryDir dir;
        prompter.savePath = dir.filePath(QStringLiteral("Đurđevac.sli"));
        window->SaveBasin();
        QVERIFY(prompter.warnings.isEmpty());
        QVERIFY(!window->Modified());
        QCOMPARE(prompter.fileRequests.back().proposedName, QStringLiteral("Primjer sliva (2011)"));
        const BasinSnapshot saved = window->Snapshot();

        RecordingPrompter other;
        auto reopened = Open(other);
        other.openPath = prompter.savePath;
        reopened->OpenBasin();
        QCOMPARE(reopened->Snapshot(), saved);
        QVERIFY(!reopened->Modified());
    }

    // A save into a missing folder gives one warning, with the disk error header and the system
    // text, and keeps the basin marked modified.
    void failedSaveKeepsThePreviousFileAndTheModifiedMark() {
        RecordingPrompter prompter;
        auto window = Open(prompter, WorkedExample);
        window->Field(Input::O)->setText(QStringLiteral("18"));
        prompter.savePath = programDir.filePath(QStringLiteral("missing/dir/basin.sli"));
        window->SaveBasin();
        QCOMPARE(prompter.warnings.size(), 1);
        QVERIFY(
            prompter.warnings[0].startsWith(QStringLiteral("Error in saving data on the disk.\n")));
        QVERIFY(prompter.warnings[0].contains(QStringLiteral("no such file or folder")));
        QVERIFY(window->Modified());

        // A NUL in the name once saved to the name cut there and reported success.
        prompter.savePath =
            programDir.filePath(QStringLiteral("cut")) + QChar(0) + QStringLiteral(".sli");
        window->SaveBasin();
        QCOMPARE(prompter.warnings.size(), 2);
        QVERIFY(
            prompter.warnings[1].endsWith(QStringLiteral("the file name holds a NUL character.")));
        QVERIFY(!QFile::exists(programDir.filePath(QStringLiteral("cut"))));
        QVERIFY(window->Modified());
    }

    void readErrorKeepsWhatWasReadAndTheModifiedMark() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.sli"));
        // The file is written byte by byte with CR LF lines so the reader sees exactly this
        // layout.
        QFile file(path);
        // Only A selected: the file holds O and Lv, then the return period.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\aKorbal\a\r\n1\r\nA\r\nDamaged\t1999\r\n16\r\n6\r\n50\r\n");
        file.close();
        RecordingPrompter prompter;
        auto window = Open(prompter);
        window->Field(Input::F)->setText(QStringLiteral("10"));
        prompter.answers = {Answer::Yes};
        prompter.openPath = path;
        window->OpenBasin();
        // The window was modified by the F edit, so opening first asks one question, answered Yes
        // by the script.
        QCOMPARE(prompter.questions.size(), 1); // modified: asked before opening
        QCOMPARE(window->Field(Input::O)->text(), QStringLiteral("16"));
        QVERIFY(window->Field(Input::F)->text().isEmpty()); // not needed by A: emptied
        QVERIFY(!window->Field(Input::F)->isEnabled());
        QCOMPARE(window->ReturnPeriodList()->currentText(), QStringLiteral("50"));
        QVERIFY(!window->Modified());

        // An output count that is no number stops the reading after the selection was cleared.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\aKorbal\a\r\nmany\r\n");
        file.close();
        window->Field(Input::O)->setText(QStringLiteral("20"));
        prompter.answers = {Answer::Yes};
        window->OpenBasin();
        QVERIFY(prompter.warnings.last().startsWith(
            QStringLiteral("Error in reading data from the disk.\nThe file \"%1\" could not be "
                           "read: line 2 should hold the number of selected results")
                .arg(path)));
        // After a failed read the window stays marked modified and O is disabled, since the
        // selection was already cleared.
        QVERIFY(window->Modified());
        QVERIFY(!window->Field(Input::O)->isEnabled());
    }
};

QTEST_MAIN(ResultsAndFilesTest)
#include "results_and_files_test.moc"
