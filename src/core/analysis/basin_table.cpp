/*
 * Builds one wide table over many basin files. The columns are file, name, year and status, then
 * one column per input in the results view's order, one per result, and the Z and Ggod/km2
 * categories. TableForFiles expands the arguments, turning directories into their .sli files, and
 * skips any file already seen under another name. It computes each basin, writes its row or a
 * failure row through a TableWriter, and adds it to a CatchmentTotal whose row ends the table. The
 * table goes to standard output for '-' and is otherwise written whole to a file; the exit code
 * reports the worst basin outcome.
 */
#include "basin_table.h"

#include "analysis/sensitivity_model.h"
#include "computation/erosion_computation.h"
#include "data/number_format.h"
#include "data/text_routines.h"
#include "report/erosion_categories.h"
#include "report/interpretation.h"
#include "results/results_text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <qplatformdefs.h>
#include <utility>

namespace korbal {

namespace {

// The results view's order of the inputs.
constexpr std::array<InputTag, InputCount> InputOrder{
    Input::F,  Input::O,   Input::Lv,   Input::Lm, Input::SumL, Input::Lb,   Input::Fv,
    Input::Fm, Input::Liz, Input::f,    Input::h0, Input::dh,   Input::Hmin, Input::Hmax,
    Input::fp, Input::fpp, Input::fo,   Input::fs, Input::ft,   Input::fg,   Input::hb,
    Input::Up, Input::t0,  Input::Hgod, Input::Y,  Input::Xa,   Input::Phi};

// The column layout is fixed: these leading columns, then InputCount inputs, ResultCount results
// and two category columns.
constexpr int LeadingColumns = 4; // file, name, year, status

// A linear search over InputOrder: Input::F comes first and gives column 4, and a tag missing from
// the order gives -1.
int InputColumn(InputTag tag) {
    for (std::size_t i = 0; i < InputOrder.size(); ++i) {
        if (InputOrder[i] == tag) {
            return LeadingColumns + int(i);
        }
    }
    return -1;
}

// Results are numbered from 1, so result 1 lands directly after the last input column, at 4 +
// InputCount.
int ResultColumn(ResultIndex index) {
    return LeadingColumns + InputCount + index - 1;
}

// The two category columns follow the last result, and ColumnCount sizes every row.
constexpr int ZCategoryColumn = LeadingColumns + InputCount + ResultCount;
constexpr int LossCategoryColumn = ZCategoryColumn + 1;
constexpr int ColumnCount = LossCategoryColumn + 1;

QString WithUnit(const QString& symbol, const QString& unit) {
    return unit.isEmpty() ? symbol : symbol + QStringLiteral(" [") + unit + u']';
}

// Values are written with an explicit '.' separator, so series cells read the same whatever the
// display format is.
QString SeriesText(const std::vector<long double>& series) {
    QStringList values;
    for (long double value : series) {
        values << FormatGeneral(value, 15, u'.');
    }
    return values.join(QStringLiteral("; "));
}

// The same file under two names: device and inode where the system gives them (cheaper than
// resolving every link of the path, and small to keep for thousands of files).
std::optional<std::pair<quint64, quint64>> FileIdentity(const QString& path) {
    // A path that cannot be stat'ed has no identity, and the caller falls back to its absolute
    // path.
    QT_STATBUF status;
    if (QT_STAT(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return std::pair<quint64, quint64>(quint64(status.st_dev), quint64(status.st_ino));
}

QString Pick(int language, const char16_t* serbian, const char16_t* english) {
    return language == SerbianLanguage ? QString::fromUtf16(serbian) : QString::fromUtf16(english);
}

} // namespace

const std::array<InputTag, InputCount>& InputViewOrder() {
    return InputOrder;
}

bool ResultComputed(const BasinState& state, ResultIndex index) {
    return state.IsComputed(index);
}

std::vector<TableColumn> BasinTableColumns(int language) {
    std::vector<TableColumn> columns{
        {Pick(language, u"fajl", u"file"), QStringLiteral("file")},
        {Pick(language, u"naziv", u"name"), QStringLiteral("name")},
        {Pick(language, u"godina", u"year"), QStringLiteral("year")},
        {QStringLiteral("status"), QStringLiteral("status")},
    };
    for (InputTag tag : InputOrder) {
        // The heading uses the chosen language's unit; the second text always uses the English
        // unit.
        columns.push_back({WithUnit(InputViewSymbol(tag), InputViewUnit(tag, language)),
                           WithUnit(InputViewSymbol(tag), InputViewUnit(tag, EnglishLanguage))});
    }
    for (ResultIndex j = 1; j <= ResultCount; ++j) {
        const QString heading = WithUnit(ResultViewSymbol(j), ResultViewUnit(j));
        columns.push_back({heading, heading});
    }
    columns.push_back(
        {Pick(language, u"kategorija Z", u"Z category"), QStringLiteral("Z category")});
    columns.push_back({Pick(language, u"kategorija Ggod/km2", u"Ggod/km2 category"),
                       QStringLiteral("Ggod/km2 category")});
    return columns;
}

// Cells not set stay empty: inputs the basin does not need, and results that are not selected or
// not computed; the status column is empty for a computed basin.
TableRow BasinTableRow(const QString& file, const BasinState& state) {
    TableRow row(ColumnCount);
    row[0] = file;
    row[1] = state.BasinName;
    row[2] = state.BasinYear;
    row[3] = QString();
    for (InputTag tag : InputOrder) {
        if (!state.RequiredInputs[tag]) {
            continue;
        }
        if (tag == Input::Liz || tag == Input::f) {
            row[std::size_t(InputColumn(tag))] =
                SeriesText(tag == Input::Liz ? state.LizSeries : state.FSeries);
        } else {
            row[std::size_t(InputColumn(tag))] =
                TableNumber{state.InputValues[tag], InputViewDecimals(tag)};
        }
    }
    for (ResultIndex j = 1; j <= ResultCount; ++j) {
        if (state.SelectedOutputs[j] && ResultComputed(state, j)) {
            row[std::size_t(ResultColumn(j))] =
                TableNumber{state.ResultValues[j], ResultViewDecimals(j)};
        }
    }
    const auto shown = [&state](ResultIndex j) {
        return state.SelectedOutputs[j] && ResultComputed(state, j);
    };
    if (shown(Result::Z)) {
        row[ZCategoryColumn] = CategoryNumeral(ErosionCategory(state.ResultValues[Result::Z]));
    }
    if (shown(Result::GgodKm2)) {
        row[LossCategoryColumn] =
            CategoryNumeral(SpecificLossCategory(state.ResultValues[Result::GgodKm2]));
    }
    return row;
}

// Only the file and status cells are set, for a basin that was not computed or was a duplicate.
TableRow FailedBasinRow(const QString& file, const QString& status) {
    TableRow row(ColumnCount);
    row[0] = file;
    row[3] = status;
    return row;
}

// A basin without an area, or without a selected and computed Wgod, Ggod or Z, clears the matching
// have flag for the rest of the run, so a sum is shown only when every basin contributed to it.
void CatchmentTotal::Add(const BasinState& state) {
    ++basins_;
    const auto result = [&state](ResultIndex j, bool& have, long double& sum) {
        if (state.SelectedOutputs[j] && ResultComputed(state, j)) {
            sum += state.ResultValues[j];
        } else {
            have = false;
        }
    };
    const bool hasF = state.RequiredInputs[Input::F];
    if (hasF) {
        sumF_ += state.InputValues[Input::F];
    } else {
        haveF_ = false;
    }
    result(Result::Wgod, haveW_, sumW_);
    result(Result::Ggod, haveG_, sumG_);
    if (hasF && state.SelectedOutputs[Result::Z] && ResultComputed(state, Result::Z)) {
        // Z is area-weighted: the sum of Z times F here is divided by the sum of F in Row.
        sumZF_ += state.ResultValues[Result::Z] * state.InputValues[Input::F];
    } else {
        haveZ_ = false;
    }
}

TableRow CatchmentTotal::Row(int language) const {
    TableRow row(ColumnCount);
    row[0] = Pick(language, u"ukupno", u"total");
    // Any failed basin, or none at all, reduces the total to a status: 8 computed and 2 failed
    // give 'not computed: 2 of 10 basins not computed'.
    if (failed_ > 0 || basins_ == 0) {
        row[3] = basins_ + failed_ == 0
                     ? Pick(language, u"nema slivova", u"no basins")
                     : Pick(language, u"nije izračunato: %1 od %2 slivova nije izračunato",
                            u"not computed: %1 of %2 basins not computed")
                           .arg(failed_)
                           .arg(basins_ + failed_);
        return row;
    }
    // Area-based values need a positive total area to divide by.
    const bool area = haveF_ && sumF_ > 0;
    if (haveF_) {
        row[std::size_t(InputColumn(Input::F))] = TableNumber{sumF_, -1};
    }
    if (haveW_) {
        row[std::size_t(ResultColumn(Result::Wgod))] =
            TableNumber{sumW_, ResultViewDecimals(Result::Wgod)};
    }
    if (haveG_) {
        row[std::size_t(ResultColumn(Result::Ggod))] =
            TableNumber{sumG_, ResultViewDecimals(Result::Ggod)};
    }
    if (haveG_ && area) {
        // The catchment's specific loss is total production over total area: G of 300 and 200 over
        // F of 10 and 20 gives 500 / 30 ≈ 16.67, not the mean of each basin's own value.
        const long double loss = sumG_ / sumF_;
        row[std::size_t(ResultColumn(Result::GgodKm2))] =
            TableNumber{loss, ResultViewDecimals(Result::GgodKm2)};
        row[LossCategoryColumn] = CategoryNumeral(SpecificLossCategory(loss));
    }
    if (haveZ_ && area) {
        // Z 0.4 over area 10 and Z 0.7 over area 30 give (4 + 21) / 40 = 0.625.
        const long double z = sumZF_ / sumF_;
        row[std::size_t(ResultColumn(Result::Z))] = TableNumber{z, ResultViewDecimals(Result::Z)};
        row[ZCategoryColumn] = CategoryNumeral(ErosionCategory(z));
    }
    return row;
}

std::vector<BasinArgument> ExpandBasinArguments(const QStringList& arguments, int language) {
    std::vector<BasinArgument> basins;
    for (const QString& argument : arguments) {
        const QFileInfo info(argument);
        if (info.isDir()) {
            // Sorted here: QDir's sorting keeps a file information record for every entry,
            // which for a directory of thousands of basins is most of the run's memory.
            QStringList names =
                QDir(argument).entryList({QStringLiteral("*.sli"), QStringLiteral("*.SLI")},
                                         QDir::Files | QDir::Readable, QDir::Unsorted);
            // Case-insensitive order comes first and exact comparison breaks ties, so 'A.sli'
            // always sorts before 'a.sli'.
            std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
                const int order = a.compare(b, Qt::CaseInsensitive);
                return order != 0 ? order < 0 : a < b;
            });
            // A directory with no basin files becomes one problem row instead of vanishing from
            // the table.
            if (names.isEmpty()) {
                basins.push_back(
                    {argument, Pick(language, u"u direktorijumu nema fajlova slivova (.sli)",
                                    u"no basin files (.sli) in this directory")});
            }
            for (const QString& name : names) {
                basins.push_back({QDir(argument).filePath(name), {}});
            }
        } else if (info.exists() &&
                   info.suffix().compare(QStringLiteral("sli"), Qt::CaseInsensitive) != 0) {
            basins.push_back(
                {argument, Pick(language, u"nije fajl sliva (.sli)", u"not a basin file (.sli)")});
        } else {
            // A missing file is left to the reader, whose message the window shows too.
            basins.push_back({argument, {}});
        }
    }
    return basins;
}

ResultsRun TableForFiles(const TableRequest& request) {
    ResultsRun run;
    const int language = request.language;
    const std::optional<DataTableFormat> format = DataTableFormatFor(request.outputPath);
    // Checked before any file is touched: an unknown output kind or an empty basin list gives
    // TableUsageError.
    if (!format || request.basins.isEmpty()) {
        run.exitCode = TableUsageError;
        run.standardError = Pick(
            language, u"--table traži OUT.csv, OUT.xlsx, OUT.json ili - i bar jedan fajl sliva\n",
            u"--table takes OUT.csv, OUT.xlsx, OUT.json or - and at least one basin file\n");
        return run;
    }
    bool refused = false;
    bool unreadable = false;
    QString messages;
    // Runs against the output device and writes one row per expanded argument, failures and
    // duplicates included, with the total row last. It returns the writer's Finish result, or
    // 'cancelled' when progress reporting stops it.
    const auto writeRows = [&](QIODevice& device) -> QString {
        const std::vector<BasinArgument> basins = ExpandBasinArguments(request.basins, language);
        const std::unique_ptr<TableWriter> writer = TableWriter::Create(
            *format, BasinTableColumns(language), Pick(language, u"Slivovi", u"Basins"), device);
        CatchmentTotal total;
        // The row of each file seen, by identity or, when it has none, by absolute path.
        QHash<std::pair<quint64, quint64>, int> seenFiles;
        QHash<QString, int> seenPaths;
        int rowNumber = 0;
        for (const BasinArgument& basin : basins) {
            // rowNumber counts every expanded argument, so it matches the data row that the
            // duplicate message refers to.
            ++rowNumber;
            // Progress before each basin is the share already done, so the third of four basins
            // reports 0.5; a false return cancels the whole table.
            if (request.progress != nullptr &&
                !request.progress->Report(double(rowNumber - 1) / double(basins.size()),
                                          basin.path)) {
                return Pick(language, u"prekinuto", u"cancelled");
            }
            // A problem found during expansion counts as unreadable, which sets exit status 1.
            if (!basin.problem.isEmpty()) {
                unreadable = true;
                total.AddFailure();
                messages += basin.path + QStringLiteral(": ") + basin.problem + u'\n';
                writer->AddRow(FailedBasinRow(basin.path, basin.problem));
                continue;
            }
            const auto identity = FileIdentity(basin.path);
            const QString absolute =
                identity ? QString() : QFileInfo(basin.path).absoluteFilePath();
            // 0 means not seen yet, since row numbers start at 1.
            const int previous =
                identity ? seenFiles.value(*identity, 0) : seenPaths.value(absolute, 0);
            // A duplicate is neither computed nor added to the total, and it does not change the
            // exit code.
            if (previous > 0) {
                const QString status = Pick(language, u"isti fajl kao red %1; ne sabira se ponovo",
                                            u"same file as row %1; not added again")
                                           .arg(previous);
                messages += basin.path + QStringLiteral(": ") + status + u'\n';
                writer->AddRow(FailedBasinRow(basin.path, status));
                continue;
            }
            if (identity) {
                seenFiles.insert(*identity, rowNumber);
            } else {
                seenPaths.insert(absolute, rowNumber);
            }
            BasinState state;
            const ResultsRun computed =
                ComputeBasinFile(basin.path, language, request.answerYes, state, request.overrides);
            // The refusals do not name the file; in a run over many files they must.
            for (const QString& line : computed.standardError.split(u'\n', Qt::SkipEmptyParts)) {
                messages += (line.startsWith(basin.path + u':')
                                 ? line
                                 : basin.path + QStringLiteral(": ") + line) +
                            u'\n';
            }
            if (computed.exitCode != 0) {
                (computed.exitCode == 1 ? unreadable : refused) = true;
                total.AddFailure();
                QString status = computed.standardError.trimmed();
                // The reader's message already names the file; the row has its own column.
                const QString prefix = basin.path + QStringLiteral(": ");
                if (status.startsWith(prefix)) {
                    status.remove(0, prefix.size());
                }
                // Only the last line of the message goes into the status cell, while messages
                // keeps every line.
                writer->AddRow(FailedBasinRow(basin.path, status.split(u'\n').last()));
                continue;
            }
            // Its empty cells: which selected results were not computed, and why.
            for (const QString& line : NotComputedReport(state, computed.declinedQuestions)
                                           .split(u'\n', Qt::SkipEmptyParts)) {
                messages += basin.path + QStringLiteral(": ") + line + u'\n';
            }
            writer->AddRow(BasinTableRow(basin.path, state));
            total.Add(state);
        }
        // The total row is written even when every basin failed; Row then shows only a status.
        writer->AddRow(total.Row(language));
        return writer->Finish();
    };

    QString failure;
    // '-' writes into a memory buffer, which is copied to standard output only after the writer
    // has finished.
    if (request.outputPath == QStringLiteral("-")) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        failure = writeRows(buffer);
        run.standardOutput = QString::fromUtf8(bytes);
    } else {
        failure = WriteFileWhole(request.outputPath, writeRows, language);
    }
    run.standardError = messages;
    if (!failure.isEmpty()) {
        run.exitCode = TableNotWritten;
        // On failure nothing partial is printed, but the per-basin messages are still kept.
        run.standardOutput.clear();
        run.standardError += Pick(language, u"%1: tabela nije zapisana: %2\n",
                                  u"%1: the table could not be written: %2\n")
                                 .arg(request.outputPath, failure);
        return run;
    }
    // Unreadable outranks refused, so one unreadable and one refused basin give status 1.
    run.exitCode = unreadable ? 1 : refused ? 2 : 0;
    return run;
}

} // namespace korbal
