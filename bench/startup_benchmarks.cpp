// How long the main window takes to appear, against a bare Qt Widgets window of the same size
// started the same way: each is a fresh process of this program (the same binary, so loading
// it costs both the same), timed from its start until the window has painted once. The two are
// started in turn, so a busy machine weighs on both alike; the ratio of their medians is the
// figure that counts.
#include "main_window/korbal_application.h"
#include "main_window/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace {

const char* const ChildOption = "--child";

// Says "shown" on standard output at the window's first paint, then ends the program.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTextStream(stdout) << "shown" << Qt::endl;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};

int RunChild(int argc, char* argv[], const QByteArray& kind) {
    FirstPaint watch;
    if (kind == "bare") {
        QApplication application(argc, argv);
        QWidget window;
        window.setFixedSize(792, 585);
        window.installEventFilter(&watch);
        window.show();
        return application.exec();
    }
    korbal::KorbalApplication application(argc, argv);
    QTemporaryDir programDirectory;
    korbal::MainWindow window({QString(), programDirectory.path()});
    window.installEventFilter(&watch);
    window.show();
    return application.exec();
}

// Milliseconds from starting the child until its window had painted.
double StartChild(const char* program, const char* kind) {
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(QString::fromLocal8Bit(program),
                {QString::fromLatin1(ChildOption), QString::fromLatin1(kind)});
    while (!child.canReadLine() && child.waitForReadyRead(10000)) {
    }
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    const bool shown = child.readLine().startsWith("shown");
    child.waitForFinished(10000);
    return shown ? elapsed : -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

const char* Program = nullptr;

void BM_WindowAppears(benchmark::State& state) {
    std::vector<double> bare;
    std::vector<double> main;
    for (auto _ : state) {
        bare.push_back(StartChild(Program, "bare"));
        main.push_back(StartChild(Program, "main"));
        if (bare.back() < 0 || main.back() < 0) {
            state.SkipWithError("a window did not appear");
            return;
        }
        state.SetIterationTime(main.back() / 1000);
    }
    state.counters["bare_ms"] = Median(bare);
    state.counters["main_ms"] = Median(main);
    state.counters["ratio"] = Median(main) / Median(bare);
}
BENCHMARK(BM_WindowAppears)->UseManualTime()->Iterations(25)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) {
    if (argc >= 3 && std::strcmp(argv[1], ChildOption) == 0) {
        return RunChild(argc, argv, QByteArray(argv[2]));
    }
    Program = argv[0];
    benchmark::Initialize(&argc, argv);
    QCoreApplication parent(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
