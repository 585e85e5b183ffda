/*
 * Turns the --derive options into a derivation request and runs it, passing on its output and exit
 * code. DeriveCommandOf reads option values from the parsed command line, checks that they fit
 * together and fills the request; the first misfit found goes into the caller's string and gives
 * an empty result. RunDerive hands the command to DeriveForFile with a progress reporter chosen by
 * whether standard error is a terminal, then prints the run's texts.
 */
#include "derive_command.h"

#include "data/number_parsing.h"

#include <QTextStream>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

// A bar on standard error, redrawn in place.
class TerminalProgress final : public korbal::Progress {
public:
    // Draws only when the whole percent or the stage changes: fractions 0.503 and 0.507 both give
    // 50, so the second call draws nothing. Never asks to stop.
    bool Report(double fraction, const QString& stage) override {
        const int percent = int(fraction * 100);
        if (percent == last_ && stage == stage_) {
            return true;
        }
        last_ = percent;
        stage_ = stage;
        // Scales the percent to 30 columns: 50 percent gives 15 hashes.
        const std::string bar(std::size_t(percent * 30 / 100), '#');
        std::fprintf(stderr, "\r[%-30s] %3d%% %-12s", bar.c_str(), percent,
                     stage.toLocal8Bit().constData());
        if (fraction >= 1) {
            // On completion, blanks the line with 60 spaces and returns the cursor, so later text
            // starts on a clean line.
            std::fprintf(stderr, "\r%60s\r", "");
        }
        std::fflush(stderr);
        return true;
    }

private:
    // Starts at -1 so the first report from zero upwards draws.
    int last_ = -1;
    QString stage_;
};

} // namespace

std::optional<korbal::DeriveCommand> DeriveCommandOf(const ParsedCommandLine& parsed, int language,
                                                     QString& problem) {
    korbal::DeriveCommand command;
    korbal::DeriveRequest& request = command.request;
    request.language = language;
    const auto value = [&](const char* option) {
        return parsed.Value(QString::fromLatin1(option));
    };
    const auto has = [&](const char* option) { return parsed.Has(QString::fromLatin1(option)); };
    const auto fail = [&](const QString& why) {
        problem = why;
        return std::nullopt;
    };
    request.demPath = value("--dem");
    // --dem needs a non-empty value, while --basin only needs to be present here; its form is
    // checked next.
    if (request.demPath.isEmpty() || !has("--basin")) {
        return fail(QStringLiteral("--derive needs --dem and --basin"));
    }
    if (!korbal::ParseLayerSpec(value("--basin"), request.basinPath, request.basinLayer,
                                request.basinFid)) {
        return fail(QStringLiteral("--basin takes VECTOR[:LAYER][#FID]"));
    }
    if (has("--rivers")) {
        std::optional<long long> fid;
        // The rivers spec must parse and carry no #FID.
        if (!korbal::ParseLayerSpec(value("--rivers"), request.riversPath, request.riversLayer,
                                    fid) ||
            fid) {
            return fail(QStringLiteral("--rivers takes VECTOR[:LAYER]"));
        }
    }
    if (has("--main-river")) {
        const std::optional<long long> fid = korbal::TryParseInteger(value("--main-river"));
        // The feature id must be a non-negative integer and needs --rivers alongside.
        if (!fid || *fid < 0 || !has("--rivers")) {
            return fail(QStringLiteral("--main-river takes a feature id and goes with --rivers"));
        }
        request.mainRiverFid = fid;
    }
    // --dh and --h0 share one parse; an absent option leaves the request's default in place.
    for (const auto& [option, into] :
         {std::pair{"--dh", &request.dh}, std::pair{"--h0", &request.h0}}) {
        if (has(option)) {
            const std::optional<long double> metres = korbal::TryParseNumber(value(option));
            if (!metres) {
                return fail(
                    QStringLiteral("%1 takes a number of metres").arg(QLatin1String(option)));
            }
            *into = double(*metres);
        }
    }
    command.pngPath = value("--png");
    command.updatePath = value("--update");
    command.outputPath = value("--output");
    if (has("--update") && has("--output")) {
        return fail(QStringLiteral("--update and --output exclude each other"));
    }
    return command;
}

int RunDerive(const korbal::DeriveCommand& command) {
    TerminalProgress bar;
    korbal::NoProgress quiet;
    // Without a terminal, no progress is drawn, so redirected output holds no bar text.
    korbal::Progress& progress =
        isatty(fileno(stderr)) ? static_cast<korbal::Progress&>(bar) : quiet;
    const korbal::DeriveRun run = korbal::DeriveForFile(command, progress);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out << run.standardOutput;
    out.flush();
    err << run.standardError;
    return run.exitCode;
}
