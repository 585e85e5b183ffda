/*
 * Reads and writes the stored interface language and decides where its file lives. Reading opens
 * the file only if it is regular and decodes four little-endian bytes. Writing creates the folder
 * and hands the bytes to the atomic writer. The path is the program's own folder only for a
 * portable copy, and otherwise the per-user configuration folder.
 */
#include "language_file.h"

#include "basin_state.h"
#include "files/atomic_write.h"
#include "files/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

namespace korbal {

int ReadLanguageFile(const QString& path) {
    QFile file;
    if (!OpenRegularFile(EnglishLanguage, path, file).ok) {
        return EnglishLanguage;
    }
    const QByteArray bytes = file.read(4);
    if (bytes.size() < 4) {
        return EnglishLanguage;
    }
    // Only the first four bytes count; any integer is returned as read.
    return qFromLittleEndian<qint32>(bytes.constData());
}

Outcome WriteLanguageFile(const QString& path, int language) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    char bytes[4];
    qToLittleEndian<qint32>(language, bytes);
    return WriteFileAtomically(language, path, QByteArray(bytes, 4));
}

bool IsSystemFolder(const QString& folder) {
    const auto under = [](const QString& path) {
        for (const char* root : {"/usr", "/opt", "/bin", "/sbin"}) {
            const QString r = QString::fromLatin1(root);
            if (path == r || path.startsWith(r + u'/')) {
                return true;
            }
        }
        return false;
    };
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // Both the written path and its resolved target are checked, so a link into /usr still counts;
    // a missing folder has no canonical path.
    return under(QDir::cleanPath(QFileInfo(folder).absoluteFilePath())) ||
           (!canonical.isEmpty() && under(canonical));
}

QString LanguageFilePath(const QString& programDirectory) {
    const QString beside = QDir(programDirectory).filePath(LanguageFileName);
    struct stat file {};
    struct stat folder {};
    // lstat does not follow links, so a link named Language.cfg is not a regular file and selects
    // the configuration folder.
    const bool portable = ::lstat(QFile::encodeName(beside).constData(), &file) == 0 &&
                          S_ISREG(file.st_mode) &&
                          ::stat(QFile::encodeName(programDirectory).constData(), &folder) == 0 &&
                          folder.st_uid == ::geteuid() && !IsSystemFolder(programDirectory);
    if (portable) {
        return beside;
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(LanguageFileName);
}

} // namespace korbal
