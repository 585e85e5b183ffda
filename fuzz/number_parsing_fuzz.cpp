#include "data/decimal_separator.h"
#include "data/number_format.h"
#include "data/number_parsing.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace korbal;

namespace {

void CheckUnder(QChar separator, const QString& text) {
    SetDecimalSeparator(separator);
    const auto value = TryParseNumber(text);
    try {
        const long double parsed = ParseNumber(text);
        FUZZ_REQUIRE(value && parsed == *value);
    } catch (const ConversionError& error) {
        FUZZ_REQUIRE(!value && error.Text() == text);
    }
    // The grammar allows spaces at both ends, so trimming cannot change the verdict.
    FUZZ_REQUIRE(IsNonNegativeNumber(text) == (value && *value >= 0));
    if (!value) {
        return;
    }
    FUZZ_REQUIRE(std::isfinite(*value));
    // What the program writes of a number it reads back, and writes the same way again.
    const QString written = FormatGeneral(*value, 15, u'.');
    const auto reread = TryParseNumberWithSeparator(written, u'.');
    FUZZ_REQUIRE(reread.has_value());
    FUZZ_REQUIRE(FormatGeneral(*reread, 15, u'.') == written);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckUnder(u'.', text);
    CheckUnder(u',', text);
    if (const auto integer = TryParseInteger(text)) {
        const auto number = TryParseNumberWithSeparator(text, u'.');
        FUZZ_REQUIRE(number && *number == static_cast<long double>(*integer));
    }
    return 0;
}
