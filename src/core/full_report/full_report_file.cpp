/*
 * Maps a full report's file name to one of three formats and back, builds the Save as dialog
 * request and the refusal message for other names, and turns a computed basin into file bytes with
 * the chosen renderer. PDF and Word both render the shared ReportDocument that BuildFullReport
 * makes. The spreadsheet is rendered straight from the basin state and date. WriteFullReport
 * chains these steps: it renders to bytes in memory first and passes them to WriteDocumentFile
 * only when rendering succeeded, so a failed render returns before the path is touched.
 */
#include "full_report_file.h"

#include "automation/document_file.h"
#include "automation/office_messages.h"
#include "data/text_routines.h"
#include "docx_renderer.h"
#include "full_report_content.h"
#include "pdf_renderer.h"
#include "xlsx_renderer.h"

namespace korbal {

// The suffix test ignores case, so "Report.PDF" gives Pdf, while "report.pdf.txt" matches none of
// the three and gives nullopt.
std::optional<FullReportFormat> FullReportFormatFor(const QString& path) {
    const auto ends = [&](const char* extension) {
        return path.endsWith(QLatin1String(extension), Qt::CaseInsensitive);
    };
    if (ends(".pdf")) {
        return FullReportFormat::Pdf;
    }
    if (ends(".docx")) {
        return FullReportFormat::Word;
    }
    if (ends(".xlsx")) {
        return FullReportFormat::Spreadsheet;
    }
    return std::nullopt;
}

// Pdf breaks out of the switch to the final return, which is also what any value outside the three
// cases gets.
QString FullReportExtension(FullReportFormat format) {
    switch (format) {
    case FullReportFormat::Word:
        return QStringLiteral("docx");
    case FullReportFormat::Spreadsheet:
        return QStringLiteral("xlsx");
    case FullReportFormat::Pdf:
        break;
    }
    return QStringLiteral("pdf");
}

FileRequest FullReportSaveAsRequest(int language, const QString& directory,
                                    const QString& proposedName) {
    // Each filter string alternates a description and its pattern, separated by "|"; the last
    // argument is the extension a bare name receives.
    return {PickText(language, QStringLiteral("Sačuvaj potpuni izvještaj kao"),
                     QStringLiteral("Save the full report as")),
            PickText(language,
                     QStringLiteral("PDF dokumenti (*.pdf)|*.pdf|Word dokumenti (*.docx)|*.docx|"
                                    "Excel radne sveske (*.xlsx)|*.xlsx"),
                     QStringLiteral("PDF documents (*.pdf)|*.pdf|Word documents (*.docx)|*.docx|"
                                    "Excel workbooks (*.xlsx)|*.xlsx")),
            directory, proposedName, QStringLiteral("pdf")};
}

QString FullReportNameRefused(int language, const QString& path) {
    return WriteFailedMessage(
        language, path,
        PickText(language, QStringLiteral("ime fajla mora imati nastavak .pdf, .docx ili .xlsx"),
                 QStringLiteral("the file name must end in .pdf, .docx or .xlsx")));
}

// The spreadsheet does not go through BuildFullReport: RenderXlsx reads the state and date itself,
// so its sheets are not made from the report's blocks. A value outside the enum also falls through
// to it.
OfficeResult<QByteArray> FullReportBytes(const BasinState& state, FullReportFormat format,
                                         const QDate& date) {
    switch (format) {
    case FullReportFormat::Pdf:
        return RenderPdf(BuildFullReport(state, date));
    case FullReportFormat::Word:
        return RenderDocx(BuildFullReport(state, date));
    case FullReportFormat::Spreadsheet:
        break;
    }
    return RenderXlsx(state, date);
}

Outcome WriteFullReport(const BasinState& state, FullReportFormat format, const QString& path,
                        const QDate& date) {
    // The whole file is produced in memory before any write, and a render failure is reported with
    // the path it was meant for.
    const OfficeResult<QByteArray> bytes = FullReportBytes(state, format, date);
    if (!bytes.status.ok) {
        return Outcome::Failure(WriteFailedMessage(state.Language, path, bytes.status.message));
    }
    return WriteDocumentFile(state.Language, path, bytes.value);
}

} // namespace korbal
