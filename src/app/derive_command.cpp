#include "derive_command.h"

#include "data/basin_state.h"
#include "data/number_parsing.h"
#include "gis/derive_for_file.h"

#include <QTextStream>
#include <cstdio>
#include <unistd.h>

const char* const DeriveUsage =
    "       korbal --derive --dem DEM --basin VECTOR[:LAYER][#FID]\n"
    "              [--rivers VECTOR[:LAYER]] [--main-river FID] [--dh M] [--h0 M]\n"
    "              [--png MAP.png] [--update BASIN.sli | --output NEW.sli] [--language en|sr]\n";

const char* const DeriveOptions =
    "  --derive             derive F, O, Lb, Hmin, Hmax, dh, h0, Liz and f from a DEM and\n"
    "                       the basin outline (a polygon feature), and with --rivers Lv, Lm,\n"
    "                       Sum L, Fv and Fm; print them as SYMBOL = VALUE UNIT  (source)\n"
    "  --dem DEM            any raster GDAL reads; in degrees it is warped to UTM\n"
    "  --basin VECTOR[:LAYER][#FID]  the outline: first layer and feature by default\n"
    "  --rivers VECTOR[:LAYER]  river lines; --main-river FID picks the main watercourse\n"
    "                       (default: the longest way through the network to the outlet)\n"
    "  --dh M, --h0 M       contour interval and first contour (default: 5 to 15 lines,\n"
    "                       the first multiple of dh above Hmin)\n"
    "  --update BASIN.sli   rewrite only the derived inputs of the basin file\n"
    "  --output NEW.sli     write a new basin file with the derived inputs\n"
    "  --png MAP.png        also write the small map (shaded DEM, outline, contours,\n"
    "                       rivers)\n";

namespace {

constexpr int UsageError = 64;

// A bar on standard error, redrawn in place; only when it is a terminal.
class TerminalProgress final : public korbal::Progress {
public:
    bool Report(double fraction, const QString& stage) override {
        const int percent = int(fraction * 100);
        if (percent == last_ && stage == stage_) {
            return true;
        }
        last_ = percent;
        stage_ = stage;
        const int filled = percent * 30 / 100;
        std::fprintf(stderr, "\r[%-30s] %3d%% %-12s", std::string(std::size_t(filled), '#').c_str(),
                     percent, stage.toLocal8Bit().constData());
        if (fraction >= 1) {
            std::fprintf(stderr, "\r%60s\r", "");
        }
        std::fflush(stderr);
        return true;
    }

private:
    int last_ = -1;
    QString stage_;
};

} // namespace

int RunDeriveCommand(const QStringList& arguments, int defaultLanguage) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    korbal::DeriveCommand command;
    korbal::DeriveRequest& request = command.request;
    QString basinSpec, riverSpec, language;
    const auto usage = [&](const QString& why) {
        err << "korbal: " << why << '\n' << "Usage: korbal --derive ...\n" << DeriveUsage;
        return UsageError;
    };
    const auto metres = [](const QString& text, std::optional<double>& into) {
        const std::optional<long double> v = korbal::TryParseNumber(text);
        if (v) {
            into = double(*v);
        }
        return v.has_value();
    };
    const auto fid = [](const QString& text, std::optional<long long>& into) {
        const std::optional<long long> n = korbal::TryParseInteger(text);
        if (n && *n >= 0) {
            into = *n;
        }
        return n && *n >= 0;
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (a == QLatin1String("--derive")) {
            continue;
        }
        if (!hasValue) {
            return usage(QStringLiteral("unexpected argument '%1'").arg(a));
        }
        const QString& v = arguments[++i];
        if (a == QLatin1String("--dem")) {
            request.demPath = v;
        } else if (a == QLatin1String("--basin")) {
            basinSpec = v;
        } else if (a == QLatin1String("--rivers")) {
            riverSpec = v;
        } else if (a == QLatin1String("--main-river")) {
            if (!fid(v, request.mainRiverFid)) {
                return usage(QStringLiteral("--main-river takes a feature id"));
            }
        } else if (a == QLatin1String("--dh") || a == QLatin1String("--h0")) {
            if (!metres(v, a == QLatin1String("--dh") ? request.dh : request.h0)) {
                return usage(QStringLiteral("%1 takes a number of metres").arg(a));
            }
        } else if (a == QLatin1String("--png")) {
            command.pngPath = v;
        } else if (a == QLatin1String("--update")) {
            command.updatePath = v;
        } else if (a == QLatin1String("--output")) {
            command.outputPath = v;
        } else if (a == QLatin1String("--language")) {
            language = v;
        } else {
            return usage(QStringLiteral("unexpected argument '%1'").arg(a));
        }
    }
    if (request.demPath.isEmpty() || basinSpec.isEmpty()) {
        return usage(QStringLiteral("--derive needs --dem and --basin"));
    }
    if (!command.updatePath.isEmpty() && !command.outputPath.isEmpty()) {
        return usage(QStringLiteral("--update and --output exclude each other"));
    }
    if (request.mainRiverFid && riverSpec.isEmpty()) {
        return usage(QStringLiteral("--main-river goes with --rivers"));
    }
    if (!korbal::ParseLayerSpec(basinSpec, request.basinPath, request.basinLayer,
                                request.basinFid)) {
        return usage(QStringLiteral("--basin takes VECTOR[:LAYER][#FID]"));
    }
    std::optional<long long> riverFid;
    if (!riverSpec.isEmpty() &&
        (!korbal::ParseLayerSpec(riverSpec, request.riversPath, request.riversLayer, riverFid) ||
         riverFid)) {
        return usage(QStringLiteral("--rivers takes VECTOR[:LAYER]"));
    }
    request.language = defaultLanguage;
    if (language == QLatin1String("sr")) {
        request.language = korbal::SerbianLanguage;
    } else if (language == QLatin1String("en")) {
        request.language = korbal::EnglishLanguage;
    } else if (!language.isEmpty()) {
        return usage(QStringLiteral("--language takes en or sr"));
    }
    TerminalProgress bar;
    korbal::NoProgress quiet;
    korbal::Progress& progress =
        isatty(fileno(stderr)) ? static_cast<korbal::Progress&>(bar) : quiet;
    const korbal::DeriveRun run = korbal::DeriveForFile(command, progress);
    out << run.standardOutput;
    out.flush();
    err << run.standardError;
    return run.exitCode;
}
