#pragma once

#include <QChar>
#include <QString>

namespace korbal {

// value × 100 rounded to the nearest integer, exact halves to even, divided by 100.
long double Round2(long double value);

// Shortest text with at most `precision` significant digits, no trailing zeros, no needless
// separator; exponent form only for non-zero magnitudes below 0.00001 or with more than 15
// integer digits. Uses DecimalSeparator() unless a separator is given.
QString FormatGeneral(long double value, int precision = 15);
QString FormatGeneral(long double value, int precision, QChar separator);

// Round2, then FormatGeneral.
QString FormatGeneralRounded(long double value);

// Exactly `decimals` digits after the separator, halves rounded away from zero; exponent form
// beyond 12 integer digits. The value is first rounded to `precision` significant digits.
QString FormatFixed(long double value, int decimals, int precision = 18);

} // namespace korbal
