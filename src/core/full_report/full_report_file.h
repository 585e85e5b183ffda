#pragma once

#include "automation/office_result.h"
#include "data/basin_state.h"
#include "data/prompter.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>

namespace korbal {

enum class FullReportFormat { Pdf, Word, Spreadsheet };

// The format a full report's file name asks for: .pdf, .docx or .xlsx in any case.
std::optional<FullReportFormat> FullReportFormatFor(const QString& path);
QString FullReportExtension(FullReportFormat format); // "pdf", "docx", "xlsx"

// The file dialog of Save as for the full report: PDF first, so a name without extension gets
// .pdf; Word documents and Excel workbooks after it.
FileRequest FullReportSaveAsRequest(int language, const QString& directory,
                                    const QString& proposedName);
// Why a full report is not written to a file with another extension; names the path.
QString FullReportNameRefused(int language, const QString& path);

// The full report of a computed basin in the state's language as the bytes of a file. The
// status message on failure is the libraries' reason, in English.
OfficeResult<QByteArray> FullReportBytes(const BasinState& state, FullReportFormat format,
                                         const QDate& date);

// Writes the full report to path whole or not at all; the error names the path.
Outcome WriteFullReport(const BasinState& state, FullReportFormat format, const QString& path,
                        const QDate& date);

} // namespace korbal
