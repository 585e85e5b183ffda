#pragma once

#include <QString>

namespace korbal {

// "Language.cfg": one 32-bit little-endian integer, 1 Serbian, anything else English.
inline const QString LanguageFileName = QStringLiteral("Language.cfg");

// The language stored in the file; English (2) when it is missing, short or unreadable.
int ReadLanguageFile(const QString& path);
// True when all four bytes were written.
bool WriteLanguageFile(const QString& path, int language);

// Where the language file lives: beside the program when that directory is writable or the
// file is already there, otherwise in the user's configuration directory.
QString LanguageFilePath(const QString& programDirectory);

} // namespace korbal
