#pragma once

#include "data/basin_state.h"
#include "report_document.h"

#include <QDate>
#include <QString>

namespace korbal {

// The full report of a computed basin in the state's language: title block, summary, inputs
// and results as tables, the charts at print resolution, the interpretation and a method
// note. Results that are not available read "not computed" and no chart is drawn from them.
// The date is the report's own (today's in the program, fixed in tests).
ReportDocument BuildFullReport(const BasinState& state, const QDate& date);

// "Key[_{sub}][^{sup}]…" as runs: _{…} is lowered, ^{…} raised, everything else plain.
TextRuns MarkedRuns(const QString& markup);

// Figure captions of the report, for the window to label its charts alike.
QString HypsometricCaption(int language);
QString ErosionScaleCaption(int language);
QString SpecificLossScaleCaption(int language);
QString PermeabilityCaption(int language);
QString LandUseCaption(int language);

} // namespace korbal
