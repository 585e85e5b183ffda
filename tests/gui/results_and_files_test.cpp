#include "dialogs/pregled_rezultata_dlg.h"
#include "main_window/glavni_form.h"
#include "recording_prompter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace korbal;
using korbal::testing::RecordingPrompter;

namespace {
const QString WorkedExample = QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.sli");

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

class ResultsAndFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;

    std::unique_ptr<TGlavniForm> Open(RecordingPrompter& prompter, const QString& basin = {}) {
        auto window = std::make_unique<TGlavniForm>(
            TGlavniForm::StartOptions{basin, programDir.path()}, &prompter);
        window->show();
        if (!QTest::qWaitForWindowActive(window.get())) {
            qWarning("the window did not become active");
        }
        return window;
    }

    // Runs Results and returns the text of the dialog it opened (closing it), or nothing.
    static QString ResultsDialogText(TGlavniForm& window) {
        QString text;
        QTimer::singleShot(0, [&text] {
            if (auto* dialog = qobject_cast<TPregledRezultataDlg*>(QApplication::activeModalWidget())) {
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
        QCOMPARE(text + u'\n', ReadText(QStringLiteral(KORBAL_SOURCE_DIR "/tests/cli/worked-example.en.txt")));
        QVERIFY(prompter.warnings.isEmpty());
        QVERIFY(window->State().LizSeries.empty()); // emptied once the dialog closed
    }

    void refusalMovesTheFocusAndShowsOneMessage() {
        RecordingPrompter prompter;
        auto window = Open(prompter, WorkedExample);
        window->Field(Input::Lv)->setText(QStringLiteral("0"));
        QCOMPARE(ResultsDialogText(*window), QString());
        QCOMPARE(prompter.warnings, QStringList{QStringLiteral("Data not entered correctly (Lv)!")});
        QCOMPARE(prompter.captions.last(), QStringLiteral("Results"));
        QCOMPARE(QApplication::focusWidget(), window->Field(Input::Lv));
    }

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

    void failedSaveKeepsThePreviousFileAndTheModifiedMark() {
        RecordingPrompter prompter;
        auto window = Open(prompter, WorkedExample);
        window->Field(Input::O)->setText(QStringLiteral("18"));
        prompter.savePath = programDir.filePath(QStringLiteral("missing/dir/basin.sli"));
        window->SaveBasin();
        QCOMPARE(prompter.warnings, QStringList{QStringLiteral("Error in saving data on the disk.")});
        QVERIFY(window->Modified());
    }

    void readErrorKeepsWhatWasReadAndTheModifiedMark() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("damaged.sli"));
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
        QCOMPARE(prompter.warnings.last(), QStringLiteral("Error in reading data from the disk."));
        QVERIFY(window->Modified());
        QVERIFY(!window->Field(Input::O)->isEnabled());
    }
};

QTEST_MAIN(ResultsAndFilesTest)
#include "results_and_files_test.moc"
