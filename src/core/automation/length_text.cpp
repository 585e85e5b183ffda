/*
 * Turns a length typed as text into twips, 1440 per inch. It returns nothing when the text doesn't
 * match the pattern or the result exceeds 22 inches either way.
 */
#include "length_text.h"

#include <QRegularExpression>
#include <cmath>

namespace korbal {

std::optional<int> ParseLengthTwips(const QString& text) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(-?\\d{1,6}(?:[.,]\\d{1,6})?)\\s*(cm|mm|in|pt|\")?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // A comma is accepted as the decimal mark: "2,5cm" means 2.5 cm, which is 1417 twips.
    const double number = match.captured(1).replace(u',', u'.').toDouble();
    const QString unit = match.captured(2).toLower();
    // No unit means points at 20 twips each: "12" gives 240.
    double perUnit = 20.0;
    if (unit == QStringLiteral("cm")) {
        perUnit = 1440.0 / 2.54;
    } else if (unit == QStringLiteral("mm")) {
        perUnit = 144.0 / 2.54;
    } else if (unit == QStringLiteral("in") || unit == QStringLiteral("\"")) {
        perUnit = 1440.0;
    }
    const double twips = std::nearbyint(number * perUnit);
    // The limit is 31680 twips, either way; "-3 cm" is still allowed and gives -1701.
    constexpr double Longest = 22 * 1440.0;
    if (std::fabs(twips) > Longest) {
        return std::nullopt;
    }
    return static_cast<int>(twips);
}

} // namespace korbal
