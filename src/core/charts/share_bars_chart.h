#pragma once

#include "data/basin_state.h"

#include <QRectF>
#include <QString>
#include <optional>
#include <vector>

class QPainter;

namespace korbal::charts {

struct ShareBar {
    QString symbol; // fp, fs, …
    QString label;
    double percent = 0; // of the basin area
};

struct ShareBars {
    QString title;
    std::vector<ShareBar> bars;
};

// The permeability fractions fp, fpp, fo and the land-use fractions fs, ft, fg as percentages
// of the basin area; none when the basin does not hold all three of a triple.
std::optional<ShareBars> PermeabilitySharesFor(const BasinState& state, int language);
std::optional<ShareBars> LandUseSharesFor(const BasinState& state, int language);

void PaintShareBars(QPainter& painter, const QRectF& target, const ShareBars& shares);

} // namespace korbal::charts
