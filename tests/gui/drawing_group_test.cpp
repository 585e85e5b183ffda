/*
 * Tests the main window's drawing group. It covers opening plotter, GIS and DXF files, the scroll
 * bars that pick the reference and object polylines, the measures scaled by the typed reference
 * length, the pop-up items that copy measures into basin fields, and how unreadable or empty files
 * reset the group. Each test opens a MainWindow through OpenWindow with a RecordingPrompter, which
 * records file requests, captions and warnings and replays queued answers instead of showing
 * dialogs. Input files are written into the class's temporary directory. Results are checked
 * through widgets found by object name and through pixels of the drawing picture.
 */
#include "basin_file/start_files.h"
#include "data/basin_state.h"
#include "data/language_file.h"
#include "data/parameter_ids.h"
#include "main_window/drawing_group_view.h"
#include "main_window/main_window.h"
#include "open_window.h"
#include "plotter/plotter_reader.h"
#include "recording_prompter.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace korbal;
using korbal::testing::RecordingPrompter;

class DrawingGroupTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // The window uses the shared temporary directory as its directory, the same place Plotter
    // writes files and init clears the language file.
    std::unique_ptr<MainWindow> Open(RecordingPrompter& prompter) {
        return korbal::testing::OpenWindow(prompter, dir.path());
    }

    // Writes the bytes under `name` in the temporary directory, replacing any earlier file of that
    // name, and returns the full path.
    QString Plotter(const char* name, const QByteArray& text) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return path;
    }

    // A reference line of length 500 and the 100 x 100 square (length 400, area 10000,
    // centre length 98), then an open line.
    QString ThreeLines() {
        // PU lifts the pen and PD draws, so each PU starts a new polyline. The first runs from
        // (0,0) to (500,0). The second goes around the square and closes back at (0,0). The third
        // is the open segment from (0,200) to (50,250).
        return Plotter("three.plt", "PU0 0;\r\nPD500 0;\r\nPU0 0;\r\nPD100 0;\r\nPD100 100;\r\n"
                                    "PD0 100;\r\nPD0 0;\r\nPU0 200;\r\nPD50 250;\r\n");
    }

    // qFatal aborts the whole run when a control is missing, so no check ever dereferences a null
    // child.
    template <typename T> static T* Child(const QWidget& window, const char* name) {
        T* child = window.findChild<T*>(QString::fromLatin1(name));
        if (child == nullptr) {
            qFatal("no control %s", name);
        }
        return child;
    }

    static QString Text(const QWidget& window, const char* name) {
        return Child<QLineEdit>(window, name)->text();
    }

    static QAction* Item(const QWidget& window, const char* name) {
        return Child<QAction>(window, name);
    }

    // OR-ing in a full alpha byte makes the comparison against qRgb, which is always opaque,
    // depend only on the red, green and blue channels.
    static QRgb Pixel(const QWidget& window, int x, int y) {
        return Child<QLabel>(window, "drawingPicture")->pixmap().toImage().pixel(x, y) |
               0xFF000000u;
    }

    // The captions of the lengths and the area follow O's field at start and the drawing
    // after a read.
    static void ExpectGroupEnabled(const QWidget& window, bool enabled, bool withCaptions = true) {
        // Every measure control must match `enabled`, while the open button must stay enabled in
        // every state.
        for (const char* name : {"referenceScrollBar", "objectScrollBar", "referenceLengthField",
                                 "objectLengthField", "objectAreaField", "centreLineLengthField",
                                 "centreLineCheck", "referencePosition", "objectPosition"}) {
            QVERIFY2(Child<QWidget>(window, name)->isEnabled() == enabled, name);
        }
        for (const char* name : {"referenceLengthLabel", "objectLengthLabel", "objectAreaLabel"}) {
            // With withCaptions false, the caption labels are not checked, because before any
            // drawing they follow O's field rather than the group.
            QVERIFY2(!withCaptions || Child<QWidget>(window, name)->isEnabled() == enabled, name);
        }
        QVERIFY(Child<QWidget>(window, "openDrawingButton")->isEnabled());
    }

private slots:
    // Runs before each test, so a language saved by an earlier test cannot change the captions a
    // later one expects.
    void init() { QFile::remove(dir.filePath(LanguageFileName)); }

    void openButtonAsksForAPlotterFileAndShowsTheDrawing() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        // No drawing yet: the group is disabled. The captions are skipped because the area caption
        // stays enabled while O is required.
        ExpectGroupEnabled(*window, false, false);
        QVERIFY(Child<QLabel>(*window, "objectAreaLabel")->isEnabled()); // O is required
        // The picture is black where nothing is drawn.
        QCOMPARE(Pixel(*window, 200, 150), qRgb(0, 0, 0));

        prompter.openPath = ThreeLines();
        QTest::mouseClick(Child<QWidget>(*window, "openDrawingButton"), Qt::LeftButton);
        // Clicking the open button makes exactly one file request, and the chosen path comes from
        // prompter.openPath.
        QCOMPARE(prompter.fileRequests.size(), std::size_t(1));
        QCOMPARE(prompter.fileRequests[0].title, QStringLiteral("Contour loading"));
        // Plotter files, GIS layers and CAD drawings, and all files.
        const QString filter = prompter.fileRequests[0].filter;
        // The filter is a pipe-separated list of description and pattern pairs.
        QVERIFY(filter.contains(QStringLiteral("|Plotfer files (*.plt)|*.plt|")));
        QVERIFY(filter.contains(QStringLiteral("*.gpkg")) &&
                filter.contains(QStringLiteral("*.dxf")));
        QVERIFY(filter.endsWith(QStringLiteral("|All files (*.*)|*.*")));
        QCOMPARE(prompter.fileRequests[0].defaultSuffix, QStringLiteral("plt"));
        QVERIFY(prompter.warnings.isEmpty());

        // The three PU-started runs give three polylines.
        QCOMPARE(window->DrawingGroup().Drawing().Count(), 3);
        ExpectGroupEnabled(*window, true);
        // Scroll values are 1-based polyline positions, so the maximum equals the count and
        // positions read "1/3".
        QCOMPARE(Child<QScrollBar>(*window, "referenceScrollBar")->maximum(), 3);
        QCOMPARE(Child<QScrollBar>(*window, "objectScrollBar")->pageStep(), 10);
        QCOMPARE(Child<QLabel>(*window, "referencePosition")->text(), QStringLiteral("1/3"));
        QCOMPARE(Child<QLabel>(*window, "objectPosition")->text(), QStringLiteral("1/3"));
        // Extent 500 x 250, scale 0.758: the reference, also the object, in lime.
        QCOMPARE(Pixel(*window, 10, 245), qRgb(0, 255, 0));
        QCOMPARE(Pixel(*window, 389, 245), qRgb(0, 255, 0));
    }

    void scrollBarsReferenceLengthAndCheckBoxRefreshTheMeasures() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        window->DrawingGroup().ReadFile(ThreeLines());
        // A reference length of 2 scales each drawing unit by 2 / 500. The object is still the
        // reference, so its length is 2 and it has no area, being open.
        Child<QLineEdit>(*window, "referenceLengthField")->setText(QStringLiteral("2"));
        QCOMPARE(Text(*window, "objectLengthField"), QStringLiteral("2.00000"));
        QCOMPARE(Text(*window, "objectAreaField"), QString());

        // Polyline 2 is the square. Its length is 400 × 2/500 = 1.6 and its area is 10000 ×
        // (2/500)² = 0.16. The centre line stays empty until the box is ticked.
        Child<QScrollBar>(*window, "objectScrollBar")->setValue(2);
        QCOMPARE(Child<QLabel>(*window, "objectPosition")->text(), QStringLiteral("2/3"));
        QCOMPARE(Text(*window, "objectLengthField"), QStringLiteral("1.60000"));
        QCOMPARE(Text(*window, "objectAreaField"), QStringLiteral("0.16000"));
        QCOMPARE(Text(*window, "centreLineLengthField"), QString());
        // Scale 0.758, offsets 10 and 55: (x, y) lands on (10 + 0.758 x, 245 - 0.758 y).
        QCOMPARE(Pixel(*window, 389, 245), qRgb(0, 255, 255)); // the reference's far end
        // The point (100, 50) maps to x = 10 + 75.8 ≈ 86 and y = 245 − 37.9 ≈ 207.
        QCOMPARE(Pixel(*window, 86, 207), qRgb(255, 255, 0));  // the square's side at (100, 50)
        // The square's centre (50, 50) maps to (48, 207) and stays black while the centre line is
        // hidden.
        QCOMPARE(Pixel(*window, 48, 207), qRgb(0, 0, 0));
        Child<QCheckBox>(*window, "centreLineCheck")->setChecked(true);
        // The centre length 98 × 2/500 gives 0.392.
        QCOMPARE(Text(*window, "centreLineLengthField"), QStringLiteral("0.39200"));
        QCOMPARE(Pixel(*window, 48, 207), qRgb(255, 0, 0)); // the centre line at (50, 50)

        Child<QScrollBar>(*window, "objectScrollBar")->setValue(3);
        QCOMPARE(Text(*window, "objectAreaField"), QString()); // an open line: its length only
        QCOMPARE(Text(*window, "centreLineLengthField"), QString());
        // A reference length that is not a plain number leaves the object length empty instead of
        // raising a warning.
        Child<QLineEdit>(*window, "referenceLengthField")->setText(QStringLiteral("2 km"));
        QCOMPARE(Text(*window, "objectLengthField"), QString());
        QVERIFY(prompter.warnings.isEmpty());
    }

    void popUpItemsCopyOrFillTheirFieldsAndMarkTheBasinModified() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        // Only the T result is selected, which the existing comment says disables O, F and Lb.
        Flags22 onlyT{};
        onlyT[Result::T] = true;
        window->ApplySettings(onlyT, EnglishLanguage); // O, F and Lb disabled
        QVERIFY(!Child<QLabel>(*window, "referenceLengthLabel")->isEnabled());
        window->DrawingGroup().ReadFile(ThreeLines());
        // The reference caption was disabled by the settings but is enabled after the read.
        QVERIFY(
            Child<QLabel>(*window, "referenceLengthLabel")->isEnabled()); // the drawing decides now
        Child<QLineEdit>(*window, "referenceLengthField")->setText(QStringLiteral("2"));
        Child<QScrollBar>(*window, "objectScrollBar")->setValue(2);
        Child<QCheckBox>(*window, "centreLineCheck")->setChecked(true);

        // Each case pairs a pop-up item with the basin field it fills and the measure field whose
        // text it copies.
        struct Case {
            const char* item;
            InputTag tag;
            const char* source;
        };
        const Case cases[] = {{"lengthToOAction", Input::O, "objectLengthField"},
                              {"lengthToSumLAction", Input::SumL, "objectLengthField"},
                              {"areaToFAction", Input::F, "objectAreaField"},
                              {"areaTofsAction", Input::fs, "objectAreaField"},
                              {"centreLineToLbAction", Input::Lb, "centreLineLengthField"}};
        for (const Case& c : cases) {
            window->NewBasin(); // also empties referenceLengthField: write it again
            window->ApplySettings(onlyT, EnglishLanguage);
            Child<QLineEdit>(*window, "referenceLengthField")->setText(QStringLiteral("2"));
            window->Field(c.tag)->setText(QStringLiteral("7")); // replaced, not added to
            // Under onlyT the target field is disabled, except fs, yet the item still fills it.
            QVERIFY(!window->Field(c.tag)->isEnabled() || c.tag == Input::fs);
            Item(*window, c.item)->trigger();
            // The field receives the source text exactly, replacing the "7" typed above.
            QCOMPARE(window->Field(c.tag)->text(), Text(*window, c.source));
            QVERIFY(!window->Field(c.tag)->text().isEmpty());
            // Filling a basin field through an item marks the basin modified.
            QVERIFY(window->Modified());
        }
        QCOMPARE(Item(*window, "lengthToSumLAction")->text(), QStringLiteral("&Sum of L"));
        QCOMPARE(Child<QMenu>(*window, "areaMenu")->actions().size(), 12); // two separators

        // The area item copies the square's area, 0.16000 at reference length 2.
        Item(*window, "copyAreaAction")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0.16000"));
        Child<QCheckBox>(*window, "centreLineCheck")
            ->setChecked(false); // centreLineLengthField empty now
        QCOMPARE(Text(*window, "centreLineLengthField"), QString());
        // The centre-line field is now empty. The item still copies that text, so Lb, filled by
        // the last case, becomes empty.
        Item(*window, "centreLineToLbAction")->trigger();
        QCOMPARE(window->Field(Input::Lb)->text(), QString());
        // Copying an empty measure leaves the clipboard empty.
        Item(*window, "copyCentreLineAction")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }

    void newBasinEmptiesTheFieldsButKeepsTheDrawing() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        window->DrawingGroup().ReadFile(ThreeLines());
        Child<QScrollBar>(*window, "referenceScrollBar")->setValue(2);
        Child<QLineEdit>(*window, "referenceLengthField")->setText(QStringLiteral("2"));
        // Queues one Yes for the prompter in case NewBasin asks for confirmation.
        prompter.answers = {Answer::Yes};
        window->NewBasin();
        for (const char* name : {"referenceLengthField", "objectLengthField", "objectAreaField",
                                 "centreLineLengthField"}) {
            QCOMPARE(Text(*window, name), QString());
        }
        // NewBasin keeps the polylines and the reference selection.
        QCOMPARE(window->DrawingGroup().Drawing().Count(), 3);
        QCOMPARE(Child<QScrollBar>(*window, "referenceScrollBar")->value(), 2);
        // With the reference on polyline 2, polyline 1 is only the object, so its far end is
        // yellow.
        QCOMPARE(Pixel(*window, 389, 245), qRgb(255, 255, 0)); // still drawn: the object
    }

    void faultyFileShowsTheErrorAndKeepsWhatWasRead() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        // The comma in "PD5,5" is the malformed command. What was read before it is kept as two
        // polylines, and one warning is shown under the "Loading" caption.
        window->DrawingGroup().ReadFile(
            Plotter("faulty.plt", "PU0 0;\r\nPD5 0;\r\nPU1 1;\r\nPD5,5;\r\nPD9 9;\r\n"));
        QCOMPARE(prompter.captions, QStringList{QStringLiteral("Loading")});
        QCOMPARE(prompter.warnings, QStringList{QStringLiteral("Error in reading PLT file.")});
        QCOMPARE(window->DrawingGroup().Drawing().Count(), 2);
        QCOMPARE(Child<QLabel>(*window, "objectPosition")->text(), QStringLiteral("1/2"));

        // After switching to the Serbian language, the next faulty read gives both the warning and
        // its caption in that language.
        window->ApplySettings(AllOutputsSelected(), SerbianLanguage);
        window->DrawingGroup().ReadFile(Plotter("faulty.plt", "PD1 1;\r\n"));
        QCOMPARE(prompter.warnings.last(), QStringLiteral("Greska pri citanju PLT fajla."));
        QCOMPARE(prompter.captions.last(), QStringLiteral("Ucitavanje"));
    }

    void fewerOrNoPolylinesResetTheSelection() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        window->DrawingGroup().ReadFile(ThreeLines());
        // Position 3 is selected for both bars and the centre line is ticked, so the next read
        // must bring them back into range.
        Child<QScrollBar>(*window, "referenceScrollBar")->setValue(3);
        Child<QScrollBar>(*window, "objectScrollBar")->setValue(3);
        Child<QCheckBox>(*window, "centreLineCheck")->setChecked(true);
        Child<QLineEdit>(*window, "referenceLengthField")->setText(QStringLiteral("2"));

        // With one polyline, both selections fall back to 1. The typed reference length and the
        // tick survive. The object is the reference again, so its length equals the typed 2.
        window->DrawingGroup().ReadFile(Plotter("one.plt", "PU0 0;\r\nPD10 10;\r\n"));
        QCOMPARE(Child<QScrollBar>(*window, "objectScrollBar")->value(), 1);
        QCOMPARE(Child<QScrollBar>(*window, "objectScrollBar")->maximum(), 1);
        QCOMPARE(Child<QLabel>(*window, "referencePosition")->text(), QStringLiteral("1/1"));
        QCOMPARE(Text(*window, "referenceLengthField"),
                 QStringLiteral("2")); // kept for the new drawing
        QVERIFY(Child<QCheckBox>(*window, "centreLineCheck")->isChecked());
        QCOMPARE(Text(*window, "objectLengthField"), QStringLiteral("2.00000"));

        // A file that cannot be read leaves the group as an empty drawing does.
        window->DrawingGroup().ReadFile(dir.filePath(QStringLiteral("missing.plt")));
        QCOMPARE(prompter.captions.last(), QStringLiteral("Loading"));
        QVERIFY(prompter.warnings.last().contains(QStringLiteral("missing.plt")));
        ExpectGroupEnabled(*window, false);
        QCOMPARE(Child<QLabel>(*window, "referencePosition")->text(), QStringLiteral("0/0"));
        QCOMPARE(Child<QLabel>(*window, "objectPosition")->text(), QStringLiteral("0/0"));
        QCOMPARE(Text(*window, "referenceLengthField"), QString());
        QVERIFY(!Child<QCheckBox>(*window, "centreLineCheck")->isChecked());
        QCOMPARE(Pixel(*window, 200, 150), qRgb(0, 0, 0));

        // The file holds only setup commands and no polylines. It adds no warning, so the count
        // stays at the one from the missing file.
        window->DrawingGroup().ReadFile(Plotter("empty.plt", "IN;\r\nSP1;\r\n"));
        QCOMPARE(prompter.warnings.size(), 1); // an empty drawing is no error
        ExpectGroupEnabled(*window, false);
    }

    // A reference line 0.5 km long and a 2 km square with a 200 m hole, in UTM zone 34 N.
    QString GisLayer() {
        // In metres, the outline ring and the hole ring become separate polylines after the
        // reference line, giving three. The outline's area is 4 − 0.04 = 3.96 km².
        return Plotter("basin.geojson",
                       R"({"type": "FeatureCollection",
                "crs": {"type": "name", "properties": {"name": "urn:ogc:def:crs:EPSG::32634"}},
                "features": [
                 {"type": "Feature", "properties": {"name": "reference"},
                  "geometry": {"type": "LineString", "coordinates": [[0, 0], [0, 500]]}},
                 {"type": "Feature", "properties": {"name": "outline"},
                  "geometry": {"type": "Polygon", "coordinates": [
                    [[0, 0], [2000, 0], [2000, 2000], [0, 2000], [0, 0]],
                    [[900, 900], [1100, 900], [1100, 1100], [900, 1100], [900, 900]]]}}]})");
    }

    void gisLayerShowsItsMeasuresInKilometresAtOnce() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        window->DrawingGroup().ReadFile(GisLayer());
        QVERIFY(prompter.warnings.isEmpty());
        QCOMPARE(window->DrawingGroup().Drawing().Count(), 3);
        ExpectGroupEnabled(*window, true);
        // The layer's coordinate system gives metres, so the unit list is disabled and measures
        // show in km without a typed reference length.
        QVERIFY(!Child<QWidget>(*window, "drawingUnitList")->isEnabled()); // the system gives km
        QCOMPARE(Text(*window, "objectLengthField"), QStringLiteral("0.50000"));
        // The tool tip joins the position, the feature number and the feature's name.
        QCOMPARE(Child<QLabel>(*window, "objectPosition")->toolTip(),
                 QStringLiteral("1/3  basin #0 reference"));
        QVERIFY(
            Child<QLabel>(*window, "objectPosition")->text().startsWith(QStringLiteral("1/3  ")));

        Child<QScrollBar>(*window, "objectScrollBar")->setValue(2);
        Child<QCheckBox>(*window, "centreLineCheck")->setChecked(true);
        // The perimeter of the 2 km square is 8 km.
        QCOMPARE(Text(*window, "objectLengthField"), QStringLiteral("8.00000"));
        QCOMPARE(Text(*window, "objectAreaField"), QStringLiteral("3.96000")); // minus the hole
        QCOMPARE(Text(*window, "centreLineLengthField"), QStringLiteral("1.99960"));
        QCOMPARE(Child<QLabel>(*window, "objectPosition")->toolTip(),
                 QStringLiteral("2/3  basin #1 outline (area minus holes: 1)"));
        // The area item fills F with the hole-corrected area.
        Item(*window, "areaToFAction")->trigger();
        QCOMPARE(Text(*window, "FField"), QStringLiteral("3.96000"));

        // A typed reference length still sets the scale: the reference is 1 km, not 0.5.
        Child<QLineEdit>(*window, "referenceLengthField")->setText(QStringLiteral("1"));
        // A typed reference length of 1 against the measured 0.5 doubles the scale, so 8 becomes
        // 16.
        QCOMPARE(Text(*window, "objectLengthField"), QStringLiteral("16.00000"));
        // The hole, drawn brown, selected in yellow; the reference line aqua.
        Child<QScrollBar>(*window, "objectScrollBar")->setValue(3);
        // The hole is 0.2 km square, so its area is 0.04. The doubled scale multiplies it by 4,
        // giving 0.16.
        QCOMPARE(Text(*window, "objectAreaField"), QStringLiteral("0.16000"));
        QCOMPARE(Child<QLabel>(*window, "objectPosition")->toolTip(),
                 QStringLiteral("3/3  basin #1 outline (hole)"));
        // Scale 279 / 2000, offsets 60 and 10: the hole's left side at x = 60 + 126 = 186.
        QCOMPARE(Pixel(*window, 186, 150), qRgb(255, 255, 0));
        QCOMPARE(Pixel(*window, 60, 250), qRgb(0, 255, 255));
        // x = 60 + 279 = 339 is the square's right side. Being neither the object nor the
        // reference, it is drawn grey.
        QCOMPARE(Pixel(*window, 339, 150), qRgb(128, 128, 128));
    }

    void drawingWithoutASystemWaitsForAUnit() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        // A DXF LWPOLYLINE from (0,0) to (300,400) is 500 drawing units long. It has no coordinate
        // system, so no length is shown until a unit is chosen.
        window->DrawingGroup().ReadFile(
            Plotter("line.dxf", "0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n"
                                "10\n0\n20\n0\n10\n300\n20\n400\n0\nENDSEC\n0\nEOF\n"));
        QVERIFY(prompter.warnings.isEmpty());
        QCOMPARE(window->DrawingGroup().Drawing().Count(), 1);
        QCOMPARE(Text(*window, "objectLengthField"), QString());
        auto* units = Child<QComboBox>(*window, "drawingUnitList");
        QVERIFY(units->isEnabled());
        QCOMPARE(units->currentText(), QStringLiteral("drawing"));
        units->setCurrentIndex(1); // m
        // 500 m is 0.5 km.
        QCOMPARE(Text(*window, "objectLengthField"), QStringLiteral("0.50000"));
        units->setCurrentIndex(3); // ft
        // 500 ft × 0.3048 is 152.4 m, which is 0.1524 km.
        QCOMPARE(Text(*window, "objectLengthField"), QStringLiteral("0.15240"));
        // A plotter file after it: the unit goes back to the drawing's and is disabled.
        window->DrawingGroup().ReadFile(ThreeLines());
        QVERIFY(!units->isEnabled());
        QCOMPARE(units->currentIndex(), 0);
        QCOMPARE(Text(*window, "objectLengthField"), QString());
    }

    void unreadableGisFileIsOneMessageAndAnEmptyDrawing() {
        RecordingPrompter prompter;
        auto window = Open(prompter);
        window->DrawingGroup().ReadFile(ThreeLines());
        // The GeoJSON holds only a point, so reading it gives one warning and replaces the three
        // lines read before with an empty drawing.
        window->DrawingGroup().ReadFile(Plotter(
            "points.geojson",
            R"({"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {},
                "geometry": {"type": "Point", "coordinates": [1, 2]}}]})"));
        QCOMPARE(prompter.warnings.size(), 1);
        QCOMPARE(prompter.captions.last(), QStringLiteral("Loading"));
        QVERIFY(prompter.warnings.last().endsWith(
            QStringLiteral("The file holds no lines or polygons.")));
        ExpectGroupEnabled(*window, false);
        QCOMPARE(Child<QLabel>(*window, "objectPosition")->text(), QStringLiteral("0/0"));
        QCOMPARE(Pixel(*window, 200, 150), qRgb(0, 0, 0));
    }

    // korbal DRAWING BASIN: the files are told apart by what they hold, the basin is loaded
    // unmodified and the drawing shown; a drawing alone comes with a new basin.
    void filesGivenAtStartOpenTheBasinAndTheDrawing() {
        // The basin is copied to a name without an extension, so SortStartFiles must recognise it
        // by content. The drawing is passed first to show that order does not matter.
        const QString basin = dir.filePath(QStringLiteral("basin-without-extension"));
        QVERIFY(QFile::copy(QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.sli"), basin));
        const QString drawing = QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.plt");
        const StartFiles files = SortStartFiles({drawing, basin});
        QVERIFY2(files.error.isEmpty(), qPrintable(files.error));

        // Reads the drawing on its own to learn how many polylines the window should hold.
        const int polylines = ReadPlotterFile(drawing).drawing.Count();
        QVERIFY(polylines > 0);
        RecordingPrompter prompter;
        // The window loads the basin unmodified, with F filled, and the drawing with the group
        // enabled.
        MainWindow window({files.basin, dir.path(), files.drawing}, &prompter);
        QVERIFY(prompter.warnings.isEmpty());
        QVERIFY(!window.Modified());
        QVERIFY(!window.Field(Input::F)->text().isEmpty());
        QCOMPARE(window.DrawingGroup().Drawing().Count(), polylines);
        ExpectGroupEnabled(window, true);

        // Without a basin, the window starts a new basin with F empty but still loads the drawing.
        MainWindow drawingOnly({QString(), dir.path(), SortStartFiles({drawing}).drawing},
                               &prompter);
        QVERIFY(prompter.warnings.isEmpty());
        QVERIFY(drawingOnly.Field(Input::F)->text().isEmpty());
        QCOMPARE(drawingOnly.DrawingGroup().Drawing().Count(), polylines);
    }
};

QTEST_MAIN(DrawingGroupTest)
#include "drawing_group_test.moc"
