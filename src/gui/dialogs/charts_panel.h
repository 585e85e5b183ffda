#pragma once

#include "charts/chart_style.h"
#include "data/basin_state.h"

#include <QWidget>

namespace korbal {

// One chart drawn by its core painter into the widget, on white.
class ChartView : public QWidget {
    Q_OBJECT

public:
    ChartView(charts::ChartPainter painter, int height, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    charts::ChartPainter painter_;
};

// The full report's charts of a basin, one under another with their captions; a line saying
// why when the basin has none.
class ChartsPanel : public QWidget {
    Q_OBJECT

public:
    explicit ChartsPanel(const BasinState& state, QWidget* parent = nullptr);

    int ChartCount() const { return count_; }

private:
    int count_ = 0;
};

} // namespace korbal
