#pragma once

#include "report_options.h"
#include "results/results_for_file.h"

#include <QString>
#include <optional>

namespace korbal {

enum class ReportFormat { Word, Spreadsheet };

// The format a report file's name asks for: .docx or .xlsx, in any case; none for another name.
std::optional<ReportFormat> ReportFormatFor(const QString& path);

struct ReportRequest {
    QString outputPath;
    ReportFormat format = ReportFormat::Word;
    QString basinPath;
    int language = 2;
    bool answerYes = false;
    ReportOptions options;
    std::vector<InputOverride> overrides{}; // --set, for this report only
};

// What `korbal --report OUT BASIN` does: computes the basin as --results does (with its exit
// codes and messages when that fails), then writes the detailed report to the file. A report
// that cannot be written exits with 3 and the reason on standard error.
ResultsRun ReportForFile(const ReportRequest& request);

inline constexpr int ReportNotWritten = 3;

} // namespace korbal
