/*
 * Keeps the list of recently used basin files. ReadRecentFiles loads and cleans the stored list,
 * WithRecentFile puts a file in front, and WriteRecentFiles stores the list back through an atomic
 * write. The list passes between these calls by value; nothing is held here between calls.
 */
#include "recent_files.h"

#include "data/basin_state.h"
#include "files/atomic_write.h"
#include "files/regular_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace korbal {

namespace {
// Far more than eight paths need: a larger file is not ours.
constexpr qint64 MaxFileBytes = 64 * 1024;
} // namespace

QString RecentFilesPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(RecentFilesName);
}

QStringList ReadRecentFiles(const QString& path) {
    if (!QFileInfo::exists(path)) {
        return {};
    }
    // English is enough because the message of a failed read is dropped: any failure, like a
    // missing file, gives an empty list.
    const FileBytes read = ReadRegularFile(EnglishLanguage, path, MaxFileBytes);
    if (!read.outcome.ok) {
        return {};
    }
    QStringList files;
    for (const QString& file : QString::fromUtf8(read.bytes).split(u'\n', Qt::SkipEmptyParts)) {
        if (!files.contains(file) && files.size() < RecentFilesKept) {
            files << file;
        }
    }
    return files;
}

QStringList WithRecentFile(const QStringList& files, const QString& file) {
    // A name holding a line break cannot be one line of the list.
    if (file.isEmpty() || file.contains(u'\n')) {
        return files;
    }
    // Example: with eight paths a to h, adding c gives c, a, b, d to h. Adding a new x gives x, a
    // to g, and h drops off.
    const QString absolute = QFileInfo(file).absoluteFilePath();
    QStringList result{absolute};
    for (const QString& earlier : files) {
        if (earlier != absolute && result.size() < RecentFilesKept) {
            result << earlier;
        }
    }
    return result;
}

Outcome WriteRecentFiles(const QString& path, const QStringList& files, int language) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    for (const QString& file : files) {
        // Every path ends with a line break, the last one included; SkipEmptyParts on reading
        // drops the empty tail.
        bytes += file.toUtf8() + '\n';
    }
    return WriteFileAtomically(language, path, bytes);
}

} // namespace korbal
