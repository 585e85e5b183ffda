/*
 * Pins what counts as a number for ParseNumber and its companions. Accepted text has optional
 * ASCII spaces around it, an optional sign, decimal digits with at most one decimal separator of
 * either kind, and an optional exponent. The result keeps long double precision and range.
 * TryParseNumber returns an empty optional where ParseNumber throws ConversionError, and most
 * tests check that both agree. The separator suite is instantiated for '.' and ',', and expected
 * texts written with '.' go through Local. TryParseNumberWithSeparator accepts only the separator
 * it is given, and TryParseInteger covers whole numbers in the 64-bit range.
 */
#include "data/number_parsing.h"

#include "test_support.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace korbal {
namespace {

using testing::BothSeparators;

// Each test runs once for each separator listed at INSTANTIATE_TEST_SUITE_P below.
class ParseNumberTest : public BothSeparators {};

// Either separator is read whichever one is set for the run. A separator may open or close the
// number as long as digits stand on one side of it.
TEST_P(ParseNumberTest, ReadsEitherSeparatorWhateverIsSet) {
    EXPECT_EQ(ParseNumber(QStringLiteral("3,25")), 3.25L);
    EXPECT_EQ(ParseNumber(QStringLiteral("3.25")), 3.25L);
    EXPECT_EQ(ParseNumber(QStringLiteral("-0,5")), -0.5L);
    EXPECT_EQ(ParseNumber(QStringLiteral(".5")), 0.5L);
    EXPECT_EQ(ParseNumber(QStringLiteral(",5")), 0.5L);
    EXPECT_EQ(ParseNumber(QStringLiteral("7.")), 7.0L);
    EXPECT_EQ(ParseNumber(QStringLiteral("7,")), 7.0L);
}

// Accepted text includes ASCII spaces around the number, a leading '+', leading zeros, exponents
// with or without a sign and with leading zeros, and integers wider than a double's exact range.
TEST_P(ParseNumberTest, AcceptsTheFullGrammar) {
    const struct {
        const char* text; // "." stands for the separator of the run
        long double value;
    } cases[] = {
        {"0", 0.0L},          {"42", 42.0L},
        {"+42", 42.0L},       {"-42", -42.0L},
        {"  1.5  ", 1.5L},    {"007", 7.0L},
        {"1e3", 1000.0L},     {"1E3", 1000.0L},
        {"1.5e+2", 150.0L},   {"-2.5E-1", -0.25L},
        {"   +.25e1 ", 2.5L}, {"5.e0", 5.0L},
        {"1e0004", 1e4L},     {"1234567890123456789", 1234567890123456789.0L},
    };
    // Each row is read by both entry points, and the two must agree.
    for (const auto& c : cases) {
        const QString text = Local(c.text);
        const auto value = TryParseNumber(text);
        // ASSERT_TRUE leaves the test before the optional is dereferenced when it is empty.
        ASSERT_TRUE(value.has_value()) << text.toStdString();
        EXPECT_EQ(*value, c.value) << text.toStdString();
        EXPECT_EQ(ParseNumber(text), c.value) << text.toStdString();
    }
}

// The literal 0.1L is the long double nearest 0.1, so an equal result shows the text was not read
// through a double first.
TEST_P(ParseNumberTest, KeepsExtendedPrecision) {
    // 0.1 read into a double and widened differs from the extended 0.1.
    EXPECT_EQ(ParseNumber(Local("0.1")), 0.1L);
    EXPECT_NE(ParseNumber(Local("0.1")), static_cast<long double>(0.1));
    EXPECT_EQ(ParseNumber(Local("2.567")), 2.567L);
}

// The sign of zero survives parsing, which IsNonNegativeNumber below relies on when it accepts
// "-0".
TEST_P(ParseNumberTest, MinusZeroKeepsItsSign) {
    const long double zero = ParseNumber(QStringLiteral("-0"));
    EXPECT_EQ(zero, 0.0L);
    EXPECT_TRUE(std::signbit(zero));
}

// The rejected texts cover several groups: empty or blank text, a sign or separator alone, and an
// exponent without digits. Digit grouping, doubled separators or signs, hexadecimal forms,
// infinities and NaNs are refused too. So are tabs and line ends, and suffixes such as f, L or %.
TEST_P(ParseNumberTest, RejectsEverythingElse) {
    const char* const texts[] = {
        "",      " ",     "+",    "-",        ".",    ",",     " . ",       "e5",        ".e5",
        "1e",    "1e+",   "1e-",  "1E 5",     "1 e5", "1 000", "1,000,000", "1.000.000", "1.5,5",
        "1,5,5", "1..5",  "1,,5", "1.5.",     "--1",  "+-1",   "- 1",       "1-",        "1+",
        "1e5.5", "1e5e5", "abc",  "1a",       "a1",   "0x10",  "0x1p3",     "0X1P-2",    "1p3",
        "inf",   "-inf",  "INF",  "infinity", "nan",  "NaN",   "-nan",      "nan(1)",    "\t1",
        "1\t",   "1\n",   "1.5f", "1.5L",     "1d",   "#1",    "(1)",       "1/2",       "1%",
        "1_000", "'1'",   "++1",
    };
    // Each text must yield an empty optional and also make ParseNumber throw.
    for (const char* raw : texts) {
        const QString text = QString::fromLatin1(raw);
        EXPECT_FALSE(TryParseNumber(text).has_value()) << '"' << raw << '"';
        EXPECT_THROW(ParseNumber(text), ConversionError) << '"' << raw << '"';
    }
}

// Only ASCII digits, the ASCII space and the hyphen-minus are recognised; look-alike characters
// from other scripts make the text invalid.
TEST_P(ParseNumberTest, RejectsDigitsAndSpacesOutsideAscii) {
    const QString texts[] = {
        QStringLiteral("\u0661"),     // Arabic-Indic one
        QStringLiteral("\uFF11"),     // full-width one
        QStringLiteral("1\u00A0000"), // no-break space as grouping
        QStringLiteral("\u00A01"),    // no-break space in front
        QStringLiteral("1\u2009"),    // thin space behind
        QStringLiteral("\u22121"),    // minus sign, not hyphen-minus
        QStringLiteral("1\u00B75"),   // middle dot
        QStringLiteral("1\u066B5"),   // Arabic decimal separator
    };
    for (const QString& text : texts) {
        EXPECT_FALSE(TryParseNumber(text).has_value()) << text.toStdString();
    }
}

// A text may carry at most one separator in total. This holds whether it uses the foreign
// separator twice or both kinds once; for example "1%15%15".arg(foreign) places the foreign
// separator in both gaps.
TEST_P(ParseNumberTest, ReplacesOnlyTheFirstForeignSeparator) {
    const QString foreign(Foreign());
    // One foreign separator is the decimal separator; a second one makes the text invalid.
    EXPECT_EQ(ParseNumber(QStringLiteral("1") + foreign + QStringLiteral("5")), 1.5L);
    EXPECT_FALSE(TryParseNumber(QStringLiteral("1%15%15").arg(foreign)).has_value());
    // A foreign separator on top of the set one gives two separators.
    EXPECT_FALSE(TryParseNumber(QStringLiteral("1%15%25").arg(Separator(), foreign)).has_value());
    EXPECT_FALSE(TryParseNumber(QStringLiteral("1%15%25").arg(foreign, Separator())).has_value());
}

// Values up to the long double maximum, about 1.18973e4932, are read. Anything above it is
// rejected, whatever the length of the exponent. Values below the smallest subnormal read as zero,
// while 1e-4940 still lands on a positive subnormal.
TEST_P(ParseNumberTest, StaysWithinTheExtendedRange) {
    const long double max = std::numeric_limits<long double>::max();
    EXPECT_EQ(ParseNumber(QStringLiteral("1e4932")), 1e4932L);
    EXPECT_EQ(ParseNumber(QStringLiteral("-1e4932")), -1e4932L);
    // 1e400 overflows a double but not the extended type.
    EXPECT_EQ(ParseNumber(QStringLiteral("1e400")), 1e400L);
    EXPECT_LT(ParseNumber(QStringLiteral("1.18e4932")), max);
    for (const char* raw :
         {"1.19e4932", "1e4933", "-1e4933", "1e99999", "1e999999999999999999999"}) {
        EXPECT_FALSE(TryParseNumber(QString::fromLatin1(raw)).has_value()) << raw;
    }
    // Too small to hold is zero for every purpose here, not an error.
    EXPECT_EQ(ParseNumber(QStringLiteral("1e-5000")), 0.0L);
    EXPECT_EQ(ParseNumber(QStringLiteral("1e-999999999999999999999")), 0.0L);
    EXPECT_GT(ParseNumber(QStringLiteral("1e-4940")), 0.0L); // subnormal
}

// The error keeps the offending text both in Text() and in what(). An empty text appears as '' in
// the message, and the error can be caught as std::runtime_error.
TEST_P(ParseNumberTest, ErrorNamesTheText) {
    const QString text = QStringLiteral("12,5 mč");
    try {
        ParseNumber(text);
        FAIL() << "no conversion error";
    } catch (const ConversionError& error) {
        EXPECT_EQ(error.Text(), text);
        EXPECT_NE(std::string(error.what()).find(text.toStdString()), std::string::npos)
            << error.what();
    }
    try {
        ParseNumber(QString());
        FAIL() << "no conversion error";
    } catch (const std::runtime_error& error) { // callers may catch the standard base
        EXPECT_NE(std::string(error.what()).find("''"), std::string::npos) << error.what();
    }
}

// With a fixed separator the other one is not accepted. Empty text and "inf" also give no value.
TEST_P(ParseNumberTest, FixedSeparatorReplacesNothing) {
    const QChar point(u'.');
    EXPECT_EQ(TryParseNumberWithSeparator(QStringLiteral("0.25"), point), 0.25L);
    EXPECT_EQ(TryParseNumberWithSeparator(QStringLiteral("0,25"), QChar(u',')), 0.25L);
    EXPECT_FALSE(TryParseNumberWithSeparator(QStringLiteral("0,25"), point).has_value());
    EXPECT_FALSE(TryParseNumberWithSeparator(QStringLiteral("0.25"), QChar(u',')).has_value());
    EXPECT_FALSE(TryParseNumberWithSeparator(QStringLiteral("inf"), point).has_value());
    EXPECT_FALSE(TryParseNumberWithSeparator(QString(), point).has_value());
}

// A value counts as non-negative when it parses and is not below zero. So "-0" and "-1e-5000",
// which underflows to minus zero, count. Any text that fails to parse counts as false.
TEST_P(ParseNumberTest, NonNegativeNumbers) {
    const struct {
        const char* text;
        bool expected;
    } cases[] =
        {
            {"0", true},        {" 0 ", true},   {"-0", true},       {"-0.0", true},
            {"0.5", true},      {"0,5", true},   {"1e300", true},    {"+3", true},
            {"-1e-5000", true}, // underflows to -0
            {"-0.1", false},    {"-0,1", false}, {"-1e-300", false}, {"abc", false},
            {"", false},        {"   ", false},  {"1 000", false},   {"1  000", false},
            {"inf", false},     {"nan", false},  {"1,5,5", false},   {"1e5000", false},
        };
    // Each row is checked through IsNonNegativeNumber.
    for (const auto& c : cases) {
        EXPECT_EQ(IsNonNegativeNumber(QString::fromLatin1(c.text)), c.expected)
            << '"' << c.text << '"';
    }
}

// Runs the parsing suite with '.' and with ','.
INSTANTIATE_TEST_SUITE_P(Separator, ParseNumberTest, ::testing::Values('.', ','),
                         testing::SeparatorName);

// Not parameterised: integers take no separator. The full long long range is read, one past either
// end is rejected, and so are decimals, exponents, hexadecimal, inner spaces and tabs.
TEST(TryParseInteger, WholeNumbersInThe64BitRange) {
    EXPECT_EQ(TryParseInteger(QStringLiteral("0")), 0);
    EXPECT_EQ(TryParseInteger(QStringLiteral("  1500 ")), 1500);
    EXPECT_EQ(TryParseInteger(QStringLiteral("+25")), 25);
    EXPECT_EQ(TryParseInteger(QStringLiteral("-7")), -7);
    EXPECT_EQ(TryParseInteger(QStringLiteral("0010")), 10);
    EXPECT_EQ(TryParseInteger(QStringLiteral("9223372036854775807")),
              std::numeric_limits<long long>::max());
    EXPECT_EQ(TryParseInteger(QStringLiteral("-9223372036854775808")),
              std::numeric_limits<long long>::min());
    for (const char* raw : {"", "  ", "+", "-", "9223372036854775808", "-9223372036854775809",
                            "1.0", "1,0", "1e3", "1 0", "0x10", "12a", "--1", "+-1", "\t1"}) {
        EXPECT_FALSE(TryParseInteger(QString::fromLatin1(raw)).has_value()) << '"' << raw << '"';
    }
    EXPECT_FALSE(TryParseInteger(QStringLiteral("\uFF11")).has_value()); // full-width one
}

} // namespace
} // namespace korbal
