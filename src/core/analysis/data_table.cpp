/*
 * Writes a table of columns and rows into a device as CSV, JSON or XLSX, and turns its numbers
 * into text. The CSV and JSON writers encode each row as UTF-8 when it is added and pass the bytes
 * through BlockOutput, which hands the device blocks of 64 KiB and keeps the first write error for
 * Finish. The XLSX writer keeps every row, builds the workbook in a scratch directory at Finish,
 * then copies the file's bytes to the device. A caller gets a writer from TableWriter::Create,
 * calls AddRow for each row, then calls Finish once; WriteFileWhole wraps such a write so the file
 * appears whole or not at all.
 */
#include "data_table.h"

#include "data/decimal_separator.h"
#include "data/number_format.h"
#include "files/atomic_write.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cfloat>
#include <cstring>
#include <map>
#include <unordered_map>
#include <xlsxwriter.h>

namespace korbal {

namespace {

// Hands the device blocks of 64 KiB: a file device copies small writes into a buffer of its
// own, which was seen to grow with the table instead of staying one block.
class BlockOutput {
public:
    explicit BlockOutput(QIODevice& device) : device_(device) {}

    // Bytes collect until at least BlockSize are pending, so one write can exceed 64 KiB by up to
    // one row's bytes.
    void Put(const QByteArray& bytes) {
        pending_ += bytes;
        if (pending_.size() >= BlockSize) {
            Flush();
        }
    }

    // Writes what is still pending and returns the first write error, or an empty text when every
    // write succeeded.
    QString Finish() {
        Flush();
        return error_;
    }

private:
    static constexpr qsizetype BlockSize = qsizetype{64} * 1024;

    void Flush() {
        // A short write counts as a failure. After the first failure, later blocks are dropped
        // instead of written, so the message stays the first one and no bytes land after a gap.
        // pending_ is cleared either way, so memory does not grow after an error.
        if (error_.isEmpty() && !pending_.isEmpty() && device_.write(pending_) != pending_.size()) {
            error_ = device_.errorString();
        }
        pending_.clear();
    }

    QIODevice& device_;
    QByteArray pending_;
    QString error_;
};

class CsvWriter : public TableWriter {
public:
    // The header goes through AddRow, so headings are quoted by the same rule as cells.
    CsvWriter(const std::vector<TableColumn>& columns, QIODevice& device) : output_(device) {
        TableRow header;
        for (const TableColumn& column : columns) {
            header.emplace_back(column.heading);
        }
        AddRow(header);
    }

    // Empty cells give empty fields, and every line ends in CR LF. For example, the cells "a,b"
    // and "x" give "a,b" in quotes, then a comma, x, and CR LF.
    void AddRow(const TableRow& row) override {
        QByteArray line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                line += ',';
            }
            line += CsvQuoted(TableCellText(row[i])).toUtf8();
        }
        line += "\r\n";
        Put(line);
    }

    QString Finish() override { return output_.Finish(); }

private:
    void Put(const QByteArray& bytes) { output_.Put(bytes); }

    BlockOutput output_;
};

QString JsonString(const QString& text) {
    QString out = QStringLiteral("\"");
    for (QChar c : text) {
        if (c == u'"' || c == u'\\') {
            out += u'\\';
            out += c;
        } else if (c.unicode() < 0x20) {
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
        } else {
            out += c;
        }
    }
    return out + u'"';
}

class JsonWriter : public TableWriter {
public:
    // Each key is escaped once, together with its ": ", so rows only append the prepared text.
    JsonWriter(const std::vector<TableColumn>& columns, QIODevice& device) : output_(device) {
        for (const TableColumn& column : columns) {
            keys_ << JsonString(column.key) + QStringLiteral(": ");
        }
        Put("[");
    }

    // Only the first object is preceded by a bare newline; later ones are preceded by a comma and
    // a newline, so the array has no trailing comma. Numbers are written unquoted and empty cells
    // as null. keys_ is indexed by cell position, so a row must not have more cells than there are
    // columns.
    void AddRow(const TableRow& row) override {
        QString object = rows_ == 0 ? QStringLiteral("\n{") : QStringLiteral(",\n{");
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                object += QStringLiteral(", ");
            }
            object += keys_[qsizetype(i)];
            const TableCell& cell = row[i];
            if (const auto* text = std::get_if<QString>(&cell)) {
                object += JsonString(*text);
            } else if (const auto* number = std::get_if<TableNumber>(&cell)) {
                object += TableNumberText(*number);
            } else {
                object += QStringLiteral("null");
            }
        }
        object += u'}';
        Put(object.toUtf8());
        ++rows_;
    }

    QString Finish() override {
        // With no rows the whole output is "[\n]\n".
        Put("\n]\n");
        return output_.Finish();
    }

private:
    void Put(const QByteArray& bytes) { output_.Put(bytes); }

    BlockOutput output_;
    QStringList keys_;
    qsizetype rows_ = 0;
};

// A sheet name as spreadsheets accept it: at most 31 characters, none of []:*?/\.
QString SheetName(const QString& wanted) {
    // Each forbidden character becomes an underscore, so "a/b" becomes "a_b". The name is cut to
    // 31 characters, then trimmed and stripped of leading and trailing apostrophes. An empty
    // result falls back to "Korbal".
    QString name;
    for (QChar c : wanted) {
        name += QStringLiteral("[]:*?/\\").contains(c) ? QChar(u'_') : c;
    }
    name = name.left(31).trimmed();
    while (name.startsWith(u'\'')) {
        name.remove(0, 1);
    }
    while (name.endsWith(u'\'')) {
        name.chop(1);
    }
    return name.isEmpty() ? QStringLiteral("Korbal") : name;
}

// The spreadsheet library writes to a file only and has to see every row to fit the column
// widths: the rows are kept, and the workbook is written into a scratch directory at the end.
class XlsxWriter : public TableWriter {
public:
    XlsxWriter(std::vector<TableColumn> columns, const QString& sheetName, QIODevice& device)
        : columns_(std::move(columns)), sheetName_(SheetName(sheetName)), device_(device) {}

    void AddRow(const TableRow& row) override { rows_.push_back(row); }

    // The workbook and the library's own temporary files both go into the scratch directory, which
    // is removed when Finish returns. The finished file is read whole into memory and given to the
    // device in one write.
    QString Finish() override {
        QTemporaryDir scratch;
        if (!scratch.isValid()) {
            return scratch.errorString();
        }
        const QByteArray path = QFile::encodeName(scratch.filePath(QStringLiteral("table.xlsx")));
        // Not const because the options take a char pointer. It has to stay alive until
        // workbook_close, which happens within this function.
        QByteArray scratchDir = QFile::encodeName(scratch.path());
        lxw_workbook_options options = {};
        options.tmpdir = scratchDir.data();
        lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
        if (workbook == nullptr) {
            return QStringLiteral("cannot create the workbook");
        }
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, sheetName_.toUtf8().constData());
        if (sheet == nullptr) {
            workbook_close(workbook);
            return QStringLiteral("sheet name refused: ") + sheetName_;
        }
        // The workbook is closed even when writing the sheet failed. The sheet's error is reported
        // in preference to the close error.
        lxw_error error = WriteSheet(workbook, sheet);
        const lxw_error closed = workbook_close(workbook);
        if (error == LXW_NO_ERROR) {
            error = closed;
        }
        if (error != LXW_NO_ERROR) {
            return QString::fromUtf8(lxw_strerror(error));
        }
        QFile written(QFile::decodeName(path));
        if (!written.open(QIODevice::ReadOnly)) {
            return written.errorString();
        }
        const QByteArray bytes = written.readAll();
        if (device_.write(bytes) != bytes.size()) {
            return device_.errorString();
        }
        return {};
    }

private:
    // Each workbook_add_format adds a format to the workbook, so one format per decimals count is
    // cached: -1 gives "General", 0 gives "0", and 3 gives "0.000". The cache belongs to the
    // single workbook that Finish builds.
    lxw_format* NumberFormat(lxw_workbook* workbook, int decimals) {
        auto found = formats_.find(decimals);
        if (found != formats_.end()) {
            return found->second;
        }
        lxw_format* format = workbook_add_format(workbook);
        const QByteArray pattern = decimals < 0    ? QByteArray("General")
                                   : decimals == 0 ? QByteArray("0")
                                                   : "0." + QByteArray(decimals, '0');
        format_set_num_format(format, pattern.constData());
        formats_.emplace(decimals, format);
        return format;
    }

    // Headings go in bold on row 0 and data starts on row 1. Numbers are written as double, so a
    // long double value keeps only double precision in the sheet. Empty cells stay blank, and
    // cells beyond the column count are skipped. A column's width is the longest text in
    // characters among its heading and cells.
    lxw_error WriteSheet(lxw_workbook* workbook, lxw_worksheet* sheet) {
        lxw_format* bold = workbook_add_format(workbook);
        format_set_bold(bold);
        std::vector<qsizetype> widths(columns_.size(), 0);
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            widths[c] = columns_[c].heading.size();
            const lxw_error error = worksheet_write_string(
                sheet, 0, lxw_col_t(c), columns_[c].heading.toUtf8().constData(), bold);
            if (error != LXW_NO_ERROR) {
                return error;
            }
        }
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const auto row = lxw_row_t(r + 1);
            for (std::size_t c = 0; c < rows_[r].size() && c < columns_.size(); ++c) {
                const TableCell& cell = rows_[r][c];
                lxw_error error = LXW_NO_ERROR;
                if (const auto* text = std::get_if<QString>(&cell)) {
                    error = worksheet_write_string(sheet, row, lxw_col_t(c),
                                                   text->toUtf8().constData(), nullptr);
                } else if (const auto* number = std::get_if<TableNumber>(&cell)) {
                    error = worksheet_write_number(sheet, row, lxw_col_t(c),
                                                   static_cast<double>(number->value),
                                                   NumberFormat(workbook, number->decimals));
                }
                if (error != LXW_NO_ERROR) {
                    return error;
                }
                widths[c] = std::max(widths[c], TableCellText(cell).size());
            }
        }
        for (std::size_t c = 0; c < columns_.size(); ++c) {
            // Room for the filter button beside the heading; very long names are cut off.
            const double width = double(std::clamp<qsizetype>(widths[c] + 3, 6, 60));
            worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), width, nullptr);
        }
        worksheet_freeze_panes(sheet, 1, 0);
        // The filter spans the heading row down to the last row, rows_.size(), over every column.
        // It is skipped when there are no columns, since columns_.size() - 1 would wrap.
        if (!columns_.empty()) {
            worksheet_autofilter(sheet, 0, 0, lxw_row_t(rows_.size()),
                                 lxw_col_t(columns_.size() - 1));
        }
        return LXW_NO_ERROR;
    }

    std::vector<TableColumn> columns_;
    QString sheetName_;
    QIODevice& device_;
    std::vector<TableRow> rows_;
    std::map<int, lxw_format*> formats_;
};

} // namespace

std::optional<DataTableFormat> DataTableFormatFor(const QString& path) {
    if (path == QStringLiteral("-")) {
        return DataTableFormat::Csv;
    }
    // The suffix is what follows the last dot, compared without case: "T.CSV" is CSV and
    // "a.tar.json" is JSON. Any other suffix gives no format.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("csv")) {
        return DataTableFormat::Csv;
    }
    if (suffix == QStringLiteral("json")) {
        return DataTableFormat::Json;
    }
    if (suffix == QStringLiteral("xlsx")) {
        return DataTableFormat::Xlsx;
    }
    return std::nullopt;
}

namespace {

// Exact decimal formatting of an 80-bit value costs microseconds, and a table of many basins
// repeats most inputs (return period, equidistance, fractions …) row after row: remember the
// latest texts, a bounded number of them so that memory stays flat.
// The bytes that carry the value: 10 of the x87 format (its padding is undefined), all of the
// others.
constexpr std::size_t ValueBytes = LDBL_MANT_DIG == 64 ? 10 : sizeof(long double);

// Keys compare byte by byte, so +0 and -0 are different keys. The same value with other decimals
// is also a different key.
struct FormattedKey {
    std::array<unsigned char, ValueBytes> value;
    int decimals;
    bool operator==(const FormattedKey&) const = default;
};

struct FormattedKeyHash {
    std::size_t operator()(const FormattedKey& key) const {
        return std::size_t(qHashBits(key.value.data(), key.value.size())) ^
               std::size_t(key.decimals);
    }
};

// The general format is asked for "." directly. The fixed format's text may carry the system's
// DecimalSeparator(), which is replaced with ".".
QString FormatTableNumber(const TableNumber& number) {
    if (number.decimals < 0) {
        return FormatGeneral(number.value, 15, u'.');
    }
    QString text = FormatFixed(number.value, number.decimals);
    const QChar separator = DecimalSeparator();
    if (separator != u'.') {
        text.replace(separator, u'.');
    }
    return text;
}

} // namespace

// The cache is per thread, so no locking is needed. Once it holds 4096 texts it is emptied whole
// rather than trimmed, which keeps memory bounded. Only ValueBytes bytes are copied, so undefined
// padding cannot split equal values into different keys.
QString TableNumberText(const TableNumber& number) {
    constexpr std::size_t Remembered = 4096;
    thread_local std::unordered_map<FormattedKey, QString, FormattedKeyHash> texts;
    FormattedKey key{{}, number.decimals};
    std::memcpy(key.value.data(), &number.value, ValueBytes);
    if (const auto found = texts.find(key); found != texts.end()) {
        return found->second;
    }
    if (texts.size() >= Remembered) {
        texts.clear();
    }
    QString text = FormatTableNumber(number);
    texts.emplace(key, text);
    return text;
}

QString CsvQuoted(const QString& text) {
    // Leading or trailing spaces alone do not cause quoting. For example, 5,2 becomes "5,2" in
    // quotes, and each quote inside is doubled.
    const bool needsQuotes =
        text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!needsQuotes) {
        return text;
    }
    QString quoted = text;
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

std::unique_ptr<TableWriter> TableWriter::Create(DataTableFormat format,
                                                 std::vector<TableColumn> columns,
                                                 const QString& sheetName, QIODevice& device) {
    // Any format value other than Json or Xlsx gives CSV. The sheet name is used only by XLSX.
    switch (format) {
    case DataTableFormat::Json:
        return std::make_unique<JsonWriter>(columns, device);
    case DataTableFormat::Xlsx:
        return std::make_unique<XlsxWriter>(std::move(columns), sheetName, device);
    case DataTableFormat::Csv:
        break;
    }
    return std::make_unique<CsvWriter>(columns, device);
}

// An empty cell gives an empty text.
QString TableCellText(const TableCell& cell) {
    if (const auto* text = std::get_if<QString>(&cell)) {
        return *text;
    }
    if (const auto* number = std::get_if<TableNumber>(&cell)) {
        return TableNumberText(*number);
    }
    return {};
}

QString WriteFileWhole(const QString& path, const std::function<QString(QIODevice&)>& write,
                       int language) {
    const Outcome written = WriteFileAtomically(language, path, write);
    return written.ok ? QString() : written.message;
}

} // namespace korbal
