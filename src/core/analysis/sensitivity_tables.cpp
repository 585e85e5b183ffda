/*
 * Turns sensitivity results into plain tables and writes them out. OneAtATimeSheet and
 * MonteCarloSheets build AnalysisTables of texts and numbers in the chosen language. TablesCsv,
 * TablesTabText and TablesXlsx lay the same tables out one after another and differ only in how a
 * cell is rendered. WriteTables picks the format by file suffix and writes through
 * WriteFileAtomically. A missing value becomes an empty cell or the not-computed text, depending
 * on why it is missing.
 */
#include "sensitivity_tables.h"

#include "automation/document_workbook.h"
#include "automation/xlsx_package.h"
#include "data/bilingual_text.h"
#include "data/number_format.h"
#include "data/text_routines.h"
#include "data_table.h"
#include "files/atomic_write.h"
#include "report/erosion_categories.h"
#include "sensitivity_model.h"

#include <QFileInfo>
#include <cmath>

namespace korbal {

namespace {

// An empty optional and a non-finite value both become an empty text, which every output treats as
// an empty cell.
CellValue Number(std::optional<long double> value) {
    if (!value || !std::isfinite(*value)) {
        return QString();
    }
    return static_cast<double>(*value);
}

QString PercentLabel(long double percent, QChar sign) {
    // The sign comes first, then the value with up to 15 significant digits and "." as the
    // separator whatever the locale, then " %".
    return sign + FormatGeneral(percent, 15, u'.') + QStringLiteral(" %");
}

QString CsvField(const CellValue& cell) {
    // Numbers always use ".", so the CSV reads the same in any locale.
    if (const auto* number = std::get_if<double>(&cell)) {
        return FormatGeneral(*number, 15, u'.');
    }
    return CsvQuoted(std::get<QString>(cell));
}

QString TabField(const CellValue& cell) {
    if (const auto* number = std::get_if<double>(&cell)) {
        // With no separator argument, FormatGeneral uses its default, which the header describes
        // as the user's decimal separator.
        return FormatGeneral(*number, 15);
    }
    return std::get<QString>(cell);
}

template <typename Field>
QString JoinTables(const std::vector<AnalysisTable>& tables, QChar separator, Field field) {
    QString text;
    for (std::size_t t = 0; t < tables.size(); ++t) {
        if (t > 0) {
            text += u'\n';
        }
        QStringList header;
        for (const QString& h : tables[t].header) {
            header << field(CellValue(h));
        }
        text += header.join(separator) + u'\n';
        for (const auto& row : tables[t].rows) {
            QStringList cells;
            for (const CellValue& cell : row) {
                cells << field(cell);
            }
            text += cells.join(separator) + u'\n';
        }
    }
    return text;
}

} // namespace

AnalysisTable OneAtATimeSheet(const OneAtATimeTable& table, int language) {
    AnalysisTable sheet;
    sheet.header << PickText(language, QStringLiteral("Ulazni podatak"), QStringLiteral("Input"));
    for (ResultIndex index : table.results) {
        const QString symbol = SensitivityResultSymbol(index);
        sheet.header << symbol + u' ' + PercentLabel(table.percent, u'-')
                     << symbol + u' ' + PercentLabel(table.percent, u'+');
    }
    for (ResultIndex index : table.results) {
        sheet.header << PickText(language, QStringLiteral("Elasticnost "),
                                 QStringLiteral("Elasticity ")) +
                            SensitivityResultSymbol(index);
    }
    for (const OneAtATimeRow& row : table.rows) {
        // Empty means not computed, except where the base value is 0 (no relative change).
        const auto cell = [&](const std::optional<long double>& value, std::size_t r) {
            // With a zero base, ChangePercent leaves the change empty even though both values were
            // computed, so the cell stays blank. Otherwise an empty value means a failed
            // computation and gets the not-computed text.
            const bool zeroBase = table.baseValues[r] && *table.baseValues[r] == 0;
            return value || zeroBase ? Number(value) : CellValue(NotComputedText(language));
        };
        // The column order matches the header: the symbol, then the minus and plus change for each
        // result in pairs, then all the elasticities.
        std::vector<CellValue> cells{SensitivitySymbol(row.tag)};
        for (std::size_t r = 0; r < table.results.size(); ++r) {
            cells.push_back(cell(row.minus[r], r));
            cells.push_back(cell(row.plus[r], r));
        }
        for (std::size_t r = 0; r < table.results.size(); ++r) {
            cells.push_back(cell(row.elasticity[r], r));
        }
        sheet.rows.push_back(std::move(cells));
    }
    return sheet;
}

std::vector<AnalysisTable> MonteCarloSheets(const MonteCarloOutcome& outcome, int language) {
    AnalysisTable settings;
    settings.header << PickText(language, {u"Ulazni podatak", u"Input"})
                    << PickText(language, {u"Raspodjela", u"Distribution"}) << QStringLiteral("Min")
                    << PickText(language, {u"Mod", u"Mode"}) << QStringLiteral("Max");
    // The mode is filled only for a triangular range, because a uniform range has only a min and a
    // max.
    for (const InputRange& range : outcome.settings.ranges) {
        settings.rows.push_back(
            {SensitivitySymbol(range.tag),
             range.triangular ? PickText(language, {u"trougaona", u"triangular"})
                              : PickText(language, {u"uniformna", u"uniform"}),
             static_cast<double>(range.min),
             range.triangular ? CellValue(static_cast<double>(range.mode)) : CellValue(QString()),
             static_cast<double>(range.max)});
    }
    AnalysisTable run;
    run.header << PickText(language, {u"Broj izvlacenja", u"Runs"})
               << PickText(language, {u"Sjeme", u"Seed"});
    // The seed as text: a number cell would round a 64-bit seed.
    run.rows.push_back(
        {static_cast<double>(outcome.settings.runs), QString::number(outcome.settings.seed)});

    AnalysisTable summary;
    summary.header << PickText(language, {u"Rezultat", u"Result"})
                   << PickText(language, {u"Jedinica", u"Unit"})
                   << PickText(language, {u"Osnovna vrijednost", u"Base value"})
                   << PickText(language, {u"Srednja vrijednost", u"Mean"}) << QStringLiteral("P5")
                   << QStringLiteral("P50") << QStringLiteral("P95")
                   << PickText(language, {u"P50 od (95 %)", u"P50 from (95 %)"})
                   << PickText(language, {u"P50 do (95 %)", u"P50 to (95 %)"})
                   << PickText(language, {u"Izracunato", u"Computed"})
                   << PickText(language, {u"Nije izracunato", u"Not computed"});
    for (const ResultSummary& s : outcome.summaries) {
        std::vector<CellValue> row{SensitivityResultSymbol(s.result),
                                   SensitivityResultUnit(s.result),
                                   s.base ? Number(s.base) : CellValue(NotComputedText(language))};
        // With no computed draw the statistics have no meaning, so all six columns get the
        // not-computed text. The counts of computed and not-computed draws still follow.
        if (s.computed > 0) {
            for (double v : {s.mean, s.p5, s.p50, s.p95, s.p50Low, s.p50High}) {
                row.push_back(v);
            }
        } else {
            row.insert(row.end(), 6, NotComputedText(language));
        }
        row.push_back(static_cast<double>(s.computed));
        row.push_back(static_cast<double>(s.notComputed));
        summary.rows.push_back(std::move(row));
    }

    // The run settings come first, then the ranges and the summary. The category table is added
    // only when Z or Ggod/km² categories exist.
    std::vector<AnalysisTable> sheets{run, settings, summary};
    if (outcome.hasErosionCategories || outcome.hasSpecificLossCategories) {
        AnalysisTable categories;
        categories.header << PickText(language, {u"Kategorija", u"Category"});
        if (outcome.hasErosionCategories) {
            categories.header << QStringLiteral("Z %");
        }
        if (outcome.hasSpecificLossCategories) {
            categories.header << QStringLiteral("Ggod/km² %");
        }
        // runs is raised to at least 1 so the division is never by zero. Each share is count /
        // runs × 100, so 250 of 1000 draws gives 25.
        const double runs = static_cast<double>(std::max(1LL, outcome.settings.runs));
        for (int c = 1; c <= 6; ++c) {
            const int slot = c % 6; // I..V, then the draws not computed
            std::vector<CellValue> row{c <= 5 ? CategoryNumeral(c) : NotComputedText(language)};
            if (outcome.hasErosionCategories) {
                row.push_back(outcome.erosionCategories[slot] / runs * 100);
            }
            if (outcome.hasSpecificLossCategories) {
                row.push_back(outcome.specificLossCategories[slot] / runs * 100);
            }
            categories.rows.push_back(std::move(row));
        }
        sheets.push_back(categories);
    }
    return sheets;
}

QString TablesCsv(const std::vector<AnalysisTable>& tables) {
    return JoinTables(tables, u',', CsvField);
}

QString TablesTabText(const std::vector<AnalysisTable>& tables) {
    return JoinTables(tables, u'\t', TabField);
}

std::optional<QByteArray> TablesXlsx(const std::vector<AnalysisTable>& tables, int language,
                                     QString& error) {
    DocumentWorkbook workbook(language);
    Worksheet* sheet = workbook.Worksheets(1).value;
    // An empty text writes nothing and counts as success, so blank cells stay blank. A failing
    // cell write stores its message in error and stops the export.
    const auto put = [&](int row, int column, const CellValue& value) {
        const bool empty =
            std::holds_alternative<QString>(value) && std::get<QString>(value).isEmpty();
        if (empty) {
            return true;
        }
        const Outcome status = sheet->Cells(row, column, value);
        if (!status.ok) {
            error = status.message;
        }
        return status.ok;
    };
    // The first worksheet is named before any cell is written. If naming fails, the export ends
    // without packing.
    const Outcome named = sheet->Name(
        PickText(language, QStringLiteral("Osjetljivost"), QStringLiteral("Sensitivity")));
    if (!named.ok) {
        error = named.message;
        return std::nullopt;
    }
    // All the tables share one sheet starting at row 1. The extra ++row after each table leaves
    // one empty row between tables, matching the blank line in the CSV.
    int row = 1;
    for (const AnalysisTable& table : tables) {
        for (int c = 0; c < table.header.size(); ++c) {
            if (!put(row, c + 1, table.header[c])) {
                return std::nullopt;
            }
        }
        ++row;
        for (const auto& cells : table.rows) {
            for (std::size_t c = 0; c < cells.size(); ++c) {
                if (!put(row, static_cast<int>(c) + 1, cells[c])) {
                    return std::nullopt;
                }
            }
            ++row;
        }
        ++row;
    }
    // Packing happens only after every cell is written. The bytes are returned rather than saved,
    // so the caller decides where they go.
    OfficeResult<QByteArray> packed = PackXlsx(workbook, PackageKind::Document);
    if (!packed.status.ok) {
        error = packed.status.message;
        return std::nullopt;
    }
    return packed.value;
}

// Only the lowercased suffix counts, so "OUT.XLSX" gives Xlsx, while "out.txt" or a name with no
// suffix gives none.
std::optional<TableFormat> TableFormatFor(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QStringLiteral("csv")) {
        return TableFormat::Csv;
    }
    if (suffix == QStringLiteral("xlsx")) {
        return TableFormat::Xlsx;
    }
    return std::nullopt;
}

Outcome WriteAnalysisFile(const QString& path, const QByteArray& bytes, int language) {
    return WriteFileAtomically(language, path, bytes);
}

Outcome WriteTables(const QString& path, const std::vector<AnalysisTable>& tables, int language) {
    const std::optional<TableFormat> format = TableFormatFor(path);
    // Any path that is not .xlsx, including one with an unknown suffix, is written as UTF-8 CSV.
    // When the xlsx cannot be built, its message is returned and the file is not touched.
    if (format == TableFormat::Xlsx) {
        QString error;
        const std::optional<QByteArray> bytes = TablesXlsx(tables, language, error);
        if (!bytes) {
            return Outcome::Failure(error);
        }
        return WriteAnalysisFile(path, *bytes, language);
    }
    return WriteAnalysisFile(path, TablesCsv(tables).toUtf8(), language);
}

} // namespace korbal
