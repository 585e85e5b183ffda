/*
 * Maps a file name to a report format by its extension, and drives the command-line report: it
 * computes the basin, then writes it through an OutputFileOffice with the writer the format picks.
 */
#include "report_for_file.h"

#include "output_file_office.h"
#include "sheet_report_writer.h"
#include "word_report_writer.h"

namespace korbal {

std::optional<ReportFormat> ReportFormatFor(const QString& path) {
    // The suffix check ignores case, so REPORT.DOCX is a Word report, while a name such as
    // report.doc gets no format.
    if (path.endsWith(QStringLiteral(".docx"), Qt::CaseInsensitive)) {
        return ReportFormat::Word;
    }
    if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) {
        return ReportFormat::Spreadsheet;
    }
    return std::nullopt;
}

ResultsRun ReportForFile(const ReportRequest& request) {
    BasinState state;
    ResultsRun run = ComputeBasinFile(request.basinPath, request.language, request.answerYes, state,
                                      request.overrides);
    // A failed computation returns its own exit code and messages, and no report file is written.
    if (run.exitCode != 0) {
        return run;
    }
    // Whatever NotComputedReport says about the state and the declined questions is appended to
    // standard error before the report is written.
    run.standardError += NotComputedReport(state, run.declinedQuestions);
    OutputFileOffice office(request.language, request.outputPath);
    const Outcome written = request.format == ReportFormat::Word
                                ? WriteWordReport(state, request.options, office)
                                : WriteSheetReport(state, request.options, office);
    // A write failure keeps the computation's output, but sets the exit code to ReportNotWritten
    // and adds the reason as one line.
    if (!written.ok) {
        run.exitCode = ReportNotWritten;
        run.standardError += written.message + u'\n';
    }
    return run;
}

} // namespace korbal
