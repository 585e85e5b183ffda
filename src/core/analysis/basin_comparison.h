#pragma once

#include "analysis/data_table.h"
#include "analysis/input_override.h"
#include "data/basin_state.h"
#include "results/results_for_file.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace korbal {

// One line of a comparison: an input that differs or a result. Values in the unit of the
// results view; an empty value is an input the basin does not use or a result not computed.
struct ComparedValue {
    QString symbol;
    QString unit;
    int decimals = -1; // of the results view; -1 the general format
    std::optional<long double> before;
    std::optional<long double> after;
    QString beforeText; // for the contour series, which have no single value
    QString afterText;

    // after − before, and that in % of before (none when before is 0).
    std::optional<long double> Difference() const;
    std::optional<long double> PercentDifference() const;
};

struct BasinComparison {
    QString beforeName, beforeYear, afterName, afterYear;
    std::vector<ComparedValue> inputs;  // only those that differ
    std::vector<ComparedValue> results; // every result either basin selected
    // The destruction category of Z and the category of Ggod/km² ("I" … "V"), empty when
    // not computed.
    QString zCategoryBefore, zCategoryAfter, lossCategoryBefore, lossCategoryAfter;
    // Symbols of the differing inputs that describe the basin's shape, relief and rivers rather
    // than its land use: when any differ, the change is not only one of land use.
    QStringList geometryChanges;
};

BasinComparison CompareBasins(const BasinState& before, const BasinState& after, int language);

// The comparison as aligned text, values in the results view's format.
QStringList ComparisonTextLines(const BasinComparison& comparison, int language);

// The comparison as a table for export: quantity, unit, before, after, difference, %.
std::vector<TableColumn> ComparisonColumns(int language);
std::vector<TableRow> ComparisonRows(const BasinComparison& comparison, int language);

// Writes the comparison table whole or not at all; the format follows the name (.xlsx, .csv,
// .json). Returns an empty text, or the message to show.
QString WriteComparison(const QString& path, const BasinComparison& comparison, int language);

struct CompareRequest {
    QString beforePath;
    QString afterPath;
    QString outputPath; // empty: text only; else .xlsx or .csv (or .json)
    int language = EnglishLanguage;
    bool answerYes = false;
    std::vector<InputOverride> overrides{}; // applied to the after basin: a what-if scenario
};

// What `korbal --compare BEFORE AFTER` does: the comparison text on standard output and, when
// asked, the table in a file. Exit codes as --results for either basin (1 unreadable, 2
// refused), 3 when the file cannot be written, 64 for an output of another kind.
ResultsRun CompareFiles(const CompareRequest& request);

} // namespace korbal
