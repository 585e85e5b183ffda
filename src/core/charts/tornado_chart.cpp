/*
 * Draws a tornado chart. Each input gets a horizontal bar showing how a result changes, in
 * percent, when that input is moved down and up, around a shared zero line. The painter's current
 * font sets every margin as a multiple of its line height. The title, a two-entry legend, a
 * symmetric axis with its grid, and then the bars and their labels are drawn in that order. The
 * painter's state is saved on entry and restored on each exit.
 */
#include "tornado_chart.h"

#include "chart_style.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>

namespace korbal {

void PaintTornadoChart(QPainter& painter, const QRectF& target, const TornadoChartData& data) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(target, Qt::white);
    painter.setClipRect(target);
    const QFontMetricsF metrics(painter.font());
    const double line = metrics.height();
    const double margin = line * 0.6;

    painter.setPen(Qt::black);
    QRectF titleBox(target.left(), target.top() + margin / 2, target.width(), line);
    painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignVCenter, data.title);

    double labelWidth = 0;
    for (const TornadoBar& bar : data.bars) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(bar.label));
    }
    // The left column is as wide as the longest bar label. The space above the plot holds the
    // title and the legend.
    const QRectF plot(target.left() + margin + labelWidth + margin, titleBox.bottom() + line * 1.6,
                      target.width() - labelWidth - 3 * margin,
                      target.height() - (titleBox.bottom() - target.top()) - line * 4.4);
    if (plot.width() <= 10 || plot.height() <= 10) {
        painter.restore();
        return;
    }

    // Legend between title and plot.
    const double swatch = line * 0.7;
    // The legend's total width is two swatches, two texts and four margins, which matches the
    // steps the loop below adds for each entry. It is centred over the plot.
    double x =
        plot.center().x() - (metrics.horizontalAdvance(data.minusLegend) +
                             metrics.horizontalAdvance(data.plusLegend) + 2 * swatch + 4 * margin) /
                                2;
    const double legendY = titleBox.bottom() + line * 0.3;
    for (const auto& [text, colour] : {std::pair{data.minusLegend, TornadoMinusColour},
                                       std::pair{data.plusLegend, TornadoPlusColour}}) {
        painter.fillRect(QRectF(x, legendY + (line - swatch) / 2, swatch, swatch), colour);
        x += swatch + margin / 2;
        painter.drawText(QRectF(x, legendY, metrics.horizontalAdvance(text) + 1, line),
                         Qt::AlignLeft | Qt::AlignVCenter, text);
        x += metrics.horizontalAdvance(text) + margin * 1.5;
    }

    // The axis is symmetric about zero and reaches the largest absolute change of any bar. When
    // that is zero or not a finite positive number, a reach of 1 is used instead.
    double reach = 0;
    for (const TornadoBar& bar : data.bars) {
        reach = std::max({reach, std::fabs(bar.minusChange), std::fabs(bar.plusChange)});
    }
    if (!(reach > 0) || !std::isfinite(reach)) {
        reach = 1;
    }
    const double step = charts::TickStep(2 * reach);
    // The limit rounds the reach up to a whole number of steps, so both ends of the axis fall on
    // ticks. If the step is 2 and the reach is 7.3, the limit is 8 and the axis runs from −8 to 8.
    const double limit = std::ceil(reach / step) * step;
    const auto xOf = [&](double change) {
        return plot.center().x() + change / limit * plot.width() / 2;
    };

    // Grid and axis labels.
    const int ticks = std::min(40, static_cast<int>(std::lround(2 * limit / step)));
    painter.setPen(QColor(220, 220, 220));
    for (int i = 0; i <= ticks; ++i) {
        const double v = -limit + i * step;
        painter.drawLine(QPointF(xOf(v), plot.top()), QPointF(xOf(v), plot.bottom()));
    }
    painter.setPen(Qt::black);
    for (int i = 0; i <= ticks; ++i) {
        const double v = -limit + i * step;
        // A value within a thousandth of a step of zero is shown as 0, so rounding noise does not
        // print as a tiny exponent.
        const double shown = std::fabs(v) < step / 1000 ? 0 : v;
        const QString text = QString::number(shown, 'g', 6);
        painter.drawText(QRectF(xOf(v) - 40, plot.bottom() + 2, 80, line),
                         Qt::AlignHCenter | Qt::AlignTop, text);
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line + 2, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignTop, data.axisLabel);

    // Bars.
    const double slot = data.bars.empty() ? plot.height() : plot.height() / data.bars.size();
    const double thickness = std::max(1.0, slot * 0.7);
    for (std::size_t i = 0; i < data.bars.size(); ++i) {
        const TornadoBar& bar = data.bars[i];
        const double top = plot.top() + i * slot + (slot - thickness) / 2;
        // Both changes on one side: the longer first, so the shorter stays visible on it.
        std::array parts{std::pair{bar.minusChange, TornadoMinusColour},
                         std::pair{bar.plusChange, TornadoPlusColour}};
        if (std::fabs(parts[1].first) > std::fabs(parts[0].first)) {
            std::swap(parts[0], parts[1]);
        }
        for (const auto& [change, colour] : parts) {
            // A change that is not finite leaves its side of the bar empty.
            if (!std::isfinite(change)) {
                continue;
            }
            const double from = std::min(xOf(0), xOf(change));
            const double to = std::max(xOf(0), xOf(change));
            // A zero change still shows as a bar one pixel wide.
            painter.fillRect(QRectF(from, top, std::max(1.0, to - from), thickness), colour);
        }
        painter.setPen(Qt::black);
        painter.drawText(QRectF(target.left() + margin, plot.top() + i * slot, labelWidth, slot),
                         Qt::AlignRight | Qt::AlignVCenter, bar.label);
    }
    painter.setPen(Qt::black);
    // The zero line is drawn last, so it stays visible over the bars.
    painter.drawLine(QPointF(xOf(0), plot.top()), QPointF(xOf(0), plot.bottom()));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.restore();
}

} // namespace korbal
