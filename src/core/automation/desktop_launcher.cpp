#include "desktop_launcher.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace korbal {

bool DesktopLauncher::Open(const QString& path) {
    // The desktop services need the GUI application's platform plugin; without one (the
    // command line) they would crash rather than report that nothing opened the file.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return false;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace korbal
