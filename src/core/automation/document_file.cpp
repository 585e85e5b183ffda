#include "document_file.h"

#include "office_messages.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace korbal {

namespace {

constexpr qsizetype LongestTitle = 60;

QString FileNameTitle(const QString& title) {
    QString cleaned;
    for (QChar c : title) {
        const bool forbidden = c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c);
        cleaned += forbidden ? QChar(u' ') : c;
    }
    cleaned = cleaned.simplified().left(LongestTitle).trimmed();
    // Some desktops drop a trailing dot from file names, which would change the extension.
    while (cleaned.endsWith(u'.')) {
        cleaned.chop(1);
    }
    return cleaned;
}

} // namespace

OfficeStatus WriteDocumentFile(int language, const QString& path, const QByteArray& bytes) {
    if (path.isEmpty()) {
        return OfficeStatus::Failure(
            WriteFailedMessage(language, path, QStringLiteral("empty file name")));
    }
    // The file system reads a name only up to a NUL, so the document would land in another file.
    if (path.contains(QChar(u'\0'))) {
        return OfficeStatus::Failure(
            WriteFailedMessage(language, path, QStringLiteral("NUL in the file name")));
    }
    QSaveFile file(path);
    // commit() does not report a failing flush of the buffer: on a full disk it would rename a
    // short file over the old one. The flush is checked first.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        return OfficeStatus::Failure(WriteFailedMessage(language, path, file.errorString()));
    }
    return OfficeStatus::Success();
}

QString FreeDocumentPath(const QString& directory, const QString& title, const QString& extension) {
    const QString cleaned = FileNameTitle(title);
    const QString base = cleaned.isEmpty() || cleaned == QStringLiteral("Korbal")
                             ? QStringLiteral("Korbal")
                             : QStringLiteral("Korbal - ") + cleaned;
    const QDir dir(directory);
    QString path = dir.filePath(base + u'.' + extension);
    for (int copy = 2; QFileInfo::exists(path); ++copy) {
        path = dir.filePath(QStringLiteral("%1 (%2).%3").arg(base).arg(copy).arg(extension));
    }
    return path;
}

OfficeStatus ShowDocument(int language, DocumentLauncher& launcher, const QString& directory,
                          const QString& title, const QString& extension, const QByteArray& bytes) {
    const QString path = FreeDocumentPath(directory, title, extension);
    OfficeStatus written = WriteDocumentFile(language, path, bytes);
    if (!written.ok) {
        return written;
    }
    if (!launcher.Open(path)) {
        return OfficeStatus::Failure(
            NoApplicationMessage(language, QDir::toNativeSeparators(path)));
    }
    return OfficeStatus::Success();
}

} // namespace korbal
