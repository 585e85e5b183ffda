#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <vector>

namespace korbal {

// One input's bar: the change of the result in % when the input is moved down and up.
struct TornadoBar {
    QString label;
    double minusChange = 0; // %
    double plusChange = 0;  // %
};

struct TornadoChartData {
    QString title;
    QString axisLabel;   // under the axis, e.g. "Change of Ggod/km² (%)"
    QString minusLegend; // e.g. "−10 %"
    QString plusLegend;
    std::vector<TornadoBar> bars; // drawn top to bottom in this order
};

inline const QColor TornadoMinusColour{70, 110, 180};
inline const QColor TornadoPlusColour{220, 120, 40};

// Horizontal bars around a vertical zero line, each bar split at zero into its two changes.
// Paints only inside target; works on any device (widget, image, PDF page).
void PaintTornadoChart(QPainter& painter, const QRectF& target, const TornadoChartData& data);

} // namespace korbal
