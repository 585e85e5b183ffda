/*
 * Catches any exception thrown while an event is delivered and shows its text in a critical
 * message box over the active window, instead of letting it propagate out of notify.
 */
#include "korbal_application.h"

#include <QMessageBox>
#include <exception>

namespace korbal {

KorbalApplication::KorbalApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // No display name: the desktop would append it to every dialog's caption.
    setApplicationName(QStringLiteral("Korbal"));
}

bool KorbalApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        QMessageBox::critical(activeWindow(), QStringLiteral("Korbal"),
                              QString::fromLocal8Bit(error.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), QStringLiteral("Korbal"),
                              QStringLiteral("Unexpected error."));
    }
    // Reached only after a caught exception; the event then counts as not handled.
    return false;
}

} // namespace korbal
