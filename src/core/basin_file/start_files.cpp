/*
 * Decides whether a path is a basin file and sorts the paths the window starts with into one basin
 * and one drawing. IsBasinFile looks only at the first line and the name. SortStartFiles applies
 * it to each path and rejects a second basin, a second drawing or more than two paths.
 */
#include "basin_file/start_files.h"

#include "basin_file/basin_file_layout.h"
#include "data/text_routines.h"

#include <QFile>

namespace korbal {

bool IsBasinFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        // The header line is short; a longer first line is no header anyway.
        QByteArray first = file.read(256);
        // Cutting at each kind of line end in turn leaves the text before whichever comes first.
        for (const char end : {'\n', '\r'}) { // lines end in CR LF, LF or CR
            if (const qsizetype at = first.indexOf(end); at >= 0) {
                first.truncate(at);
            }
        }
        if (TrimSpaces(QString::fromLatin1(first)) == BasinFileHeader) {
            return true;
        }
    }
    // A file that cannot be opened or lacks the header is judged by a .sli name, in any letter
    // case.
    return path.endsWith(QStringLiteral(".sli"), Qt::CaseInsensitive);
}

StartFiles SortStartFiles(const QStringList& paths) {
    StartFiles files;
    if (paths.size() > 2) {
        files.error = QStringLiteral("the window opens a basin file and a drawing");
        return files;
    }
    for (const QString& path : paths) {
        QString& slot = IsBasinFile(path) ? files.basin : files.drawing;
        if (!slot.isEmpty()) {
            files.error = QStringLiteral("'%1' and '%2' are both %3; the window opens a basin "
                                         "file and a drawing")
                              .arg(slot, path,
                                   &slot == &files.basin ? QStringLiteral("basin files")
                                                         : QStringLiteral("drawings"));
            // Both slots are emptied, so a caller opens neither file when the error is set.
            return StartFiles{QString(), QString(), files.error};
        }
        slot = path;
    }
    return files;
}

} // namespace korbal
