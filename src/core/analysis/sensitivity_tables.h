#pragma once

#include "automation/cell_value.h"
#include "data/outcome.h"
#include "monte_carlo.h"
#include "sensitivity_one_at_a_time.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace korbal {

// A plain table: a header row and rows of texts and numbers. An empty text is an empty cell.
struct AnalysisTable {
    QStringList header;
    std::vector<std::vector<CellValue>> rows;
};

// One row per input: its symbol, the change in % of each result at -p and at +p, then the
// elasticity of each result.
AnalysisTable OneAtATimeSheet(const OneAtATimeTable& table, int language);

// Runs and seed, the ranges, the summary of each result and the probability in % of each Z
// and Ggod/km² category (with the share of draws where it was not computed), as four tables.
std::vector<AnalysisTable> MonteCarloSheets(const MonteCarloOutcome& outcome, int language);

// The tables one after another with an empty line between them. CSV: comma-separated, "." as
// the decimal separator, texts quoted where needed, UTF-8. Tab text (for the clipboard): the
// numbers with the user's decimal separator.
QString TablesCsv(const std::vector<AnalysisTable>& tables);
QString TablesTabText(const std::vector<AnalysisTable>& tables);
// The same layout on one worksheet; empty with the reason when it cannot be built.
std::optional<QByteArray> TablesXlsx(const std::vector<AnalysisTable>& tables, int language,
                                     QString& error);

enum class TableFormat { Csv, Xlsx };
// .csv or .xlsx in any case; none for another name.
std::optional<TableFormat> TableFormatFor(const QString& path);

// Writes the bytes whole or not at all (WriteFileAtomically); the message names the file and
// the reason.
Outcome WriteAnalysisFile(const QString& path, const QByteArray& bytes, int language);
Outcome WriteTables(const QString& path, const std::vector<AnalysisTable>& tables, int language);

} // namespace korbal
