/*
 * Checks the report dialog in a real shown window: its captions in both languages, how unticking
 * sections turns the writer buttons off, and that the Word and Excel buttons write through an
 * office suite and leave the dialog open. It also checks that Save as writes the file the
 * extension picks even when no office application starts, that a failed start is shown and the
 * cursor restored, that Cancel and Escape reject, and that the results dialog opens it modally.
 * Each test builds SmallBasin, an office (RecordingOffice or RefusingOffice) and a
 * RecordingPrompter, hands them to ReportDialog, clicks, then reads the office log, the prompter's
 * records and the override cursor.
 */
#include "automation/recording_office.h"
#include "data/dependency_table.h"
#include "dialogs/results_dialog.h"
#include "recording_prompter.h"
#include "report/report_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace korbal;
using korbal::testing::RecordingPrompter;

namespace {

// Smallest state the dialog can report: SelectedOutputs is cleared first so only Result::A is on,
// and RequiredInputs is then derived from that one selection. O and Lv get values and A a stored
// result of 0.52, which reappear in the logged Insert texts. The basin name "Lim" becomes the
// proposed file name in the Save as test.
BasinState SmallBasin(int language) {
    BasinState s;
    s.Language = language;
    s.BasinName = QStringLiteral("Lim");
    s.SelectedOutputs.fill(false);
    s.SelectedOutputs[Result::A] = true;
    s.RequiredInputs = DeriveRequiredInputs(s.SelectedOutputs);
    s.InputValues[Input::O] = 16;
    s.InputValues[Input::Lv] = 6;
    s.SetResult(Result::A, 0.52L);
    return s;
}

// Index 1, 2 and 3 give the inputs, results and comments boxes, in the order of the captions list;
// index 0 names no box, and the tests here pass only 1 to 3.
QCheckBox* Box(QWidget& dialog, int index) {
    static const char* const names[] = {"", "inputsCheck", "resultsCheck", "commentsCheck"};
    return dialog.findChild<QCheckBox*>(QString::fromLatin1(names[index]));
}

// On the box itself: a click beyond a short caption does not reach the check box.
void Click(QCheckBox* box) {
    // x = 6 puts the click at the left end where the indicator sits, halfway down the box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Looks the button up by object name; findChild gives null when no child has that name.
QPushButton* Button(QWidget& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Records whether the wait cursor was up when an application was started, and fails the start.
class RefusingOffice : public OfficeSuite {
public:
    // Look runs before the failure is returned, so it sees the cursor the dialog set up for the
    // start, not the one after it.
    OfficeResult<std::unique_ptr<WordProcessor>> StartWordProcessor() override {
        Look();
        return OfficeResult<std::unique_ptr<WordProcessor>>::Failure(
            OfficeStatus::Failure(QStringLiteral("Word.Basic: class not registered")));
    }
    OfficeResult<std::unique_ptr<Spreadsheet>> StartSpreadsheet() override {
        Look();
        return OfficeResult<std::unique_ptr<Spreadsheet>>::Failure(
            OfficeStatus::Failure(QStringLiteral("Excel.Application: class not registered")));
    }
    // One entry per start attempt: true only when an override cursor exists and its shape is the
    // wait cursor.
    void Look() {
        const QCursor* cursor = QApplication::overrideCursor();
        waitCursorDuringStart << (cursor && cursor->shape() == Qt::WaitCursor);
    }

    QList<bool> waitCursorDuringStart;
};

} // namespace

class ReportDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Captions are listed by position: window title, group title, the three boxes, then the four
    // buttons, and the test indexes them as such.
    void captionsFollowTheLanguage_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("English") << EnglishLanguage
                                 << QStringList{
                                        "Detailed report", " Adjustment of the detailed report ",
                                        "Input data",      "Results",
                                        "Comments",        "Word",
                                        "Excel",           "Save as…",
                                        "Cancel"};
        QTest::newRow("Serbian") << SerbianLanguage
                                 << QStringList{"Detaljni izvjestaj",
                                                " Podešavanje detaljnog izvještaja ",
                                                "Ulazni podaci",
                                                "Rezultati",
                                                "Komentari",
                                                "Word",
                                                "Excel",
                                                "Sačuvaj kao…",
                                                "Poništi"};
    }

    // Each visit starts with all three options ticked, and every caption fits its box.
    void captionsFollowTheLanguage() {
        QFETCH(int, language);
        QFETCH(QStringList, captions);
        const BasinState state = SmallBasin(language);
        RecordingOffice office;
        RecordingPrompter prompter;
        ReportDialog dialog(state, office, prompter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), captions[0]);
        QCOMPARE(dialog.findChild<QGroupBox*>(QStringLiteral("contentGroup"))->title(),
                 captions[1]);
        // Boxes 1 to 3 take captions 2 to 4; each must start ticked and be at least as wide as its
        // size hint, so its caption is not clipped.
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(Box(dialog, i)->text(), captions[1 + i]);
            QVERIFY(Box(dialog, i)->isChecked());
            QVERIFY2(Box(dialog, i)->sizeHint().width() <= Box(dialog, i)->width(),
                     qPrintable(captions[1 + i]));
        }
        // Starts at 5 because captions 0 to 4 were the title, the group and the three boxes.
        int c = 5;
        for (const char* name :
             {"wordProcessorButton", "spreadsheetButton", "saveAsButton", "cancelButton"}) {
            QPushButton* button = Button(dialog, name);
            QCOMPARE(button->text(), captions[c++]);
            QVERIFY(button->isEnabled());
            // Width a button needs: the text's advance, plus the icon width and a 4 px gap when
            // there is an icon, plus 12 px of margin; text of 40 px without an icon needs 52 px.
            const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            const int needed =
                button->fontMetrics().horizontalAdvance(button->text()) + picture + 12;
            QVERIFY2(needed <= button->width(), name);
        }
        // One row more than the classic layout for the full report's option.
        QCOMPARE(dialog.size(), QSize(373, 176));
    }

    // Unticking inputs alone keeps the writers on; unticking results as well leaves no section, so
    // Word, Excel, Save as and the comments box go off while Cancel stays on. Ticking results
    // again turns them back on, and the comments box keeps the unticked state it had before it was
    // disabled.
    void writersNeedASection() {
        const BasinState state = SmallBasin(EnglishLanguage);
        RecordingOffice office;
        RecordingPrompter prompter;
        ReportDialog dialog(state, office, prompter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Comments is unticked first so that, after it is disabled and enabled again, the test can
        // see the earlier choice was kept rather than reset.
        Click(Box(dialog, 3)); // comments off, to see it kept
        Click(Box(dialog, 1));
        QVERIFY(Button(dialog, "wordProcessorButton")->isEnabled());
        Click(Box(dialog, 2));
        QVERIFY(!Button(dialog, "wordProcessorButton")->isEnabled());
        QVERIFY(!Button(dialog, "spreadsheetButton")->isEnabled());
        QVERIFY(!Button(dialog, "saveAsButton")->isEnabled());
        QVERIFY(!Box(dialog, 3)->isEnabled());
        QVERIFY(!Box(dialog, 3)->isChecked());
        QVERIFY(Button(dialog, "cancelButton")->isEnabled());
        Click(Box(dialog, 2));
        QVERIFY(Button(dialog, "wordProcessorButton")->isEnabled());
        QVERIFY(Button(dialog, "spreadsheetButton")->isEnabled());
        QVERIFY(Box(dialog, 3)->isEnabled());
        QVERIFY(!Box(dialog, 3)->isChecked());
        // Options reports the boxes as they end: inputs off, results back on, comments off.
        QCOMPARE(dialog.Options().inputData, false);
        QCOMPARE(dialog.Options().results, true);
        QCOMPARE(dialog.Options().comments, false);
    }

    // Both buttons write with the options as they stand and leave the dialog open.
    void wordAndExcelWriteAndTheDialogStays() {
        const BasinState state = SmallBasin(EnglishLanguage);
        RecordingOffice office;
        RecordingPrompter prompter;
        ReportDialog dialog(state, office, prompter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        Click(Box(dialog, 3));
        // The Word export runs with inputs and results; inputs are then turned off before the
        // Excel export, so the two logs differ.
        QTest::mouseClick(Button(dialog, "wordProcessorButton"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        Click(Box(dialog, 1));
        QTest::mouseClick(Button(dialog, "spreadsheetButton"), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        const QStringList calls = office.Log().Texts();
        // Raw strings compare the backslash sequences as written in the log text.
        QVERIFY(calls.contains(QStringLiteral(R"(Insert("\r\nO = 16 km\r\nL"))")));
        QVERIFY(calls.contains(QStringLiteral(R"(Insert("\r\nA = 0.52\r\n"))")));
        // AppShow appears once, since only one Word export ran.
        QCOMPARE(calls.count(QStringLiteral("AppShow()")), 1);
        // The second export had no input data: the results header lands on row 6.
        QVERIFY(calls.contains(QStringLiteral(R"(Cells(6, 3, "Results:"))")));
        QVERIFY(!calls.contains(QStringLiteral(R"(Cells(6, 3, "Input data"))")));
        // The last logged call makes the spreadsheet visible, after all cells were written.
        QCOMPARE(calls.last(), QStringLiteral("Visible(true)"));
        QVERIFY(prompter.warnings.isEmpty());
        // No override cursor is left once both exports are done.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Without an office suite the report is still kept: the extension picks the document.
    void saveAsWritesTheDocumentTheButtonsSend() {
        // RefusingOffice fails every start, so any file written here comes from the dialog itself.
        const BasinState state = SmallBasin(EnglishLanguage);
        RefusingOffice office; // no office suite at all
        RecordingPrompter prompter;
        ReportDialog dialog(state, office, prompter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTemporaryDir dir;
        // Each pass picks a name whose extension selects the document; more than 1000 bytes is a
        // rough sign that a whole document was written, not an empty file.
        for (const char* name : {"Lim.docx", "Lim.xlsx"}) {
            prompter.savePath = dir.filePath(QString::fromLatin1(name));
            QTest::mouseClick(Button(dialog, "saveAsButton"), Qt::LeftButton);
            QVERIFY2(QFileInfo(prompter.savePath).size() > 1000, name);
        }
        QVERIFY(prompter.warnings.isEmpty());
        // The filter offers both formats, and the proposed name is the basin name without an
        // extension.
        QCOMPARE(prompter.fileRequests.back().filter,
                 QStringLiteral("Word documents (*.docx)|*.docx|Excel workbooks (*.xlsx)|*.xlsx"));
        QCOMPARE(prompter.fileRequests.back().proposedName, QStringLiteral("Lim"));
        QVERIFY(dialog.isVisible());

        // A path in a subfolder that does not exist must give exactly one warning that names that
        // path, and the cursor must come back even on failure.
        prompter.savePath = dir.filePath(QStringLiteral("missing/Lim.docx"));
        QTest::mouseClick(Button(dialog, "saveAsButton"), Qt::LeftButton);
        QCOMPARE(prompter.warnings.size(), 1);
        QVERIFY(prompter.warnings[0].contains(prompter.savePath));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // Both start failures are shown as the office's own failure texts, unchanged, even with
    // Serbian captions, and the dialog stays open for another try.
    void aFailedStartIsShownAndTheCursorComesBack() {
        const BasinState state = SmallBasin(SerbianLanguage);
        RefusingOffice office;
        RecordingPrompter prompter;
        ReportDialog dialog(state, office, prompter);
        dialog.show();
        QTest::mouseClick(Button(dialog, "wordProcessorButton"), Qt::LeftButton);
        QTest::mouseClick(Button(dialog, "spreadsheetButton"), Qt::LeftButton);
        // One true per button: the wait cursor was up during each start attempt.
        QCOMPARE(office.waitCursorDuringStart, (QList<bool>{true, true}));
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        QCOMPARE(prompter.warnings, (QStringList{"Word.Basic: class not registered",
                                                 "Excel.Application: class not registered"}));
        QVERIFY(dialog.isVisible());
    }

    // One dialog closes with Cancel and one with Escape; both must reject, and neither may call
    // the office, so the shared log stays empty.
    void cancelAndEscapeClose() {
        const BasinState state = SmallBasin(EnglishLanguage);
        RecordingOffice office;
        RecordingPrompter prompter;
        for (bool escape : {false, true}) {
            ReportDialog dialog(state, office, prompter);
            dialog.show();
            // Waits for the window to be active so the Escape key reaches the dialog.
            QVERIFY(QTest::qWaitForWindowActive(&dialog));
            if (escape) {
                QTest::keyClick(&dialog, Qt::Key_Escape);
            } else {
                QTest::mouseClick(Button(dialog, "cancelButton"), Qt::LeftButton);
            }
            QVERIFY(!dialog.isVisible());
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        QVERIFY(office.Log().Calls().empty());
    }

    // The results dialog opens the report dialog over itself, modally, and stays open.
    void openedFromTheResultsDialog() {
        // The office and prompter reach the report dialog only through UseReportServices on the
        // results dialog.
        const BasinState state = SmallBasin(EnglishLanguage);
        RecordingOffice office;
        RecordingPrompter prompter;
        ResultsDialog results(state);
        results.UseReportServices(office, prompter);
        results.show();
        QPushButton* report = Button(results, "reportButton");
        QVERIFY(report->isEnabled());
        bool seen = false;
        // Clicking Report runs the report dialog modally, so mouseClick does not return until it
        // closes; this zero-delay timer fires inside that modal loop, checks the parent and that
        // the results dialog is still shown, runs an Excel export, then rejects to end the loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ReportDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                seen = dialog->parentWidget() == &results && results.isVisible();
                QTest::mouseClick(Button(*dialog, "spreadsheetButton"), Qt::LeftButton);
                dialog->reject();
            }
        });
        QTest::mouseClick(report, Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(results.isVisible());
        // The first logged call starts Excel, so the export used the office handed to
        // UseReportServices.
        QCOMPARE(office.Log().Texts().first(), QStringLiteral(R"(Start("Excel.Application"))"));
    }
};

// QTEST_MAIN builds the QApplication the widgets and cursor checks need.
QTEST_MAIN(ReportDialogTest)
#include "report_dialog_test.moc"
