#pragma once

#include "automation/office_suite.h"
#include "data/basin_state.h"
#include "report_options.h"

namespace korbal {

// Writes the detailed report into a new document of the suite's word processor and brings it to
// the screen. The first failing command ends the writing, but the document written so far is
// still shown; the status is that first failure. When the word processor does not start,
// nothing else is tried.
Outcome WriteWordReport(const BasinState& state, const ReportOptions& options, OfficeSuite& office);

} // namespace korbal
