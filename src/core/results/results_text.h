#pragma once

#include "data/basin_state.h"

#include <QStringList>

namespace korbal {

// The text of the results dialog, line by line, from the basin state as the Results command
// left it: name and year, the required inputs, the series, the selected results.
// A selected result that was not computed reads "SYMBOL = not computed", without a unit.
QStringList ResultsTextLines(const BasinState& state);

// The results view's vocabulary, for tables that show the same numbers: symbol, unit and the
// decimals of the fixed format (-1: the general format).
QString InputViewSymbol(InputTag tag);
QString InputViewUnit(InputTag tag, int language); // Up's unit follows the language
int InputViewDecimals(InputTag tag);
QString ResultViewSymbol(ResultIndex index);
QString ResultViewUnit(ResultIndex index);
int ResultViewDecimals(ResultIndex index);
// The result's symbol as the results text prints it ("2gDF^½", "Ggod/km2").
QString ResultSymbolText(ResultIndex j);

// One line per selected result that was not computed, saying why, in the state's language.
QStringList NotComputedNotes(const BasinState& state);

} // namespace korbal
