#pragma once

#include "document_worksheet.h"
#include "workbook.h"

#include <memory>
#include <vector>

namespace korbal {

// A workbook kept in memory until it is written. It starts with one sheet, "Sheet1".
class DocumentWorkbook : public Workbook {
public:
    explicit DocumentWorkbook(int language);
    // Its sheets check names against it, so it stays where it was made.
    DocumentWorkbook(const DocumentWorkbook&) = delete;
    DocumentWorkbook& operator=(const DocumentWorkbook&) = delete;

    OfficeResult<Worksheet*> Worksheets(int index) override;

    const std::vector<std::unique_ptr<DocumentWorksheet>>& Sheets() const { return sheets_; }

private:
    int language_;
    // Pointers handed out stay valid while the workbook lives.
    std::vector<std::unique_ptr<DocumentWorksheet>> sheets_;
};

} // namespace korbal
