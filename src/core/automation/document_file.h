#pragma once

#include "data/outcome.h"
#include "document_launcher.h"

#include <QByteArray>
#include <QString>

namespace korbal {

// Writes the bytes atomically: a failure leaves the previous file (or none) and says why.
Outcome WriteDocumentFile(int language, const QString& path, const QByteArray& bytes);

// A file name in directory that no file has yet: "Korbal - title.extension", then with " (2)",
// " (3)" and so on. The title is cut short and loses the characters file names may not hold on
// any desktop, so the name tells the user what the document is wherever it is copied.
QString FreeDocumentPath(const QString& directory, const QString& title, const QString& extension);

// Keeps the bytes in a new file, readable by the user alone, of directory (a folder only the user
// may enter, see EnsurePrivateFolder) and asks the launcher to open it. When nothing
// opens it the error names the file, so the user can still find the document.
Outcome ShowDocument(int language, DocumentLauncher& launcher, const QString& directory,
                     const QString& title, const QString& extension, const QByteArray& bytes);

} // namespace korbal
