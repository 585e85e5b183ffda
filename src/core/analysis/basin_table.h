#pragma once

#include "analysis/data_table.h"
#include "analysis/input_override.h"
#include "data/basin_state.h"
#include "progress/progress.h"
#include "results/results_for_file.h"

#include <QStringList>
#include <array>
#include <vector>

namespace korbal {

// The inputs in the order the results view prints them.
const std::array<InputTag, InputCount>& InputViewOrder();

// Whether the Results command computed the result.
bool ResultComputed(const BasinState& state, ResultIndex index);

// file, name, year, status, every input in the results view's order (the contour series as
// one text each), every result, then the Z and Ggod/km² categories. Headings carry the unit.
std::vector<TableColumn> BasinTableColumns(int language);
// A computed basin: the inputs it uses and the selected results it computed; others empty.
TableRow BasinTableRow(const QString& file, const BasinState& state);
// A basin that was refused or could not be read: the message in the status column.
TableRow FailedBasinRow(const QString& file, const QString& status);

// The sub-basins of one catchment added up to its outlet: ΣF (km²), ΣWgod, ΣGgod (m³/year),
// ΣGgod/ΣF (m³/km² a year) and the area-weighted Z = Σ(Z·F)/ΣF, in long double. A sum is
// left empty when a basin lacks one of its terms, and all are when a basin failed: a partial
// total would pass for the catchment's.
class CatchmentTotal {
public:
    void Add(const BasinState& state);
    void AddFailure() { ++failed_; }
    TableRow Row(int language) const;

    long double SumF() const { return sumF_; }
    long double SumWgod() const { return sumW_; }
    long double SumGgod() const { return sumG_; }
    long double SumZF() const { return sumZF_; }

private:
    int basins_ = 0;
    int failed_ = 0;
    bool haveF_ = true, haveW_ = true, haveG_ = true, haveZ_ = true;
    long double sumF_ = 0, sumW_ = 0, sumG_ = 0, sumZF_ = 0;
};

// One argument of --table: a basin file, or a directory whose .sli files are taken, sorted by
// name. problem is set for what cannot be a basin (another kind of file, an empty directory).
struct BasinArgument {
    QString path;
    QString problem;
};
std::vector<BasinArgument> ExpandBasinArguments(const QStringList& arguments, int language);

struct TableRequest {
    QString outputPath; // .csv, .json, .xlsx, or "-" for CSV on standard output
    QStringList basins; // files and directories, in the order given
    int language = EnglishLanguage;
    bool answerYes = false;
    std::vector<InputOverride> overrides{};
    Progress* progress = nullptr;
};

inline constexpr int TableNotWritten = 3;
inline constexpr int TableUsageError = 64;

// The table of request.basins (outputPath is not used): one row per basin in the order given and
// a total row, with the failed basins' messages. A cancelled run keeps no rows.
struct BasinTable {
    std::vector<TableColumn> columns;
    std::vector<TableRow> rows;
    QString messages; // one line per failed basin or result not computed, naming the file
    bool refused = false;
    bool unreadable = false;
    bool cancelled = false;
};
BasinTable ComputeBasinTable(const TableRequest& request);
// Writes the table whole or not at all to a .csv, .xlsx or .json file; the message of a
// failure (naming the file), or an empty text.
QString WriteBasinTable(const BasinTable& table, const QString& path, int language);

// What `korbal --table OUT BASIN...` does: one row per basin in the order given and a total
// row, written whole or not at all. Exit 0; 2 when a basin was refused; 1 when one could not
// be read (also when both); 3 when the table cannot be written; 64 for an unknown format.
// Messages of failed basins also go to standard error.
ResultsRun TableForFiles(const TableRequest& request);

} // namespace korbal
