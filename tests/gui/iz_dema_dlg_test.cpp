/*
 * Exercises TIzDemaDlg opened over a main window loaded with the worked example: deriving values
 * from the example's DEM and basin outline and applying the ticked ones, refusing a zero interval
 * inside the dialog, and opening the dialog from the window's button and cancelling. The dialog is
 * built from the window's Snapshot, a language, the prompter and an empty optional; its Chosen()
 * result reaches the window only through ApplyDerivedTexts. Each window comes from OpenWindow with
 * a temporary folder as the program folder.
 */
#include "data/parameter_ids.h"
#include "dialogs/iz_dema_dlg.h"
#include "main_window/glavni_form.h"
#include "open_window.h"
#include "recording_prompter.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace korbal;
using korbal::testing::RecordingPrompter;

class IzDemaDlgTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    const QString examples = QStringLiteral(KORBAL_EXAMPLES_DIR);

    std::unique_ptr<TGlavniForm> OpenExample(RecordingPrompter& prompter) {
        return korbal::testing::OpenWindow(prompter, dir.path(),
                                           examples + QStringLiteral("/worked-example.sli"));
    }

    // Puts in the example DEM and outline paths and dh as the interval text, leaving Derive to the
    // caller.
    void FillExample(TIzDemaDlg& dialog, const QString& dh) {
        dialog.DemEdit()->setText(examples + QStringLiteral("/worked-example-dem.tif"));
        dialog.BasinEdit()->setText(examples + QStringLiteral("/worked-example-outline.geojson"));
        dialog.IntervalEdit()->setText(dh);
    }

    // Scans column 0 top to bottom for the symbol and returns the first matching row, or -1 if
    // none matches.
    static int RowOf(const QTableWidget* table, const QString& symbol) {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == symbol) {
                return row;
            }
        }
        return -1;
    }

private slots:
    void DeriveShowsEachValueBesideTheFieldAndOkWritesTheTickedOnes() {
        RecordingPrompter prompter;
        auto window = OpenExample(prompter);
        QVERIFY(!window->Modified());
        // With std::nullopt there is no selected object, so its button starts disabled.
        TIzDemaDlg dialog(window->Snapshot(), EnglishLanguage, prompter, std::nullopt,
                          window.get());
        QVERIFY(!dialog.SelectedObjectButton()->isEnabled()); // no selected object offered
        FillExample(dialog, QStringLiteral("100"));
        // OK stays off until a derivation succeeds; on failure the dialog's message is printed.
        QVERIFY(!dialog.OkButton()->isEnabled());
        QTest::mouseClick(dialog.DeriveButton(), Qt::LeftButton);
        QVERIFY2(dialog.OkButton()->isEnabled(), qPrintable(dialog.Message()->text()));
        const QTableWidget* table = dialog.Table();
        const int f = RowOf(table, QStringLiteral("F"));
        QVERIFY(f >= 0);
        QCOMPARE(table->item(f, 1)->text(), QStringLiteral("10.0000 km²"));
        QCOMPARE(table->item(f, 2)->text(), QStringLiteral("10"));
        QCOMPARE(table->item(f, 3)->text(), QStringLiteral("outline"));
        QCOMPARE(table->item(RowOf(table, QStringLiteral("Liz[2]")), 1)->text(),
                 QStringLiteral("4.0000 km"));
        QCOMPARE(table->item(RowOf(table, QStringLiteral("f[4]")), 1)->text(),
                 QStringLiteral("2.0000 km²"));
        QVERIFY(!dialog.Map()->pixmap().isNull());
        // The user keeps the typed O.
        table->item(RowOf(table, QStringLiteral("O")), 0)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Only ApplyDerivedTexts changes the window and marks it modified; accepting the dialog
        // alone does not.
        window->ApplyDerivedTexts(dialog.Chosen());
        QVERIFY(window->Modified());
        QCOMPARE(window->Field(Input::F)->text(), QStringLiteral("10.0000"));
        QCOMPARE(window->Field(Input::Hmin)->text(), QStringLiteral("150.00"));
        QCOMPARE(window->Field(Input::O)->text(), QStringLiteral("16"));
        QCOMPARE(window->Field(Input::t0)->text(), QStringLiteral("10"));
        const BasinSnapshot basin = window->Snapshot();
        // After applying, the Liz rows hold three values and an empty row, and the f table five
        // rows.
        QCOMPARE(basin.lizRows, (QStringList{QStringLiteral("5.0000"), QStringLiteral("4.0000"),
                                             QStringLiteral("3.0000"), QString()}));
        QCOMPARE(basin.fRows.size(), 5);
        QCOMPARE(basin.fRows.front(), QStringLiteral("2.0000"));
    }

    void RefusalIsShownInTheDialogAndOkStaysOff() {
        RecordingPrompter prompter;
        auto window = OpenExample(prompter);
        TIzDemaDlg dialog(window->Snapshot(), SerbianLanguage, prompter, std::nullopt,
                          window.get());
        // An interval of 0 is refused: the message appears in the dialog, no rows are filled, OK
        // stays off and no warning goes to the prompter.
        FillExample(dialog, QStringLiteral("0"));
        QTest::mouseClick(dialog.DeriveButton(), Qt::LeftButton);
        QCOMPARE(dialog.Message()->text(), QStringLiteral("Ekvidistanca mora biti veca od 0."));
        QVERIFY(!dialog.OkButton()->isEnabled());
        QCOMPARE(dialog.Table()->rowCount(), 0);
        QVERIFY(prompter.warnings.isEmpty());
    }

    void ButtonOpensTheDialogAndCancelChangesNothing() {
        RecordingPrompter prompter;
        auto window = OpenExample(prompter);
        const BasinSnapshot before = window->Snapshot();
        auto* button = window->findChild<QPushButton*>(QStringLiteral("DemButton"));
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), QStringLiteral("From DEM..."));
        bool seen = false;
        // The zero-delay timer fires once the click below has started the dialog's modal loop, so
        // the dialog is found as the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<TIzDemaDlg*>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (dialog != nullptr) {
                FillExample(*dialog, QStringLiteral("100"));
                dialog->Derive();
                // Rejecting after a successful derivation must leave the window unmodified and its
                // snapshot equal to the one taken before.
                dialog->reject();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!window->Modified());
        QVERIFY(window->Snapshot() == before);
    }
};

QTEST_MAIN(IzDemaDlgTest)
#include "iz_dema_dlg_test.moc"
