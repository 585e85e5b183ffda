/*
 * Drives the results dialog, the charts panel and the report dialog over the basin computed from
 * the bundled worked example, and checks their tabs, charts, captions, layout and full-report
 * export. WorkedExample runs the computation into a BasinState, which the tests pass to a
 * ResultsDialog, a ChartsPanel or a ReportDialog. The report tests pair the dialog with a
 * RecordingOffice and a RecordingPrompter, so office calls, chosen save paths and warnings can be
 * read back afterwards. UseDocumentShower replaces how a finished document is shown, which lets a
 * test capture each document or make showing it fail. Controls are found by object name, so those
 * names are part of what is tested.
 */
#include "automation/recording_office.h"
#include "dialogs/charts_panel.h"
#include "dialogs/results_dialog.h"
#include "recording_prompter.h"
#include "report/report_dialog.h"
#include "results/results_for_file.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace korbal;
using korbal::testing::RecordingPrompter;

namespace {

// Computes the worked example in the given language. A nonzero exit code only logs the standard
// error, so the state is returned either way and a failed run shows up in the test's later
// comparisons.
BasinState WorkedExample(int language) {
    BasinState state;
    const ResultsRun run =
        ComputeBasinFile(KORBAL_EXAMPLES_DIR "/worked-example.sli", language, false, state);
    if (run.exitCode != 0) {
        qWarning() << run.standardError;
    }
    return state;
}

// Looks a push button up by object name and returns null if none matches; callers use the result
// unchecked, so the name must match the dialog's own.
QPushButton* Button(QWidget& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

// What the dialog asked to be shown.
struct Shown {
    QString title;
    QString extension;
    // The whole document as handed over; the tests check only its leading signature.
    QByteArray bytes;
};

} // namespace

class FullReportWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the language and the two tab captions expected in it; QFETCH below reads the
    // columns by these names and types.
    void resultsDialogShowsTheChartsOnASecondTab_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("charts");
        QTest::newRow("English") << EnglishLanguage << "Text"
                                 << "Charts";
        QTest::newRow("Serbian") << SerbianLanguage << "Tekst"
                                 << "Grafikoni";
    }
    void resultsDialogShowsTheChartsOnASecondTab() {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(QString, charts);
        const BasinState state = WorkedExample(language);
        ResultsDialog dialog(state);
        dialog.show();
        auto* tabs = dialog.findChild<QTabWidget*>("resultTabs");
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), text);
        QCOMPARE(tabs->tabText(1), charts);
        // The text tab holds the computed report, and this line is one known to appear in it for
        // the worked example.
        QVERIFY(dialog.Text().contains("Z = 0.373"));
        // The charts tab is made current first so that its views are visible when they are grabbed
        // below.
        tabs->setCurrentIndex(1);
        auto* panel = dialog.findChild<ChartsPanel*>();
        QVERIFY(panel);
        // Five charts appear when every result of the worked example was computed.
        QCOMPARE(panel->ChartCount(), 5);
        // Each chart is drawn: something besides the white ground.
        for (ChartView* view : panel->findChildren<ChartView*>()) {
            // Only every second pixel in each direction is sampled: a 400 by 300 view is checked
            // at 200 × 150 = 30000 points, and more than 50 non-white ones pass; on failure the
            // count is printed.
            const QImage image = view->grab().toImage();
            int drawn = 0;
            for (int y = 0; y < image.height(); y += 2) {
                for (int x = 0; x < image.width(); x += 2) {
                    drawn += image.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
                }
            }
            QVERIFY2(drawn > 50, qPrintable(QString::number(drawn)));
        }
    }

    void noChartFromAResultThatWasNotComputed() {
        // Clearing three computed flags takes the panel from five charts to two, and clearing all
        // required inputs as well leaves none.
        BasinState state = WorkedExample(EnglishLanguage);
        state.ComputedResults[Result::Hsr] = false;
        state.ComputedResults[Result::Z] = false;
        state.ComputedResults[Result::GgodKm2] = false;
        // A panel reads the state when it is built, so each change to the flags is checked on a
        // new panel.
        QCOMPARE(ChartsPanel(state).ChartCount(), 2);
        state.RequiredInputs.fill(false);
        ChartsPanel none(state);
        QCOMPARE(none.ChartCount(), 0);
        // The empty panel holds exactly one label, and its text begins with "No chart".
        const QList<QLabel*> labels = none.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QVERIFY(labels.front()->text().startsWith("No chart"));
    }

    void fullReportOptionCaptions() {
        RecordingOffice office;
        RecordingPrompter prompter;
        // The captions are narrow UTF-8 literals, hence QString::fromUtf8 when comparing.
        for (const auto& [language, caption] : {std::pair{EnglishLanguage, "Full report"},
                                                std::pair{SerbianLanguage, "Potpuni izvještaj"}}) {
            const BasinState state = WorkedExample(language);
            // A fresh dialog per language, built from a state computed in that language.
            ReportDialog dialog(state, office, prompter);
            auto* box = dialog.findChild<QCheckBox*>("fullReportCheck");
            QVERIFY(box);
            QCOMPARE(box->text(), QString::fromUtf8(caption));
            QVERIFY(!box->isChecked());
            // Below the options and above the buttons.
            QVERIFY(box->geometry().top() > dialog.findChild<QGroupBox*>()->geometry().bottom());
            QVERIFY(box->geometry().bottom() <
                    Button(dialog, "wordProcessorButton")->geometry().top());
            // Adding the check box must not push the buttons out past the dialog's height.
            QVERIFY(Button(dialog, "cancelButton")->geometry().bottom() < dialog.height());
        }
    }

    // With the full report ticked the classic options do not apply, Word and Excel write the
    // full report's documents, and no office application is started.
    void wordAndExcelWriteTheFullReport() {
        const BasinState state = WorkedExample(EnglishLanguage);
        RecordingOffice office;
        RecordingPrompter prompter;
        ReportDialog dialog(state, office, prompter);
        std::vector<Shown> shown;
        // The shower records each request in order and reports success, so nothing is opened and
        // the test can inspect title, extension and bytes.
        dialog.UseDocumentShower(
            [&](const QString& title, const QString& extension, const QByteArray& bytes) {
                shown.push_back({title, extension, bytes});
                return OfficeStatus::Success();
            });
        dialog.show();
        auto* full = dialog.findChild<QCheckBox*>("fullReportCheck");
        // Both sections off: no classic report, but the full report has its own content.
        dialog.findChild<QCheckBox*>("inputsCheck")->setChecked(false);
        // With both sections unticked the classic report has nothing to write, which is why the
        // word processor button turns off.
        QTest::mouseClick(dialog.findChild<QCheckBox*>("resultsCheck"), Qt::LeftButton, {},
                          QPoint(6, 8));
        QVERIFY(!Button(dialog, "wordProcessorButton")->isEnabled());
        // Ticking the full report enables both buttons again and disables the options group, whose
        // choices it ignores.
        QTest::mouseClick(full, Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(dialog.FullReport());
        QVERIFY(Button(dialog, "wordProcessorButton")->isEnabled());
        QVERIFY(Button(dialog, "spreadsheetButton")->isEnabled());
        QVERIFY(!dialog.findChild<QGroupBox*>()->isEnabled());
        // Word first, then Excel, so the captured documents are in that order: docx, then xlsx.
        QTest::mouseClick(Button(dialog, "wordProcessorButton"), Qt::LeftButton);
        QTest::mouseClick(Button(dialog, "spreadsheetButton"), Qt::LeftButton);
        QCOMPARE(shown.size(), std::size_t(2));
        QCOMPARE(shown[0].extension, QString("docx"));
        QCOMPARE(shown[1].extension, QString("xlsx"));
        // The title is "Full report " followed by the basin name from the example file.
        QCOMPARE(shown[0].title, QString("Full report Primjer sliva"));
        for (const Shown& s : shown) {
            QVERIFY(s.bytes.startsWith("PK")); // a zip package
        }
        // No logged office calls: the full report goes through the shower, not the office
        // automation.
        QVERIFY(office.Log().Calls().empty());
        QVERIFY(prompter.warnings.isEmpty());
        // Unticked again: the classic report through the office applications.
        QTest::mouseClick(full, Qt::LeftButton, {}, QPoint(6, 8));
        QVERIFY(dialog.findChild<QGroupBox*>()->isEnabled());
        QVERIFY(!Button(dialog, "wordProcessorButton")->isEnabled());
    }

    // Save as with the full report ticked offers PDF first and writes the chosen format whole.
    void saveAsWritesTheFullReportAlsoAsPdf() {
        const BasinState state = WorkedExample(EnglishLanguage);
        RecordingOffice office;
        RecordingPrompter prompter;
        // The temporary folder and the files written into it are removed when the test ends.
        QTemporaryDir dir;
        ReportDialog dialog(state, office, prompter);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QCheckBox*>("fullReportCheck"), Qt::LeftButton, {},
                          QPoint(6, 8));
        // The prompter answers each save request with the given path; the file's first four bytes
        // tell the written format, "%PDF" for PDF and the zip header "PK\x03\x04" for docx and
        // xlsx.
        for (const char* name : {"full.pdf", "full.docx", "full.xlsx"}) {
            prompter.savePath = dir.filePath(name);
            QTest::mouseClick(Button(dialog, "saveAsButton"), Qt::LeftButton);
            QFile written(prompter.savePath);
            QVERIFY2(written.open(QIODevice::ReadOnly), name);
            QVERIFY(written.read(4) == (QByteArray(name).endsWith("pdf") ? "%PDF" : "PK\x03\x04"));
        }
        // The first save request offered PDF as the default suffix with the PDF filter listed
        // first.
        QCOMPARE(prompter.fileRequests.front().defaultSuffix, QString("pdf"));
        QVERIFY(prompter.fileRequests.front().filter.startsWith("PDF documents (*.pdf)"));
        // A .txt path is refused: one warning naming the path, and no file is written there.
        prompter.savePath = dir.filePath("full.txt");
        QTest::mouseClick(Button(dialog, "saveAsButton"), Qt::LeftButton);
        QCOMPARE(prompter.warnings.size(), 1);
        QVERIFY(prompter.warnings.front().contains(prompter.savePath));
        QVERIFY(!QFile::exists(prompter.savePath));
        QVERIFY(office.Log().Calls().empty());
    }

    void aDocumentThatCannotBeShownIsReported() {
        const BasinState state = WorkedExample(SerbianLanguage);
        RecordingOffice office;
        RecordingPrompter prompter;
        ReportDialog dialog(state, office, prompter);
        // The shower fails with a message; the test expects the dialog to pass it to the prompter
        // unchanged and to stay open.
        dialog.UseDocumentShower([](const QString&, const QString&, const QByteArray&) {
            return OfficeStatus::Failure("Nema programa za /tmp/x.docx");
        });
        dialog.show();
        QTest::mouseClick(dialog.findChild<QCheckBox*>("fullReportCheck"), Qt::LeftButton, {},
                          QPoint(6, 8));
        QTest::mouseClick(Button(dialog, "wordProcessorButton"), Qt::LeftButton);
        QCOMPARE(prompter.warnings, QStringList{"Nema programa za /tmp/x.docx"});
        QVERIFY(dialog.isVisible());
    }
};

QTEST_MAIN(FullReportWindowTest)
#include "full_report_window_test.moc"
