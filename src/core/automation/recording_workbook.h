#pragma once

#include "call_log.h"
#include "recording_worksheet.h"
#include "workbook.h"

namespace korbal {

// A workbook that only logs what it is told; every index gives the same logging sheet.
class RecordingWorkbook : public Workbook {
public:
    explicit RecordingWorkbook(CallLog& log) : log_(log), sheet_(log) {}

    OfficeResult<Worksheet*> Worksheets(int index) override {
        Outcome status = log_.Record(QStringLiteral("Worksheets"), {index});
        return status.ok ? OfficeResult<Worksheet*>::Success(&sheet_)
                         : OfficeResult<Worksheet*>::Failure(std::move(status));
    }

private:
    CallLog& log_;
    RecordingWorksheet sheet_;
};

} // namespace korbal
