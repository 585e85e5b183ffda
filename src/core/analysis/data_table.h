#pragma once

#include <QIODevice>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace korbal {

// The files a table can be written to; "-" (standard output) is CSV.
enum class DataTableFormat { Csv, Json, Xlsx };
std::optional<DataTableFormat> DataTableFormatFor(const QString& path);

struct TableColumn {
    QString heading; // CSV and spreadsheet header, e.g. "F [km2]"
    QString key;     // JSON key, the same in both languages
};

// A number with the decimals it is shown with: -1 for the general format (at most 15
// significant digits), as the results view prints inputs.
struct TableNumber {
    long double value = 0;
    int decimals = -1;
};
// Empty (not used, not computed), text or number.
using TableCell = std::variant<std::monostate, QString, TableNumber>;
using TableRow = std::vector<TableCell>;

// A number as the table's text formats write it: the results view's digits with "." as the
// separator, whatever the system's, so that CSV and JSON stay machine-readable.
QString TableNumberText(const TableNumber& number);

// A CSV field: the text as it is, or in double quotes (quotes inside doubled) when it holds a
// comma, a quote or a line break. Every table the program writes as CSV quotes this way.
QString CsvQuoted(const QString& text);

// Writes rows as they come (CSV, JSON) or keeps them until Finish (XLSX) into the device.
class TableWriter {
public:
    virtual ~TableWriter() = default;
    virtual void AddRow(const TableRow& row) = 0;
    // Ends the table; an empty text when everything reached the device, else the reason.
    virtual QString Finish() = 0;

    // sheetName names the spreadsheet's one sheet (shortened and cleaned as the format needs).
    static std::unique_ptr<TableWriter> Create(DataTableFormat format,
                                               std::vector<TableColumn> columns,
                                               const QString& sheetName, QIODevice& device);
};

// Writes the file whole or not at all: `write` fills the device and returns an empty text or
// the reason it failed; the file appears only when every byte reached the disk. Returns the
// message of a failure (naming the file and the reason; WriteFileAtomically), or an empty text.
QString WriteFileWhole(const QString& path, const std::function<QString(QIODevice&)>& write,
                       int language);

} // namespace korbal
