#pragma once

#include "automation/office_suite.h"
#include "data/basin_state.h"
#include "report_options.h"

namespace korbal {

// Writes the detailed report into a new workbook of the suite's spreadsheet, on a sheet named
// "Korbal", and shows the application. The first failing call ends the writing, but showing is
// still tried; the status is that first failure. When the spreadsheet does not start, nothing
// else is tried.
Outcome WriteSheetReport(const BasinState& state, const ReportOptions& options,
                         OfficeSuite& office);

} // namespace korbal
