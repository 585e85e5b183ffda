/*
 * Checks the ellipsis buttons beside the Y, Xa and Phi fields. Each opens a coefficient dialog of
 * percent shares per category, which the window keeps in its state. The weighted mean goes into
 * the field and marks the basin modified. Xa also sums category groups into fg, ft and fs, in that
 * order, and asks before rewriting a field that differs. It refuses to open while fs, ft or fg is
 * empty or unreadable. Prompter answers are used in the order the questions come.
 */
#include "coefficients/coefficient_dialog.h"
#include "main_window/main_window.h"
#include "open_window.h"
#include "recording_prompter.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace korbal;
using korbal::testing::RecordingPrompter;

namespace {

using DialogAction = std::function<void(CoefficientDialog&)>;

// Types the texts into the first rows and presses OK.
DialogAction TypeAndOk(std::initializer_list<std::pair<int, const char*>> rows) {
    // Rows are numbered from 1, and each listed row gets its text before StoreShares runs; an
    // empty text clears that share.
    return [rows](CoefficientDialog& dialog) {
        for (const auto& [row, text] : rows) {
            dialog.PercentField(row)->setText(QString::fromUtf8(text));
        }
        // StoreShares acts as OK: the tests expect it to close the dialog and write the
        // coefficient, unless a land-use question is answered Cancel.
        dialog.StoreShares();
    };
}

QStringList FieldTexts(const CoefficientDialog& dialog) {
    QStringList texts;
    // Percent rows run from 1 to RowCount, and the Y dialog has ten of them.
    for (int row = 1; row <= dialog.RowCount(); ++row) {
        texts << dialog.PercentField(row)->text();
    }
    return texts;
}

} // namespace

class CoefficientButtonsTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;

    std::unique_ptr<MainWindow> Open(RecordingPrompter& prompter) {
        return korbal::testing::OpenWindow(prompter, programDir.path());
    }

    // Clicks the ellipsis button; act gets the coefficient dialog if one opens. A dialog that
    // act leaves open is cancelled. Returns whether a dialog opened.
    static bool Click(MainWindow& window, const char* button, const DialogAction& act) {
        bool opened = false;
        // The lambda captures locals by reference, so it must run before Click returns.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<CoefficientDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr) {
                opened = true;
                if (act) {
                    act(*dialog);
                }
                // A dialog that act left visible, because act did nothing or a question was
                // cancelled, is rejected so the click's modal loop ends.
                if (dialog->isVisible()) {
                    dialog->reject();
                }
            }
        });
        QTest::mouseClick(window.findChild<QAbstractButton*>(QString::fromLatin1(button)),
                          Qt::LeftButton);
        // Without this, a timer queued when no dialog opened could fire later, after opened is
        // gone.
        QCoreApplication::processEvents(); // the timer is spent even when nothing opened
        return opened;
    }

    static void SetLandUse(MainWindow& window, const char* fs, const char* ft, const char* fg) {
        window.Field(Input::fs)->setText(QString::fromLatin1(fs));
        window.Field(Input::ft)->setText(QString::fromLatin1(ft));
        window.Field(Input::fg)->setText(QString::fromLatin1(fg));
    }

private slots:
    void yButtonWritesTheWeightedMeanAndTheDialogShowsTheSharesNextTime() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        // 60% in category 1 and 40% in category 5 give a weighted mean of 1.6, and no question is
        // asked.
        QVERIFY(Click(*window, "editYButton", TypeAndOk({{1, "60"}, {5, "40"}})));
        QCOMPARE(window->Field(Input::Y)->text(), QStringLiteral("1.6"));
        QCOMPARE(window->State().CategoryShares.Share(CoefficientTable::Y, 1), 60.0L);
        QCOMPARE(window->State().CategoryShares.Share(CoefficientTable::Y, 5), 40.0L);
        QVERIFY(window->Modified());
        QVERIFY(prompter.questions.isEmpty());

        QStringList shown;
        QVERIFY(
            Click(*window, "editYButton", [&](CoefficientDialog& d) { shown = FieldTexts(d); }));
        // Reopening shows the stored shares back in their rows and leaves the other rows empty.
        QCOMPARE(shown, (QStringList{"60", "", "", "", "40", "", "", "", "", ""}));
    }

    void cancelKeepsSharesAndField() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        // 100% in category 10 gives 0.1.
        QVERIFY(Click(*window, "editPhiButton", TypeAndOk({{10, "100"}})));
        QCOMPARE(window->Field(Input::Phi)->text(), QStringLiteral("0.1"));
        QVERIFY(Click(*window, "editPhiButton", [](CoefficientDialog& d) {
            d.PercentField(1)->setText(QStringLiteral("100"));
            d.PercentField(10)->clear();
            // Rejecting after editing must discard the edits, so the stored shares and the field
            // stay as they were.
            d.reject();
        }));
        QCOMPARE(window->Field(Input::Phi)->text(), QStringLiteral("0.1"));
        QCOMPARE(window->State().CategoryShares.Share(CoefficientTable::Phi, 10), 100.0L);
        QCOMPARE(window->State().CategoryShares.Share(CoefficientTable::Phi, 1), 0.0L);
    }

    void xaButtonInANewBasinReportsTheEmptyLandUseFields() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        // With fs, ft and fg empty, the dialog never opens and one warning is shown.
        QVERIFY(!Click(*window, "editXaButton", TypeAndOk({{7, "100"}})));
        // The message says what to do, in the caption of the coefficients, at the empty field.
        const QString enter =
            QStringLiteral("Enter fs, ft and fg before the land-use coefficient (Xa).");
        QCOMPARE(prompter.warnings, QStringList{enter});
        QCOMPARE(prompter.captions.last(), QStringLiteral("Coefficient entry"));
        // Focus moves to the first field that fails, here fs.
        QCOMPARE(QApplication::focusWidget(), window->Field(Input::fs));
        QCOMPARE(window->Field(Input::Xa)->text(), QString());

        SetLandUse(*window, "1", "0", "abc");
        QVERIFY(!Click(*window, "editXaButton", TypeAndOk({{7, "100"}})));
        QCOMPARE(prompter.warnings.last(), enter);
        // With fs and ft readable but fg holding abc, focus moves to fg.
        QCOMPARE(QApplication::focusWidget(), window->Field(Input::fg));

        // Y and phi do not read the land-use fields.
        QVERIFY(Click(*window, "editYButton", {}));
        QVERIFY(Click(*window, "editPhiButton", {}));
    }

    void xaAllOnWellConstitutedForestsMatchesFsWithoutAQuestion() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        // The test expects " 1 " and "0,0" to be read as 1 and 0, so they match the 100% in row 7
        // and nothing is asked.
        SetLandUse(*window, " 1 ", "0", "0,0");
        QVERIFY(Click(*window, "editXaButton", TypeAndOk({{7, "100"}})));
        QVERIFY(prompter.questions.isEmpty());
        QVERIFY(prompter.warnings.isEmpty());
        // Row 7 alone at 100% gives Xa 0.05, the same factor behind the 0.0025 term below.
        QCOMPARE(window->Field(Input::Xa)->text(), QStringLiteral("0.05"));
        QCOMPARE(window->Field(Input::fs)->text(), QStringLiteral(" 1 ")); // not rewritten
        QCOMPARE(window->Field(Input::fg)->text(), QStringLiteral("0,0"));
    }

    void xaAnswersDecideWhichLandUseFieldsAreRewritten() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        // Rows 1 and 2 sum into fg, row 3 into ft, and rows 6 and 7 into fs: 20+5 = 25%, 30%, and
        // 40+5 = 45%.
        SetLandUse(*window, "0.5", "0.3", "0.2");
        // fg from the rows is 0.25 (asked, Yes), ft 0.3 (fits), fs 0.45 (asked, No).
        prompter.answers = {Answer::Yes, Answer::No};
        QVERIFY(Click(*window, "editXaButton",
                      TypeAndOk({{1, "20"}, {2, "5"}, {3, "30"}, {6, "40"}, {7, "5"}})));
        QCOMPARE(prompter.questions.size(), 2);
        // A rewritten field is written with five decimals.
        QCOMPARE(window->Field(Input::fg)->text(), QStringLiteral("0.25000"));
        QCOMPARE(window->Field(Input::ft)->text(), QStringLiteral("0.3"));
        QCOMPARE(window->Field(Input::fs)->text(), QStringLiteral("0.5"));
        // 0.2 + 0.045 + 0.21 + 0.24 + 0.0025
        QCOMPARE(window->Field(Input::Xa)->text(), QStringLiteral("0.6975"));
    }

    void xaWithDisabledLandUseFieldsAsksAndWritesIntoThem() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        // With only Z turned on, the land-use fields are disabled but still compared and written.
        Flags22 onlyZ{};
        onlyZ[Result::Z] = true;
        window->ApplySettings(onlyZ, EnglishLanguage);
        QVERIFY(!window->Field(Input::fg)->isEnabled());
        // All three differ from the empty fields, so three questions come in the order fg, ft, fs,
        // and the No leaves ft empty.
        prompter.answers = {Answer::Yes, Answer::No, Answer::Yes};
        QVERIFY(Click(*window, "editXaButton", TypeAndOk({{2, "10"}, {7, "90"}})));
        QCOMPARE(prompter.questions.size(), 3);
        QCOMPARE(window->Field(Input::fg)->text(), QStringLiteral("0.10000"));
        QCOMPARE(window->Field(Input::ft)->text(), QString());
        QCOMPARE(window->Field(Input::fs)->text(), QStringLiteral("0.90000"));
        // 10% of 0.9 + 90% of 0.05 = 0.09 + 0.045 = 0.135.
        QCOMPARE(window->Field(Input::Xa)->text(), QStringLiteral("0.135"));
    }

    void xaCancelOnALandUseQuestionKeepsTheDialogOpen() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        SetLandUse(*window, "0", "0", "1");
        // The first question, for fg (1 in the field against 0 from the rows), is answered Cancel.
        prompter.answers = {Answer::Cancel};
        bool stayedOpen = false;
        QVERIFY(Click(*window, "editXaButton", [&](CoefficientDialog& d) {
            TypeAndOk({{7, "100"}})(d);
            // Visibility is read right after StoreShares, before the helper rejects the dialog.
            stayedOpen = d.isVisible();
        }));
        QVERIFY(stayedOpen);
        // Cancel stores no shares and writes neither Xa nor any land-use field.
        QCOMPARE(window->State().CategoryShares.Share(CoefficientTable::Xa, 7), 0.0L);
        QCOMPARE(window->Field(Input::Xa)->text(), QString());
        QCOMPARE(window->Field(Input::fs)->text(), QStringLiteral("0"));
    }

    void newSharesGivingTheSameCoefficientStillMarkTheBasin() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        QVERIFY(Click(*window, "editYButton", TypeAndOk({{1, "60"}, {5, "40"}})));
        // Saving clears the modified flag, so the next check sees only the change made by the
        // second dialog.
        prompter.savePath = programDir.filePath(QStringLiteral("basin.sli"));
        window->SaveBasin();
        QVERIFY(!window->Modified());
        // 100% in category 2 yields the same 1.6, yet the changed shares alone must mark the basin
        // modified.
        QVERIFY(Click(*window, "editYButton", TypeAndOk({{1, ""}, {2, "100"}, {5, ""}})));
        QCOMPARE(window->Field(Input::Y)->text(), QStringLiteral("1.6"));
        QVERIFY(window->Modified());
    }
};

QTEST_MAIN(CoefficientButtonsTest)
#include "coefficient_buttons_test.moc"
