/*
 * Builds the category scale for the erosion coefficient Z or the specific loss Ggod/km², and
 * paints it. The two ...For functions return nothing when the result is not available. Otherwise
 * they fill a CategoryScale with the bounds, a right end a little past the value, the value's text
 * and the category names. ScalePosition maps a value onto the five equal segments, and
 * PaintCategoryScale lays out the title, bar, bound labels, names and the value's marker and label
 * inside the target.
 */
#include "category_scale_chart.h"

#include "chart_style.h"
#include "data/number_format.h"
#include "data/text_routines.h"
#include "report/result_availability.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>

namespace korbal::charts {

namespace {

// Names are stored under the category number less one, so names[0] holds category I.
CategoryScale ScaleOf(const CategoryScaleBounds& bounds, long double end, long double value,
                      const QString& valueText, int language, bool erosionCoefficient) {
    CategoryScale scale;
    scale.bounds = bounds;
    scale.end = end;
    scale.value = value;
    scale.valueText = valueText;
    for (int c = 1; c <= 5; ++c) {
        scale.names[c - 1] = erosionCoefficient ? ErosionStrengthName(c, language)
                                                : SpecificLossStrengthName(c, language);
    }
    scale.categoryWord =
        PickText(language, QStringLiteral("Kategorija"), QStringLiteral("Category"));
    return scale;
}

} // namespace

std::optional<CategoryScale> ErosionCoefficientScaleFor(const BasinState& state, int language) {
    if (!ResultAvailable(state, Result::Z)) {
        return std::nullopt;
    }
    // For example, Z = 2 gives an end of 2.1, while Z = 0.8 keeps the end at 1.5, so a large value
    // sits just short of the right end.
    const long double z = state.ResultValues[Result::Z];
    // 1.5 is where category I turns intrusive: the scale's end unless Z lies beyond it.
    CategoryScale scale = ScaleOf(ErosionCoefficientBounds(), std::max(1.5L, z * 1.05L), z,
                                  QStringLiteral("Z = ") + FormatFixed(z, 3), language, true);
    scale.title =
        PickText(language, QStringLiteral("Koeficijent erozije Z i kategorije razornosti"),
                 QStringLiteral("Erosion coefficient Z and the destruction categories"));
    return scale;
}

std::optional<CategoryScale> SpecificLossScaleFor(const BasinState& state, int language) {
    if (!ResultAvailable(state, Result::GgodKm2)) {
        return std::nullopt;
    }
    // As for Z, the end is 4000 unless 1.05 times g is larger.
    const long double g = state.ResultValues[Result::GgodKm2];
    CategoryScale scale =
        ScaleOf(SpecificLossBounds(), std::max(4000.0L, g * 1.05L), g,
                QStringLiteral("Ggod/km² = ") + FormatFixed(g, 2) + QStringLiteral(" m³/km²god"),
                language, false);
    scale.title = PickText(
        language, QStringLiteral("Specifični gubici zemljišta Ggod/km² i kategorije erozije"),
        QStringLiteral("Specific soil loss Ggod/km² and the erosion categories"));
    return scale;
}

double ScalePosition(const CategoryScale& scale, long double value) {
    // Segment s (0 for V … 4 for I) runs from edge[s] to edge[s + 1].
    const std::array<long double, 6> edges{0.0L,
                                           scale.bounds.lower[0],
                                           scale.bounds.lower[1],
                                           scale.bounds.lower[2],
                                           scale.bounds.lower[3],
                                           scale.end};
    if (value <= edges[0]) {
        return 0.0;
    }
    // For example, with lower bounds 0.2, 0.4, 0.7, 1.0 and end 1.5, the value 0.55 falls in
    // segment 2 and maps to (2 + 0.15 / 0.3) / 5 = 0.5. A value of 0 or less maps to 0, and
    // anything past the end maps to 1.
    for (int s = 0; s < 5; ++s) {
        if (value <= edges[s + 1]) {
            return (s + double((value - edges[s]) / (edges[s + 1] - edges[s]))) / 5.0;
        }
    }
    return 1.0;
}

void PaintCategoryScale(QPainter& painter, const QRectF& target, const CategoryScale& scale) {
    const ChartStyle style(target);
    const qreal u = style.Unit();
    // Saving and restoring the painter keeps the clip, fonts, pens and brush set here from
    // reaching the caller.
    painter.save();
    painter.setClipRect(target);
    painter.setFont(style.Font(1.0, true));
    const qreal line = QFontMetricsF(painter.font()).height();
    // A narrow view shortens the title rather than cutting it at the edge.
    DrawLabel(painter, QPointF(target.left() + 2 * u, target.top() + u),
              QFontMetricsF(painter.font())
                  .elidedText(scale.title, Qt::ElideRight, target.width() - 4 * u),
              Anchor::Left, Qt::AlignTop);
    painter.setFont(style.Font(0.9));
    const qreal small = QFontMetricsF(painter.font()).height();

    const qreal left = target.left() + 2 * u;
    const qreal width = target.width() - 4 * u;
    // From the top: title, value label, marker, bar, bound values, category names.
    const qreal barTop = target.top() + u + line + small * 1.6 + 2 * u;
    // The bar takes the height left between the labels above and the bound values and names below,
    // but never less than 1.6 small lines.
    const qreal barHeight = std::max(small * 1.6, target.bottom() - barTop - small * 3.6 - u);
    const qreal segment = width / 5;
    for (int s = 0; s < 5; ++s) {
        const int category = 5 - s;
        const QRectF box(left + s * segment, barTop, segment, barHeight);
        painter.fillRect(box, CategoryColour(category));
        painter.setPen(QPen(Qt::white, style.LineWidth()));
        painter.drawRect(box);
        // The numeral is black on category 3's colour and white on the others.
        painter.setPen(category == 3 ? Qt::black : Qt::white);
        painter.setFont(style.Font(1.1, true));
        painter.drawText(box, Qt::AlignCenter, CategoryNumeral(category));
        painter.setFont(style.Font(0.9));
        painter.setPen(Qt::black);
        // Each category's name wraps in a box under its segment, below the bound values.
        painter.drawText(QRectF(box.left(), box.bottom() + small * 1.1, segment, small * 2.4),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         scale.names[category - 1]);
    }
    // The bounds under the edges between the segments.
    for (int b = 0; b < 4; ++b) {
        // Bound b sits on the edge after segment b, which is where ScalePosition reaches lower[b].
        // The spacing stays equal whatever the bounds' values are.
        DrawLabel(painter, QPointF(left + (b + 1) * segment, barTop + barHeight + small * 0.1),
                  FormatGeneral(scale.bounds.lower[b], 6), Anchor::Centre, Qt::AlignTop);
    }

    // The basin's value: a triangle pointing at the bar, and a line across it.
    const qreal x = left + ScalePosition(scale, scale.value) * width;
    // The line and the triangle at x mark where ScalePosition places the value along the bar's
    // width.
    painter.setPen(QPen(Qt::black, style.LineWidth(1.5)));
    painter.drawLine(QPointF(x, barTop), QPointF(x, barTop + barHeight));
    const qreal tip = barTop - 0.3 * u;
    const QPolygonF triangle{QPointF(x, tip), QPointF(x - 1.6 * u, tip - 2.2 * u),
                             QPointF(x + 1.6 * u, tip - 2.2 * u)};
    painter.setBrush(Qt::black);
    painter.drawPolygon(triangle);
    painter.setBrush(Qt::NoBrush);
    // The label names the category that CategoryOf finds from the bounds, after the value's text.
    const int category = CategoryOf(scale.bounds, scale.value);
    const QString label = scale.valueText + QStringLiteral(" — ") + scale.categoryWord + u' ' +
                          CategoryNumeral(category);
    painter.setFont(style.Font(1.0, true));
    const qreal labelWidth = QFontMetricsF(painter.font()).horizontalAdvance(label);
    // The label is centred on the marker but shifted sideways so that it stays within the bar's
    // width near either end.
    const qreal labelLeft = std::clamp(x - labelWidth / 2, left, left + width - labelWidth);
    DrawLabel(painter, QPointF(labelLeft, tip - 2.4 * u), label, Anchor::Left, Qt::AlignBottom);
    painter.restore();
}

} // namespace korbal::charts
