#pragma once

#include "data/parameter_ids.h"
#include "data/prompter.h"
#include "gis/vector_measurable.h"
#include "plotter/measurable_drawing.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QWidget;

namespace korbal {

// The drawing group of the main window: reads plotter files, GIS layers and CAD drawings,
// shows the drawing with the reference line and the object picked by the two scroll bars,
// shows their measures and sends them through three pop-up menus into the window's input
// fields.
class DrawingGroupView : public QObject {
    Q_OBJECT

public:
    struct Controls {
        QLabel* image;              // drawingPicture, 400 x 300
        QPushButton* open;          // openDrawingButton
        QScrollBar* reference;      // referenceScrollBar
        QScrollBar* object;         // objectScrollBar
        QLabel* referenceCounter;   // referencePosition
        QLabel* objectCounter;      // objectPosition
        QLineEdit* referenceLength; // referenceLengthField
        QLineEdit* length;          // objectLengthField
        QLineEdit* area;            // objectAreaField
        QLineEdit* centreLength;    // centreLineLengthField
        QCheckBox* centreLine;      // centreLineCheck
        QList<QLabel*> captions;    // referenceLengthLabel, objectLengthLabel, objectAreaLabel
        QComboBox* units;           // drawingUnitList: the unit of a drawing without a system
    };
    struct Services {
        Prompter* prompter;
        std::function<int()> language;
        std::function<QString()> directory;        // where the file dialog starts
        std::function<QLineEdit*(InputTag)> field; // the window's input field of a tag
    };

    // The menus are made children of the window, so the window finds them by name.
    DrawingGroupView(const Controls& controls, const Services& services, QWidget* window);
    ~DrawingGroupView() override;

    const MeasurableDrawing& Drawing() const { return *drawing_; }
    // The object picked by the object scroll bar as a basin outline, when it can be one.
    std::optional<DrawingOutline> SelectedOutline() const;
    QMenu* LengthMenu() const { return lengthMenu_; }
    QMenu* AreaMenu() const { return areaMenu_; }
    QMenu* CentreMenu() const { return centreMenu_; }

    // The open button: asks for a drawing file and reads it.
    void OpenPlotterFile();
    // Replaces the drawing by the file's, tells about a faulty or unreadable file, and
    // resets the view. A GIS file that fails or is cancelled leaves an empty drawing.
    void ReadFile(const QString& path);
    // The units list's texts in the language.
    void ApplyLanguage(int language);
    void MeasureSelection();
    void PaintDrawing();

private:
    void ResetView();
    void ScrollBarChange();
    void ReadPlotterDrawing(const QString& path);
    void ReadVectorDrawing(const QString& path);
    void UnitChange();
    void ShowCounter(QLabel* counter, const QString& text, const QString& label);
    QMenu* MakeMenu(QWidget* window, const char* name, QLineEdit* source,
                    std::initializer_list<std::pair<const char*, const char*>> items);
    void Transfer(QLineEdit* source, const QString& item);

    Controls c_;
    Services services_;
    std::unique_ptr<MeasurableDrawing> drawing_;
    VectorMeasurable* vectorDrawing_ = nullptr; // drawing_ when it came from a GIS file
    std::unique_ptr<DrawingPicture> painter_;   // refers to drawing_
    QMenu* lengthMenu_ = nullptr;
    QMenu* areaMenu_ = nullptr;
    QMenu* centreMenu_ = nullptr;
};

} // namespace korbal
