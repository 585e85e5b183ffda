#pragma once

#include <QApplication>

namespace korbal {

// An error that escapes an event handler (a number conversion on a field nobody tested, a
// failing export) is shown in a message box with its text; the program keeps running.
class KorbalApplication : public QApplication {
public:
    KorbalApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace korbal
