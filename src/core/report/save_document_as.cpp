/*
 * Writes the document of the Word or Excel export into a chosen file instead of an office
 * application. The file extension picks the export. The export runs against an OutputFileOffice
 * pointed at a file in a temporary directory, and only after it succeeds are that file's bytes
 * read and passed to WriteDocumentFile for the real path. WriteFailedMessage wraps each failure
 * together with the path. The file also provides the button caption and the file dialog request.
 */
#include "save_document_as.h"

#include "automation/document_file.h"
#include "automation/office_messages.h"
#include "data/text_routines.h"
#include "output_file_office.h"
#include "report_for_file.h"

#include <QFile>
#include <QTemporaryDir>

namespace korbal {

Outcome SaveDocumentAs(int language, const QString& path, const DocumentExport& toWordProcessor,
                       const DocumentExport& toSpreadsheet) {
    // An unknown extension fails before any export runs, so the path is never touched.
    const std::optional<ReportFormat> format = ReportFormatFor(path);
    if (!format) {
        return Outcome::Failure(WriteFailedMessage(
            language, path,
            PickText(language, QStringLiteral("ime fajla mora imati nastavak .docx ili .xlsx"),
                     QStringLiteral("the file name must end in .docx or .xlsx"))));
    }
    // An export that fails on the way still shows what it wrote so far; a saved file must not
    // be such a half, so the document is built aside and only a whole one reaches path.
    QTemporaryDir aside;
    if (!aside.isValid()) {
        return Outcome::Failure(WriteFailedMessage(language, path, aside.errorString()));
    }
    // The built file keeps the extension of the chosen format.
    const QString built = aside.filePath(format == ReportFormat::Word ? QStringLiteral("d.docx")
                                                                      : QStringLiteral("d.xlsx"));
    OutputFileOffice office(language, built);
    const Outcome exported =
        format == ReportFormat::Word ? toWordProcessor(office) : toSpreadsheet(office);
    // On failure only the temporary directory holds anything, and QTemporaryDir removes it when it
    // goes out of scope.
    if (!exported.ok) {
        return Outcome::Failure(WriteFailedMessage(language, path, exported.message));
    }
    // The whole built document is read into memory and handed over at once.
    QFile document(built);
    if (!document.open(QIODevice::ReadOnly)) {
        return Outcome::Failure(WriteFailedMessage(language, path, document.errorString()));
    }
    return WriteDocumentFile(language, path, document.readAll());
}

QString SaveAsCaption(int language) {
    return PickText(language, QStringLiteral("Sačuvaj kao…"), QStringLiteral("Save as…"));
}

// The filter is a pipe-separated list of description and pattern pairs; docx is the default
// extension.
FileRequest SaveAsRequest(int language, const QString& directory, const QString& proposedName) {
    return {PickText(language, QStringLiteral("Sačuvaj kao"), QStringLiteral("Save as")),
            PickText(language,
                     QStringLiteral("Word dokumenti (*.docx)|*.docx|Excel radne sveske "
                                    "(*.xlsx)|*.xlsx"),
                     QStringLiteral("Word documents (*.docx)|*.docx|Excel workbooks "
                                    "(*.xlsx)|*.xlsx")),
            directory, proposedName, QStringLiteral("docx")};
}

} // namespace korbal
