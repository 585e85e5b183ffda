/*
 * Holds the drawing helpers the charts share: a size unit taken from the target rectangle, fonts
 * scaled by it, axis tick steps, the category colours and anchored text labels. RenderChart makes
 * a white image of a page size given in millimetres at a given resolution and lets a ChartPainter
 * fill it. PngBytes encodes such an image.
 */
#include "chart_style.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace korbal::charts {

namespace {

constexpr qreal MillimetresPerInch = 25.4;
// Below this a screen drawing's letters stop being legible; pages are far above it.
constexpr qreal SmallestUnit = 3.0;

} // namespace

// The unit fits a 160 by 40 grid into the target: 800 × 300 gives min(5, 7.5) = 5, and any result
// below 3 is held at 3.
ChartStyle::ChartStyle(const QRectF& target)
    : unit_(std::max(SmallestUnit, std::min(target.width() / 160.0, target.height() / 40.0))) {}

QFont ChartStyle::Font(qreal scale, bool bold) const {
    // DejaVu holds every letter of both languages and the signs of the units.
    QFont font(QStringLiteral("DejaVu Sans"));
    // At unit 5, a scale of 1 gives 16.5, which rounds to 17 pixels; the size is at least 1.
    font.setPixelSize(std::max(1, int(std::lround(unit_ * 3.3 * scale))));
    font.setBold(bold);
    return font;
}

QImage RenderChart(const ChartPainter& paint, qreal widthMm, qreal heightMm, int dpi) {
    // For example, 160 mm at 300 dpi gives 160 / 25.4 × 300 = 1889.8, which rounds to 1890 pixels.
    const int width = int(std::lround(widthMm / MillimetresPerInch * dpi));
    const int height = int(std::lround(heightMm / MillimetresPerInch * dpi));
    QImage image(width, height, QImage::Format_RGB32);
    // The resolution is stored in the image, so the image carries the dpi it was drawn for.
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paint(painter, QRectF(0, 0, width, height));
    return image;
}

QByteArray PngBytes(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::vector<double> NiceTicks(double low, double high, int count) {
    std::vector<double> ticks;
    // An empty or inverted range, a count below 1 or a non-finite end gives the single tick low.
    if (!(high > low) || count < 1 || !std::isfinite(low) || !std::isfinite(high)) {
        ticks.push_back(low);
        return ticks;
    }
    const double raw = (high - low) / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / power;
    // The step is 1, 2, 5 or 10 times a power of ten. For example, 0 to 47 in 5 steps gives raw
    // 9.4, a step of 10 and the ticks 0, 10, 20, 30, 40.
    const double step = (fraction <= 1 ? 1 : fraction <= 2 ? 2 : fraction <= 5 ? 5 : 10) * power;
    // The slop keeps the end ticks that rounding puts a trifle outside, and shows 0 as 0.
    const double first = std::ceil(low / step - TickSlop) * step;
    for (double t = first; t <= high + step * TickSlop; t += step) {
        ticks.push_back(std::abs(t) < step * TickSlop ? 0.0 : t);
    }
    return ticks;
}

// Makes the same 1, 2, 5 or 10 choice for a fifth of the span: a span of 8 gives 1.6 and a step of
// 2.
double TickStep(double span) {
    const double raw = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw) {
            return m * power;
        }
    }
    return 10 * power;
}

QColor CategoryColour(int category) {
    static const QColor colours[] = {QColor(0xc6, 0x28, 0x28), QColor(0xef, 0x6c, 0x00),
                                     QColor(0xf9, 0xa8, 0x25), QColor(0x9e, 0xc2, 0x3c),
                                     QColor(0x2e, 0x7d, 0x32)};
    return colours[std::clamp(category, 1, 5) - 1];
}

QRectF DrawLabel(QPainter& painter, const QPointF& at, const QString& text, Anchor anchor,
                 Qt::Alignment vertical) {
    const QFontMetricsF metrics(painter.font());
    const qreal width = metrics.horizontalAdvance(text);
    const qreal height = metrics.height();
    const qreal left = anchor == Anchor::Left     ? at.x()
                       : anchor == Anchor::Centre ? at.x() - width / 2
                                                  : at.x() - width;
    // AlignTop is tested before AlignBottom; when neither is set, the label is centred vertically
    // on the point.
    const qreal top = vertical & Qt::AlignTop      ? at.y()
                      : vertical & Qt::AlignBottom ? at.y() - height
                                                   : at.y() - height / 2;
    const QRectF box(left, top, width, height);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
    return box;
}

} // namespace korbal::charts
