/*
 * Drives the main window with mouse and keys to check the input tables and fields in three cases:
 * after a failed load, while the settings disable one table, and after the program writes a long
 * value into a field. Modal dialogs are handled by a zero-delay timer queued before the click that
 * opens them, so the timer runs inside the dialog's own event loop. The recording prompter
 * collects warnings and questions and supplies the prepared answers and file paths.
 */
#include "coefficients/coefficient_dialog.h"
#include "dialogs/results_dialog.h"
#include "dialogs/settings_dialog.h"
#include "main_window/main_window.h"
#include "open_window.h"
#include "recording_prompter.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using namespace korbal;
using korbal::testing::RecordingPrompter;

namespace {

const QString Cehotina = QStringLiteral(KORBAL_EXAMPLES_DIR "/cehotina-erosion.sli");
const QString Djurdjevac = QStringLiteral(KORBAL_EXAMPLES_DIR "/djurdjevac-redistribution.sli");

// Reads column 0 of every row, and a row with no item counts as an empty string, so blank rows
// still appear in the list.
QStringList Texts(const QTableWidget* table) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, 0);
        texts.append(item ? item->text() : QString());
    }
    return texts;
}

void Click(QWidget* widget) {
    QVERIFY(widget != nullptr);
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Runs act on the modal dialog of type T that clicking button opens; false when none opened.
template <typename T> bool WithDialog(QWidget* button, const std::function<void(T&)>& act) {
    bool seen = false;
    // The timer fires once the click has started the modal dialog's event loop. If no modal widget
    // of type T is active by then, act is never run and seen stays false.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            seen = true;
            act(*dialog);
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    return seen;
}

} // namespace

class BasinEditingTest : public QObject {
    Q_OBJECT

    QTemporaryDir programDir;

    // Every window in a test shares the same temporary program directory, which lives as long as
    // the test object.
    std::unique_ptr<MainWindow> Open(RecordingPrompter& prompter, const QString& basin = {}) {
        return korbal::testing::OpenWindow(prompter, programDir.path(), basin);
    }

    template <typename T> static T* Child(const QWidget& parent, const char* name) {
        return parent.findChild<T*>(QString::fromLatin1(name));
    }

    // Settings: everything off, then the check boxes named ticked, or everything on.
    static bool Select(MainWindow& window, std::initializer_list<const char*> boxes, bool all) {
        // Returns false when clicking settingsButton opened no SettingsDialog, in which case
        // nothing was changed.
        return WithDialog<SettingsDialog>(
            Child<QWidget>(window, "settingsButton"), [&](SettingsDialog& dialog) {
                Click(Child<QWidget>(dialog, all ? "selectAllButton" : "deselectAllButton"));
                for (const char* box : boxes) {
                    Click(Child<QWidget>(dialog, box));
                }
                Click(Child<QWidget>(dialog, "okButton"));
            });
    }

    // Types the values into the table from row 0, each ended by Enter.
    static void TypeColumn(QTableWidget* table, const QStringList& values) {
        // Back from a dialog: the window takes the keyboard again.
        table->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(table->window()));
        // Clicking the centre of cell (0,0) starts editing there. The test relies on each Enter
        // committing the value and moving editing down a row, so keys always go to whichever
        // widget holds focus.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(0, 0)).center());
        for (const QString& value : values) {
            QTest::keyClicks(QApplication::focusWidget(), value);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
    }

private slots:
    void aFailedLoadLeavesNoContourValuesOfThePreviousBasin() {
        QTemporaryDir dir;
        const QString damaged = dir.filePath(QStringLiteral("damaged.sli"));
        QFile file(damaged);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The loader must reject this content, and the test expects exactly one warning for it.
        file.write("\aKorbal\a\r\nabc\r\n");
        file.close();
        RecordingPrompter prompter;
        auto window = Open(prompter, Cehotina);
        auto* liz = Child<QTableWidget>(*window, "LizTable");
        auto* f = Child<QTableWidget>(*window, "fTable");
        // Confirms the previous basin filled the tables before the failed load.
        QCOMPARE(Texts(liz).first(), QStringLiteral("7,2"));

        prompter.openPath = damaged;
        Click(Child<QWidget>(*window, "openButton"));
        QCOMPARE(prompter.warnings.size(), 1);
        QVERIFY(!liz->isEnabled());
        // After the failure the Liz table holds one blank row and f holds two, with none of the
        // previous basin's values.
        QCOMPARE(Texts(liz), QStringList{QString()});
        QCOMPARE(Texts(f), QStringList(2, QString()));

        // Turning every output on enables the Liz table again, and it must still be empty, so no
        // old values were kept while it was disabled.
        QVERIFY(Select(*window, {}, true));
        QVERIFY(liz->isEnabled());
        QCOMPARE(Texts(liz), QStringList{QString()});
        QCOMPARE(Texts(f), QStringList(2, QString()));
    }

    void theTablesStayInStepWhileOneIsDisabled() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        auto* liz = Child<QTableWidget>(*window, "LizTable");
        auto* f = Child<QTableWidget>(*window, "fTable");
        QVERIFY(Select(*window, {"outputCheck7"}, false)); // Hsr: the f table but no Liz table
        QVERIFY(!liz->isEnabled());
        QVERIFY(f->isEnabled());

        // Four values typed into f give it five rows, and the disabled Liz table still grows to
        // four, keeping f exactly one row longer.
        TypeColumn(f, {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                       QStringLiteral("4")});
        QCOMPARE(f->rowCount(), 5);
        QCOMPARE(liz->rowCount(), 4);
        QCOMPARE(Texts(liz), QStringList(4, QString()));

        QVERIFY(Select(*window, {}, true));
        // The three Liz values fill rows that already exist, leaving the blank fourth row, while f
        // keeps its five rows and its first value.
        TypeColumn(liz, {QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3")});
        QCOMPARE(window->Snapshot().lizRows, (QStringList{QStringLiteral("5"), QStringLiteral("4"),
                                                          QStringLiteral("3"), QString()}));
        QCOMPARE(f->rowCount(), 5);
        QCOMPARE(Texts(f).first(), QStringLiteral("1"));
    }

    void fieldsWrittenByTheProgramShowTheStartOfTheirText() {
        RecordingPrompter prompter;
        auto window = Open(prompter, Djurdjevac);
        // Tags run from 1 to InputCount, and tags for which Field returns null are skipped.
        for (InputTag tag = 1; tag <= InputCount; ++tag) {
            if (QLineEdit* field = window->Field(tag)) {
                QCOMPARE(field->cursorPosition(), 0);
            }
        }
        // Three Yes answers cover the questions the results run may ask, and the timer accepts
        // whatever modal dialog the results button opens.
        prompter.answers = {Answer::Yes, Answer::Yes, Answer::Yes};
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->accept();
            }
        });
        Click(Child<QWidget>(*window, "resultsButton"));
        QLineEdit* fs = window->Field(Input::fs);
        // The computed value is longer than the field's start, so a cursor at 0 proves the field
        // shows its beginning rather than its end.
        QVERIFY(fs->text().size() > 12);
        QVERIFY(fs->text().startsWith(QStringLiteral("0.")));
        QCOMPARE(fs->cursorPosition(), 0);
    }
};

QTEST_MAIN(BasinEditingTest)
#include "basin_editing_test.moc"
