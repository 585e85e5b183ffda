#pragma once

#include "automation/office_result.h"
#include "data/basin_state.h"

#include <QByteArray>
#include <QDate>

namespace korbal {

// The full report as a workbook in the state's language: the inputs and the results as numbers
// with number formats, units and fitted columns, printed to the page width; and a calculation
// sheet whose input cells feed live formulas for T, Z, Wgod, Ru, Ggod and Ggod/km², their
// cached values Korbal's own. The status message on failure is the library's reason, in
// English.
OfficeResult<QByteArray> RenderXlsx(const BasinState& state, const QDate& date);

// The calculation sheet's cells, for tests and the method note: row (from 1) of each input and
// result there, column C holding the value.
struct CalculationCell {
    QString symbol;
    int row;
};
const std::vector<CalculationCell>& CalculationInputCells();
const std::vector<CalculationCell>& CalculationResultCells();

} // namespace korbal
