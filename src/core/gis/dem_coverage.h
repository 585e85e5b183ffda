#pragma once

#include "derive_geometry.h"

#include <vector>

namespace korbal {

// The exact share of each grid cell inside an outline given in grid coordinates (column,
// row; cell (c, r) spans [c, c+1] x [r, r+1]). Rows are computed one at a time, so a grid of
// any size needs memory for one row only.
//
// For a strip r <= v <= r+1, the outline's area left of u = X is the sum over its edges of
// the integral of max(0, X - u(v)) dv, signed by the edge's direction; every edge adds a
// quadratic piece to the few cell borders it spans and a linear term to all borders right of
// it, so one pass over the row's edges and one prefix sum give every cell's share.
class CellCoverage {
public:
    CellCoverage(const GisOutline& outlineInGridCoordinates, int columns, int rows);

    // Shares in [0, 1] of cells 0 .. columns-1 of row r.
    void Row(int r, std::vector<double>& shares) const;

private:
    struct Edge {
        double u0, v0, u1, v1; // oriented so that the area comes out positive
    };
    std::vector<Edge> edges_;
    std::vector<std::vector<int>> rowEdges_;
    int columns_;
    int rows_;
};

} // namespace korbal
