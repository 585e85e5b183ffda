#pragma once

#include "data/parameter_ids.h"

#include <QString>

namespace korbal {

// The report's own names of the categories of coefficient tables 1 (soil types), 2 (land use,
// in lower case) and 3 (erosion processes); category counts from 1.
QString ReportCategoryName(CoefficientTable table, int category, int language);

} // namespace korbal
