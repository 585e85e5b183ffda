/*
 * Turns user text into long double values under a small fixed grammar, independent of the process
 * locale. Normalise walks the text once, checking spaces, sign, digits, one separator and an
 * exponent, and rewrites the number with '.' as the point. Convert then reads it with strtold_l in
 * a cached C locale. TryParseInteger has its own digit check before Qt's conversion.
 */
#include "number_parsing.h"

#include "decimal_separator.h"
#include "text_routines.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace korbal {

namespace {

locale_t CLocale() {
    // Created once and never freed; strtold_l with it reads '.' whatever setlocale says.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
    return locale;
}

bool IsDigit(QChar c) {
    // Only ASCII digits, unlike QChar::isDigit, so digits of other scripts are refused.
    return c >= u'0' && c <= u'9';
}

// Checks the grammar and, when it holds, returns the number in the C locale's spelling.
std::optional<std::string> Normalise(const QString& text, QChar separator) {
    const qsizetype n = text.size();
    qsizetype i = 0;
    std::string out;
    while (i < n && text[i] == u' ') {
        ++i;
    }
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        out += char(text[i].unicode());
        ++i;
    }
    int mantissaDigits = 0;
    while (i < n && IsDigit(text[i])) {
        out += char(text[i++].unicode());
        ++mantissaDigits;
    }
    if (i < n && text[i] == separator) {
        out += '.';
        ++i;
        while (i < n && IsDigit(text[i])) {
            out += char(text[i++].unicode());
            ++mantissaDigits;
        }
    }
    // "." or "-" alone has no digits and fails; ".5" and "5." each pass with one digit.
    if (mantissaDigits == 0) {
        return std::nullopt;
    }
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        out += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) {
            out += char(text[i].unicode());
            ++i;
        }
        int exponentDigits = 0;
        while (i < n && IsDigit(text[i])) {
            out += char(text[i++].unicode());
            ++exponentDigits;
        }
        // "1e" fails rather than reading as 1.
        if (exponentDigits == 0) {
            return std::nullopt;
        }
    }
    while (i < n && text[i] == u' ') {
        ++i;
    }
    if (i != n) {
        return std::nullopt;
    }
    return out;
}

std::optional<long double> Convert(const std::string& normalised) {
    errno = 0;
    char* end = nullptr;
    const long double value = strtold_l(normalised.c_str(), &end, CLocale());
    // Overflow gives inf and is refused; the end check refuses any text strtold_l stopped short
    // of.
    if (end != normalised.c_str() + normalised.size() || std::isinf(value) || std::isnan(value)) {
        return std::nullopt;
    }
    // Underflow towards zero is accepted: such a value is zero for every purpose here.
    return value;
}

} // namespace

ConversionError::ConversionError(const QString& text)
    : std::runtime_error(QStringLiteral("'%1' is not a valid number").arg(text).toStdString()),
      text_(text) {}

std::optional<long double> TryParseNumberWithSeparator(const QString& text, QChar separator) {
    const auto normalised = Normalise(text, separator);
    if (!normalised) {
        return std::nullopt;
    }
    return Convert(*normalised);
}

std::optional<long double> TryParseNumber(const QString& text) {
    const QChar system = DecimalSeparator();
    const QChar foreign = system == u'.' ? QChar(u',') : QChar(u'.');
    QString copy = text;
    const qsizetype at = copy.indexOf(foreign);
    // With system ',', "1.5" becomes "1,5" and gives 1.5, while "1.000,5" becomes "1,000,5" and
    // fails at the second ','.
    if (at >= 0) {
        copy[at] = system;
    }
    return TryParseNumberWithSeparator(copy, system);
}

long double ParseNumber(const QString& text) {
    const auto value = TryParseNumber(text);
    if (!value) {
        throw ConversionError(text);
    }
    return *value;
}

bool IsNonNegativeNumber(const QString& text) {
    const auto value = TryParseNumber(TrimSpaces(text));
    return value && *value >= 0;
}

std::optional<long long> TryParseInteger(const QString& text) {
    const QString trimmed = TrimSpaces(text);
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    // A sign with nothing after it fails here; the loop then admits digits only, so an inner space
    // that TrimSpaces left fails.
    qsizetype i = (trimmed[0] == u'+' || trimmed[0] == u'-') ? 1 : 0;
    if (i == trimmed.size()) {
        return std::nullopt;
    }
    for (qsizetype k = i; k < trimmed.size(); ++k) {
        if (!IsDigit(trimmed[k])) {
            return std::nullopt;
        }
    }
    bool ok = false;
    // toLongLong reports failure for values beyond the 64-bit range.
    const long long value = trimmed.toLongLong(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return value;
}

} // namespace korbal
