/*
 * Runs the sensitivity command on a basin file. It validates the options, computes the basin, then
 * runs either a Monte Carlo analysis (when a run count is given) or a one-at-a-time analysis with
 * a percent change. The analysis tables go to standard output as CSV, or to a CSV or XLSX file,
 * and the matching chart can be written as PNG. Every failure becomes a ResultsRun carrying an
 * exit code and a "korbal:" message on standard error.
 */
#include "sensitivity_for_file.h"

#include "computation/erosion_computation.h"
#include "data/bilingual_text.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"
#include "monte_carlo.h"
#include "sensitivity_charts.h"
#include "sensitivity_tables.h"

#include <QGuiApplication>
#include <cmath>

namespace korbal {

namespace {

const QSize PictureSize(900, 560);

ResultsRun Refuse(int code, const QString& message) {
    ResultsRun run;
    run.exitCode = code;
    run.standardError = QStringLiteral("korbal: ") + message + u'\n';
    return run;
}

std::optional<std::uint64_t> ParseSeed(const QString& text) {
    bool ok = false;
    // The conversion reads decimal only, so "0x10" fails.
    const qulonglong seed = text.trimmed().toULongLong(&ok, 10);
    // A leading '+' is rejected even though the number would otherwise be read.
    return ok && !text.trimmed().startsWith(u'+') ? std::optional<std::uint64_t>(seed)
                                                  : std::nullopt;
}

} // namespace

ResultsRun SensitivityForFile(const SensitivityRequest& request) {
    const int language = request.language;
    const bool monteCarlo = !request.runs.isEmpty();
    // Option combinations are checked before the basin file is read, so a usage error costs no
    // computation.
    if (monteCarlo && !request.percent.isEmpty()) {
        return Refuse(
            SensitivityUsageError,
            PickText(language, {u"--percent ide bez --runs", u"--percent goes without --runs"}));
    }
    if (!monteCarlo && (!request.ranges.isEmpty() || !request.seed.isEmpty())) {
        return Refuse(SensitivityUsageError,
                      PickText(language, {u"--range i --seed idu uz --runs",
                                          u"--range and --seed go with --runs"}));
    }
    if (!request.outputPath.isEmpty() && !TableFormatFor(request.outputPath)) {
        return Refuse(SensitivityUsageError,
                      PickText(language, {u"--output uzima .csv ili .xlsx datoteku",
                                          u"--output takes a .csv or .xlsx file"}));
    }
    // Defaults to a 10 % change. A given percent must lie strictly between 0 and 100.
    long double percent = 10;
    if (!request.percent.isEmpty()) {
        const std::optional<long double> p = TryParseNumber(request.percent);
        if (!p || !(*p > 0) || !(*p < 100)) {
            return Refuse(SensitivityUsageError,
                          PickText(language, {u"--percent uzima broj izmedju 0 i 100",
                                              u"--percent takes a number between 0 and 100"}));
        }
        percent = *p;
    }
    MonteCarloSettings settings;
    settings.threads = request.threads;
    if (monteCarlo) {
        const std::optional<long long> runs = TryParseInteger(request.runs);
        if (!runs || *runs < 1 || *runs > MostMonteCarloRuns) {
            return Refuse(SensitivityUsageError,
                          PickText(language, {u"--runs uzima cijeli broj od 1 do %1",
                                              u"--runs takes a whole number from 1 to %1"})
                              .arg(MostMonteCarloRuns));
        }
        settings.runs = *runs;
        if (!request.seed.isEmpty()) {
            const std::optional<std::uint64_t> seed = ParseSeed(request.seed);
            if (!seed) {
                return Refuse(
                    SensitivityUsageError,
                    PickText(language,
                             {u"--seed uzima cijeli broj od 0 do 18446744073709551615",
                              u"--seed takes a whole number from 0 to 18446744073709551615"}));
            }
            settings.seed = *seed;
        }
    }
    // Drawing text needs a GUI application, so the PNG request is refused before any work is done.
    if (!request.pngPath.isEmpty() &&
        !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        return Refuse(SensitivityNotWritten,
                      PickText(language, {u"slika se ne moze nacrtati bez grafickog sistema",
                                          u"the picture cannot be drawn without a graphics u"
                                          u"system"}));
    }

    BasinState state;
    // Fills state from the basin file. A nonzero code from that step ends the command with that
    // run's own messages.
    ResultsRun run = ComputeBasinFile(request.basinPath, language, request.answerYes, state);
    if (run.exitCode != 0) {
        return run;
    }

    std::vector<AnalysisTable> tables;
    std::function<void(QPainter&, const QRectF&)> picture;
    if (monteCarlo) {
        // Defaults come first. Each --range then replaces the default of its input or adds a new
        // one.
        settings.ranges = DefaultRanges(state);
        for (const QString& given : request.ranges) {
            QString error;
            const std::optional<InputRange> range = ParseRange(given, state, language, error);
            if (!range) {
                return Refuse(SensitivityUsageError, error);
            }
            PutRange(settings.ranges, *range);
        }
        NoProgress quiet;
        const MonteCarloOutcome outcome =
            RunMonteCarlo(state, settings, request.progress ? *request.progress : quiet);
        if (outcome.cancelled) {
            return Refuse(SensitivityCancelled, PickText(language, {u"prekinuto", u"cancelled"}));
        }
        tables = MonteCarloSheets(outcome, language);
        // The chart data is captured by value, so the picture does not depend on outcome or table
        // outliving this branch.
        picture = [data = HistogramChartFor(outcome, language)](QPainter& p, const QRectF& r) {
            PaintHistogramChart(p, r, data);
        };
    } else {
        const OneAtATimeTable table = RunOneAtATime(state, percent);
        tables = {OneAtATimeSheet(table, language)};
        picture = [data = TornadoChartFor(table, DefaultTornadoColumn(table), language)](
                      QPainter& p, const QRectF& r) { PaintTornadoChart(p, r, data); };
    }
    ClearSeries(state);

    // With no output path the tables go to standard output as CSV.
    if (request.outputPath.isEmpty()) {
        run.standardOutput = TablesCsv(tables);
    } else if (const Outcome written = WriteTables(request.outputPath, tables, language);
               !written.ok) {
        return Refuse(SensitivityNotWritten, written.message);
    }
    if (!request.pngPath.isEmpty()) {
        const Outcome written =
            WriteAnalysisFile(request.pngPath, ChartPng(PictureSize, picture), language);
        // A failed PNG write sets the exit code but keeps the tables already produced, adding its
        // message to any earlier ones.
        if (!written.ok) {
            run.exitCode = SensitivityNotWritten;
            run.standardError += QStringLiteral("korbal: ") + written.message + u'\n';
        }
    }
    return run;
}

} // namespace korbal
