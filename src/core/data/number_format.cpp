#include "number_format.h"

#include "decimal_separator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace korbal {

namespace {

constexpr int MaxDigits = 18; // what an 80-bit value carries in decimal

// A finite value as decimal digits d1 d2 ... with value = 0.d1d2... × 10^(exponent + 1).
struct Decimal {
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
    int exponent = 0;   // power of ten of the first digit
};

// Rounding an 18-digit text again to 15 digits can turn a value just below a half into a half
// and round it the wrong way; from 40 digits that would take a run of over twenty nines.
constexpr int ExactDigits = 40;

// `digits` significant digits, correctly rounded.
Decimal ToDecimal(long double value, int digits) {
    Decimal d;
    d.negative = std::signbit(value);
    if (value == 0) {
        return d;
    }
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*Le", digits - 1, std::fabs(value));
    const std::string text(buffer);
    const auto e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        // The point is whatever the C library's locale says (Qt sets it from the system's).
        if (text[i] >= '0' && text[i] <= '9') {
            d.digits += text[i];
        }
    }
    d.exponent = std::stoi(text.substr(e + 1));
    return d;
}

void StripTrailingZeros(Decimal& d) {
    while (!d.digits.empty() && d.digits.back() == '0') {
        d.digits.pop_back();
    }
}

// Keeps `keep` leading digits, rounding half away from zero; keep may be 0 or negative.
void RoundToDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) {
        return;
    }
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digits[i];
        } else {
            d.digits.insert(0, 1, '1');
            ++d.exponent;
        }
    }
    StripTrailingZeros(d);
}

QString NonFinite(long double value) {
    if (std::isnan(value)) {
        return QStringLiteral("NAN");
    }
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

QString ExponentForm(const Decimal& d, QChar separator) {
    QString text = d.negative ? QStringLiteral("-") : QString();
    text += QLatin1Char(d.digits[0]);
    if (d.digits.size() > 1) {
        text += separator;
        text += QString::fromLatin1(d.digits.substr(1));
    }
    return text + QStringLiteral("E") + QString::number(d.exponent);
}

// Digits laid out around the separator with exactly `decimals` places (-1: as many as needed).
QString PositionalForm(const Decimal& d, int decimals, QChar separator) {
    std::string whole;
    std::string fraction;
    const int size = static_cast<int>(d.digits.size());
    if (d.digits.empty() || d.exponent < 0) {
        whole.push_back('0');
        if (!d.digits.empty()) {
            fraction.assign(-d.exponent - 1, '0');
            fraction += d.digits;
        }
    } else {
        for (int i = 0; i <= d.exponent; ++i) {
            whole += i < size ? d.digits[i] : '0';
        }
        if (size > d.exponent + 1) {
            fraction = d.digits.substr(d.exponent + 1);
        }
    }
    if (decimals >= 0) {
        fraction.resize(decimals, '0');
    }
    const bool zero = d.digits.empty();
    QString text = d.negative && !zero ? QStringLiteral("-") : QString();
    text += QString::fromLatin1(whole);
    if (!fraction.empty()) {
        text += separator + QString::fromLatin1(fraction);
    }
    return text;
}

} // namespace

long double Round2(long double value) {
    // rint rounds halves to even in the default rounding mode, at any magnitude; a whole number
    // has no sign, so -0.001 gives 0, not -0.
    const long double whole = std::rint(value * 100.0L);
    return (whole == 0 ? 0.0L : whole) / 100.0L;
}

QString FormatGeneral(long double value, int precision, QChar separator) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    Decimal d = ToDecimal(value, ExactDigits);
    RoundToDigits(d, std::min(precision, MaxDigits));
    StripTrailingZeros(d);
    if (d.digits.empty()) {
        return QStringLiteral("0");
    }
    if (d.exponent < -5 || d.exponent >= 15) {
        return ExponentForm(d, separator);
    }
    return PositionalForm(d, -1, separator);
}

QString FormatGeneral(long double value, int precision) {
    return FormatGeneral(value, precision, DecimalSeparator());
}

QString FormatGeneralRounded(long double value) {
    return FormatGeneral(Round2(value));
}

QString FormatFixed(long double value, int decimals, int precision) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    Decimal d = ToDecimal(value, MaxDigits);
    RoundToDigits(d, precision);
    RoundToDigits(d, d.exponent + 1 + decimals);
    if (!d.digits.empty() && d.exponent >= 12) {
        RoundToDigits(d, std::min(precision, 15));
        return ExponentForm(d, DecimalSeparator());
    }
    return PositionalForm(d, decimals, DecimalSeparator());
}

} // namespace korbal
