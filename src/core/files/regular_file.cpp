/*
 * Reads files the user names, accepting only regular files so a pipe or a device cannot stall the
 * program. OpenRegularFile checks the name, opens without blocking, checks the type on the
 * descriptor and hands the descriptor to a QFile. ReadRegularFile builds on it and adds a size
 * limit. SpecialFileReason is a separate check made on the path alone. Every failure message goes
 * through ReadFailureMessage.
 */
#include "regular_file.h"

#include "data/text_routines.h"
#include "system_reason.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korbal {

QString ReadFailureMessage(int language, const QString& path, const QString& reason) {
    return PickText(
        language,
        QStringLiteral("Fajl \"%1\" nije moguce procitati: %2.").arg(ShownPath(path), reason),
        QStringLiteral("The file \"%1\" could not be read: %2.").arg(ShownPath(path), reason));
}

Outcome OpenRegularFile(int language, const QString& path, QFile& file) {
    const auto fail = [&](const QString& reason) {
        return Outcome::Failure(ReadFailureMessage(language, path, reason));
    };
    // Checked first, because QFile::encodeName would pass the system a name cut short at the NUL.
    if (const QString reason = PathNameReason(language, path); !reason.isEmpty()) {
        return fail(reason);
    }
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK makes opening a pipe without a writer return at once; O_NOCTTY keeps a terminal
    // device from becoming the controlling terminal.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return fail(SystemReason(language, errno));
    }
    struct stat info {};
    // fstat runs on the open descriptor, so the type checked is that of the file actually opened,
    // even if the path is changed afterwards.
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return fail(SystemReason(language, error));
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(info.st_mode)
                        ? SystemReason(language, EISDIR)
                        : PickText(language,
                                   QStringLiteral("to nije obican fajl nego uredjaj ili cijev"),
                                   QStringLiteral("it is not a regular file but a device or a "
                                                  "pipe")));
    }
    // Reads of a regular file never block; clear the flag anyway for what follows.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // With AutoCloseHandle the QFile owns the descriptor once open succeeds; only on failure is it
    // closed here.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(file.errorString());
    }
    return Outcome::Success();
}

FileBytes ReadRegularFile(int language, const QString& path, qint64 maxBytes) {
    QFile file;
    Outcome opened = OpenRegularFile(language, path, file);
    if (!opened.ok) {
        return {{}, opened};
    }
    const auto tooLarge = [&] {
        // Example: maxBytes 65536 is shown as 0.0625 MiB; 'g' with 4 digits keeps the number
        // short.
        const QString limit = QString::number(double(maxBytes) / (1024.0 * 1024.0), 'g', 4);
        return FileBytes{
            {},
            Outcome::Failure(ReadFailureMessage(
                language, path,
                PickText(language, QStringLiteral("fajl je veci od %1 MiB").arg(limit),
                         QStringLiteral("the file is larger than %1 MiB").arg(limit))))};
    };
    if (file.size() > maxBytes) {
        return tooLarge();
    }
    // The file may grow while it is read: never take more than the limit and one byte.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return {{}, Outcome::Failure(ReadFailureMessage(language, path, file.errorString()))};
    }
    // A file of exactly maxBytes bytes is accepted. Only the extra byte of a file that grew past
    // the limit after the size check is refused.
    if (bytes.size() > maxBytes) {
        return tooLarge();
    }
    return {bytes, Outcome::Success()};
}

QString SpecialFileReason(int language, const QString& path) {
    struct stat info {};
    // stat follows links, so a link to a pipe counts as a pipe. A path that cannot be examined, a
    // regular file or a folder gives an empty reason, which lets GDAL's own virtual paths through.
    if (::stat(path.toLocal8Bit().constData(), &info) != 0 || S_ISREG(info.st_mode) ||
        S_ISDIR(info.st_mode)) {
        return QString();
    }
    return PickText(language, QStringLiteral("to nije obican fajl nego uredjaj ili cijev"),
                    QStringLiteral("it is not a regular file but a device or a pipe"));
}

} // namespace korbal
