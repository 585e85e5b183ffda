/*
 * Paints the About box picture with a QPainter in fixed pixel coordinates: a white ground, a
 * gradient sky with two ridge silhouettes over the top 175 pixels, a contour map of a basin with
 * blue streams, and a north arrow near the right edge. PaintAboutArtwork runs the three painters
 * in that order, so each layer covers the one before. WatershedPoint gives the basin outline,
 * Contour shrinks it towards a summit for each tint band, and Stream turns point lists into
 * curves. Only the right ends of the ridges, the basin centre and the arrow follow the given
 * width; the streams sit at fixed coordinates.
 */
#include "about_artwork.h"
#include "window_look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace korbal {

namespace {

constexpr double Pi = std::numbers::pi;
// Each contour is sampled at 96 angles, 3.75 degrees apart.
constexpr int OutlinePoints = 96;

// The basin's watershed as a wobbly closed curve; angle 0 points right, Pi / 2 down to the
// outlet.
QPointF WatershedPoint(QPointF centre, double angle, double radius) {
    // The three wave amplitudes add up to at most 0.22, so r stays between 0.78 and 1.22 times
    // radius; at angle 0 the factor is 1 + 0.11·sin 0.5 + 0.07·sin 1.3 + 0.04 ≈ 1.16.
    const double r = radius * (1.0 + 0.11 * std::sin(2 * angle + 0.5) +
                               0.07 * std::sin(3 * angle + 1.3) + 0.04 * std::cos(5 * angle));
    // Pinched towards the outlet, as basins are.
    const double pinch = 1.0 - 0.22 * std::pow(std::max(0.0, std::sin(angle)), 6);
    // Because y grows downwards, sin(angle) is positive only in the lower half, and the sixth
    // power keeps the pinch near Pi / 2. There it narrows x by 0.78, while at Pi / 4 it narrows x
    // only to 0.97.
    return centre + QPointF(0.92 * r * std::cos(angle) * pinch, 1.08 * r * std::sin(angle));
}

// Contour k of `levels`: the watershed drawn in towards the summit, each level with a little
// wobble of its own so that the bands are not mere copies.
QPolygonF Contour(QPointF centre, QPointF summit, double radius, int k, int levels) {
    QPolygonF polygon;
    // Level 0 keeps the full watershed; with 7 levels, k = 6 gives 1 − 6/7.6 ≈ 0.21, so the
    // innermost band keeps an area round the summit instead of shrinking to a point.
    const double shrink = 1.0 - double(k) / (levels + 0.6);
    for (int i = 0; i < OutlinePoints; ++i) {
        const double angle = 2 * Pi * i / OutlinePoints;
        const QPointF edge = WatershedPoint(centre, angle, radius);
        // Level 0 gets no wobble, so the outer line is exactly the watershed; the phase 1.7·k
        // makes neighbouring bands wobble differently by up to 4.5%.
        const double wobble = k == 0 ? 1.0 : 1.0 + 0.045 * std::sin(4 * angle + 1.7 * k);
        // The offset is scaled from the summit, not the centre, so the bands close in on the
        // summit, which lies left of and above the centre.
        polygon << summit + (edge - summit) * shrink * wobble;
    }
    return polygon;
}

// A stream from its first point through quadratic curves, each given by a control point and an
// end point.
QPainterPath Stream(std::initializer_list<QPointF> points) {
    // Points after the first are used in pairs (control, end); an unpaired last point is skipped
    // by the loop condition. For example, 7 points give three curves, at i = 1, 3 and 5.
    const std::vector<QPointF> p(points);
    QPainterPath path(p.front());
    for (std::size_t i = 1; i + 1 < p.size(); i += 2)
        path.quadTo(p[i], p[i + 1]);
    return path;
}

void PaintSky(QPainter& painter, QSizeF size) {
    // The gradient spans y 0 to 170, the same height as the filled rectangle.
    QLinearGradient sky(0, 0, 0, 170);
    sky.setColorAt(0.0, QColor(126, 92, 104));
    sky.setColorAt(0.55, QColor(206, 160, 140));
    sky.setColorAt(1.0, QColor(250, 240, 226));
    painter.fillRect(QRectF(0, 0, size.width(), 170), sky);

    // Two ridges, the far one paler.
    QPainterPath far;
    far.moveTo(0, 150);
    far.cubicTo(60, 112, 110, 138, 170, 116);
    far.cubicTo(230, 95, 290, 130, size.width(), 108);
    far.lineTo(size.width(), 170);
    far.lineTo(0, 170);
    painter.fillPath(far, QColor(160, 132, 136));
    // The near ridge is painted second and reaches 5 pixels lower, so it covers the foot of the
    // far one.
    QPainterPath near;
    near.moveTo(0, 160);
    near.cubicTo(80, 132, 140, 165, 220, 140);
    near.cubicTo(280, 122, 320, 150, size.width(), 142);
    near.lineTo(size.width(), 175);
    near.lineTo(0, 175);
    painter.fillPath(near, QColor(120, 98, 96));
}

void PaintBasin(QPainter& painter, QSizeF size) {
    const QPointF centre(size.width() / 2, 335);
    const QPointF summit(centre.x() - 34, 258);
    const double radius = 138;
    // Hypsometric tints from the valley floor to the summit.
    const std::array<QColor, 7> tints{
        QColor(178, 214, 160), QColor(204, 226, 164), QColor(232, 232, 170), QColor(236, 212, 150),
        QColor(222, 182, 130), QColor(196, 150, 112), QColor(170, 126, 100)};
    const int levels = int(tints.size());
    // Bands are painted from the outermost inwards, each smaller polygon over the last, so a tint
    // shows only in the ring between contour k and k + 1.
    for (int k = 0; k < levels; ++k) {
        // The watershed gets the thick dark pen; the inner contours alternate between 1.0 on even
        // levels and 0.6 on odd ones.
        painter.setPen(k == 0 ? QPen(QColor(98, 65, 71), 2.2)
                              : QPen(QColor(132, 96, 70), k % 2 == 0 ? 1.0 : 0.6));
        painter.setBrush(tints[k]);
        painter.drawPolygon(Contour(centre, summit, radius, k, levels));
    }

    // The outlet is the watershed's lowest point (angle Pi / 2), nudged 2 pixels up onto the
    // outline.
    const QPointF outlet = WatershedPoint(centre, Pi / 2, radius) + QPointF(0, -2);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(34, 92, 168), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(
        Stream({outlet, {172, 430}, {186, 396}, {200, 352}, {188, 318}, {178, 290}, {196, 262}}));
    painter.setPen(QPen(QColor(48, 110, 184), 1.3, Qt::SolidLine, Qt::RoundCap));
    // The tributaries are thinner and lighter, and each starts at a point on or near the main
    // stream.
    painter.drawPath(Stream({{184, 404}, {150, 392}, {126, 360}, {106, 330}, {90, 296}}));
    painter.drawPath(Stream({{195, 370}, {232, 360}, {250, 330}, {268, 304}, {276, 270}}));
    painter.drawPath(Stream({{191, 330}, {160, 312}, {146, 276}, {138, 250}, {124, 232}}));
    painter.drawPath(Stream({{120, 352}, {98, 366}, {82, 374}}));
    painter.drawPath(Stream({{254, 326}, {276, 334}, {292, 346}}));
    painter.drawPath(Stream({{182, 300}, {206, 290}, {228, 262}, {240, 240}, {236, 222}}));

    // The outlet, where the basin's water and sediment leave it.
    painter.setPen(QPen(QColor(98, 65, 71), 1.2));
    painter.setBrush(QColor(34, 92, 168));
    // The dot is drawn after the streams, so it covers their ends at the outlet.
    painter.drawEllipse(outlet, 3.5, 3.5);
    painter.setPen(QPen(QColor(34, 92, 168), 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(outlet, outlet + QPointF(-6, 22));
}

void PaintNorthArrow(QPainter& painter, QPointF tip) {
    painter.setPen(QPen(QColor(98, 65, 71), 1));
    painter.setBrush(QColor(98, 65, 71));
    // The two triangles share the tip and a notch 17 pixels down: the right half is dark and the
    // left half white.
    painter.drawPolygon(QPolygonF{tip, tip + QPointF(6, 22), tip + QPointF(0, 17)});
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygonF{tip, tip + QPointF(-6, 22), tip + QPointF(0, 17)});
    QFont font = LookFont(FormPointSize);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRectF(tip.x() - 10, tip.y() + 23, 20, 14), Qt::AlignCenter,
                     QStringLiteral("N"));
}

} // namespace

void PaintAboutArtwork(QPainter& painter, QSize size) {
    // The save and restore give the caller its painter back with its own hints, pen, brush and
    // font.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The sky covers only the top 175 pixels, so the white fill is the ground everywhere below it.
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    PaintSky(painter, size);
    PaintBasin(painter, size);
    PaintNorthArrow(painter, QPointF(size.width() - 34, 196));
    painter.restore();
}

} // namespace korbal
