#pragma once

#include "data/outcome.h"

#include <QDateTime>
#include <QString>

namespace korbal {

// Where documents shown to the desktop are kept: a folder of the user's own under the runtime
// folder ($XDG_RUNTIME_DIR) or, without one, under the user's cache folder. Never in the shared
// temporary folder, where another user could plant a file or a link under a predictable name.
QString ShownDocumentsFolder();

// Makes sure path is a folder only its user may enter: creates it with mode 0700 when missing;
// refuses a link, anything not a folder, and a folder of another user; narrows a folder of the
// user's own that others may enter to 0700.
Outcome EnsurePrivateFolder(int language, const QString& path);

// Removes the regular files in folder last changed before the given moment (the documents of
// earlier runs); links and folders are left alone. Returns how many were removed.
int RemoveFilesOlderThan(const QString& folder, const QDateTime& moment);

} // namespace korbal
