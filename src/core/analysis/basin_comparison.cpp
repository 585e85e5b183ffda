/*
 * Compares two computed basin states value by value and renders the outcome as aligned text or as
 * an exportable table. CompareBasins collects four things: each input that either basin uses and
 * that differs, every result either basin selected, the Z and Ggod/km2 category numerals, and the
 * symbols of the differing geometry inputs. ComparisonTextLines and ComparisonRows both read that
 * BasinComparison, and WriteComparison passes the rows to a TableWriter inside WriteFileWhole.
 * CompareFiles drives the command in a fixed order: it checks the output name, computes the before
 * basin, computes the after basin with the overrides, and only then compares.
 */
#include "basin_comparison.h"

#include "analysis/basin_table.h"
#include "analysis/sensitivity_model.h"
#include "data/catalogue.h"
#include "data/number_format.h"
#include "report/erosion_categories.h"
#include "report/interpretation.h"
#include "results/results_text.h"

#include <QBuffer>
#include <algorithm>
#include <cmath>

namespace korbal {

namespace {

// Any language value other than SerbianLanguage yields the English text.
QString Pick(int language, const char16_t* serbian, const char16_t* english) {
    return language == SerbianLanguage ? QString::fromUtf16(serbian) : QString::fromUtf16(english);
}

// Depends on the numeric order of the Input tags: everything up to Fm, and the range h0 to Hmax,
// counts as geometry.
bool IsGeometry(InputTag tag) {
    return tag <= Input::Fm || (tag >= Input::h0 && tag <= Input::Hmax);
}

// A contour series has no single number, so it is shown as its values joined by '; ' and never
// subtracted.
QString SeriesText(const std::vector<long double>& series) {
    QStringList values;
    for (long double value : series) {
        values << FormatGeneral(value);
    }
    return values.join(QStringLiteral("; "));
}

// A negative decimals count selects the general format, matching ComparedValue's -1.
QString ValueText(long double value, int decimals) {
    return decimals < 0 ? FormatGeneral(value) : FormatFixed(value, decimals);
}

// Only positive values get an explicit '+'; negatives already carry their '-', and zero stays
// bare.
QString Signed(const QString& text, long double value) {
    return value > 0 ? u'+' + text : text;
}

// The year is appended in parentheses only when present: name N and year Y give 'N (Y)'.
QString Titled(const QString& name, const QString& year) {
    return year.isEmpty() ? name : name + QStringLiteral(" (") + year + u')';
}

} // namespace

// Empty when either side is missing, so a result computed in only one basin shows no difference.
std::optional<long double> ComparedValue::Difference() const {
    if (!before || !after) {
        return std::nullopt;
    }
    return *after - *before;
}

// Before 200 and after 150 give (150 - 200) / 200 * 100 = -25; a before of 0 gives no value
// instead of a division by zero.
std::optional<long double> ComparedValue::PercentDifference() const {
    if (!before || !after || *before == 0) {
        return std::nullopt;
    }
    return (*after - *before) / *before * 100;
}

BasinComparison CompareBasins(const BasinState& before, const BasinState& after, int language) {
    BasinComparison comparison;
    comparison.beforeName = before.BasinName;
    comparison.beforeYear = before.BasinYear;
    comparison.afterName = after.BasinName;
    comparison.afterYear = after.BasinYear;
    // Inputs are walked in the results view's order, so the comparison lists them in the same
    // order as the view.
    for (InputTag tag : InputViewOrder()) {
        const bool usedBefore = before.RequiredInputs[tag];
        const bool usedAfter = after.RequiredInputs[tag];
        // An input that neither basin needs is skipped, even if the stored values differ.
        if (!usedBefore && !usedAfter) {
            continue;
        }
        ComparedValue value{InputViewSymbol(tag),
                            InputViewUnit(tag, language),
                            InputViewDecimals(tag),
                            std::nullopt,
                            std::nullopt,
                            {},
                            {}};
        // A change in whether the input is used counts as a difference by itself.
        bool differs = usedBefore != usedAfter;
        if (tag == Input::Liz || tag == Input::f) {
            const auto& a = tag == Input::Liz ? before.LizSeries : before.FSeries;
            const auto& b = tag == Input::Liz ? after.LizSeries : after.FSeries;
            value.beforeText = usedBefore ? SeriesText(a) : QString();
            value.afterText = usedAfter ? SeriesText(b) : QString();
            // Series are compared with vector equality, so a different length also counts as a
            // difference.
            differs = differs || a != b;
        } else {
            if (usedBefore) {
                value.before = before.InputValues[tag];
            }
            if (usedAfter) {
                value.after = after.InputValues[tag];
            }
            // When both basins use the input this is the only test, and it uses exact long double
            // equality, so a change in the last digit counts.
            differs = differs || before.InputValues[tag] != after.InputValues[tag];
        }
        if (differs) {
            comparison.inputs.push_back(value);
            // Only differing inputs reach this list, and it feeds GeometryWarning.
            if (IsGeometry(tag)) {
                comparison.geometryChanges << value.symbol;
            }
        }
    }
    // Results are numbered from 1 to ResultCount; unlike inputs, every result either basin
    // selected is kept whether or not it changed.
    for (ResultIndex j = 1; j <= ResultCount; ++j) {
        if (!before.SelectedOutputs[j] && !after.SelectedOutputs[j]) {
            continue;
        }
        ComparedValue value{ResultViewSymbol(j),
                            ResultViewUnit(j),
                            ResultViewDecimals(j),
                            std::nullopt,
                            std::nullopt,
                            {},
                            {}};
        // A selected result that was not computed stays empty, and the renderers show it as not
        // computed.
        if (before.SelectedOutputs[j] && ResultComputed(before, j)) {
            value.before = before.ResultValues[j];
        }
        if (after.SelectedOutputs[j] && ResultComputed(after, j)) {
            value.after = after.ResultValues[j];
        }
        comparison.results.push_back(value);
    }
    // The numeral is empty unless the result is both selected and computed; rule first maps the
    // value to a category number.
    const auto category = [](const BasinState& state, ResultIndex j, int (*rule)(long double)) {
        return state.SelectedOutputs[j] && ResultComputed(state, j)
                   ? CategoryNumeral(rule(state.ResultValues[j]))
                   : QString();
    };
    comparison.zCategoryBefore = category(before, Result::Z, ErosionCategory);
    comparison.zCategoryAfter = category(after, Result::Z, ErosionCategory);
    comparison.lossCategoryBefore = category(before, Result::GgodKm2, SpecificLossCategory);
    comparison.lossCategoryAfter = category(after, Result::GgodKm2, SpecificLossCategory);
    return comparison;
}

// Each column pairs a heading in the chosen language with a fixed English text.
std::vector<TableColumn> ComparisonColumns(int language) {
    return {{Pick(language, u"vrsta", u"kind"), QStringLiteral("kind")},
            {Pick(language, u"veličina", u"quantity"), QStringLiteral("quantity")},
            {Pick(language, u"jedinica", u"unit"), QStringLiteral("unit")},
            {Pick(language, u"prije", u"before"), QStringLiteral("before")},
            {Pick(language, u"poslije", u"after"), QStringLiteral("after")},
            {Pick(language, u"razlika", u"difference"), QStringLiteral("difference")},
            {Pick(language, u"razlika [%]", u"difference [%]"), QStringLiteral("difference [%]")}};
}

// Empty when no geometry input differs, so callers test isEmpty to leave out the warning row or
// line.
QString GeometryWarning(const BasinComparison& comparison, int language) {
    if (comparison.geometryChanges.isEmpty()) {
        return {};
    }
    return Pick(language,
                u"Upozorenje: geometrija sliva se razlikuje (%1): promjena nije samo u korišćenju "
                u"zemljišta.",
                u"Warning: the basin's geometry differs (%1): the change is not only one of land "
                u"use.")
        .arg(comparison.geometryChanges.join(QStringLiteral(", ")));
}

std::vector<TableRow> ComparisonRows(const BasinComparison& comparison, int language) {
    std::vector<TableRow> rows;
    // A number is used before text, and text before nothing; an empty cell is std::monostate.
    const auto cell = [](const std::optional<long double>& value, int decimals,
                         const QString& text) -> TableCell {
        if (value) {
            return TableNumber{*value, decimals};
        }
        if (!text.isEmpty()) {
            return text;
        }
        return std::monostate{};
    };
    const QString notComputed = NotComputedText(language);
    for (const ComparedValue& value : comparison.inputs) {
        // Input rows leave both difference cells empty, because series have no number and an
        // unused side has no value.
        rows.push_back({Pick(language, u"ulaz", u"input"), value.symbol, value.unit,
                        cell(value.before, value.decimals, value.beforeText),
                        cell(value.after, value.decimals, value.afterText), std::monostate{},
                        std::monostate{}});
    }
    for (const ComparedValue& value : comparison.results) {
        const std::optional<long double> difference = value.Difference();
        const std::optional<long double> percent = value.PercentDifference();
        // A missing result value falls back to the not-computed text, while its difference cells
        // stay empty; the percent always has one decimal.
        rows.push_back({Pick(language, u"rezultat", u"result"), value.symbol, value.unit,
                        cell(value.before, value.decimals, notComputed),
                        cell(value.after, value.decimals, notComputed),
                        cell(difference, value.decimals, {}), cell(percent, 1, {})});
    }
    const QString category = Pick(language, u"kategorija", u"category");
    // A category row appears only when at least one side has a numeral; the other side's empty
    // text becomes an empty cell.
    if (!comparison.zCategoryBefore.isEmpty() || !comparison.zCategoryAfter.isEmpty()) {
        rows.push_back({category, QStringLiteral("Z"), QString(),
                        cell(std::nullopt, 0, comparison.zCategoryBefore),
                        cell(std::nullopt, 0, comparison.zCategoryAfter), std::monostate{},
                        std::monostate{}});
    }
    if (!comparison.lossCategoryBefore.isEmpty() || !comparison.lossCategoryAfter.isEmpty()) {
        rows.push_back({category, QStringLiteral("Ggod/km2"), QString(),
                        cell(std::nullopt, 0, comparison.lossCategoryBefore),
                        cell(std::nullopt, 0, comparison.lossCategoryAfter), std::monostate{},
                        std::monostate{}});
    }
    if (const QString warning = GeometryWarning(comparison, language); !warning.isEmpty()) {
        rows.push_back({Pick(language, u"upozorenje", u"warning"), warning, QString(),
                        std::monostate{}, std::monostate{}, std::monostate{}, std::monostate{}});
    }
    return rows;
}

QStringList ComparisonTextLines(const BasinComparison& comparison, int language) {
    QStringList lines;
    lines << Pick(language, u"Prije: ", u"Before: ") +
                 Titled(comparison.beforeName, comparison.beforeYear);
    lines << Pick(language, u"Poslije: ", u"After: ") +
                 Titled(comparison.afterName, comparison.afterYear);
    if (const QString warning = GeometryWarning(comparison, language); !warning.isEmpty()) {
        lines << QString() << warning;
    }
    const QString notComputed = NotComputedText(language);
    // Aligned columns: symbol left, numbers right, unit last.
    const auto block = [&lines](const std::vector<QStringList>& table) {
        std::vector<qsizetype> widths;
        for (const QStringList& row : table) {
            // Rows may differ in length, so widths grows to fit the longest row seen.
            widths.resize(std::max<std::size_t>(widths.size(), std::size_t(row.size())), 0);
            for (qsizetype c = 0; c < row.size(); ++c) {
                widths[std::size_t(c)] = std::max(widths[std::size_t(c)], row[c].size());
            }
        }
        for (const QStringList& row : table) {
            QString line;
            for (qsizetype c = 0; c < row.size(); ++c) {
                const qsizetype width = widths[std::size_t(c)];
                const bool last = c + 1 == row.size();
                line += c == 0 ? row[c].leftJustified(width)
                        : last ? QStringLiteral("  ") + row[c]
                               : QStringLiteral("  ") + row[c].rightJustified(width);
            }
            // Trailing spaces come from an empty unit or a padded first column, and are trimmed so
            // lines do not end in blanks.
            while (line.endsWith(u' ')) {
                line.chop(1);
            }
            lines << line;
        }
    };
    lines << QString()
          << Pick(language, u" Ulazni podaci koji se razlikuju", u"Input data that differ")
          << QStringLiteral("=========");
    if (comparison.inputs.empty()) {
        lines << Pick(language, u"Nema razlika.", u"No differences.");
    } else {
        // The first row is the header, with empty symbol and unit cells.
        std::vector<QStringList> table{{QString(), Pick(language, u"prije", u"before"),
                                        Pick(language, u"poslije", u"after"), QString()}};
        for (const ComparedValue& value : comparison.inputs) {
            // A value uses its view's decimals; with no value the cell shows the series text, or
            // '-' for a side that does not use the input.
            const auto text = [&](const std::optional<long double>& v, const QString& series) {
                return v                  ? ValueText(*v, value.decimals)
                       : series.isEmpty() ? QStringLiteral("-")
                                          : series;
            };
            table.push_back({value.symbol, text(value.before, value.beforeText),
                             text(value.after, value.afterText), value.unit});
        }
        block(table);
    }
    lines << QString() << Pick(language, u" Rezultati", u"Results") << QStringLiteral("======");
    std::vector<QStringList> table{{QString(), Pick(language, u"prije", u"before"),
                                    Pick(language, u"poslije", u"after"),
                                    Pick(language, u"razlika", u"difference"),
                                    Pick(language, u"razlika %", u"difference %"), QString()}};
    for (const ComparedValue& value : comparison.results) {
        const auto text = [&](const std::optional<long double>& v) {
            return v ? ValueText(*v, value.decimals) : notComputed;
        };
        const std::optional<long double> difference = value.Difference();
        const std::optional<long double> percent = value.PercentDifference();
        // With two decimals, before 12.50 and after 10.00 give a difference of -2.50 and a percent
        // of -20.0 %; an increase gets a leading '+'.
        table.push_back(
            {value.symbol, text(value.before), text(value.after),
             difference ? Signed(ValueText(*difference, value.decimals), *difference) : QString(),
             percent ? Signed(FormatFixed(*percent, 1), *percent) + QStringLiteral(" %")
                     : QString(),
             value.unit});
    }
    // The header row is built above even when no result is selected; it is then not printed.
    if (comparison.results.empty()) {
        lines << Pick(language, u"Nijedan rezultat nije izabran.", u"No result selected.");
    } else {
        block(table);
    }
    // A line is printed only when at least one side has a category, and the missing side shows the
    // not-computed text.
    const auto categoryLine = [&](const char16_t* serbian, const char16_t* english,
                                  const QString& a, const QString& b) {
        if (a.isEmpty() && b.isEmpty()) {
            return;
        }
        lines << Pick(language, serbian, english) + (a.isEmpty() ? notComputed : a) +
                     QStringLiteral(" -> ") + (b.isEmpty() ? notComputed : b);
    };
    lines << QString();
    categoryLine(u"Kategorija razornosti (Z): ", u"Destruction category (Z): ",
                 comparison.zCategoryBefore, comparison.zCategoryAfter);
    categoryLine(u"Kategorija gubitaka zemljišta (Ggod/km2): ", u"Soil loss category (Ggod/km2): ",
                 comparison.lossCategoryBefore, comparison.lossCategoryAfter);
    // Drops the blank separator when neither category line was added, so the text never ends with
    // an empty line.
    if (lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QString WriteComparison(const QString& path, const BasinComparison& comparison, int language) {
    const std::optional<DataTableFormat> format = DataTableFormatFor(path);
    QString failure;
    // '-' (standard output) is refused here, so the comparison table always goes to a named file.
    if (!format || path == QStringLiteral("-")) {
        failure = Pick(language, u"nepoznata vrsta fajla", u"unknown kind of file");
    } else {
        failure = WriteFileWhole(
            path,
            [&](QIODevice& device) {
                // The writer's Finish result is returned from the lambda as the outcome of the
                // write.
                const auto writer =
                    TableWriter::Create(*format, ComparisonColumns(language),
                                        Pick(language, u"Poređenje", u"Comparison"), device);
                for (const TableRow& row : ComparisonRows(comparison, language)) {
                    writer->AddRow(row);
                }
                return writer->Finish();
            },
            language);
    }
    if (failure.isEmpty()) {
        return {};
    }
    return Pick(language, u"%1: poređenje nije zapisano: %2",
                u"%1: the comparison could not be written: %2")
        .arg(path, failure);
}

ResultsRun CompareFiles(const CompareRequest& request) {
    ResultsRun run;
    const int language = request.language;
    std::optional<DataTableFormat> format;
    // The output name is checked before any basin is read, so a wrong extension fails at once with
    // TableUsageError and nothing is computed.
    if (!request.outputPath.isEmpty()) {
        format = DataTableFormatFor(request.outputPath);
        if (!format || request.outputPath == QStringLiteral("-")) {
            run.exitCode = TableUsageError;
            run.standardError = Pick(language, u"--output traži OUT.xlsx, OUT.csv ili OUT.json\n",
                                     u"--output takes OUT.xlsx, OUT.csv or OUT.json\n");
            return run;
        }
    }
    BasinState before;
    const ResultsRun first =
        ComputeBasinFile(request.beforePath, language, request.answerYes, before);
    // Either file may be the one refused: say which.
    const auto named = [](const ResultsRun& failed, const QString& path) {
        ResultsRun labelled = failed;
        if (!labelled.standardError.startsWith(path + u':')) {
            labelled.standardError = path + QStringLiteral(": ") + labelled.standardError;
        }
        return labelled;
    };
    // When the before basin fails, the after basin is never read.
    if (first.exitCode != 0) {
        return named(first, request.beforePath);
    }
    BasinState after;
    // Only the after basin gets request.overrides, which makes it the what-if scenario.
    const ResultsRun second =
        ComputeBasinFile(request.afterPath, language, request.answerYes, after, request.overrides);
    if (second.exitCode != 0) {
        return named(second, request.afterPath);
    }
    // Warnings from both successful runs are kept, the before basin's first.
    run.standardError = first.standardError + second.standardError;
    const BasinComparison comparison = CompareBasins(before, after, language);
    // The text goes to standard output even when the table file later fails; only the exit code
    // and the message report that.
    run.standardOutput = ComparisonTextLines(comparison, language).join(u'\n') + u'\n';
    if (format) {
        const QString failure = WriteComparison(request.outputPath, comparison, language);
        if (!failure.isEmpty()) {
            run.exitCode = TableNotWritten;
            run.standardError += failure + u'\n';
        }
    }
    return run;
}

} // namespace korbal
