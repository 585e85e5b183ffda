#pragma once

#include "data/outcome.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

namespace korbal {

struct AtomicWriteOptions {
    // Mode 0600 for a file only its user may read (documents in the private temporary folder);
    // otherwise the replaced file's mode, or 0666 less the umask for a new file.
    bool ownerOnly = false;
    // Refuse to replace a file already at the path instead of replacing it.
    bool mustBeNew = false;
};

// The one way the program writes a file. The bytes go to a new temporary file beside the
// target (created exclusively, never through a link), are written out and synced, and only then
// renamed over the target: afterwards the file is complete, or the previous file (or none) is
// there untouched. A link at the path is replaced, never followed. A path holding a NUL is
// refused, since the system would cut the name there. On failure the message, in the user's
// language, names the file and the system's reason.
Outcome WriteFileAtomically(int language, const QString& path, const QByteArray& bytes,
                            const AtomicWriteOptions& options = {});

// The same for a writer that streams (a large table): write fills the device and returns an
// empty text, or the reason it failed.
Outcome WriteFileAtomically(int language, const QString& path,
                            const std::function<QString(QIODevice&)>& write,
                            const AtomicWriteOptions& options = {});

// The message of a failed write, for writers that fail before they reach the routine.
QString WriteFailureMessage(int language, const QString& path, const QString& reason);

} // namespace korbal
