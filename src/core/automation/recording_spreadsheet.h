#pragma once

#include "call_log.h"
#include "recording_workbook.h"
#include "spreadsheet.h"

namespace korbal {

// A spreadsheet application that only logs what it is told, for testing the writers call by
// call; every index gives the same logging workbook.
class RecordingSpreadsheet : public Spreadsheet {
public:
    explicit RecordingSpreadsheet(CallLog& log) : log_(log), workbook_(log) {}

    Outcome WorkbooksAdd() override { return log_.Record(QStringLiteral("Workbooks.Add")); }
    OfficeResult<Workbook*> Workbooks(int index) override {
        Outcome status = log_.Record(QStringLiteral("Workbooks"), {index});
        return status.ok ? OfficeResult<Workbook*>::Success(&workbook_)
                         : OfficeResult<Workbook*>::Failure(std::move(status));
    }
    Outcome Visible(bool visible) override {
        return log_.Record(QStringLiteral("Visible"), {visible});
    }

private:
    CallLog& log_;
    RecordingWorkbook workbook_;
};

} // namespace korbal
