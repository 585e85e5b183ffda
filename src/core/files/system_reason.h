#pragma once

#include <QString>

namespace korbal {

// The reason behind a failed system call (an errno value) in words a user can act on, in the
// user's language; reasons without a translation fall back to the system's English text.
QString SystemReason(int language, int errorNumber);

// A path as shown in a message: native separators, and a NUL (which the file system would take
// for the end of the name) made visible.
QString ShownPath(const QString& path);

// Why path cannot name a file at all (it is empty or holds a NUL), in the user's language, or
// an empty text.
QString PathNameReason(int language, const QString& path);

} // namespace korbal
