#include "xlsx_package.h"

#include "zip_archive.h"

#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace korbal {

namespace {

using Result = OfficeResult<QByteArray>;

Result Failure(const QString& reason) {
    return Result::Failure(Outcome::Failure(reason));
}

Result Failure(lxw_error error) {
    return Failure(QString::fromUtf8(lxw_strerror(error)));
}

// The spreadsheet library writes documents only; a template differs in the content type of its
// workbook part alone.
Result AsTemplate(const QByteArray& document) {
    OfficeResult<std::vector<ZipEntry>> entries = UnpackZip(document);
    if (!entries.status.ok) {
        return Failure(entries.status.message);
    }
    const QByteArray documentType = "spreadsheetml.sheet.main+xml";
    for (ZipEntry& entry : entries.value) {
        if (entry.name == QStringLiteral("[Content_Types].xml")) {
            if (!entry.data.contains(documentType)) {
                return Failure(QStringLiteral("unexpected content types"));
            }
            entry.data.replace(documentType, "spreadsheetml.template.main+xml");
        }
    }
    return PackZip(entries.value);
}

// Writes the cells of one sheet; the library counts rows and columns from 0.
lxw_error WriteCells(lxw_worksheet* sheet, const DocumentWorksheet& source) {
    for (const auto& [address, value] : source.CellMap()) {
        const auto row = static_cast<lxw_row_t>(address.first - 1);
        const auto column = static_cast<lxw_col_t>(address.second - 1);
        const lxw_error error =
            std::holds_alternative<double>(value)
                ? worksheet_write_number(sheet, row, column, std::get<double>(value), nullptr)
                : worksheet_write_string(sheet, row, column,
                                         std::get<QString>(value).toUtf8().constData(), nullptr);
        if (error != LXW_NO_ERROR) {
            return error;
        }
    }
    return LXW_NO_ERROR;
}

} // namespace

OfficeResult<QByteArray> PackXlsx(const DocumentWorkbook& source, PackageKind kind) {
    // The library writes to a file only: let it write into a directory of its own, then take the
    // bytes, so the caller's file is written whole in one step.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return Failure(scratch.errorString());
    }
    const QByteArray path = QFile::encodeName(scratch.filePath(QStringLiteral("workbook.xlsx")));
    QByteArray scratchDir = QFile::encodeName(scratch.path());
    lxw_workbook_options options = {};
    options.tmpdir = scratchDir.data();
    lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
    if (workbook == nullptr) {
        return Failure(QStringLiteral("cannot create the workbook"));
    }
    for (const auto& sheet : source.Sheets()) {
        lxw_worksheet* target =
            workbook_add_worksheet(workbook, sheet->SheetName().toUtf8().constData());
        // Closing is the only way to free the workbook; its file goes with the scratch directory.
        if (target == nullptr) {
            workbook_close(workbook);
            return Failure(QStringLiteral("sheet name refused: ") + sheet->SheetName());
        }
        const lxw_error error = WriteCells(target, *sheet);
        if (error != LXW_NO_ERROR) {
            workbook_close(workbook);
            return Failure(error);
        }
    }
    const lxw_error closed = workbook_close(workbook);
    if (closed != LXW_NO_ERROR) {
        return Failure(closed);
    }
    QFile written(QFile::decodeName(path));
    if (!written.open(QIODevice::ReadOnly)) {
        return Failure(written.errorString());
    }
    const QByteArray bytes = written.readAll();
    return kind == PackageKind::Template ? AsTemplate(bytes) : Result::Success(bytes);
}

} // namespace korbal
