#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace korbal::charts {

// Documents embed charts at this resolution or finer, so that print stays sharp.
inline constexpr int PrintDpi = 300;

// Every chart measures its lines and letters from the rectangle it is given, so one drawing
// serves a small widget and a 300 dpi page alike. One unit is a millimetre of a chart 160 mm
// wide (at least 40 units high), but never less than what a screen still shows readably.
class ChartStyle {
public:
    explicit ChartStyle(const QRectF& target);

    qreal Unit() const { return unit_; }
    QFont Font(qreal scale = 1.0, bool bold = false) const;
    qreal LineWidth(qreal scale = 1.0) const { return unit_ * 0.35 * scale; }

private:
    qreal unit_;
};

using ChartPainter = std::function<void(QPainter&, const QRectF&)>;

// The chart drawn on a white picture of widthMm × heightMm at dpi dots per inch; the picture
// carries its resolution, so a document that reads it knows its printed size.
QImage RenderChart(const ChartPainter& paint, qreal widthMm, qreal heightMm, int dpi = PrintDpi);

// The picture as PNG bytes, as documents embed it.
QByteArray PngBytes(const QImage& image);

// About `count` round tick values (1, 2 or 5 times a power of ten) covering [low, high].
std::vector<double> NiceTicks(double low, double high, int count);

// How far, in steps, a tick may stray past the axis's end and still be drawn: stepping by a
// decimal step leaves rounding noise far below this, values a step apart are far above it.
inline constexpr double TickSlop = 1e-9;

// A round step near span / 5 for axis ticks: 1, 2 or 5 times a power of ten.
double TickStep(double span);

// Colours of the erosion categories I (strongest, red) to V (weakest, green).
QColor CategoryColour(int category);

// Text drawn with its box's top-left, centre or right edge at a point; returns the box.
enum class Anchor { Left, Centre, Right };
QRectF DrawLabel(QPainter& painter, const QPointF& at, const QString& text, Anchor anchor,
                 Qt::Alignment vertical = Qt::AlignVCenter);

} // namespace korbal::charts
