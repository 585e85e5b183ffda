#pragma once

#include <QString>

namespace korbal {

// How an operation that may fail ended (a save, a load, one call to an office application);
// message is the text to show the user when it failed, naming the file or the reason. The caller
// decides whether to go on.
struct [[nodiscard]] Outcome {
    bool ok = true;
    QString message;

    static Outcome Success() { return {}; }
    static Outcome Failure(const QString& message) { return {false, message}; }
};

} // namespace korbal
