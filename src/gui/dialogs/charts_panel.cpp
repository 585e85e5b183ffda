/*
 * Builds a column of charts for a basin. Each chart the state can supply becomes a fixed-height
 * ChartView, followed by a smaller centred caption. ChartView calls its stored ChartPainter over
 * the whole widget on a white, antialiased ground. Each ...For call returns an optional; an empty
 * one skips that chart. count_ counts the charts added, so ChartCount and the "no chart" line
 * agree.
 */
#include "charts_panel.h"

#include "charts/category_scale_chart.h"
#include "charts/hypsometric_curve_chart.h"
#include "charts/share_bars_chart.h"
#include "data/text_routines.h"
#include "full_report/full_report_content.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace korbal {

ChartView::ChartView(charts::ChartPainter painter, int height, QWidget* parent)
    : QWidget(parent), painter_(std::move(painter)) {
    setFixedHeight(height);
    // A 200-pixel floor keeps narrow panels from squeezing charts below legibility.
    setMinimumWidth(200);
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter_(painter, QRectF(rect()));
}

ChartsPanel::ChartsPanel(const BasinState& state, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    const int language = state.Language;
    // The lambda captures layout and this by reference, so it may only be used inside this
    // constructor.
    const auto add = [&](charts::ChartPainter painter, int height, const QString& caption) {
        layout->addWidget(new ChartView(std::move(painter), height, this));
        auto* label = new QLabel(caption, this);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignHCenter);
        QFont small = label->font();
        // Captions are drawn at 85% of the label's font, for example 8.5 pt from 10 pt.
        small.setPointSizeF(small.pointSizeF() * 0.85);
        label->setFont(small);
        layout->addWidget(label);
        layout->addSpacing(6);
        ++count_;
    };
    // Each chart keeps the data it was built from, so the basin may change after.
    if (auto curve = charts::HypsometricCurveFor(state, language)) {
        // The hypsometric curve gets 190 pixels, the two scales 120 each and the share bars 100
        // each.
        add([c = *curve](QPainter& p, const QRectF& r) { charts::PaintHypsometricCurve(p, r, c); },
            190, HypsometricCaption(language));
    }
    if (auto scale = charts::ErosionCoefficientScaleFor(state, language)) {
        add([c = *scale](QPainter& p, const QRectF& r) { charts::PaintCategoryScale(p, r, c); },
            120, ErosionScaleCaption(language));
    }
    if (auto scale = charts::SpecificLossScaleFor(state, language)) {
        add([c = *scale](QPainter& p, const QRectF& r) { charts::PaintCategoryScale(p, r, c); },
            120, SpecificLossScaleCaption(language));
    }
    if (auto bars = charts::PermeabilitySharesFor(state, language)) {
        add([c = *bars](QPainter& p, const QRectF& r) { charts::PaintShareBars(p, r, c); }, 100,
            PermeabilityCaption(language));
    }
    if (auto bars = charts::LandUseSharesFor(state, language)) {
        add([c = *bars](QPainter& p, const QRectF& r) { charts::PaintShareBars(p, r, c); }, 100,
            LandUseCaption(language));
    }
    // Here count_ is still 0 only when every optional above was empty.
    if (count_ == 0) {
        auto* none = new QLabel(PickText(language,
                                         QStringLiteral("Nijedan grafikon: potrebne vrijednosti "
                                                        "nisu izračunate."),
                                         QStringLiteral("No chart: the values they need were not "
                                                        "computed.")),
                                this);
        none->setWordWrap(true);
        layout->addWidget(none);
    }
    // The closing stretch keeps the charts at the top when the panel is taller than they need.
    layout->addStretch();
}

} // namespace korbal
