/*
 * Both start methods report success at once. Instead of launching an application, they hand back
 * document writers made with the stored language and output path.
 */
#include "output_file_office.h"

#include "automation/document_spreadsheet.h"
#include "automation/document_word_processor.h"

namespace korbal {

OfficeResult<std::unique_ptr<WordProcessor>> OutputFileOffice::StartWordProcessor() {
    return OfficeResult<std::unique_ptr<WordProcessor>>::Success(
        std::make_unique<DocumentWordProcessor>(language_, path_));
}

OfficeResult<std::unique_ptr<Spreadsheet>> OutputFileOffice::StartSpreadsheet() {
    return OfficeResult<std::unique_ptr<Spreadsheet>>::Success(
        std::make_unique<DocumentSpreadsheet>(language_, path_));
}

} // namespace korbal
