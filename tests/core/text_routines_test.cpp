/*
 * Checks the text helpers against tables of inputs and expected results: collapsing and trimming
 * plain spaces, choosing between the Serbian and the English text by language number, raising the
 * case of Latin and Serbian letters, and spelling Serbian letters in ASCII. Each table row is its
 * own check, so a failure names the row that broke.
 */
#include "data/text_routines.h"

#include "test_support.h"

#include <QList>
#include <gtest/gtest.h>

namespace korbal {
namespace {

// char16_t literals pass characters such as U+00A0 to QString::fromUtf16 without any codec in
// between.
struct TextCase {
    const char16_t* input;
    const char16_t* expected;
};

class TrimSpacesCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(TrimSpacesCases, KeepsOneSpaceBetweenWordsAndNoneAtTheEnds) {
    const TextCase c = GetParam();
    EXPECT_EQ(TrimSpaces(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
}

// A line break is not a space, so in " \n " only the spaces at the two ends go and "\n" is left.
INSTANTIATE_TEST_SUITE_P(
    Texts, TrimSpacesCases,
    ::testing::Values(TextCase{u"", u""}, TextCase{u"     ", u""}, TextCase{u" ", u""},
                      TextCase{u"  a   b  ", u"a b"}, TextCase{u"x  y", u"x y"},
                      TextCase{u"a b", u"a b"}, TextCase{u"  ab", u"ab"}, TextCase{u"ab  ", u"ab"},
                      TextCase{u" a  b   c ", u"a b c"},
                      // Only the space counts: tabs, line breaks and no-break spaces stay.
                      TextCase{u"a\tb", u"a\tb"}, TextCase{u"\t a \t", u"\t a \t"},
                      TextCase{u" \n ", u"\n"}, TextCase{u"1\u00A0000", u"1\u00A0000"},
                      TextCase{u" \u00A0 x", u"\u00A0 x"}));

TEST(PickText, SerbianOnlyForLanguageOne) {
    const QString serbian = QStringLiteral("Rezultati");
    const QString english = QStringLiteral("Results");
    // Comparing addresses proves that a reference to the argument comes back, so the caller must
    // keep the argument alive while using the result.
    EXPECT_EQ(&PickText(1, serbian, english), &serbian); // not a copy
    // Zero, negative and out-of-range numbers all count as "not 1" and give the English text.
    for (int language : {0, 2, 3, -1, 100}) {
        EXPECT_EQ(&PickText(language, serbian, english), &english) << "language " << language;
    }
}

TEST(UpCase1250, RaisesAsciiAndSerbianLettersOnly) {
    const struct {
        char16_t in;
        char16_t out;
    } cases[] = {
        {u'a', u'A'},
        {u'z', u'Z'},
        {u'm', u'M'},
        {u'š', u'Š'},
        {u'ž', u'Ž'},
        {u'ć', u'Ć'},
        {u'č', u'Č'},
        {u'đ', u'Đ'},
        // Unchanged: capitals, digits, signs, and letters outside a-z and the Serbian five.
        {u'A', u'A'},
        {u'Š', u'Š'},
        {u'Đ', u'Đ'},
        {u'0', u'0'},
        {u'_', u'_'},
        {u'`', u'`'},
        {u'{', u'{'},
        {u'ä', u'ä'},
        {u'é', u'é'},
        {u'ł', u'ł'},
        {u'ß', u'ß'},
        {u'ÿ', u'ÿ'},
        {u'φ', u'φ'},
    };
    for (const auto& c : cases) {
        // The hex code point in the message tells which row failed, because QChar values print
        // poorly.
        EXPECT_EQ(UpCase1250(QChar(c.in)), QChar(c.out)) << "U+" << std::hex << int(c.in);
    }
}

TEST(Transliterate, ReplacesTheTenSerbianLetters) {
    EXPECT_EQ(Transliterate(QStringLiteral("Đurđevac")), QStringLiteral("Djurdjevac"));
    EXPECT_EQ(Transliterate(QStringLiteral("Žabljak")), QStringLiteral("Zabljak"));
    // Đ and đ become two letters each, so the ten letters here come out as twelve.
    EXPECT_EQ(Transliterate(QStringLiteral("ŠŽšžĆČćčĐđ")), QStringLiteral("SZszCCccDjdj"));
    EXPECT_EQ(Transliterate(QStringLiteral("Čačak, Šumadija")), QStringLiteral("Cacak, Sumadija"));
}

TEST(Transliterate, LeavesEveryOtherCharacter) {
    const QString other = QStringLiteral("Abc 123 äöü é ł ½ °C φ\t");
    EXPECT_EQ(Transliterate(other), other);
    // An empty text stays empty.
    EXPECT_EQ(Transliterate(QString()), QString());
}

} // namespace
} // namespace korbal
