#include "desktop_launcher.h"

#include <QProcess>

namespace korbal {

DesktopLauncher::DesktopLauncher(const QString& opener, int waitMilliseconds)
    : opener_(opener), wait_(waitMilliseconds) {}

bool DesktopLauncher::Open(const QString& path) {
    // Started detached, the opener's failure (no handler, no office suite) would go unseen and
    // the document with it; so its exit status is awaited.
    auto* process = new QProcess;
    process->setProgram(opener_);
    process->setArguments({path});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    if (process->waitForFinished(wait_)) {
        const bool opened =
            process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
        delete process;
        return opened;
    }
    // An opener that stays with the application it started has handed the document over; it is
    // left running (deleting the process would kill it) and freed when it ends.
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
}

} // namespace korbal
