/*
 * Collects workbooks in memory. When made visible, it either packs each workbook not yet shown as
 * an xlsx template and passes it to ShowDocument, or, without a launcher, writes the last workbook
 * to the path fixed at construction. shown_ counts the workbooks already opened, so a repeated
 * call opens only those added since.
 */
#include "document_spreadsheet.h"

#include "document_file.h"
#include "office_messages.h"
#include "xlsx_package.h"

namespace korbal {

DocumentSpreadsheet::DocumentSpreadsheet(int language, DocumentLauncher& launcher,
                                         const QString& directory)
    : language_(language), launcher_(&launcher), directory_(directory) {}

DocumentSpreadsheet::DocumentSpreadsheet(int language, const QString& outputPath)
    : language_(language), outputPath_(outputPath) {}

Outcome DocumentSpreadsheet::WorkbooksAdd() {
    workbooks_.push_back(std::make_unique<DocumentWorkbook>(language_));
    return Outcome::Success();
}

// Indexes start at 1: with two workbooks, 1 and 2 are valid and 0 or 3 fail, while an empty list
// gives the no-workbook message instead.
OfficeResult<Workbook*> DocumentSpreadsheet::Workbooks(int index) {
    if (workbooks_.empty()) {
        return OfficeResult<Workbook*>::Failure(Outcome::Failure(NoWorkbookMessage(language_)));
    }
    if (index < 1 || index > static_cast<int>(workbooks_.size())) {
        return OfficeResult<Workbook*>::Failure(Outcome::Failure(InvalidArgumentMessage(
            language_, QStringLiteral("Workbooks"), QString::number(index))));
    }
    return OfficeResult<Workbook*>::Success(workbooks_[static_cast<size_t>(index - 1)].get());
}

Outcome DocumentSpreadsheet::Visible(bool visible) {
    // Hiding has nothing to act on: a workbook, once opened, is the suite's.
    if (!visible) {
        return Outcome::Success();
    }
    if (workbooks_.empty()) {
        return Outcome::Failure(NoWorkbookMessage(language_));
    }
    if (launcher_ == nullptr) {
        return WriteTo(outputPath_);
    }
    // shown_ advances before packing, so a workbook whose packing or opening fails is not retried
    // on the next call.
    while (shown_ < workbooks_.size()) {
        const DocumentWorkbook& workbook = *workbooks_[shown_++];
        const OfficeResult<QByteArray> packed = PackXlsx(workbook, PackageKind::Template);
        if (!packed.status.ok) {
            return Outcome::Failure(
                WriteFailedMessage(language_, directory_, packed.status.message));
        }
        // The workbook constructor adds Sheet1, so front() has a sheet; the file is named after
        // that first sheet's current name.
        Outcome shown =
            ShowDocument(language_, *launcher_, directory_, workbook.Sheets().front()->SheetName(),
                         QStringLiteral("xltx"), packed.value);
        if (!shown.ok) {
            return shown;
        }
    }
    return Outcome::Success();
}

Outcome DocumentSpreadsheet::WriteTo(const QString& path) const {
    if (workbooks_.empty()) {
        return Outcome::Failure(NoWorkbookMessage(language_));
    }
    const OfficeResult<QByteArray> packed = PackXlsx(*workbooks_.back(), PackageKind::Document);
    if (!packed.status.ok) {
        return Outcome::Failure(WriteFailedMessage(language_, path, packed.status.message));
    }
    return WriteDocumentFile(language_, path, packed.value);
}

} // namespace korbal
