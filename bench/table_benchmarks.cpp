// `korbal --table` over many generated basin files: the whole process as the user runs it,
// against the one-second budget for 10,000 files, and its peak memory, which must not grow
// with the number of files (rows are streamed).
#include "basin_file/basin_file_reader.h"
#include "basin_file/basin_file_writer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// n basin files in a directory of their own: the worked example with its area, land use and
// precipitation varied, so that no two rows are the same.
class GeneratedBasins {
public:
    explicit GeneratedBasins(int n) {
        QFile file(QStringLiteral(KORBAL_EXAMPLES_DIR "/worked-example.sli"));
        file.open(QIODevice::ReadOnly);
        korbal::BasinSnapshot basin;
        if (!korbal::ReadBasin(file.readAll(), basin, korbal::EnglishLanguage).ok) {
            std::abort(); // figures from an unread basin would mean nothing
        }
        for (int i = 0; i < n; ++i) {
            basin.name = QStringLiteral("Sliv %1").arg(i);
            basin.fields[korbal::Input::Xa] = QString::number(0.1 + 0.8 * (i % 97) / 97.0);
            basin.fields[korbal::Input::Hgod] = QString::number(600 + i % 900);
            if (!korbal::SaveBasinFile(
                     dir_.filePath(QStringLiteral("b%1.sli").arg(i, 5, 10, QChar(u'0'))), basin,
                     korbal::EnglishLanguage)
                     .ok) {
                std::abort();
            }
        }
    }
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

struct ChildRun {
    double seconds = 0;
    double cpuSeconds = 0; // user and system: the cost whatever else the machine is doing
    long maxRssKiB = 0;
    int exitCode = -1;
};

// Runs korbal as a child process and takes its wall time and peak resident memory.
ChildRun RunKorbal(const QStringList& arguments) {
    std::vector<QByteArray> owned{QByteArray(KORBAL_EXECUTABLE)};
    for (const QString& a : arguments) {
        owned.push_back(a.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& a : owned) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    ChildRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.maxRssKiB = usage.ru_maxrss;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

void TableProcess(benchmark::State& state) {
    const int n = int(state.range(0));
    const GeneratedBasins basins(n);
    QTemporaryDir out;
    const QString table = out.filePath(QStringLiteral("table.csv"));
    ChildRun last;
    for (auto _ : state) {
        last = RunKorbal({QStringLiteral("--table"), table, basins.Path(),
                          QStringLiteral("--language"), QStringLiteral("en")});
        state.SetIterationTime(last.seconds);
        if (last.exitCode != 0) {
            state.SkipWithError("korbal --table failed");
            return;
        }
    }
    state.counters["basins"] = n;
    state.counters["us_per_basin"] = last.seconds * 1e6 / n;
    state.counters["cpu_us_per_basin"] = last.cpuSeconds * 1e6 / n;
    state.counters["cpu_budget_ratio"] = last.cpuSeconds / (n / 10000.0);
    state.counters["budget_ratio"] = last.seconds / (n / 10000.0); // 1 s for 10,000 files
    state.counters["max_rss_MiB"] = double(last.maxRssKiB) / 1024.0;
}
BENCHMARK(TableProcess)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
