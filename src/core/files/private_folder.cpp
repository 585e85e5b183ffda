/*
 * Finds and prepares the folder for documents shown to the desktop, and clears out regular files
 * left there by earlier runs. The folder goes under the runtime folder when that is a real folder
 * of the current user, otherwise under the cache folder. EnsurePrivateFolder makes or checks it so
 * only the user may enter it. Each check uses lstat or a descriptor opened with O_NOFOLLOW, so a
 * link at the path is refused or skipped, never followed.
 */
#include "private_folder.h"

#include "atomic_write.h"
#include "data/text_routines.h"
#include "system_reason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korbal {

namespace {

// lstat, not stat: a runtime path that is a link, even to a folder of the user's own, is not
// accepted, and neither is a folder owned by anyone but the effective user.
bool IsOwnFolder(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == ::geteuid();
}

} // namespace

QString ShownDocumentsFolder() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    // Example: with XDG_RUNTIME_DIR at /run/user/1000 owned by the user, the result is
    // /run/user/1000/korbal-documents. When the variable is unset, empty or fails the check, the
    // result is <cache>/korbal/documents.
    if (!runtime.isEmpty() && IsOwnFolder(runtime)) {
        return QDir(QFile::decodeName(runtime)).filePath(QStringLiteral("korbal-documents"));
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString base = cache.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache") : cache;
    return QDir(base).filePath(QStringLiteral("korbal/documents"));
}

Outcome EnsurePrivateFolder(int language, const QString& path) {
    const auto fail = [&](const QString& reason) {
        return Outcome::Failure(PickText(
            language,
            QStringLiteral("Folder \"%1\" nije moguce koristiti: %2.").arg(ShownPath(path), reason),
            QStringLiteral("The folder \"%1\" cannot be used: %2.").arg(ShownPath(path), reason)));
    };
    if (path.isEmpty() || path.contains(QChar(u'\0'))) {
        return fail(SystemReason(language, ENOENT));
    }
    // Parents are the user's own (home or runtime folder); only the last level is made private.
    const QString parent = QFileInfo(path).path();
    if (!QDir().mkpath(parent)) {
        return fail(SystemReason(language, EACCES));
    }
    const QByteArray name = QFile::encodeName(path);
    // The umask can only narrow mode 0700, never widen it. EEXIST is not an error here: whatever
    // already stands at the path is examined next.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
        return fail(SystemReason(language, errno));
    }
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) {
        return fail(SystemReason(language, errno));
    }
    if (S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) {
        return fail(PickText(language, QStringLiteral("to nije folder nego veza ili fajl"),
                             QStringLiteral("it is a link or a file, not a folder")));
    }
    if (info.st_uid != ::geteuid()) {
        return fail(PickText(language, QStringLiteral("pripada drugom korisniku"),
                             QStringLiteral("it belongs to another user")));
    }
    // Only a folder that grants some group or other bits is changed; one already at 0700 or
    // narrower is left as it is.
    if ((info.st_mode & 077) != 0 && ::chmod(name.constData(), 0700) != 0) {
        return fail(SystemReason(language, errno));
    }
    return Outcome::Success();
}

int RemoveFilesOlderThan(const QString& folder, const QDateTime& moment) {
    const QByteArray name = QFile::encodeName(folder);
    // O_NOFOLLOW refuses a link at the folder path. Every later lookup goes through this
    // descriptor, so the entries examined belong to the folder actually opened. A folder that
    // cannot be opened removes nothing.
    const int dirFd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0) {
        return 0;
    }
    // On success the DIR takes over dirFd and closedir closes it; on failure the descriptor must
    // be closed here.
    DIR* dir = ::fdopendir(dirFd);
    if (dir == nullptr) {
        ::close(dirFd);
        return 0;
    }
    const qint64 limit = moment.toSecsSinceEpoch();
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info {};
        // With AT_SYMLINK_NOFOLLOW a link counts as a link and is skipped; "." and ".." are
        // folders and are skipped the same way. A file changed in the same whole second as moment,
        // or later, is kept.
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(info.st_mode) || info.st_mtime >= limit) {
            continue;
        }
        removed += ::unlinkat(dirFd, entry->d_name, 0) == 0 ? 1 : 0;
    }
    ::closedir(dir);
    return removed;
}

} // namespace korbal
