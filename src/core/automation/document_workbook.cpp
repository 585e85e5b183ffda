/*
 * Owns a workbook's sheets and gives each sheet a check that its new name clashes with no other
 * sheet. The check captures this workbook's address, which is why the type cannot be copied.
 * Worksheets counts from 1, like the spreadsheet application.
 */
#include "document_workbook.h"

#include "office_messages.h"

namespace korbal {

DocumentWorkbook::DocumentWorkbook(int language) : language_(language) {
    // Sheet names are unique regardless of case, as in every spreadsheet.
    auto nameIsFree = [this](const DocumentWorksheet& renamed, const QString& name) {
        for (const auto& sheet : sheets_) {
            // The sheet being renamed is skipped, so renaming "Data" to "DATA" is allowed, while
            // another sheet called "data" blocks it.
            if (sheet.get() != &renamed &&
                sheet->SheetName().compare(name, Qt::CaseInsensitive) == 0) {
                return false;
            }
        }
        return true;
    };
    sheets_.push_back(
        std::make_unique<DocumentWorksheet>(language, QStringLiteral("Sheet1"), nameIsFree));
}

OfficeResult<Worksheet*> DocumentWorkbook::Worksheets(int index) {
    if (index < 1 || index > static_cast<int>(sheets_.size())) {
        return OfficeResult<Worksheet*>::Failure(Outcome::Failure(InvalidArgumentMessage(
            language_, QStringLiteral("Worksheets"), QString::number(index))));
    }
    return OfficeResult<Worksheet*>::Success(sheets_[static_cast<size_t>(index - 1)].get());
}

} // namespace korbal
