/*
 * Runs the command-line full report: it checks the output name's extension before any computation,
 * computes the basin into a local state, and writes the report only when that computation ended
 * with exit code 0.
 */
#include "full_report_for_file.h"

#include "full_report_file.h"
#include "report/report_for_file.h"

namespace korbal {

ResultsRun FullReportForFile(const FullReportRequest& request) {
    const std::optional<FullReportFormat> format = FullReportFormatFor(request.outputPath);
    if (!format) {
        ResultsRun refused;
        refused.exitCode = ReportNotWritten;
        refused.standardError =
            QStringLiteral("korbal: %1: a full report is a .pdf, .docx or .xlsx file\n")
                .arg(request.outputPath);
        return refused;
    }
    BasinState state;
    ResultsRun run = ComputeBasinFile(request.basinPath, request.language, request.answerYes, state,
                                      request.overrides);
    if (run.exitCode != 0) {
        return run;
    }
    // The notes on results that were not computed go to standard error even when writing succeeds;
    // a write failure then adds its reason after them and sets the exit code.
    run.standardError += NotComputedReport(state, run.declinedQuestions);
    const Outcome written = WriteFullReport(state, *format, request.outputPath, request.date);
    if (!written.ok) {
        run.exitCode = ReportNotWritten;
        run.standardError += written.message + u'\n';
    }
    return run;
}

} // namespace korbal
