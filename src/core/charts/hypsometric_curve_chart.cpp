/*
 * Builds a basin's area–elevation curve from its inputs and draws it as a shaded line chart, with
 * dashed lines at Hmin, Hsr and Hmax. HypsometricCurveFor reads a BasinState only after checking
 * that each input it needs and the Hsr result are available. It returns a plain HypsometricCurve
 * with titles in the chosen language. PaintHypsometricCurve needs only that struct and takes every
 * size from a ChartStyle built on the target rectangle, so the same drawing scales from a widget
 * to a printed page. The painter's state is saved and restored around the drawing.
 */
#include "hypsometric_curve_chart.h"

#include "chart_style.h"
#include "data/number_format.h"
#include "data/text_routines.h"
#include "report/result_availability.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <numeric>

namespace korbal::charts {

std::optional<HypsometricCurve> HypsometricCurveFor(const BasinState& state, int language) {
    for (InputTag tag : {Input::f, Input::h0, Input::dh, Input::Hmin, Input::Hmax}) {
        if (!InputAvailable(state, tag)) {
            return std::nullopt;
        }
    }
    if (state.FSeries.empty() || !ResultAvailable(state, Result::Hsr)) {
        return std::nullopt;
    }
    const auto& v = state.InputValues;
    const std::size_t k = state.FSeries.size();
    HypsometricCurve curve;
    // Boundary j as the computation builds it: Hmin, then the contour lines, then Hmax.
    const auto boundary = [&](std::size_t j) -> long double {
        if (j == 0) {
            return v[Input::Hmin];
        }
        if (j == k) {
            return v[Input::Hmax];
        }
        return v[Input::h0] + (j - 1) * v[Input::dh];
    };
    // The area starts as the total, and each step subtracts the band just below the boundary; with
    // f = 2, 3, 5 the areas are 10, 8, 5, 0. Summing in long double limits rounding, and the clamp
    // at 0 keeps the last point from going slightly negative.
    long double above = std::accumulate(state.FSeries.begin(), state.FSeries.end(), 0.0L);
    for (std::size_t j = 0; j <= k; ++j) {
        if (j > 0) {
            above -= state.FSeries[j - 1];
        }
        curve.points.emplace_back(double(std::max(0.0L, above)), double(boundary(j)));
    }
    curve.hmin = double(v[Input::Hmin]);
    curve.hmax = double(v[Input::Hmax]);
    curve.hsr = double(state.ResultValues[Result::Hsr]);
    curve.xTitle = PickText(language, QStringLiteral("Površina iznad kote (km²)"),
                            QStringLiteral("Area above the elevation (km²)"));
    curve.yTitle =
        PickText(language, QStringLiteral("Nadmorska visina (m)"), QStringLiteral("Elevation (m)"));
    return curve;
}

void PaintHypsometricCurve(QPainter& painter, const QRectF& target, const HypsometricCurve& curve) {
    const ChartStyle style(target);
    const qreal u = style.Unit();
    painter.save();
    painter.setClipRect(target);
    painter.setFont(style.Font());
    const QFontMetricsF metrics(painter.font());

    // The axis ranges take in Hmin, Hmax and Hsr as well as the points, so every dashed mark falls
    // inside the plot.
    double xMax = 0;
    double yLow = std::min(curve.hmin, curve.hmax);
    double yHigh = std::max(curve.hmin, curve.hmax);
    for (const QPointF& p : curve.points) {
        xMax = std::max(xMax, p.x());
        yLow = std::min(yLow, p.y());
        yHigh = std::max(yHigh, p.y());
    }
    yLow = std::min(yLow, curve.hsr);
    yHigh = std::max(yHigh, curve.hsr);
    // An all-zero area or a single elevation is widened to a span of 1, so toX and toY never
    // divide by zero.
    if (xMax <= 0) {
        xMax = 1;
    }
    if (yHigh <= yLow) {
        yHigh = yLow + 1;
    }
    const std::vector<double> xTicks = NiceTicks(0, xMax, 5);
    const std::vector<double> yTicks = NiceTicks(yLow, yHigh, 5);

    qreal tickWidth = 0;
    for (double t : yTicks) {
        tickWidth = std::max(tickWidth, metrics.horizontalAdvance(FormatGeneral(t, 6)));
    }
    const qreal line = metrics.height();
    // Room on the right for the labels of the three marked elevations.
    const QString hsrLabel =
        QStringLiteral("Hsr = ") + FormatFixed(curve.hsr, 2) + QStringLiteral(" m");
    const qreal markWidth = metrics.horizontalAdvance(hsrLabel) + 2 * u;
    const QRectF plot(target.left() + line * 1.4 + tickWidth + 2 * u, target.top() + line,
                      target.width() - line * 1.4 - tickWidth - 3 * u - markWidth,
                      target.height() - 3.2 * line - u);
    // A target too small for the margins draws nothing but leaves the painter restored.
    if (plot.width() <= 0 || plot.height() <= 0) {
        painter.restore();
        return;
    }
    const auto toX = [&](double x) { return plot.left() + x / xMax * plot.width(); };
    const auto toY = [&](double y) {
        return plot.bottom() - (y - yLow) / (yHigh - yLow) * plot.height();
    };

    // Grid and axes.
    QPen grid(QColor(0xd0, 0xd0, 0xd0), style.LineWidth(0.6));
    QPen axis(Qt::black, style.LineWidth());
    for (double t : xTicks) {
        painter.setPen(grid);
        painter.drawLine(QPointF(toX(t), plot.top()), QPointF(toX(t), plot.bottom()));
        painter.setPen(Qt::black);
        DrawLabel(painter, QPointF(toX(t), plot.bottom() + u), FormatGeneral(t, 6), Anchor::Centre,
                  Qt::AlignTop);
    }
    for (double t : yTicks) {
        painter.setPen(grid);
        painter.drawLine(QPointF(plot.left(), toY(t)), QPointF(plot.right(), toY(t)));
        painter.setPen(Qt::black);
        DrawLabel(painter, QPointF(plot.left() - u, toY(t)), FormatGeneral(t, 6), Anchor::Right);
    }
    painter.setPen(axis);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    DrawLabel(painter, QPointF(plot.center().x(), plot.bottom() + u + line * 1.1), curve.xTitle,
              Anchor::Centre, Qt::AlignTop);
    painter.save();
    // The y title is rotated so that it reads from bottom to top, centred on the plot's height
    // near the target's left edge. The inner save and restore undo the translate and rotate before
    // the curve is drawn.
    painter.translate(target.left() + line * 0.1, plot.center().y());
    painter.rotate(-90);
    DrawLabel(painter, QPointF(0, 0), curve.yTitle, Anchor::Centre, Qt::AlignTop);
    painter.restore();

    // The curve, its area shaded down to the lowest elevation.
    QPainterPath path;
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const QPointF p(toX(curve.points[i].x()), toY(curve.points[i].y()));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    // The shaded area follows the curve, then drops to the plot's bottom (the lowest elevation) at
    // area 0, then runs back under the first point and closes, so it fills the space under the
    // curve.
    QPainterPath area = path;
    area.lineTo(toX(0), plot.bottom());
    area.lineTo(toX(curve.points.front().x()), plot.bottom());
    area.closeSubpath();
    painter.fillPath(area, QColor(0x90, 0xb8, 0xe0, 90));
    painter.setPen(QPen(QColor(0x1f, 0x4e, 0x8c), style.LineWidth(1.8)));
    painter.drawPath(path);
    // The brush fills the point dots and is cleared afterwards, so the marks drawn next are not
    // filled.
    painter.setBrush(QColor(0x1f, 0x4e, 0x8c));
    for (const QPointF& p : curve.points) {
        painter.drawEllipse(QPointF(toX(p.x()), toY(p.y())), u * 0.7, u * 0.7);
    }
    painter.setBrush(Qt::NoBrush);

    // Hmin, Hsr and Hmax across the plot, labelled at its right edge.
    struct Mark {
        double elevation;
        QString label;
        QColor colour;
    };
    const Mark marks[] = {
        {curve.hmax,
         QStringLiteral("Hmax = ") + FormatGeneral(curve.hmax, 15) + QStringLiteral(" m"),
         QColor(0x55, 0x55, 0x55)},
        {curve.hsr, hsrLabel, QColor(0xc6, 0x28, 0x28)},
        {curve.hmin,
         QStringLiteral("Hmin = ") + FormatGeneral(curve.hmin, 15) + QStringLiteral(" m"),
         QColor(0x55, 0x55, 0x55)},
    };
    // The first label is never pushed down, because its limit lies a line above the target.
    qreal previousBottom = target.top() - line;
    for (const Mark& mark : marks) {
        QPen pen(mark.colour, style.LineWidth(1.2), Qt::DashLine);
        painter.setPen(pen);
        const qreal y = toY(mark.elevation);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(mark.colour);
        // Labels of close elevations step down rather than overprint each other.
        const qreal labelY = std::max(y, previousBottom + line / 2);
        const QRectF box =
            DrawLabel(painter, QPointF(plot.right() + u, labelY), mark.label, Anchor::Left);
        previousBottom = box.bottom();
    }
    painter.restore();
}

} // namespace korbal::charts
