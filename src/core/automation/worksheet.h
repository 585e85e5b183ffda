#pragma once

#include "cell_value.h"
#include "data/outcome.h"

#include <QString>

namespace korbal {

// One sheet of a spreadsheet workbook.
class Worksheet {
public:
    virtual ~Worksheet() = default;

    // Renames the sheet.
    virtual Outcome Name(const QString& name) = 0;
    // Writes a cell; row and column count from 1 (column 2 is B).
    virtual Outcome Cells(int row, int column, const CellValue& value) = 0;
};

} // namespace korbal
