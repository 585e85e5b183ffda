#pragma once

#include "office_result.h"
#include "workbook.h"

namespace korbal {

// The spreadsheet application. The members bear the names of the spreadsheet's own automation
// object model, so a native automation back end can forward each call by name.
class Spreadsheet {
public:
    virtual ~Spreadsheet() = default;

    // Workbooks, then Add on its result: a new workbook with one worksheet.
    virtual Outcome WorkbooksAdd() = 0;
    // Workbooks read with an index (from 1). The workbook belongs to the application and lives
    // as long as it does.
    virtual OfficeResult<Workbook*> Workbooks(int index) = 0;
    // Showing the application shows its workbooks.
    virtual Outcome Visible(bool visible) = 0;
};

} // namespace korbal
