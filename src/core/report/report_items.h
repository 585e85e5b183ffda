#pragma once

#include "data/parameter_ids.h"
#include "text_run.h"

#include <QString>
#include <vector>

namespace korbal {

// How an input or a result reads in the two reports. The word processor's symbol and unit are
// runs (subscripts, superscripts); the spreadsheet's are plain texts with the superscript
// characters ² ³ ½. Units are empty for dimensionless items.
struct InputItem {
    InputTag tag;
    TextRuns wordSymbol;
    TextRuns wordUnit; // for Liz and f: after each value of the list
    QString sheetSymbol;
    QString sheetUnit;
};

struct ResultItem {
    ResultIndex index;
    TextRuns wordSymbol;
    TextRuns wordUnit;
    QString sheetSymbol;
    QString sheetUnit;
    int decimals;
};

// Every input in report order (F … Fm, Liz, f, h0 … fg, hb, Up, t0, Hgod, Y, Xa, φ); only the
// unit of Up depends on the language.
std::vector<InputItem> ReportInputItems(int language);
// By result index, entry 0 unused.
const std::vector<ResultItem>& ReportResultItems();

// The unit of the specific soil loss, m³ km⁻² god⁻¹, also typed inside its interpretation.
TextRuns SpecificLossWordUnit();

// Value texts. The word processor prints every input rounded to two decimals except the three
// coefficients; the spreadsheet differs for the f list, Y and Xa.
QString WordInputValue(InputTag tag, long double value);
QString SheetInputValue(InputTag tag, long double value, bool comments);
QString ResultValue(ResultIndex index, long double value);

} // namespace korbal
