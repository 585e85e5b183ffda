#pragma once

#include <QString>

namespace korbal {

// How a save or load ended; message is the text to show the user when it failed.
struct FileOutcome {
    bool ok = true;
    QString message;

    static FileOutcome Success() { return {}; }
    static FileOutcome Failure(const QString& message) { return {false, message}; }
};

} // namespace korbal
