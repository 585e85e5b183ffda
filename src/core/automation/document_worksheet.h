#pragma once

#include "worksheet.h"

#include <QString>
#include <functional>
#include <map>
#include <utility>

namespace korbal {

// A worksheet kept in memory until its workbook is written.
class DocumentWorksheet : public Worksheet {
public:
    // The workbook checks that a new name is free among its sheets.
    using NameCheck = std::function<bool(const DocumentWorksheet&, const QString&)>;

    DocumentWorksheet(int language, QString name, NameCheck nameIsFree);

    Outcome Name(const QString& name) override;
    Outcome Cells(int row, int column, const CellValue& value) override;

    const QString& SheetName() const { return name_; }
    // The cells by (row, column), both from 1.
    const std::map<std::pair<int, int>, CellValue>& CellMap() const { return cells_; }

private:
    int language_;
    QString name_;
    NameCheck nameIsFree_;
    std::map<std::pair<int, int>, CellValue> cells_;
};

} // namespace korbal
