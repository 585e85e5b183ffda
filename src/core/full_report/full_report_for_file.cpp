#include "full_report_for_file.h"

#include "full_report_file.h"
#include "report/report_for_file.h"

namespace korbal {

ResultsRun FullReportForFile(const FullReportRequest& request) {
    const std::optional<FullReportFormat> format = FullReportFormatFor(request.outputPath);
    if (!format) {
        return {ReportNotWritten, QString(),
                QStringLiteral("korbal: %1: a full report is a .pdf, .docx or .xlsx file\n")
                    .arg(request.outputPath)};
    }
    BasinState state;
    ResultsRun run =
        ComputeBasinFile(request.basinPath, request.language, request.answerYes, state);
    if (run.exitCode != 0) {
        return run;
    }
    const OfficeStatus written = WriteFullReport(state, *format, request.outputPath, request.date);
    if (!written.ok) {
        run.exitCode = ReportNotWritten;
        run.standardError = written.message + u'\n';
    }
    return run;
}

} // namespace korbal
