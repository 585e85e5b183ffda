#pragma once

#include "charts/histogram_chart.h"
#include "charts/tornado_chart.h"
#include "monte_carlo.h"
#include "sensitivity_one_at_a_time.h"

#include <QByteArray>
#include <QSize>
#include <functional>
#include <optional>

namespace korbal {

// The column a tornado shows unless the user picks another: Ggod/km² when analysed, else the
// last analysed result. -1 when nothing is analysed.
int DefaultTornadoColumn(const OneAtATimeTable& table);

TornadoChartData TornadoChartFor(const OneAtATimeTable& table, int resultColumn, int language);

// The histogram of the Monte Carlo draws of Ggod/km² (else Z) with the erosion categories
// behind it and the base value marked.
HistogramChartData HistogramChartFor(const MonteCarloOutcome& outcome, int language, int bins = 40);

// A chart painted on a white picture of the given size, as PNG bytes. Needs a running
// QGuiApplication (fonts).
QByteArray ChartPng(const QSize& size, const std::function<void(QPainter&, const QRectF&)>& paint);

} // namespace korbal
