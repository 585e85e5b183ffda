/*
 * Hands out word processors and spreadsheets that share this suite's language, launcher and
 * directory; starting never fails. Each builder keeps a pointer to the launcher, so the launcher
 * must outlive them all.
 */
#include "document_office.h"

#include "document_spreadsheet.h"
#include "document_word_processor.h"

namespace korbal {

DocumentOffice::DocumentOffice(int language, DocumentLauncher& launcher, const QString& directory)
    : language_(language), launcher_(launcher), directory_(directory) {}

OfficeResult<std::unique_ptr<WordProcessor>> DocumentOffice::StartWordProcessor() {
    return OfficeResult<std::unique_ptr<WordProcessor>>::Success(
        std::make_unique<DocumentWordProcessor>(language_, launcher_, directory_));
}

OfficeResult<std::unique_ptr<Spreadsheet>> DocumentOffice::StartSpreadsheet() {
    return OfficeResult<std::unique_ptr<Spreadsheet>>::Success(
        std::make_unique<DocumentSpreadsheet>(language_, launcher_, directory_));
}

} // namespace korbal
