#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

namespace korbal {

// A stretch of the value axis drawn behind the bars, such as an erosion category.
struct HistogramBand {
    double from = 0; // may be -inf / +inf: the band then reaches the edge of the chart
    double to = 0;
    QString label;
    QColor colour;
};

struct HistogramChartData {
    QString title;
    QString axisLabel;
    std::vector<double> edges; // bin edges, ascending; one more than counts
    std::vector<long long> counts;
    std::vector<HistogramBand> bands;
    std::optional<double> marker; // a value marked with a vertical line (the base value)
    QString markerLabel;
};

inline const QColor HistogramBarColour{60, 90, 140};
inline const QColor HistogramMarkerColour{200, 30, 30};

// Counts of values in `bins` equal bins from the smallest to the largest value (one bin when
// they are all equal). No bins for no values.
void BinValues(const std::vector<double>& values, int bins, HistogramChartData& data);

// Bars of the counts over the value axis, the bands behind them with their labels on top.
void PaintHistogramChart(QPainter& painter, const QRectF& target, const HistogramChartData& data);

} // namespace korbal
