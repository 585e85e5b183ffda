/*
 * Checks the sensitivity dialog on states computed from the example basin: the one-at-a-time
 * table's layout, the default ranges and how a new step is taken or refused, Serbian captions, a
 * Monte Carlo run on a worker that must match a direct run with the same settings and seed, the
 * refusal of wrong ranges and runs, cancelling, and copying and saving what the shown tab holds.
 * The tests reach the dialog's widget members directly and wait for MonteCarloFinished with a
 * QSignalSpy. The last test checks that the results dialog opens it modally and turns its button
 * off when only T is selected.
 */
#include "analysis/monte_carlo.h"
#include "dialogs/results_dialog.h"
#include "dialogs/sensitivity_dialog.h"
#include "results/results_for_file.h"

#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace korbal;

namespace {

// Computes the example file the way the command line does; a nonzero exit code stops the whole
// test program with the error text, since no test can run without a state.
BasinState Basin(const QString& name, int language = EnglishLanguage) {
    BasinState state;
    const ResultsRun run =
        ComputeBasinFile(QStringLiteral(KORBAL_EXAMPLES_DIR "/") + name, language, false, state);
    if (run.exitCode != 0) {
        qFatal("%s", qPrintable(run.standardError));
    }
    return state;
}

// Finds the row whose column 0 reads first, skipping rows with no item there; -1 when none
// matches.
int RowOf(QTableWidget* grid, const QString& first) {
    for (int row = 0; row < grid->rowCount(); ++row) {
        if (grid->item(row, 0) && grid->item(row, 0)->text() == first) {
            return row;
        }
    }
    return -1;
}

// The spy is made before the click so the signal cannot be missed; when the click was refused and
// nothing runs, this returns false at once instead of waiting 30 seconds.
bool RunMonteCarlo(SensitivityDialog& dialog) {
    QSignalSpy finished(&dialog, &SensitivityDialog::MonteCarloFinished);
    QTest::mouseClick(dialog.monteCarloButton, Qt::LeftButton);
    return dialog.Running() && finished.wait(30000);
}

} // namespace

class SensitivityDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheOneAtATimeTableAndTheDefaultRanges() {
        SensitivityDialog dialog(Basin(QStringLiteral("worked-example.sli")));
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Sensitivity"));
        // The default table has 21 rows and 16 columns; column 1 is headed "Z -10 %".
        QCOMPARE(dialog.oneAtATimeView->rowCount(), 21);
        QCOMPARE(dialog.oneAtATimeView->columnCount(), 16);
        QCOMPARE(dialog.oneAtATimeView->horizontalHeaderItem(1)->text(), QStringLiteral("Z -10 %"));
        QCOMPARE(dialog.resultList->currentText(), QStringLiteral("Ggod/km²"));
        // Every input but the two series can be ranged; five are by default.
        QCOMPARE(dialog.rangeTable->rowCount(), 19);
        const int y = RowOf(dialog.rangeTable, QStringLiteral("Y"));
        QVERIFY(y >= 0);
        // Y's default range: low 0.8, middle 1, high 1.2; F has none, so its low cell is empty.
        QCOMPARE(dialog.rangeTable->item(y, 1)->text(), QStringLiteral("0.8"));
        QCOMPARE(dialog.rangeTable->item(y, 2)->text(), QStringLiteral("1"));
        QCOMPARE(dialog.rangeTable->item(y, 3)->text(), QStringLiteral("1.2"));
        const int f = RowOf(dialog.rangeTable, QStringLiteral("F"));
        QVERIFY(dialog.rangeTable->item(f, 1)->text().isEmpty());

        // A new step recomputes; a wrong one is refused and leaves the table as it was.
        dialog.stepField->setText(QStringLiteral("20"));
        // With a step of 20, Y's row holds "20" in column 2; the text "abc" is then refused with a
        // status message, and the stored step stays 20.
        QTest::mouseClick(dialog.computeButton, Qt::LeftButton);
        const int yRow = RowOf(dialog.oneAtATimeView, QStringLiteral("Y"));
        QCOMPARE(dialog.oneAtATimeView->item(yRow, 2)->text(), QStringLiteral("20"));
        dialog.stepField->setText(QStringLiteral("abc"));
        QTest::mouseClick(dialog.computeButton, Qt::LeftButton);
        QCOMPARE(dialog.Status(), QStringLiteral("The step must be a number between 0 and 100."));
        QCOMPARE(dialog.OneAtATime().percent, 20.0L);
    }

    void speaksSerbian() {
        SensitivityDialog dialog(Basin(QStringLiteral("worked-example.sli"), SerbianLanguage));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Osjetljivost"));
        QCOMPARE(dialog.computeButton->text(), QStringLiteral("Izracunaj"));
        QCOMPARE(dialog.oneAtATimeView->horizontalHeaderItem(0)->text(),
                 QStringLiteral("Ulazni podatak"));
    }

    void monteCarloRunsOnAWorkerAndGivesTheCoreNumbers() {
        const BasinState base = Basin(QStringLiteral("worked-example.sli"));
        SensitivityDialog dialog(base);
        dialog.show();
        // 3000 runs with seed 42; the same settings, built from DefaultRanges, are then run
        // directly to compare.
        dialog.runsField->setText(QStringLiteral("3000"));
        dialog.seedField->setText(QStringLiteral("42"));
        QVERIFY(RunMonteCarlo(dialog));
        QVERIFY(dialog.MonteCarlo().has_value());
        // A finished run switches the dialog to tab 1.
        QCOMPARE(dialog.tabs->currentIndex(), 1);
        MonteCarloSettings settings;
        settings.ranges = DefaultRanges(base);
        settings.runs = 3000;
        settings.seed = 42;
        NoProgress quiet;
        const MonteCarloOutcome expected = korbal::RunMonteCarlo(base, settings, quiet);
        QCOMPARE(dialog.MonteCarlo()->summaries.size(), expected.summaries.size());
        // Equal medians for every summary show that the worker's run gives the same numbers as the
        // direct run with the same seed.
        for (std::size_t i = 0; i < expected.summaries.size(); ++i) {
            QCOMPARE(dialog.MonteCarlo()->summaries[i].p50, expected.summaries[i].p50);
        }
        QCOMPARE(dialog.summaryView->item(0, 0)->text(), QStringLiteral("Runs"));
        QVERIFY(RowOf(dialog.summaryView, QStringLiteral("Ggod/km²")) > 0);
    }

    void aWrongRangeIsRefusedBeforeAnythingRuns() {
        SensitivityDialog dialog(Basin(QStringLiteral("worked-example.sli")));
        const int y = RowOf(dialog.rangeTable, QStringLiteral("Y"));
        // A low end of 2, above Y's middle value of 1, must be refused before any run starts, and
        // Y's row made current.
        dialog.rangeTable->item(y, 1)->setText(QStringLiteral("2"));
        QTest::mouseClick(dialog.monteCarloButton, Qt::LeftButton);
        QVERIFY(!dialog.Running());
        QVERIFY(dialog.Status().startsWith(QStringLiteral("The range of Y must be")));
        QCOMPARE(dialog.rangeTable->currentRow(), y);
        // Clearing all three cells leaves Y unranged, so the next refusal comes from runs = 0
        // alone.
        dialog.rangeTable->item(y, 1)->setText(QString());
        dialog.rangeTable->item(y, 2)->setText(QString());
        dialog.rangeTable->item(y, 3)->setText(QString());
        dialog.runsField->setText(QStringLiteral("0"));
        QTest::mouseClick(dialog.monteCarloButton, Qt::LeftButton);
        QVERIFY(!dialog.Running());
        QVERIFY(dialog.Status().startsWith(QStringLiteral("Runs must be a whole number")));
    }

    void cancelEndsTheRunAndKeepsTheWindow() {
        SensitivityDialog dialog(Basin(QStringLiteral("worked-example.sli")));
        dialog.show();
        // Two million runs keep the worker busy long enough for the cancel click to land during
        // the run.
        dialog.runsField->setText(QStringLiteral("2000000"));
        QSignalSpy finished(&dialog, &SensitivityDialog::MonteCarloFinished);
        QTest::mouseClick(dialog.monteCarloButton, Qt::LeftButton);
        QVERIFY(dialog.Running());
        QVERIFY(dialog.RunProgress() != nullptr);
        QVERIFY(!dialog.monteCarloButton->isEnabled());
        // The cancel button is looked up as a push button inside the progress widget.
        auto* cancel = dialog.RunProgress()->findChild<QPushButton*>();
        QVERIFY(cancel);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(finished.wait(30000));
        QVERIFY(!dialog.Running());
        QVERIFY(!dialog.MonteCarlo().has_value());
        QCOMPARE(dialog.Status(), QStringLiteral("Monte Carlo was cancelled."));
        QVERIFY(dialog.monteCarloButton->isEnabled());
        QVERIFY(dialog.isVisible());
    }

    void copiesAndSavesTheShownTab() {
        SensitivityDialog dialog(Basin(QStringLiteral("worked-example.sli")));
        // Copying the one-at-a-time tab puts tab-separated text on the clipboard.
        QTest::mouseClick(dialog.copyButton, Qt::LeftButton);
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("Input\tZ -10 %")));
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("oat.csv"));
        // SaveTo picks the format by extension: .csv gives comma-separated text, an upper-case
        // .XLSX is accepted, .png gives a 900 × 560 picture, .txt is refused, and a missing folder
        // is refused with a status message.
        QVERIFY(dialog.SaveTo(csv));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("Input,Z -10 %"));
        QVERIFY(dialog.SaveTo(dir.filePath(QStringLiteral("oat.XLSX"))));
        const QString png = dir.filePath(QStringLiteral("tornado.png"));
        QVERIFY(dialog.SaveTo(png));
        QCOMPARE(QImage(png).size(), QSize(900, 560));
        QVERIFY(!dialog.SaveTo(dir.filePath(QStringLiteral("oat.txt"))));
        QVERIFY(!dialog.SaveTo(dir.filePath(QStringLiteral("missing/oat.csv"))));
        QVERIFY(
            dialog.Status().contains(QStringLiteral("could not be saved: no such file or folder")));

        // Tab 1 has nothing to save before a Monte Carlo run, so saving is refused.
        dialog.tabs->setCurrentIndex(1);
        QVERIFY(!dialog.SaveTo(csv));
        QCOMPARE(dialog.Status(), QStringLiteral("Run Monte Carlo first."));
    }

    void theResultsDialogOpensIt() {
        const BasinState base = Basin(QStringLiteral("worked-example.sli"));
        ResultsDialog results(base);
        auto* button = results.findChild<QPushButton*>(QStringLiteral("sensitivityButton"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Sensitivity…"));
        QVERIFY(button->isEnabled());
        bool opened = false;
        // Clicking the button runs the sensitivity dialog modally; the zero-delay timer fires
        // inside that loop, records that it opened and rejects it.
        QTimer::singleShot(0, [&opened] {
            if (auto* dialog =
                    qobject_cast<SensitivityDialog*>(QApplication::activeModalWidget())) {
                opened = true;
                dialog->reject();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(opened);

        // Only T selected: nothing to analyse, so the button is off.
        BasinState onlyT = base;
        // With only T selected the results dialog is built with its sensitivity button off.
        onlyT.SelectedOutputs.fill(false);
        onlyT.SelectedOutputs[Result::T] = true;
        ResultsDialog other(onlyT);
        QVERIFY(!other.findChild<QPushButton*>(QStringLiteral("sensitivityButton"))->isEnabled());
    }
};

QTEST_MAIN(SensitivityDialogTest)
#include "sensitivity_dialog_test.moc"
