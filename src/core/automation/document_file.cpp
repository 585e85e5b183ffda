/*
 * Writes a document's bytes either in place at a given path or under a fresh name in a private
 * folder, and then has the launcher open that file. ShowDocument runs the steps in order. It makes
 * sure the folder exists, picks an unused name with FreeDocumentPath, and writes owner-only with
 * mustBeNew. It asks the launcher only after the write succeeded. A refusal from the launcher
 * becomes a message that names the file.
 */
#include "document_file.h"

#include "files/atomic_write.h"
#include "files/private_folder.h"
#include "office_messages.h"

#include <QDir>
#include <QFileInfo>

namespace korbal {

namespace {

// The cut applies after whitespace is collapsed, so a 100-character title keeps its first 60
// characters and then loses trailing spaces and dots.
constexpr qsizetype LongestTitle = 60;

QString FileNameTitle(const QString& title) {
    QString cleaned;
    for (QChar c : title) {
        // Control characters and the nine listed characters become spaces rather than vanishing,
        // so the words on either side stay apart.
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

Outcome WriteDocumentFile(int language, const QString& path, const QByteArray& bytes) {
    const Outcome written = WriteFileAtomically(language, path, bytes);
    return written.ok ? Outcome::Success() : Outcome::Failure(written.message);
}

QString FreeDocumentPath(const QString& directory, const QString& title, const QString& extension) {
    const QString cleaned = FileNameTitle(title);
    // An empty cleaned title, or one equal to the prefix, gives plain "Korbal" instead of "Korbal
    // - Korbal".
    const QString base = cleaned.isEmpty() || cleaned == QStringLiteral("Korbal")
                             ? QStringLiteral("Korbal")
                             : QStringLiteral("Korbal - ") + cleaned;
    const QDir dir(directory);
    QString path = dir.filePath(base + u'.' + extension);
    // A dangling link counts as taken: exists() looks through it.
    const auto taken = [](const QString& p) {
        const QFileInfo info(p);
        return info.exists() || info.isSymLink();
    };
    // Example: with "Korbal - Report.docx" and "Korbal - Report (2).docx" present, the loop
    // returns "Korbal - Report (3).docx".
    for (int copy = 2; taken(path); ++copy) {
        path = dir.filePath(QStringLiteral("%1 (%2).%3").arg(base).arg(copy).arg(extension));
    }
    return path;
}

Outcome ShowDocument(int language, DocumentLauncher& launcher, const QString& directory,
                     const QString& title, const QString& extension, const QByteArray& bytes) {
    const Outcome folder = EnsurePrivateFolder(language, directory);
    if (!folder.ok) {
        return Outcome::Failure(folder.message);
    }
    // Only this user may read a shown document, and it never replaces a file already there.
    const QString path = FreeDocumentPath(directory, title, extension);
    const Outcome written =
        WriteFileAtomically(language, path, bytes, {.ownerOnly = true, .mustBeNew = true});
    if (!written.ok) {
        return Outcome::Failure(written.message);
    }
    if (!launcher.Open(path)) {
        return Outcome::Failure(NoApplicationMessage(language, QDir::toNativeSeparators(path)));
    }
    return Outcome::Success();
}

} // namespace korbal
