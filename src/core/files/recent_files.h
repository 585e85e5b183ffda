#pragma once

#include "data/outcome.h"

#include <QString>
#include <QStringList>

namespace korbal {

// The basins last opened or saved, newest first: UTF-8 text, one absolute path a line, in the
// user's configuration folder beside the language file.
inline constexpr int RecentFilesKept = 8;
inline const QString RecentFilesName = QStringLiteral("recent-files");

// $XDG_CONFIG_HOME/Korbal/recent-files (normally ~/.config/Korbal).
QString RecentFilesPath();

// The list in the file; empty when it is missing, unreadable or not a regular file. Empty
// lines, repeats and lines beyond RecentFilesKept are dropped.
QStringList ReadRecentFiles(const QString& path);

// The list with file (made absolute) in front, an earlier mention of it removed, cut to
// RecentFilesKept.
QStringList WithRecentFile(const QStringList& files, const QString& file);

Outcome WriteRecentFiles(const QString& path, const QStringList& files, int language);

} // namespace korbal
