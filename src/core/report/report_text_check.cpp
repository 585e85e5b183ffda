/*
 * Checks the basin's two free-text fields before a report is written. It fails with a message, in
 * the report's language, naming the first field that holds a character FirstUnwritableCharacter
 * rejects.
 */
#include "report_text_check.h"

#include "automation/xml_text.h"
#include "data/text_routines.h"

namespace korbal {

Outcome CheckReportTexts(const BasinState& state) {
    const int language = state.Language;
    const std::pair<QString, QString> fields[] = {
        {PickText(language, QStringLiteral("Naziv sliva"), QStringLiteral("River basin")),
         state.BasinName},
        {PickText(language, QStringLiteral("Godina"), QStringLiteral("Year")), state.BasinYear},
    };
    // The name is checked before the year, and the first bad character ends the check, so only one
    // problem is reported at a time.
    for (const auto& [label, text] : fields) {
        const std::optional<QChar> bad = FirstUnwritableCharacter(text);
        if (!bad) {
            continue;
        }
        // The code point is written as four zero-padded hex digits, upper-cased: 0xfffe becomes
        // U+FFFE and 0x7 becomes U+0007.
        const QString code =
            QStringLiteral("U+%1").arg(bad->unicode(), 4, 16, QLatin1Char('0')).toUpper();
        return Outcome::Failure(PickText(
            language,
            QStringLiteral("Tekst polja \"%1\" sadrzi znak %2 koji se ne moze upisati u "
                           "izvjestaj. Ispravite tekst pa ponovo napravite izvjestaj.")
                .arg(label, code),
            QStringLiteral("The text of the field \"%1\" holds the character %2, which cannot be "
                           "written into a report. Correct the text and make the report again.")
                .arg(label, code)));
    }
    return Outcome::Success();
}

} // namespace korbal
