#pragma once

#include "call_log.h"
#include "office_suite.h"

namespace korbal {

// Starts recording applications that all log into one CallLog. Each start is logged too, as
// Start("Word.Basic") or Start("Excel.Application"), so a test can make the start itself fail.
class RecordingOffice : public OfficeSuite {
public:
    OfficeResult<std::unique_ptr<WordProcessor>> StartWordProcessor() override;
    OfficeResult<std::unique_ptr<Spreadsheet>> StartSpreadsheet() override;

    CallLog& Log() { return log_; }

private:
    CallLog log_;
};

} // namespace korbal
