/*
 * Splits a list of values into equal-width bins and draws the counts as a bar chart, with optional
 * coloured bands behind the bars and one marked value. BinValues fills the edges and counts of a
 * HistogramChartData, which PaintHistogramChart later reads together with the title, bands and
 * marker the caller sets. Unlike the other charts, the painter keeps its current font instead of
 * one from ChartStyle, so every margin is a multiple of that font's line height. The painter's
 * state is saved on entry and restored on each exit.
 */
#include "histogram_chart.h"

#include "chart_style.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace korbal {

// Both vectors are cleared first, so when there are no values or fewer than one bin the data holds
// no edges, and PaintHistogramChart then draws only the title.
void BinValues(const std::vector<double>& values, int bins, HistogramChartData& data) {
    data.edges.clear();
    data.counts.clear();
    if (values.empty() || bins < 1) {
        return;
    }
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    double low = *lowest, high = *highest;
    // When every value is equal the range is widened by 1 % of the value on each side (at least
    // 1e-12) and a single bin is used, so the width is never zero; all values 50 give one bin from
    // 49.5 to 50.5.
    if (!(high > low)) {
        bins = 1;
        const double half = std::max(std::fabs(low) * 0.01, 1e-12);
        low -= half;
        high += half;
    }
    const double width = (high - low) / bins;
    for (int i = 0; i <= bins; ++i) {
        // The last edge is set to high itself rather than to low + bins·width, so rounding can
        // never leave the top edge below the largest value.
        data.edges.push_back(i == bins ? high : low + i * width);
    }
    data.counts.assign(static_cast<std::size_t>(bins), 0);
    for (double v : values) {
        // The largest value lands on index bins and is clamped into the last bin. With low 0, high
        // 10 and 5 bins the width is 2: the value 3.9 goes to bin 1 and the value 10 goes to bin
        // 4.
        const auto bin = std::clamp(static_cast<long long>((v - low) / width), 0LL,
                                    static_cast<long long>(bins) - 1);
        ++data.counts[static_cast<std::size_t>(bin)];
    }
}

void PaintHistogramChart(QPainter& painter, const QRectF& target, const HistogramChartData& data) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(target, Qt::white);
    painter.setClipRect(target);
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    const double margin = line * 0.6;
    painter.setPen(Qt::black);
    const QRectF titleBox(target.left(), target.top() + margin / 2, target.width(), line);
    painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignVCenter, data.title);

    long long most = 0;
    for (long long c : data.counts) {
        most = std::max(most, c);
    }
    const QString mostText = QString::number(most);
    const double countWidth = metrics.horizontalAdvance(mostText) + margin;
    // Room is left on the left for the widest count label (the largest count), above the plot for
    // the title and band labels, and below it for the tick values and the axis label.
    const QRectF plot(target.left() + margin + countWidth, titleBox.bottom() + line * 1.4,
                      target.width() - countWidth - 3 * margin,
                      target.height() - (titleBox.bottom() - target.top()) - line * 4.2);
    // This also stops a chart of empty data, such as BinValues leaves for no values, before the
    // edges are read.
    if (plot.width() <= 10 || plot.height() <= 10 || data.edges.size() < 2) {
        painter.restore();
        return;
    }
    const double low = data.edges.front();
    const double high = data.edges.back();
    const auto xOf = [&](double v) {
        return plot.left() + (v - low) / (high - low) * plot.width();
    };

    // Bands behind everything, with their labels along the top.
    for (const HistogramBand& band : data.bands) {
        // An infinite end reaches the plot's edge, and finite ends are kept inside the plot, so a
        // band lying wholly outside the value range ends with to ≤ from and is skipped.
        const double from =
            std::max(plot.left(), std::isfinite(band.from) ? xOf(band.from) : plot.left());
        const double to =
            std::min(plot.right(), std::isfinite(band.to) ? xOf(band.to) : plot.right());
        if (to <= from) {
            continue;
        }
        painter.fillRect(QRectF(from, plot.top(), to - from, plot.height()), band.colour);
        painter.setPen(Qt::black);
        // A band's label is drawn only when it fits inside the band's width.
        if (metrics.horizontalAdvance(band.label) < to - from) {
            painter.drawText(QRectF(from, plot.top() - line - 1, to - from, line),
                             Qt::AlignHCenter | Qt::AlignBottom, band.label);
        }
    }

    // Bars.
    for (std::size_t i = 0; i < data.counts.size(); ++i) {
        if (data.counts[i] == 0 || most == 0) {
            continue;
        }
        const double left = xOf(data.edges[i]);
        const double right = xOf(data.edges[i + 1]);
        // Heights are scaled to the largest count, so the tallest bar fills the plot. Each bar is
        // one pixel narrower than its bin to leave a gap, but it is never narrower than one pixel.
        const double height = static_cast<double>(data.counts[i]) / most * plot.height();
        painter.fillRect(
            QRectF(left, plot.bottom() - height, std::max(1.0, right - left - 1), height),
            HistogramBarColour);
    }

    // A marker outside the first and last edges is not drawn.
    if (data.marker && *data.marker >= low && *data.marker <= high) {
        const double x = xOf(*data.marker);
        painter.setPen(QPen(HistogramMarkerColour, 2));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.drawText(QRectF(x + 3, plot.top() + 2, plot.right() - x, line),
                         Qt::AlignLeft | Qt::AlignTop, data.markerLabel);
    }

    // Axes.
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    painter.drawText(QRectF(target.left(), plot.top() - line / 2, countWidth, line),
                     Qt::AlignRight | Qt::AlignVCenter, mostText);
    painter.drawText(QRectF(target.left(), plot.bottom() - line / 2, countWidth, line),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    const double step = charts::TickStep(high - low);
    // Ticks counted, not stepped by adding: a step below the values' resolution would not move.
    const double firstTick = std::ceil(low / step);
    // At most 21 ticks are drawn, whatever the step.
    for (int i = 0; i <= 20; ++i) {
        const double v = (firstTick + i) * step;
        if (v > high + step * charts::TickSlop) {
            break;
        }
        const double x = xOf(v);
        painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3));
        // A value within a thousandth of a step of zero is shown as 0, so rounding noise does not
        // print as something like 1e-17.
        const double shown = std::fabs(v) < step / 1000 ? 0 : v;
        painter.drawText(QRectF(x - 50, plot.bottom() + 3, 100, line),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(shown, 'g', 6));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line + 4, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop, data.axisLabel);
    painter.restore();
}

} // namespace korbal
