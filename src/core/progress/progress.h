#pragma once

#include <QString>

namespace korbal {

// How long work tells how far it has come and learns whether the user gave up. The window
// shows a progress dialog with Cancel, the command line a bar on a terminal, tests record.
class Progress {
public:
    virtual ~Progress() = default;

    // fraction in [0, 1]; returns false when the user cancelled: the work stops and reports
    // that it was cancelled.
    virtual bool Report(double fraction, const QString& stage) = 0;
};

// For callers that need no progress: never cancels.
class NoProgress final : public Progress {
public:
    bool Report(double, const QString&) override { return true; }
};

} // namespace korbal
