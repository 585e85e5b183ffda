#pragma once

#include <QString>
#include <optional>
#include <stdexcept>

namespace korbal {

// Raised by ParseNumber for a text that is not a number; what() names the text.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString& text);
    const QString& Text() const { return text_; }

private:
    QString text_;
};

// Reads a number typed with "." or "," whatever the system separator: the first foreign
// separator is taken as the system's. Accepts optional spaces, a sign, digits with at most one
// separator, an optional exponent, optional spaces; nothing else (no inf, nan, hex, grouping).
std::optional<long double> TryParseNumber(const QString& text);
long double ParseNumber(const QString& text); // throws ConversionError

// The same grammar with one fixed separator and no replacement: for numbers the program
// wrote itself (shares in basin files are always written with ".").
std::optional<long double> TryParseNumberWithSeparator(const QString& text, QChar separator);

// True when the space-trimmed text is a number >= 0 (-0 included); never throws.
bool IsNonNegativeNumber(const QString& text);

// A whole number: optional spaces, optional sign, digits, optional spaces; 64-bit range.
std::optional<long long> TryParseInteger(const QString& text);

} // namespace korbal
