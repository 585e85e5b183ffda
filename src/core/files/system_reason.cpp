/*
 * Turns the causes of failures into short texts for messages in the user's language. errno values
 * go through a fixed table, with the system's own text as a fallback. Paths are made printable,
 * and path names are checked for being usable at all. Each translated reason is a pair picked by
 * language with PickText.
 */
#include "system_reason.h"

#include "data/bilingual_text.h"
#include "data/text_routines.h"

#include <QDir>
#include <cerrno>
#include <cstring>

namespace korbal {

QString SystemReason(int language, int errorNumber) {
    // Some errno values share one text where the user's remedy is the same: ENOSPC and EDQUOT both
    // read as a full disk, EACCES and EPERM both as denied permission.
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return PickText(language, {u"na disku nema mjesta", u"the disk is full"});
    case EFBIG:
        return PickText(language,
                        {u"fajl je veci nego sto disk ili ogranicenje korisnika dozvoljava",
                         u"the file is larger than the disk or the user's limit allows"});
    case EACCES:
    case EPERM:
        return PickText(language, {u"pristup nije dozvoljen", u"permission denied"});
    case EROFS:
        return PickText(language, {u"disk je samo za citanje", u"the disk is read-only"});
    case ENOENT:
        return PickText(language, {u"nema takvog fajla ili foldera", u"no such file or folder"});
    case ENOTDIR:
        return PickText(language,
                        {u"dio putanje nije folder", u"a part of the path is not a folder"});
    case EISDIR:
        return PickText(language, {u"to je folder, a ne fajl", u"it is a folder, not a file"});
    case ENAMETOOLONG:
        return PickText(language, {u"naziv je predugacak", u"the name is too long"});
    case ELOOP:
        return PickText(language, {u"previse simbolickih veza u putanji",
                                   u"too many symbolic links in the path"});
    case EIO:
        return PickText(language,
                        {u"greska ulaza/izlaza na disku", u"an input/output error on the disk"});
    case EEXIST:
        return PickText(language,
                        {u"fajl s tim nazivom vec postoji", u"a file of that name already exists"});
    case EMFILE:
    case ENFILE:
        return PickText(language, {u"previse otvorenih fajlova", u"too many open files"});
    default:
        // Any other value falls back to the system's own text, decoded from the local 8-bit
        // encoding.
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

QString ShownPath(const QString& path) {
    QString shown = QDir::toNativeSeparators(path);
    // Each NUL becomes the two characters backslash and zero, so a name such as a<NUL>b shows as
    // a\0b instead of seeming to end at the NUL.
    shown.replace(QChar(u'\0'), QStringLiteral("\\0"));
    return shown;
}

QString PathNameReason(int language, const QString& path) {
    if (path.isEmpty()) {
        return PickText(language, QStringLiteral("naziv fajla je prazan"),
                        QStringLiteral("the file name is empty"));
    }
    // Checked after emptiness, so an empty path always gets the empty-name reason. An empty result
    // means the name is usable.
    if (path.contains(QChar(u'\0'))) {
        return PickText(language, QStringLiteral("naziv fajla sadrzi znak NUL"),
                        QStringLiteral("the file name holds a NUL character"));
    }
    return {};
}

} // namespace korbal
