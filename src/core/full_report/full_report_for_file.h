#pragma once

#include "results/results_for_file.h"

#include <QDate>
#include <QString>

namespace korbal {

struct FullReportRequest {
    QString outputPath; // .pdf, .docx or .xlsx
    QString basinPath;
    int language = 2;
    bool answerYes = false;
    QDate date = QDate::currentDate();
    std::vector<InputOverride> overrides{}; // --set, for this report only
};

// What `korbal --report OUT BASIN --full` does: computes the basin as --results does (with its
// exit codes and messages when that fails), then writes the full report in the format the
// output's name asks for. A report that cannot be written exits with 3 (ReportNotWritten) and
// the reason, naming the file, on standard error. Needs a QGuiApplication (fonts).
ResultsRun FullReportForFile(const FullReportRequest& request);

} // namespace korbal
