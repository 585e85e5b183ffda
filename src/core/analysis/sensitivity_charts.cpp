/*
 * Turns analysis results into chart data, and turns a paint routine into PNG bytes. The tornado
 * data takes one result column of a one-at-a-time table and lists each input's result after the
 * minus and plus changes. The histogram data bins the Monte Carlo draws of the chosen result and
 * lays the five erosion category bands behind them, with the base value marked. ChartPng paints
 * any such chart onto a white image and encodes it.
 */
#include "sensitivity_charts.h"

#include "data/number_format.h"
#include "data/text_routines.h"
#include "report/erosion_categories.h"
#include "sensitivity_model.h"

#include <QBuffer>
#include <QImage>
#include <limits>

namespace korbal {

namespace {

// Category I (excessive) to V (very weak), from warm to cool, light enough for bars on top.
const std::array<QColor, 5> CategoryColours{QColor(250, 205, 205), QColor(252, 224, 196),
                                            QColor(252, 246, 200), QColor(222, 240, 210),
                                            QColor(208, 232, 246)};

} // namespace

// The fallback is the last column. With no results it is -1, which TornadoChartFor answers with
// empty data.
int DefaultTornadoColumn(const OneAtATimeTable& table) {
    for (std::size_t c = 0; c < table.results.size(); ++c) {
        if (table.results[c] == Result::GgodKm2) {
            return static_cast<int>(c);
        }
    }
    return static_cast<int>(table.results.size()) - 1;
}

TornadoChartData TornadoChartFor(const OneAtATimeTable& table, int resultColumn, int language) {
    TornadoChartData data;
    // An out-of-range column yields data with no title and no bars.
    if (resultColumn < 0 || resultColumn >= static_cast<int>(table.results.size())) {
        return data;
    }
    const QString symbol = SensitivityResultSymbol(table.results[resultColumn]);
    const QString percent = FormatGeneral(table.percent, 15);
    data.title =
        PickText(language, QStringLiteral("Osjetljivost: %1"), QStringLiteral("Sensitivity of %1"))
            .arg(symbol);
    data.axisLabel =
        PickText(language, QStringLiteral("Promjena %1 (%)"), QStringLiteral("Change of %1 (%)"))
            .arg(symbol);
    data.minusLegend =
        PickText(language, QStringLiteral("ulaz −%1 %"), QStringLiteral("input −%1 %"))
            .arg(percent);
    data.plusLegend =
        PickText(language, QStringLiteral("ulaz +%1 %"), QStringLiteral("input +%1 %"))
            .arg(percent);
    // Bars follow the order TornadoOrder gives.
    for (const OneAtATimeRow* row : TornadoOrder(table, resultColumn)) {
        const auto value = [](const std::optional<long double>& v) {
            // A side that could not be computed becomes NaN.
            return v ? static_cast<double>(*v) : std::numeric_limits<double>::quiet_NaN();
        };
        data.bars.push_back({SensitivitySymbol(row->tag), value(row->minus[resultColumn]),
                             value(row->plus[resultColumn])});
    }
    return data;
}

HistogramChartData HistogramChartFor(const MonteCarloOutcome& outcome, int language, int bins) {
    HistogramChartData data;
    const ResultIndex index = outcome.histogramResult;
    // An index of 0 means the run analysed neither Z nor Ggod/km², so there is nothing to draw.
    if (index == 0) {
        return data;
    }
    const QString symbol = SensitivityResultSymbol(index);
    const QString unit = SensitivityResultUnit(index);
    data.title =
        PickText(language, QStringLiteral("%1: %2 izvlacenja"), QStringLiteral("%1: %2 runs"))
            .arg(symbol)
            .arg(outcome.histogramValues.size());
    data.axisLabel = unit.isEmpty() ? symbol : symbol + QStringLiteral(" (") + unit + u')';
    BinValues(outcome.histogramValues, bins, data);
    // The bounds in the width the computation uses (0.7 as a double lies below 0.7L).
    const auto& bounds =
        (index == Result::Z ? ErosionCoefficientBounds() : SpecificLossBounds()).lower;
    const double infinity = std::numeric_limits<double>::infinity();
    // Band i runs from bounds[i - 1] to bounds[i]. The first band is open below and the last is
    // open above. The lowest band is category V and the highest is category I, each with its
    // colour.
    for (int i = 0; i < 5; ++i) {
        data.bands.push_back({i == 0 ? -infinity : static_cast<double>(bounds[i - 1]),
                              i == 4 ? infinity : static_cast<double>(bounds[i]),
                              CategoryNumeral(5 - i), CategoryColours[4 - i]});
    }
    // Uses the base value only when it was computed at the base inputs. Otherwise no marker is
    // drawn.
    for (const ResultSummary& s : outcome.summaries) {
        if (s.result == index && s.base) {
            data.marker = static_cast<double>(*s.base);
            data.markerLabel =
                PickText(language, QStringLiteral("osnovna"), QStringLiteral("base"));
        }
    }
    return data;
}

QByteArray ChartPng(const QSize& size, const std::function<void(QPainter&, const QRectF&)>& paint) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace korbal
