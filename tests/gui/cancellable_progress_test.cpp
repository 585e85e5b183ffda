/*
 * Checks the progress helper. It creates a QProgressDialog under the given window with the given
 * title and cancel caption. It shows each reported fraction scaled by 1000 (0.25 becomes 250)
 * along with the label text. After Cancel is pressed, the next Report returns false.
 */
#include "dialogs/cancellable_progress.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QtTest>

using namespace korbal;

class CancellableProgressTest : public QObject {
    Q_OBJECT

private slots:
    // The dialog follows the fractions and its Cancel button stops the work at the next report.
    void cancelStopsTheWork() {
        QWidget window;
        CancellableProgress progress(&window, QStringLiteral("Loading"), QStringLiteral("Cancel"));
        auto* dialog = window.findChild<QProgressDialog*>();
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Loading"));
        QVERIFY(progress.Report(0.25, QStringLiteral("Reading the drawing")));
        QCOMPARE(dialog->value(), 250);
        QCOMPARE(dialog->labelText(), QStringLiteral("Reading the drawing"));
        auto* cancel = dialog->findChild<QPushButton*>();
        QVERIFY(cancel != nullptr);
        QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
        // Report returns true while the work may go on, and the click takes effect at the
        // following report.
        cancel->click();
        QVERIFY(!progress.Report(0.5, QStringLiteral("Reading the drawing")));
    }
};

QTEST_MAIN(CancellableProgressTest)
#include "cancellable_progress_test.moc"
