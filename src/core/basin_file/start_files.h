#pragma once

#include <QString>
#include <QStringList>

namespace korbal {

// Whether the file holds a basin: it starts with the basin file's header line, or, since the
// early layout has no header, it lacks one but is named *.sli. A missing file is judged by its
// name alone, so that opening it reports the basin's read error.
bool IsBasinFile(const QString& path);

// The files the window is started with: at most one basin and one drawing, in either order.
struct StartFiles {
    QString basin;   // empty: a new basin
    QString drawing; // empty: no drawing
    QString error;   // not empty: two basins, two drawings or more than two files
};
StartFiles SortStartFiles(const QStringList& paths);

} // namespace korbal
