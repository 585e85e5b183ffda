/*
 * Drives the drawing group of the main window. ReadFile drops the old drawing and its picture,
 * loads a plotter file or a vector file into drawing_, makes a new painter, then ResetView sizes
 * the two scroll bars and enables the controls. After that, each scroll, centre-line toggle,
 * reference-length edit or unit change runs MeasureSelection, which fills the counters and measure
 * fields; scrolling and the toggle also repaint. The three pop-up menus that MakeMenu builds pass
 * a measure field's text to the clipboard or to one of the window's input fields through Transfer.
 * vectorDrawing_ and painter_ both refer to drawing_, so ReadFile clears them before it replaces
 * the drawing.
 */
#include "drawing_group_view.h"

#include "data/text_routines.h"
#include "dialogs/cancellable_progress.h"
#include "field_text.h"
#include "gis/vector_measurable.h"
#include "gis/vector_reader.h"
#include "main_window_texts.h"
#include "plotter/measure_selection.h"
#include "plotter/plotter_measurable.h"
#include "plotter/plotter_reader.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace korbal {

namespace {

// The input field each pop-up item fills; the Copy items fill the clipboard.
struct ItemTarget {
    // Object name of a pop-up action; Transfer compares it with the name MakeMenu gave the action.
    const char* item;
    InputTag tag;
};
// Actions not listed here, the three Copy actions among them, send the text to the clipboard. For
// example, "areaToFvAction" puts the area field's text into the Fv input field.
constexpr ItemTarget Targets[] = {
    {"lengthToOAction", Input::O},       {"lengthToLvAction", Input::Lv},
    {"lengthToSumLAction", Input::SumL}, {"lengthToLmAction", Input::Lm},
    {"areaToFAction", Input::F},         {"areaToFvAction", Input::Fv},
    {"areaToFmAction", Input::Fm},       {"areaTofpAction", Input::fp},
    {"areaTofppAction", Input::fpp},     {"areaTofoAction", Input::fo},
    {"areaTofsAction", Input::fs},       {"areaToftAction", Input::ft},
    {"areaTofgAction", Input::fg},       {"centreLineToLbAction", Input::Lb},
};

// The units list, in the order of DrawingUnit.
constexpr DrawingUnit Units[] = {DrawingUnit::None, DrawingUnit::Metre, DrawingUnit::Kilometre,
                                 DrawingUnit::Foot};

} // namespace

// The drawing starts as an empty plotter drawing, so drawing_ is never null and ResetView and
// MeasureSelection can use it before any file is read.
DrawingGroupView::DrawingGroupView(const Controls& controls, const Services& services,
                                   QWidget* window)
    : QObject(window), c_(controls), services_(services),
      drawing_(std::make_unique<PlotterMeasurable>(PlotterDrawing())) {
    // The four items have to exist before ApplyLanguage, which only sets the texts of items 0 to
    // 3.
    for (int i = 0; i < 4; ++i) {
        c_.units->addItem(QString());
    }
    ApplyLanguage(services_.language());
    // Enabled only by ReadFile, and only for a vector drawing without a coordinate system.
    c_.units->setEnabled(false);
    connect(c_.units, &QComboBox::currentIndexChanged, this, &DrawingGroupView::UnitChange);
    for (QScrollBar* bar : {c_.reference, c_.object}) {
        // Positions count from 1; a range of 1 to 1 stays valid while there is no drawing.
        bar->setRange(1, 1);
        bar->setValue(1);
        bar->setSingleStep(1);
        bar->setPageStep(10);
        connect(bar, &QScrollBar::valueChanged, this, &DrawingGroupView::ScrollBarChange);
    }
    connect(c_.open, &QPushButton::clicked, this, &DrawingGroupView::OpenPlotterFile);
    // A new reference length changes the measures only, not the picture, so nothing is repainted
    // here.
    connect(c_.referenceLength, &QLineEdit::textChanged, this, &DrawingGroupView::MeasureSelection);
    connect(c_.centreLine, &QCheckBox::toggled, this, [this] {
        MeasureSelection();
        PaintDrawing();
    });
    // Each pair is an object name and a caption; a "-" caption makes a separator and ignores its
    // name.
    lengthMenu_ = MakeMenu(window, "lengthMenu", c_.length,
                           {{"copyLengthAction", "&Copy"},
                            {"", "-"},
                            {"lengthToOAction", "&O"},
                            {"lengthToLvAction", "&Lv"},
                            {"lengthToSumLAction", "&Sum of L"},
                            {"lengthToLmAction", "L&m"}});
    areaMenu_ = MakeMenu(window, "areaMenu", c_.area,
                         {{"copyAreaAction", "&Copy"},
                          {"", "-"},
                          {"areaToFAction", "&F"},
                          {"areaToFvAction", "F&v"},
                          {"areaToFmAction", "F&m"},
                          {"", "-"},
                          {"areaTofpAction", "fp"},
                          {"areaTofppAction", "fpp"},
                          {"areaTofoAction", "fo"},
                          {"areaTofsAction", "fs"},
                          {"areaToftAction", "ft"},
                          {"areaTofgAction", "fg"}});
    centreMenu_ =
        MakeMenu(window, "centreLineMenu", c_.centreLength,
                 {{"copyCentreLineAction", "&Copy"}, {"", "-"}, {"centreLineToLbAction", "&Lb"}});
}

DrawingGroupView::~DrawingGroupView() = default;

// The menu belongs to the window, not to this object. Each action sends its own name to Transfer,
// which picks the destination.
QMenu*
DrawingGroupView::MakeMenu(QWidget* window, const char* name, QLineEdit* source,
                           std::initializer_list<std::pair<const char*, const char*>> items) {
    auto* menu = new QMenu(window);
    menu->setObjectName(QString::fromLatin1(name));
    for (const auto& [item, caption] : items) {
        if (QLatin1String(caption) == QLatin1String("-")) { // a separator line
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(item));
        const QString itemName = action->objectName();
        connect(action, &QAction::triggered, this,
                [this, source, itemName] { Transfer(source, itemName); });
    }
    source->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the context object, so the connection goes away with the menu. The click point
    // is in the field's coordinates and is mapped to the screen for popup.
    connect(source, &QWidget::customContextMenuRequested, menu,
            [menu, source](const QPoint& at) { menu->popup(source->mapToGlobal(at)); });
    return menu;
}

void DrawingGroupView::Transfer(QLineEdit* source, const QString& item) {
    for (const ItemTarget& target : Targets) {
        if (item == QLatin1String(target.item)) {
            // The whole text as it stands; the field's own change handling marks the basin.
            ShowFromStart(services_.field(target.tag), source->text());
            return;
        }
    }
    QApplication::clipboard()->setText(source->text());
}

void DrawingGroupView::OpenPlotterFile() {
    const FileDialogTexts texts = FileDialogTextsFor(services_.language());
    const QString path =
        services_.prompter->AskOpenFile({texts.plotterTitle, texts.plotterFilter,
                                         services_.directory(), QString(), QStringLiteral("plt")});
    if (!path.isEmpty()) {
        ReadFile(path);
    }
}

// Only a drawing read from a GIS or CAD file can give an outline; a plotter drawing always gives
// nullopt. The object scroll bar's value, counted from 1, picks the polyline.
std::optional<DrawingOutline> DrawingGroupView::SelectedOutline() const {
    if (vectorDrawing_ == nullptr) {
        return std::nullopt;
    }
    return vectorDrawing_->Outline(c_.object->value());
}

void DrawingGroupView::ApplyLanguage(int language) {
    c_.units->setItemText(0,
                          PickText(language, QStringLiteral("crtez"), QStringLiteral("drawing")));
    c_.units->setItemText(1, QStringLiteral("m"));
    c_.units->setItemText(2, QStringLiteral("km"));
    c_.units->setItemText(3, QStringLiteral("ft"));
}

// painter_ refers to drawing_, so it is destroyed first, and vectorDrawing_ points into drawing_.
// Both must be cleared before drawing_ is replaced.
void DrawingGroupView::ReadFile(const QString& path) {
    // The old drawing goes before the file is opened, whatever the file holds.
    painter_.reset();
    vectorDrawing_ = nullptr;
    drawing_ = std::make_unique<PlotterMeasurable>(PlotterDrawing());
    if (IsPlotterPath(path)) {
        ReadPlotterDrawing(path);
    } else {
        ReadVectorDrawing(path);
    }
    // A new painter for whichever drawing the readers left, including an empty one after a
    // failure.
    painter_ = drawing_->MakePicture();
    {
        // The blocker keeps UnitChange from measuring the new drawing before ResetView has set up
        // the scroll bars. Index 0 is the unitless "drawing" entry.
        const QSignalBlocker quiet(c_.units);
        c_.units->setCurrentIndex(0);
        c_.units->setEnabled(vectorDrawing_ != nullptr &&
                             vectorDrawing_->Drawing().crs == CrsKind::None);
    }
    ResetView();
}

// The progress dialog can cancel the read. A warning appears whenever the outcome carries error
// text, even when a drawing is kept. When Ok() is false, drawing_ stays the empty drawing that
// ReadFile set.
void DrawingGroupView::ReadVectorDrawing(const QString& path) {
    const int language = services_.language();
    CancellableProgress progress(
        qobject_cast<QWidget*>(parent()), PlotterLoadingCaption(language),
        PickText(language, QStringLiteral("Odustani"), QStringLiteral("Cancel")));
    VectorReadOutcome outcome = ReadVectorFile({path, QString(), language, &progress});
    if (!outcome.error.isEmpty()) {
        services_.prompter->ShowWarning(PlotterLoadingCaption(language),
                                        path + QStringLiteral(": ") + outcome.error);
    }
    if (outcome.Ok()) {
        auto drawing = std::make_unique<VectorMeasurable>(std::move(outcome.drawing));
        vectorDrawing_ = drawing.get();
        drawing_ = std::move(drawing);
    }
}

// An empty list reports index -1; the clamp turns it into 0, which is DrawingUnit::None. The clamp
// also keeps the index inside the four-entry Units table.
void DrawingGroupView::UnitChange() {
    if (vectorDrawing_ == nullptr) {
        return;
    }
    vectorDrawing_->SetUnit(Units[std::clamp(c_.units->currentIndex(), 0, 3)]);
    MeasureSelection();
}

// drawing_ takes the reader's drawing even when it reports an error, so the lines read before a
// faulty one stay shown. An I/O error takes precedence over a faulty line, and only a faulty line
// beeps.
void DrawingGroupView::ReadPlotterDrawing(const QString& path) {
    const int language = services_.language();
    PlotterReadOutcome outcome = ReadPlotterFile(path, language);
    drawing_ = std::make_unique<PlotterMeasurable>(std::move(outcome.drawing));
    if (!outcome.ioError.isEmpty()) {
        services_.prompter->ShowWarning(PlotterLoadingCaption(language), outcome.ioError);
    } else if (outcome.faultyLine) {
        QApplication::beep();
        services_.prompter->ShowWarning(PlotterLoadingCaption(language),
                                        PlotterReadErrorMessage(language));
    }
}

// With no polylines the maximum is left alone, because a maximum of 0 would pull the minimum below
// 1. The bars are disabled instead, and the counters and fields are reset to "0/0" and empty.
void DrawingGroupView::ResetView() {
    const int count = drawing_->Count();
    const bool any = count > 0;
    for (QScrollBar* bar : {c_.reference, c_.object}) {
        const QSignalBlocker quiet(bar); // no refresh with a position of the old drawing
        if (any) {
            bar->setMaximum(count);
        }
        bar->setValue(1);
        bar->setEnabled(any);
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{c_.referenceLength, c_.length, c_.area, c_.centreLength,
                                         c_.centreLine, c_.referenceCounter, c_.objectCounter}) {
        control->setEnabled(any);
    }
    for (QLabel* caption : c_.captions) {
        caption->setEnabled(any);
    }
    if (!any) {
        c_.referenceCounter->setText(QStringLiteral("0/0"));
        c_.objectCounter->setText(QStringLiteral("0/0"));
        c_.referenceLength->clear();
        c_.length->clear();
        c_.area->clear();
        c_.centreLength->clear();
        // The blocker stops the toggle handler from measuring and painting a second time; both are
        // done just below.
        const QSignalBlocker quiet(c_.centreLine);
        c_.centreLine->setChecked(false);
    }
    PaintDrawing();
    MeasureSelection();
}

void DrawingGroupView::ScrollBarChange() {
    MeasureSelection();
    PaintDrawing();
}

// Qualified with the namespace so that the free measuring function is called, not this member
// again. All counters and fields come from one measurement of the current positions.
void DrawingGroupView::MeasureSelection() {
    const SelectionTexts texts =
        korbal::MeasureSelection(*drawing_, c_.reference->value(), c_.object->value(),
                                 c_.centreLine->isChecked(), c_.referenceLength->text());
    ShowCounter(c_.referenceCounter, texts.referenceCounter, texts.referenceLabel);
    ShowCounter(c_.objectCounter, texts.objectCounter, texts.objectLabel);
    c_.length->setText(texts.length);
    c_.area->setText(texts.area);
    c_.centreLength->setText(texts.centreLength);
}

// The polyline's label beside its counter, cut to the label's width; all of it as the hint.
void DrawingGroupView::ShowCounter(QLabel* counter, const QString& text, const QString& label) {
    // With no label, the counter shows the plain count and loses any hint left by an earlier
    // polyline.
    if (label.isEmpty()) {
        counter->setText(text);
        counter->setToolTip(QString());
        return;
    }
    // For example, "3/12" and label "road" give "3/12  road", cut with an ellipsis when it is
    // wider than the counter.
    const QString full = text + QStringLiteral("  ") + label;
    counter->setText(
        QFontMetrics(counter->font()).elidedText(full, Qt::ElideRight, counter->width()));
    counter->setToolTip(full);
}

// painter_ is made on demand, because it can be missing before the first paint.
void DrawingGroupView::PaintDrawing() {
    if (!painter_) {
        painter_ = drawing_->MakePicture();
    }
    const QImage picture =
        painter_->Paint(c_.reference->value(), c_.object->value(), c_.centreLine->isChecked());
    c_.image->setPixmap(QPixmap::fromImage(picture));
    c_.image->repaint(); // at once, so that the picture follows a dragged scroll bar
}

} // namespace korbal
