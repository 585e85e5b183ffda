#pragma once

#include "document_launcher.h"
#include "document_workbook.h"
#include "spreadsheet.h"

#include <QString>
#include <memory>
#include <vector>

namespace korbal {

// The spreadsheet application as a workbook builder: it keeps what is written and writes it as
// an Office Open XML package that any office suite opens.
class DocumentSpreadsheet : public Spreadsheet {
public:
    // Visible keeps every workbook not yet shown in a new file of directory, as a template, and
    // has the launcher open it: the suite shows it as a new workbook that is not yet saved.
    DocumentSpreadsheet(int language, DocumentLauncher& launcher, const QString& directory);
    // Visible writes the last workbook added to outputPath as an .xlsx and opens nothing; for the
    // command line, where there is no desktop to show it on.
    DocumentSpreadsheet(int language, const QString& outputPath);

    Outcome WorkbooksAdd() override;
    OfficeResult<Workbook*> Workbooks(int index) override;
    Outcome Visible(bool visible) override;

    // Writes the last workbook added to path as an .xlsx.
    Outcome WriteTo(const QString& path) const;

private:
    int language_;
    DocumentLauncher* launcher_ = nullptr;
    QString directory_;
    QString outputPath_;
    std::vector<std::unique_ptr<DocumentWorkbook>> workbooks_;
    size_t shown_ = 0;
};

} // namespace korbal
