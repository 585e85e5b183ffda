#pragma once

#include "automation/office_suite.h"
#include "data/parameter_ids.h"

#include <QStringList>

namespace korbal {

// The coefficient dialog's table in a new word-processor document: a bold title, then one
// paragraph per category with the field's text as typed. The document is shown even when a
// call failed on the way; the first failure is returned.
Outcome ExportTableToWordProcessor(OfficeSuite& office, int language, CoefficientTable table,
                                   const QStringList& fieldTexts);

// The same table in a new workbook from sheet row 3: category, number (left empty when the
// field holds no number >= 0), "%".
Outcome ExportTableToSpreadsheet(OfficeSuite& office, int language, CoefficientTable table,
                                 const QStringList& fieldTexts);

} // namespace korbal
