#pragma once

#include "data/outcome.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace korbal {

// Opens path for reading only when it is a regular file. The check is made on the opened
// descriptor (opened without blocking, so a pipe or a device cannot stall the open), then the
// descriptor is handed to file. On failure the message names the file and the reason.
Outcome OpenRegularFile(int language, const QString& path, QFile& file);

struct FileBytes {
    QByteArray bytes;
    Outcome outcome;
};

// All bytes of a regular file of at most maxBytes bytes; a larger one is refused before any
// byte is read.
FileBytes ReadRegularFile(int language, const QString& path, qint64 maxBytes);

// For paths GDAL opens, which may also be folders or its own virtual paths: empty when the path
// is not an existing pipe, device or socket, else the reason (such a file would stall GDAL).
QString SpecialFileReason(int language, const QString& path);

// "The file "…" could not be read: reason." in the user's language.
QString ReadFailureMessage(int language, const QString& path, const QString& reason);

} // namespace korbal
