/*
 * Builds the error texts the document back ends show the user. Each function fills any names,
 * paths or reasons into a Serbian and an English text and lets PickText choose one by the
 * language. The functions keep no state and may be called in any order.
 */
#include "office_messages.h"

#include "data/text_routines.h"

namespace korbal {

QString NoDocumentMessage(int language) {
    return PickText(language, QStringLiteral("Nema otvorenog dokumenta."),
                    QStringLiteral("No document is open."));
}

QString NoWorkbookMessage(int language) {
    return PickText(language, QStringLiteral("Nema otvorene radne sveske."),
                    QStringLiteral("No workbook is open."));
}

// member and argument go in exactly as given, with the argument inside quotes, so an empty
// argument shows as "".
QString InvalidArgumentMessage(int language, const QString& member, const QString& argument) {
    return PickText(language,
                    QStringLiteral("%1: neispravan argument \"%2\".").arg(member, argument),
                    QStringLiteral("%1: invalid argument \"%2\".").arg(member, argument));
}

QString UnwritableCharacterMessage(int language, const QString& member, QChar character) {
    // Zero-pads the UTF-16 code to at least four hex digits and upper-cases it: character 0x1B
    // gives U+001B, and 0xFFFE gives U+FFFE.
    const QString code =
        QStringLiteral("U+%1").arg(character.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return PickText(language,
                    QStringLiteral("%1: znak %2 se ne moze upisati u dokument.").arg(member, code),
                    QStringLiteral("%1: the character %2 cannot be written into a document.")
                        .arg(member, code));
}

// reason is inserted as given into both texts, so it is never translated.
QString WriteFailedMessage(int language, const QString& path, const QString& reason) {
    return PickText(
        language,
        QStringLiteral("Dokument nije moguce upisati u fajl \"%1\" (%2).").arg(path, reason),
        QStringLiteral("The document could not be written to the file \"%1\" (%2).")
            .arg(path, reason));
}

QString NoApplicationMessage(int language, const QString& path) {
    return PickText(language,
                    QStringLiteral("Nijedan program nije otvorio dokument. Dokument je sacuvan "
                                   "u fajlu \"%1\".")
                        .arg(path),
                    QStringLiteral("No application opened the document. It has been kept in "
                                   "the file \"%1\".")
                        .arg(path));
}

} // namespace korbal
