/*
 * Saves a file by writing a hidden temporary file beside it and renaming it over the target, so
 * readers see either the old contents or the complete new ones. WriteThrough checks the path and
 * picks the permission bits. It creates the temporary file, lets a fill callback write it, syncs
 * and closes it, then renames it into place and syncs the folder; any failure after creation
 * unlinks the temporary file. The public overloads differ only in the fill.
 */
#include "atomic_write.h"

#include "data/text_routines.h"
#include "system_reason.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korbal {

namespace {

mode_t CurrentUmask() {
    // umask can only be read by setting it; read it once, before any writer threads matter.
    static const mode_t mask = [] {
        const mode_t old = ::umask(022);
        ::umask(old);
        return old;
    }();
    return mask;
}

bool WriteAll(int fd, const char* data, qint64 size) {
    // Loops because write may take fewer bytes than asked; EINTR retries, and any other error
    // leaves errno for the message.
    while (size > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            // A zero-byte write with bytes left would loop forever, so it is reported as a full
            // disk.
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool RenameInPlace(const QByteArray& from, const QByteArray& to, bool mustBeNew) {
    if (!mustBeNew) {
        return ::rename(from.constData(), to.constData()) == 0;
    }
    // RENAME_NOREPLACE fails with EEXIST if the target appeared after the earlier check.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    // A file system without the flag: a hard link fails on an existing name just the same.
    if (::link(from.constData(), to.constData()) != 0) {
        return false;
    }
    ::unlink(from.constData());
    return true;
}

void SyncDirectory(const QByteArray& directory) {
    // Makes the rename itself durable; a file system that cannot sync a folder loses nothing
    // more than without the call, so its failure is not the user's concern.
    const int fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString WriteFailureMessage(int language, const QString& path, const QString& reason) {
    return PickText(
        language,
        QStringLiteral("Fajl \"%1\" nije moguce snimiti: %2.").arg(ShownPath(path), reason),
        QStringLiteral("The file \"%1\" could not be saved: %2.").arg(ShownPath(path), reason));
}

namespace {

// What fills the temporary file: empty on success, else the reason.
using Fill = std::function<QString(int fd)>;

Outcome WriteThrough(int language, const QString& path, const AtomicWriteOptions& options,
                     const Fill& fill) {
    const auto fail = [&](const QString& reason) {
        return Outcome::Failure(WriteFailureMessage(language, path, reason));
    };
    if (const QString reason = PathNameReason(language, path); !reason.isEmpty()) {
        return fail(reason);
    }
    const QFileInfo info(path);
    // A path ending in a slash has no file name and is treated as a folder.
    if (info.fileName().isEmpty()) {
        return fail(SystemReason(language, EISDIR));
    }
    const QByteArray target = QFile::encodeName(path);
    const QByteArray directory = QFile::encodeName(info.path());

    // Without ownerOnly the default is 0666 less the umask, e.g. umask 022 gives 0644.
    mode_t mode = options.ownerOnly ? 0600 : (0666 & ~CurrentUmask());
    struct stat old {};
    // lstat inspects a link at the target as a link, so its mode is not copied and the rename
    // replaces the link itself.
    if (::lstat(target.constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) {
            return fail(SystemReason(language, EISDIR));
        }
        if (options.mustBeNew) {
            return fail(SystemReason(language, EEXIST));
        }
        if (S_ISREG(old.st_mode) && !options.ownerOnly) {
            // An existing regular file keeps its own permission bits, including the setuid, setgid
            // and sticky bits in 07777.
            mode = old.st_mode & 07777;
        }
    }

    QByteArray temporary =
        directory + "/." + QFile::encodeName(info.fileName()).left(200) + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        return fail(SystemReason(language, errno));
    }
    const auto abandon = [&](const QString& reason) {
        ::unlink(temporary.constData());
        return fail(reason);
    };
    // mkostemp creates the file as 0600, so fchmod sets the chosen mode explicitly.
    if (::fchmod(fd, mode) != 0) {
        // errno is saved before close, which could change it.
        const int error = errno;
        ::close(fd);
        return abandon(SystemReason(language, error));
    }
    if (const QString reason = fill(fd); !reason.isEmpty()) {
        ::close(fd);
        return abandon(reason);
    }
    // The data must be on disk before the rename; otherwise a crash could leave the target name on
    // an incomplete file.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return abandon(SystemReason(language, error));
    }
    if (::close(fd) != 0) {
        return abandon(SystemReason(language, errno));
    }
    if (!RenameInPlace(temporary, target, options.mustBeNew)) {
        return abandon(SystemReason(language, errno));
    }
    SyncDirectory(directory);
    return Outcome::Success();
}

} // namespace

Outcome WriteFileAtomically(int language, const QString& path, const QByteArray& bytes,
                            const AtomicWriteOptions& options) {
    return WriteThrough(language, path, options, [&](int fd) {
        return WriteAll(fd, bytes.constData(), bytes.size()) ? QString()
                                                             : SystemReason(language, errno);
    });
}

Outcome WriteFileAtomically(int language, const QString& path,
                            const std::function<QString(QIODevice&)>& write,
                            const AtomicWriteOptions& options) {
    return WriteThrough(language, path, options, [&](int fd) {
        QFile file;
        if (!file.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
            return file.errorString();
        }
        QString reason = write(file);
        // The device's buffer reaches the file only here; a full disk shows up now.
        if (reason.isEmpty() && !file.flush()) {
            reason = SystemReason(language, ENOSPC);
            // ENOSPC is the fallback; errno replaces it only when the device reports an error and
            // errno is set.
            if (file.error() != QFileDevice::NoError && errno != 0) {
                reason = SystemReason(language, errno);
            }
        }
        // Catches a device error that the writer callback did not report.
        if (reason.isEmpty() && file.error() != QFileDevice::NoError) {
            reason = file.errorString();
        }
        return reason;
    });
}

} // namespace korbal
