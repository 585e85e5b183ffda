#pragma once

#include "data/outcome.h"

#include <QString>

namespace korbal {

// "Language.cfg": one 32-bit little-endian integer, 1 Serbian, anything else English.
inline const QString LanguageFileName = QStringLiteral("Language.cfg");

// The language stored in the file; English (2) when it is missing, short, unreadable or not a
// regular file (a pipe there must not stall the start).
int ReadLanguageFile(const QString& path);
// Writes the four bytes atomically, replacing a link rather than following it; a failure says
// why in the language being stored.
Outcome WriteLanguageFile(const QString& path, int language);

// Whether a folder belongs to the system's installation (under /usr, /opt, /bin or /sbin),
// where a file would be shared by every user.
bool IsSystemFolder(const QString& folder);

// Where the language file lives: beside the program only for a portable copy (the file is
// already there as a regular file, in a folder of the user's own that is not a system folder);
// otherwise in the user's configuration folder, so one user's choice never becomes another's.
QString LanguageFilePath(const QString& programDirectory);

} // namespace korbal
