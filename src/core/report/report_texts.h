#pragma once

#include <QString>

namespace korbal {

// The fixed texts both report writers print, in the program's language (1 Serbian).
QString ReportTitle(int language);
QString BasinLabel(int language);
QString YearLabel(int language);
QString InputDataHeader(int language);
QString ResultsHeader(int language);

// What stands between an item's symbol and its value: English comments read as a sentence
// ("F, is 12.5 km²"), everything else as an equation.
QString ValueSeparator(int language, bool comments);

} // namespace korbal
