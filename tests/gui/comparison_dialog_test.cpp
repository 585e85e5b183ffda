/*
 * Tests the Compare with… path of ResultsDialog. The worked example is computed from a .sli file,
 * the results dialog gets a RecordingOffice and RecordingPrompter through UseReportServices, and
 * PrepareComparison asks the prompter for a file and returns a ComparisonDialog or null. The first
 * test reads the comparison text and exports it twice, to a writable path and to one under a
 * missing directory. The second covers a cancelled file choice and a file that leads to a
 * question.
 */
#include "automation/recording_office.h"
#include "dialogs/comparison_dialog.h"
#include "dialogs/results_dialog.h"
#include "recording_prompter.h"
#include "results/results_for_file.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace korbal;
using korbal::testing::RecordingPrompter;

namespace {

// Joins a file name to the examples directory, which is fixed at build time by
// KORBAL_EXAMPLES_DIR.
QString Example(const char* name) {
    return QStringLiteral(KORBAL_EXAMPLES_DIR "/") + QString::fromLatin1(name);
}

// Computes the worked example in the given language into a fresh state; the call's outcome is not
// checked here.
BasinState WorkedExample(int language) {
    BasinState state;
    ComputeBasinFile(Example("worked-example.sli"), language, false, state);
    return state;
}

} // namespace

class ComparisonDialogTest : public QObject {
    Q_OBJECT

private slots:
    void comparesWithTheChosenFileAndExports() {
        const BasinState state = WorkedExample(EnglishLanguage);
        ResultsDialog results(state);
        RecordingPrompter prompter;
        RecordingOffice office;
        results.UseReportServices(office, prompter);
        auto* button = results.findChild<QPushButton*>(QStringLiteral("compareButton"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Compare with…"));

        prompter.openPath = Example("worked-example-afforested.sli");
        // openPath, set just before, supplies the file the prompter hands back, and the request's
        // title is checked next.
        const std::unique_ptr<ComparisonDialog> dialog = results.PrepareComparison();
        QVERIFY(dialog);
        QCOMPARE(prompter.fileRequests.at(0).title, QStringLiteral("Compare with a river basin"));
        const QString text = dialog->Text();
        QVERIFY(text.startsWith(QStringLiteral("Before: Primjer sliva (2011)\n")));
        QVERIFY2(text.contains(QStringLiteral("Destruction category (Z): IV -> ")),
                 qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Warning")));

        QTemporaryDir dir;
        prompter.savePath = dir.filePath(QStringLiteral("comparison.xlsx"));
        dialog->Export();
        QVERIFY(QFile::exists(prompter.savePath));
        QVERIFY(prompter.warnings.isEmpty());
        // A path inside a directory that does not exist makes the write fail, adding exactly one
        // warning.
        prompter.savePath = dir.filePath(QStringLiteral("none/comparison.xlsx"));
        dialog->Export();
        QCOMPARE(prompter.warnings.size(), 1);
        QVERIFY(prompter.warnings[0].contains(QStringLiteral("could not be written")));
    }

    void cancelledOrRefusedFileShowsNoComparison() {
        const BasinState state = WorkedExample(SerbianLanguage);
        ResultsDialog results(state);
        RecordingPrompter prompter;
        RecordingOffice office;
        results.UseReportServices(office, prompter);
        QCOMPARE(results.findChild<QPushButton*>(QStringLiteral("compareButton"))->text(),
                 QStringLiteral("Uporedi sa…"));
        QVERIFY(!results.PrepareComparison()); // cancelled: nothing asked or shown
        QVERIFY(prompter.warnings.isEmpty());

        prompter.openPath = Example("djurdjevac-redistribution.sli"); // asks, and No ends it
        QVERIFY(!results.PrepareComparison());
        QCOMPARE(prompter.questions.size(), 1);
        QCOMPARE(prompter.warnings.size(), 1);
        // The warning is captioned with the Serbian name of the comparison.
        QCOMPARE(prompter.captions.last(), QStringLiteral("Poređenje"));
    }
};

QTEST_MAIN(ComparisonDialogTest)
#include "comparison_dialog_test.moc"
