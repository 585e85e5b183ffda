#pragma once

#include "data/parameter_ids.h"

#include <QString>

namespace korbal {

// The category of coefficient table 1..3, row 1..CategoryCount(table), as the coefficient
// dialog and its exports name it: with its diacritics and its closing colon.
QString CategoryText(int language, CoefficientTable table, int row);

// The same text as the dialog's label shows it, without diacritics.
QString CategoryLabel(int language, CoefficientTable table, int row);

// The coefficient dialog's caption, also the caption of its messages and the title of its exports.
QString CoefficientEntryCaption(int language);

} // namespace korbal
