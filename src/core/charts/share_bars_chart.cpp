/*
 * Gathers three area fractions of a basin (permeability or land use) as percentages and draws them
 * as labelled horizontal bars. Each bar sits in a grey frame that stands for the whole basin. The
 * two public builders pass their static tables to SharesOf, which checks that the inputs are
 * available and converts the fractions. PaintShareBars then lays out, from left to right, a column
 * of labels, the bars and a column of values under a bold title, measuring everything in the
 * ChartStyle unit of the target.
 */
#include "share_bars_chart.h"

#include "chart_style.h"
#include "data/bilingual_text.h"
#include "data/number_format.h"
#include "data/text_routines.h"
#include "report/result_availability.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace korbal::charts {

namespace {

// One row of a table: the input to read, the symbol shown before the name, and the name in both
// languages.
struct BarSource {
    InputTag tag;
    const char16_t* symbol;
    BilingualText name;
};

// Returns none as soon as any of the three inputs is unavailable, so a partial triple is never
// drawn. Each stored fraction is multiplied by 100, so 0.35 becomes 35.
std::optional<ShareBars> SharesOf(const BasinState& state, int language,
                                  const BarSource (&sources)[3], const QString& title) {
    ShareBars shares;
    shares.title = title;
    for (const BarSource& source : sources) {
        if (!InputAvailable(state, source.tag)) {
            return std::nullopt;
        }
        shares.bars.push_back({QString::fromUtf16(source.symbol), PickText(language, source.name),
                               double(state.InputValues[source.tag] * 100)});
    }
    return shares;
}

} // namespace

std::optional<ShareBars> PermeabilitySharesFor(const BasinState& state, int language) {
    static const BarSource sources[3] = {
        {Input::fp, u"fp", u"jako vodopropusne stijene", u"highly permeable rocks"},
        {Input::fpp, u"fpp", u"srednje vodopropusne stijene", u"medium permeable rocks"},
        {Input::fo, u"fo", u"slabo vodopropusne stijene", u"poorly permeable rocks"},
    };
    return SharesOf(state, language, sources,
                    PickText(language, QStringLiteral("Vodopropusnost (% površine sliva)"),
                             QStringLiteral("Permeability (% of the basin area)")));
}

std::optional<ShareBars> LandUseSharesFor(const BasinState& state, int language) {
    static const BarSource sources[3] = {
        {Input::fs, u"fš", u"šume", u"forests"},
        {Input::ft, u"ft", u"trave, livade, pašnjaci, voćnjaci",
         u"grass, meadows, pastures, orchards"},
        {Input::fg, u"fg", u"goleti, oranice", u"bare land, plough-land"},
    };
    return SharesOf(state, language, sources,
                    PickText(language,
                             QStringLiteral("Način korišćenja zemljišta (% površine sliva)"),
                             QStringLiteral("Land use (% of the basin area)")));
}

void PaintShareBars(QPainter& painter, const QRectF& target, const ShareBars& shares) {
    const ChartStyle style(target);
    const qreal u = style.Unit();
    painter.save();
    painter.setClipRect(target);
    painter.setFont(style.Font(1.0, true));
    const qreal titleHeight = QFontMetricsF(painter.font()).height();
    painter.setPen(Qt::black);
    // A narrow view shortens the title rather than cutting it at the edge.
    DrawLabel(painter, QPointF(target.left() + 2 * u, target.top() + u),
              QFontMetricsF(painter.font())
                  .elidedText(shares.title, Qt::ElideRight, target.width() - 4 * u),
              Anchor::Left, Qt::AlignTop);
    painter.setFont(style.Font());
    const QFontMetricsF metrics(painter.font());
    qreal labelWidth = 0;
    for (const ShareBar& bar : shares.bars) {
        labelWidth = std::max(
            labelWidth, metrics.horizontalAdvance(bar.symbol + QStringLiteral(" – ") + bar.label));
    }
    // The value column is sized for the widest text it normally shows, "100.0 %".
    const qreal valueWidth = metrics.horizontalAdvance(QStringLiteral("100.0 %")) + 2 * u;
    // Labels take at most half the width; a longer one is elided rather than overprinted.
    labelWidth = std::min(labelWidth, target.width() * 0.5);
    const qreal barsLeft = target.left() + 3 * u + labelWidth;
    // The bars take whatever width is left between the label column and the value column. When
    // none is left, nothing is drawn below the title.
    const qreal barsWidth = target.right() - 2 * u - valueWidth - barsLeft;
    const qreal top = target.top() + 2 * u + titleHeight;
    const int count = int(shares.bars.size());
    if (count == 0 || barsWidth <= 0) {
        painter.restore();
        return;
    }
    // Each bar gets an equal share of the height below the title. A bar fills 70 % of its share
    // but never more than two text lines, so a few bars in a tall target stay slim. A pitch of 90
    // with a line of 15 gives min(63, 30) = 30.
    const qreal pitch = (target.bottom() - u - top) / count;
    const qreal barHeight = std::min(pitch * 0.7, metrics.height() * 2.0);
    static const QColor colours[] = {QColor(0x1f, 0x4e, 0x8c), QColor(0x3c, 0x8d, 0x5a),
                                     QColor(0xb0, 0x7d, 0x2b)};
    for (int i = 0; i < count; ++i) {
        const ShareBar& bar = shares.bars[i];
        const qreal centre = top + pitch * (i + 0.5);
        const QString label = metrics.elidedText(bar.symbol + QStringLiteral(" – ") + bar.label,
                                                 Qt::ElideRight, labelWidth);
        painter.setPen(Qt::black);
        DrawLabel(painter, QPointF(barsLeft - u, centre), label, Anchor::Right);
        // The frame shows the whole basin; the bar its share, clamped to the frame.
        const QRectF frame(barsLeft, centre - barHeight / 2, barsWidth, barHeight);
        painter.fillRect(frame, QColor(0xee, 0xee, 0xee));
        // A share of 120 % fills the whole frame, while the text beside it still reads 120.0 %.
        const double fraction = std::clamp(bar.percent / 100.0, 0.0, 1.0);
        painter.fillRect(
            QRectF(frame.left(), frame.top(), frame.width() * fraction, frame.height()),
            colours[i % 3]);
        painter.setPen(QPen(QColor(0x99, 0x99, 0x99), style.LineWidth(0.5)));
        painter.drawRect(frame);
        painter.setPen(Qt::black);
        DrawLabel(painter, QPointF(frame.right() + u, centre),
                  FormatFixed(bar.percent, 1) + QStringLiteral(" %"), Anchor::Left);
    }
    painter.restore();
}

} // namespace korbal::charts
