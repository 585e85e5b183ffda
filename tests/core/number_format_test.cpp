/*
 * Pins the text that FormatGeneral, FormatFixed and FormatGeneralRounded give for long double
 * values, and the rounding done by Round2. The formatting suites derive from BothSeparators and
 * are instantiated for '.' and ','. Each expected text is therefore written with '.' and passed
 * through Local before comparison, except where a separator is given explicitly. The general form
 * keeps up to 15 significant digits and uses an exponent only outside a positional window. The
 * fixed form pads to an exact count of decimals and rounds halves away from zero, while Round2 and
 * FormatGeneralRounded send halves to the even hundredth. One test switches the C numeric locale
 * to a decimal comma to show that the texts ignore it.
 */
#include "data/number_format.h"

#include "test_support.h"

#include <clocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace korbal {
namespace {

using testing::BothSeparators;

// One row of a table-driven case: the value to format and its expected text.
struct FormatCase {
    long double value;
    const char* text; // "." stands for the separator of the run
};

// Prints 21 significant digits, so a failure message shows the binary noise past the 15th digit
// that the formatting is expected to hide.
std::string Describe(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
    return buffer;
}

// The suite runs once for each separator given to INSTANTIATE_TEST_SUITE_P below.
class FormatGeneralTest : public BothSeparators {};

// With no precision given, 15 significant digits are kept and trailing zeros dropped. Minus zero
// prints as "0". For example, 1/3 gives 0.333333333333333, and 2/3 rounds its 15th digit up to
// give ...667.
TEST_P(FormatGeneralTest, ShortestTextWithFifteenDigits) {
    const FormatCase cases[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {1.0L, "1"},
        {-1.0L, "-1"},
        {100.0L, "100"},
        {1.5L, "1.5"},
        {-2.25L, "-2.25"},
        {12.5L, "12.5"},
        {2.567L, "2.567"},
        {0.1L, "0.1"},
        // Binary noise past the 15th digit disappears.
        {static_cast<long double>(0.1), "0.1"},
        {static_cast<long double>(0.1 + 0.2), "0.3"},
        {static_cast<long double>(2.675), "2.675"},
        {1.0L / 3.0L, "0.333333333333333"},
        {2.0L / 3.0L, "0.666666666666667"},
        {-2.0L / 3.0L, "-0.666666666666667"},
        {3.14159265358979323846L, "3.14159265358979"},
        {1234.5678L, "1234.5678"},
        // The 15th digit is rounded from the value itself, not from an 18-digit rounding of it
        // (...454996 would first become ...455000 and then ...46).
        {1.234567890123454996L, "1.23456789012345"},
        {1.234567890123455004L, "1.23456789012346"},
    };
    // Every row is checked, and the message carries the exact value of any row that fails.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value), Local(c.text)) << Describe(c.value);
    }
}

TEST_P(FormatGeneralTest, ExponentOnlyForTinyOrHugeMagnitudes) {
    const FormatCase cases[] = {
        // Up to 15 integer digits stay positional.
        {1e14L, "100000000000000"},
        {123456789012345.0L, "123456789012345"},
        {999999999999999.0L, "999999999999999"},
        {-999999999999999.0L, "-999999999999999"},
        {12345678901234.5L, "12345678901234.5"},
        // More than 15, also when rounding to 15 digits makes them more.
        {1e15L, "1E15"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {-1234567890123456.0L, "-1.23456789012346E15"},
        {999999999999999.6L, "1E15"},
        {9999999999999999.0L, "1E16"},
        {1.5e20L, "1.5E20"},
        {1e4000L, "1E4000"},
        // Down to 0.00001 positional, below it exponent form.
        {0.00001L, "0.00001"},
        {-0.00001L, "-0.00001"},
        {0.0000123L, "0.0000123"},
        {0.000012345678901234567L, "0.0000123456789012346"},
        {0.000009999999999999999L, "0.00001"},
        {0.0000099L, "9.9E-6"},
        {1e-6L, "1E-6"},
        {-1.5e-7L, "-1.5E-7"},
        {1e-300L, "1E-300"},
        {std::numeric_limits<long double>::max(), "1.18973149535723E4932"},
        {std::numeric_limits<long double>::denorm_min(), "3.64519953188247E-4951"},
    };
    // Same check as above, with the exact value reported on failure.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneral(c.value), Local(c.text)) << Describe(c.value);
    }
}

// The second argument is the count of significant digits. 123456 at 3 digits becomes 123000 and
// keeps its zeros in positional form. Precision is capped at the 18 digits an extended value
// carries, so 25 gives the same text as 18.
TEST_P(FormatGeneralTest, OtherPrecisions) {
    EXPECT_EQ(FormatGeneral(1.0L / 3.0L, 4), Local("0.3333"));
    EXPECT_EQ(FormatGeneral(2.0L / 3.0L, 4), Local("0.6667"));
    EXPECT_EQ(FormatGeneral(123456.0L, 3), Local("123000"));
    EXPECT_EQ(FormatGeneral(0.1L, 18), Local("0.1"));
    EXPECT_EQ(FormatGeneral(2.0L / 3.0L, 18), Local("0.666666666666666667"));
    // An extended value carries 18 decimal digits; more are not invented.
    EXPECT_EQ(FormatGeneral(2.0L / 3.0L, 25), Local("0.666666666666666667"));
}

// An explicit separator overrides the one set for the run, so these expectations are literal
// strings and hold under both instantiations.
TEST_P(FormatGeneralTest, GivenSeparatorWins) {
    EXPECT_EQ(FormatGeneral(1.5L, 15, QChar(u'.')), QStringLiteral("1.5"));
    EXPECT_EQ(FormatGeneral(1.5L, 15, QChar(u',')), QStringLiteral("1,5"));
    EXPECT_EQ(FormatGeneral(-1.5e-7L, 15, QChar(u',')), QStringLiteral("-1,5E-7"));
}

// Rounds to hundredths before formatting. 0.125 and 0.375 are exact in binary and go to the even
// hundredth, 0.12 and 0.38. A negative value that rounds to nothing prints as "0" with no sign.
TEST_P(FormatGeneralTest, RoundedToHundredths) {
    const FormatCase cases[] = {
        {0.125L, "0.12"},    {0.375L, "0.38"}, {2.567L, "2.57"}, {-2.567L, "-2.57"},
        {1234.5L, "1234.5"}, {100.0L, "100"},  {0.004L, "0"},    {-0.004L, "0"},
        {1e-7L, "0"},        {99.999L, "100"},
    };
    // Each value goes through FormatGeneralRounded and is compared with its localised text.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGeneralRounded(c.value), Local(c.text)) << Describe(c.value);
    }
}

// The C library writes its decimal point as the process locale says, and Qt applications take
// the system's locale; the texts must not depend on that.
TEST_P(FormatGeneralTest, IndependentOfTheProcessLocale) {
    // The locale name is copied into a std::string, because the pointer setlocale returns may be
    // overwritten by the next setlocale call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    bool found = false;
    // The first locale that is installed and whose decimal point really is ',' is kept; later
    // names are not tried.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "sr_RS.UTF-8", "fr_FR.UTF-8",
                             "ru_RU.UTF-8", "pl_PL.UTF-8", "it_IT.UTF-8"}) {
        if (std::setlocale(LC_NUMERIC, name) &&
            std::string(std::localeconv()->decimal_point) == ",") {
            found = true;
            break;
        }
    }
    // The original locale is restored before skipping, so later tests in the process do not run
    // under whatever locale the loop set last.
    if (!found) {
        std::setlocale(LC_NUMERIC, previous.c_str());
        GTEST_SKIP() << "no locale with a decimal comma installed";
    }
    // All three texts are produced while the comma locale is active, then the locale is restored
    // before any comparison runs.
    const QString general = FormatGeneral(1.5L);
    const QString small = FormatGeneral(-1.5e-7L);
    const QString fixed = FormatFixed(2.25L, 3);
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(general, Local("1.5"));
    EXPECT_EQ(small, Local("-1.5E-7"));
    EXPECT_EQ(fixed, Local("2.250"));
}

// Runs every FormatGeneralTest with '.' and with ','; SeparatorName gives the instantiations
// readable names.
INSTANTIATE_TEST_SUITE_P(Separator, FormatGeneralTest, ::testing::Values('.', ','),
                         testing::SeparatorName);

// Instantiated below for both separators, like FormatGeneralTest.
class FormatFixedTest : public BothSeparators {};

// The rows cover several rounding cases. Halves go away from zero: 2.5 gives 3 and -0.125 gives
// -0.13. Carries can lengthen the integer part: 9.996 at 2 decimals gives 10.00. Rounding works on
// the exact stored value, so the double nearest 2.675 gives 2.67.
TEST_P(FormatFixedTest, ExactlyTheGivenDecimals) {
    const struct {
        long double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.0L, 2, "0.00"},
        {-0.0L, 2, "0.00"},
        {0.0L, 0, "0"},
        {1.5L, 2, "1.50"},
        {1.5L, 0, "2"},
        {-1.5L, 0, "-2"},
        {2.5L, 0, "3"}, // halves away from zero
        {-2.5L, 0, "-3"},
        {0.125L, 2, "0.13"},
        {-0.125L, 2, "-0.13"},
        {0.0625L, 3, "0.063"},
        {2.25L, 0, "2"},
        {123.456L, 1, "123.5"},
        {1.0L / 3.0L, 4, "0.3333"},
        {2.0L / 3.0L, 4, "0.6667"},
        {9.996L, 2, "10.00"},
        {0.999L, 0, "1"},
        {0.4L, 0, "0"},
        {0.5L, 0, "1"},
        {0.0009L, 2, "0.00"},
        {0.0096L, 1, "0.0"},
        {0.096L, 1, "0.1"},
        {1e-10L, 3, "0.000"},
        // A negative value that rounds to zero has no minus sign.
        {-0.001L, 2, "0.00"},
        {-0.4L, 0, "0"},
        {static_cast<long double>(2.675), 2, "2.67"}, // the double lies below 2.675
        {1234.5L, 5, "1234.50000"},
        {0.1L, 20, "0.10000000000000000000"},
        // Twelve integer digits still positional.
        {999999999999.99L, 2, "999999999999.99"},
        {-123456789012.0L, 1, "-123456789012.0"},
    };
    // The message shows both the exact value and the decimals of any row that fails.
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.value, c.decimals), Local(c.text))
            << Describe(c.value) << " with " << c.decimals << " decimals";
    }
}

// Thirteen or more integer digits switch to the general form with 15 significant digits. For
// example, 1234567890123.45 becomes 1.23456789012345E12. The count is taken after rounding:
// 999999999999.996 at 2 decimals becomes 1000000000000.00 and so 1E12.
TEST_P(FormatFixedTest, ExponentBeyondTwelveIntegerDigits) {
    EXPECT_EQ(FormatFixed(1e12L, 2), Local("1E12"));
    EXPECT_EQ(FormatFixed(-5e13L, 1), Local("-5E13"));
    EXPECT_EQ(FormatFixed(1234567890123.45L, 2), Local("1.23456789012345E12"));
    // Rounding to the decimals can carry into a thirteenth digit.
    EXPECT_EQ(FormatFixed(999999999999.996L, 2), Local("1E12"));
    EXPECT_EQ(FormatFixed(1.5e300L, 3), Local("1.5E300"));
}

// The third argument first limits significant digits, then the result is padded to the decimals.
// 1/3 at 3 digits is 0.333, padded to 0.333000. 123.456 at 4 digits is 123.5, padded to 123.50.
TEST_P(FormatFixedTest, PrecisionLimitsTheDigitsBeforeDecimals) {
    EXPECT_EQ(FormatFixed(1.0L / 3.0L, 6, 3), Local("0.333000"));
    EXPECT_EQ(FormatFixed(123.456L, 2, 4), Local("123.50"));
}

// Instantiates the fixed-format suite for both separators.
INSTANTIATE_TEST_SUITE_P(Separator, FormatFixedTest, ::testing::Values('.', ','),
                         testing::SeparatorName);

// Halves are judged on the exact binary value. 0.125 × 100 is exactly 12.5 and goes to the even
// 12. 2.567 is not a half, so it rounds to nearest. The rows near 9.21e16 need more than 64-bit
// integer arithmetic to keep their hundredths.
TEST(Round2, HalvesGoToTheEvenHundredth) {
    const struct {
        long double value;
        long double expected;
    } cases[] = {
        {0.125L, 0.12L},
        {0.375L, 0.38L},
        {0.625L, 0.62L},
        {0.875L, 0.88L},
        {-0.125L, -0.12L},
        {-0.375L, -0.38L},
        {2.567L, 2.57L},
        {-2.567L, -2.57L},
        {static_cast<long double>(2.567), 2.57L},
        {1.23L, 1.23L},
        {0.0L, 0.0L},
        {5.0L, 5.0L},
        {0.004L, 0.0L},
        {0.994L, 0.99L},
        {123456.789L, 123456.79L},
        // 0.135 × 100 is a little above 13.5 in extended precision, so it goes up.
        {0.135L, 0.14L},
        // No 64-bit integer limit: halves of hundredths still round above 2^62 / 100.
        {92100000000000000.125L, 92100000000000000.12L},
        {-92100000000000000.375L, -92100000000000000.38L},
    };
    // Compares exact long double results, not texts, so no separator is involved.
    for (const auto& c : cases) {
        EXPECT_EQ(Round2(c.value), c.expected) << Describe(c.value);
    }
}

// A value that rounds to zero comes back as positive zero. Magnitudes too large to carry
// hundredths, infinity and NaN come back unchanged.
TEST(Round2, EdgesOfTheRange) {
    EXPECT_FALSE(std::signbit(Round2(-0.001L))); // a rounded whole number has no sign
    EXPECT_EQ(Round2(1e30L), 1e30L);
    EXPECT_EQ(Round2(-1e4000L), -1e4000L);
    EXPECT_EQ(Round2(std::numeric_limits<long double>::infinity()),
              std::numeric_limits<long double>::infinity());
    EXPECT_TRUE(std::isnan(Round2(std::numeric_limits<long double>::quiet_NaN())));
}

} // namespace
} // namespace korbal
