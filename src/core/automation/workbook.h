#pragma once

#include "office_result.h"
#include "worksheet.h"

namespace korbal {

// One workbook of the spreadsheet application.
class Workbook {
public:
    virtual ~Workbook() = default;

    // The worksheet at index (from 1). It belongs to the workbook and lives as long as it does.
    virtual OfficeResult<Worksheet*> Worksheets(int index) = 0;
};

} // namespace korbal
