/*
 * Starts applications that log every call into the office's single CallLog, so a test reads one
 * ordered list of calls across both applications.
 */
#include "recording_office.h"

#include "recording_spreadsheet.h"
#include "recording_word_processor.h"

namespace korbal {

OfficeResult<std::unique_ptr<WordProcessor>> RecordingOffice::StartWordProcessor() {
    using Result = OfficeResult<std::unique_ptr<WordProcessor>>;
    // When the log makes Start fail, no application is built. A started application borrows log_,
    // so it must not outlive this office.
    Outcome status = log_.Record(QStringLiteral("Start"), {QStringLiteral("Word.Basic")});
    return status.ok ? Result::Success(std::make_unique<RecordingWordProcessor>(log_))
                     : Result::Failure(std::move(status));
}

OfficeResult<std::unique_ptr<Spreadsheet>> RecordingOffice::StartSpreadsheet() {
    using Result = OfficeResult<std::unique_ptr<Spreadsheet>>;
    Outcome status = log_.Record(QStringLiteral("Start"), {QStringLiteral("Excel.Application")});
    return status.ok ? Result::Success(std::make_unique<RecordingSpreadsheet>(log_))
                     : Result::Failure(std::move(status));
}

} // namespace korbal
