/*
 * Tests the From DEM dialog, which derives basin parameters from a DEM raster and a basin outline,
 * shows them in a table, and writes the ticked ones into the main window. Some tests open it
 * through the window's fromDemButton and inspect it from a zero-delay timer running inside its
 * modal loop. Others construct a FromDemDialog directly over a window snapshot and pass Chosen()
 * to ApplyDerivedTexts. Inputs come from the examples directory or are written into a temporary
 * directory: a GeoJSON square with a line across it, and a GeoTIFF built with GDAL whose heights
 * make Hmin and Hmax known in advance.
 */
#include "data/parameter_ids.h"
#include "dialogs/from_dem_dialog.h"
#include "main_window/drawing_group_view.h"
#include "main_window/main_window.h"
#include "open_window.h"
#include "recording_prompter.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

using namespace korbal;
using korbal::testing::RecordingPrompter;

class FromDemDialogTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    const QString examples = QStringLiteral(KORBAL_EXAMPLES_DIR);

    std::unique_ptr<MainWindow> OpenExample(RecordingPrompter& prompter) {
        return korbal::testing::OpenWindow(prompter, dir.path(),
                                           examples + QStringLiteral("/worked-example.sli"));
    }

    // Points the dialog at the example DEM and outline and sets the interval to `dh`.
    void FillExample(FromDemDialog& dialog, const QString& dh) {
        dialog.DemEdit()->setText(examples + QStringLiteral("/worked-example-dem.tif"));
        dialog.BasinEdit()->setText(examples + QStringLiteral("/worked-example-outline.geojson"));
        dialog.IntervalEdit()->setText(dh);
    }

    // Searches column 0 for the symbol and returns −1 when no row has it.
    static int RowOf(const QTableWidget* table, const QString& symbol) {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->text() == symbol) {
                return row;
            }
        }
        return -1;
    }

    // A square of 2 x 2 km in UTM 34 N (feature 1) and an open line across it (feature 2).
    QString SquareLayer() {
        // The square is 2000 m on each side, so its area is 4 km².
        const QString path = dir.filePath(QStringLiteral("square.geojson"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            qWarning("cannot write the layer");
        }
        file.write(R"({"type": "FeatureCollection",
 "crs": {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::32634"}},
 "features": [
  {"type": "Feature", "properties": {"name": "square"}, "geometry": {"type": "Polygon",
   "coordinates": [[[470000, 4760000], [472000, 4760000], [472000, 4762000],
                    [470000, 4762000], [470000, 4760000]]]}},
  {"type": "Feature", "properties": {"name": "path"}, "geometry": {"type": "LineString",
   "coordinates": [[470000, 4760000], [472000, 4762000]]}}]})");
        return path;
    }

    // 20 m cells over the square and 200 m around it: 300 m in the southern 100 m, 500 m in
    // the northern 100 m, a plane between, so Hmin and Hmax are exactly those.
    QString SlopeDem() {
        const QString path = dir.filePath(QStringLiteral("slope.tif"));
        GDALAllRegister();
        // 120 cells of 20 m cover 2400 m, which spans the 2000 m square plus a 200 m margin on
        // each side, starting from the left and top corner below.
        const int cells = 120;
        const double left = 469800, top = 4762200, cell = 20;
        GDALDataset* d = GetGDALDriverManager()->GetDriverByName("GTiff")->Create(
            path.toUtf8().constData(), cells, cells, 1, GDT_Float32, nullptr);
        // The geotransform puts the origin at the top-left corner. The row step is −20 because
        // rows run southward.
        double gt[6] = {left, cell, 0, top, 0, -cell};
        d->SetGeoTransform(gt);
        OGRSpatialReference srs;
        srs.importFromEPSG(32634);
        d->SetSpatialRef(&srs);
        std::vector<float> row(cells);
        for (int r = 0; r < cells; ++r) {
            // `north` is the row centre's height above the square's southern edge. Row 0 gives
            // 4762200 − 10 − 4760000 = 2190. Row 119 gives −190.
            const double north = top - (r + 0.5) * cell - 4760000;
            // At north ≤ 100 the height is 300 and at north ≥ 1900 it is 500. Row centres at 10,
            // 30, …, 90 inside the square therefore reach exactly 300.
            const float z = float(300 + 200 * std::clamp((north - 100) / 1800, 0.0, 1.0));
            std::fill(row.begin(), row.end(), z);
            if (d->GetRasterBand(1)->RasterIO(GF_Write, 0, r, cells, 1, row.data(), cells, 1,
                                              GDT_Float32, 0, 0) != CE_None) {
                qWarning("cannot write the DEM");
            }
        }
        // Closing the dataset completes the file before the dialog reads it.
        GDALClose(d);
        return path;
    }

    // Clicks From DEM... and runs the check on the dialog it opens; false when none opened.
    static bool WithDialog(MainWindow& window, const std::function<void(FromDemDialog&)>& check) {
        bool seen = false;
        // The lambda captures by reference. This is only valid because the mouse click below
        // blocks in the dialog's modal loop until the lambda has run.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FromDemDialog*>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (dialog != nullptr) {
                check(*dialog);
                if (dialog->isVisible()) {
                    // Rejecting a dialog that the check left open lets the click, and with it
                    // WithDialog, return.
                    dialog->reject();
                }
            }
        });
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("fromDemButton")),
                          Qt::LeftButton);
        return seen;
    }

private slots:
    void SelectedClosedObjectWithASystemIsTheOutline() {
        RecordingPrompter prompter;
        auto window = OpenExample(prompter);
        window->DrawingGroup().ReadFile(SquareLayer());
        QVERIFY(prompter.warnings.isEmpty());
        const QString dem = SlopeDem();
        QString tableF, message;
        QVERIFY(WithDialog(*window, [&](FromDemDialog& dialog) {
            // The closed GIS square is offered as the selected object, and its caption names the
            // feature.
            QVERIFY(dialog.SelectedObjectButton()->isEnabled());
            QVERIFY(dialog.SelectedObjectButton()->text().contains(QStringLiteral("square")));
            dialog.SelectedObjectButton()->setChecked(true);
            dialog.DemEdit()->setText(dem);
            QTest::mouseClick(dialog.DeriveButton(), Qt::LeftButton);
            message = dialog.Message()->text();
            // Ok is clicked only when Derive succeeded; otherwise the dialog's message ends up in
            // the failure output below.
            if (dialog.OkButton()->isEnabled()) {
                tableF =
                    dialog.Table()->item(RowOf(dialog.Table(), QStringLiteral("F")), 1)->text();
                QTest::mouseClick(dialog.OkButton(), Qt::LeftButton);
            }
        }));
        // The 2 km square gives F = 4 km², and the plane DEM gives Hmin 300 and Hmax 500.
        QCOMPARE(tableF, QStringLiteral("4.0000 km²"));
        QVERIFY2(window->Modified(), qPrintable(message));
        QCOMPARE(window->Field(Input::F)->text(), QStringLiteral("4.0000"));
        QCOMPARE(window->Field(Input::Hmin)->text(), QStringLiteral("300.00"));
        QCOMPARE(window->Field(Input::Hmax)->text(), QStringLiteral("500.00"));
    }

    void OpenObjectsAndPlotterDrawingsAreNotOffered() {
        RecordingPrompter prompter;
        auto window = OpenExample(prompter);
        const auto offered = [&] {
            // This starts true, so a dialog that never opened counts as offered and fails the
            // check, besides the warning.
            bool enabled = true;
            if (!WithDialog(*window, [&](FromDemDialog& dialog) {
                    enabled = dialog.SelectedObjectButton()->isEnabled();
                })) {
                qWarning("no dialog");
            }
            return enabled;
        };
        window->DrawingGroup().ReadFile(SquareLayer());
        // Position 2 is the open path, which must not be offered.
        window->findChild<QScrollBar*>(QStringLiteral("objectScrollBar"))->setValue(2);
        QVERIFY(!offered()); // the open line
        const QString plotter = dir.filePath(QStringLiteral("square.plt"));
        QFile file(plotter);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // These commands draw a closed triangle in plotter units, which have no coordinate system.
        file.write("IN;\r\nSP1;\r\nPU0 0;\r\nPD100 0;\r\nPD100 100;\r\nPD0 0;\r\n");
        file.close();
        window->DrawingGroup().ReadFile(plotter);
        QVERIFY(prompter.warnings.isEmpty());
        QCOMPARE(window->DrawingGroup().Drawing().Measures(1).closed, true);
        QVERIFY(!offered()); // closed, but in plotter units
    }

    void DeriveShowsEachValueBesideTheFieldAndOkWritesTheTickedOnes() {
        RecordingPrompter prompter;
        auto window = OpenExample(prompter);
        QVERIFY(!window->Modified());
        // std::nullopt passes no selected object, so that option is disabled.
        FromDemDialog dialog(window->Snapshot(), EnglishLanguage, prompter, std::nullopt,
                             window.get());
        QVERIFY(!dialog.SelectedObjectButton()->isEnabled()); // no selected object offered
        FillExample(dialog, QStringLiteral("100"));
        // Ok stays disabled until a derivation succeeds.
        QVERIFY(!dialog.OkButton()->isEnabled());
        QTest::mouseClick(dialog.DeriveButton(), Qt::LeftButton);
        QVERIFY2(dialog.OkButton()->isEnabled(), qPrintable(dialog.Message()->text()));
        const QTableWidget* table = dialog.Table();
        const int f = RowOf(table, QStringLiteral("F"));
        QVERIFY(f >= 0);
        // Column 1 holds the derived value with its unit, column 2 the window's current text, and
        // column 3 the source.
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

        // Only ticked rows reach the window, and writing them marks the basin modified.
        window->ApplyDerivedTexts(dialog.Chosen());
        QVERIFY(window->Modified());
        QCOMPARE(window->Field(Input::F)->text(), QStringLiteral("10.0000"));
        QCOMPARE(window->Field(Input::Hmin)->text(), QStringLiteral("150.00"));
        QCOMPARE(window->Field(Input::O)->text(), QStringLiteral("16"));
        QCOMPARE(window->Field(Input::t0)->text(), QStringLiteral("10"));
        const BasinSnapshot basin = window->Snapshot();
        // Three Liz values are written, and the last row is left empty.
        QCOMPARE(basin.lizRows, (QStringList{QStringLiteral("5.0000"), QStringLiteral("4.0000"),
                                             QStringLiteral("3.0000"), QString()}));
        QCOMPARE(basin.fRows.size(), 5);
        QCOMPARE(basin.fRows.front(), QStringLiteral("2.0000"));
    }

    void RefusalIsShownInTheDialogAndOkStaysOff() {
        RecordingPrompter prompter;
        auto window = OpenExample(prompter);
        FromDemDialog dialog(window->Snapshot(), SerbianLanguage, prompter, std::nullopt,
                             window.get());
        // An interval of 0 is refused inside the dialog, in its language, with no prompter warning
        // and an empty table.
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
        auto* button = window->findChild<QPushButton*>(QStringLiteral("fromDemButton"));
        QVERIFY(button != nullptr);
        QCOMPARE(button->text(), QStringLiteral("From DEM..."));
        bool seen = false;
        // The timer runs once the button's click opens the modal dialog. It derives values and
        // then rejects, so nothing may reach the window.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<FromDemDialog*>(QApplication::activeModalWidget());
            seen = dialog != nullptr;
            if (dialog != nullptr) {
                FillExample(*dialog, QStringLiteral("100"));
                dialog->Derive();
                dialog->reject();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(seen);
        QVERIFY(!window->Modified());
        // The snapshot must be unchanged after Cancel, even though values were derived.
        QVERIFY(window->Snapshot() == before);
    }
};

QTEST_MAIN(FromDemDialogTest)
#include "from_dem_dialog_test.moc"
