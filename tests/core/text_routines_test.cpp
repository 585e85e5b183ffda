#include "data/text_routines.h"

#include "test_support.h"

#include <QList>
#include <gtest/gtest.h>

namespace korbal {
namespace {

struct TextCase {
    const char16_t* input;
    const char16_t* expected;
};

class TrimSpacesCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(TrimSpacesCases, KeepsOneSpaceBetweenWordsAndNoneAtTheEnds) {
    const TextCase c = GetParam();
    EXPECT_EQ(TrimSpaces(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected));
}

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
    EXPECT_EQ(&PickText(1, serbian, english), &serbian); // not a copy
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
        EXPECT_EQ(UpCase1250(QChar(c.in)), QChar(c.out)) << "U+" << std::hex << int(c.in);
    }
}

TEST(Transliterate, ReplacesTheTenSerbianLetters) {
    EXPECT_EQ(Transliterate(QStringLiteral("Đurđevac")), QStringLiteral("Djurdjevac"));
    EXPECT_EQ(Transliterate(QStringLiteral("Žabljak")), QStringLiteral("Zabljak"));
    EXPECT_EQ(Transliterate(QStringLiteral("ŠŽšžĆČćčĐđ")), QStringLiteral("SZszCCccDjdj"));
    EXPECT_EQ(Transliterate(QStringLiteral("Čačak, Šumadija")), QStringLiteral("Cacak, Sumadija"));
}

TEST(Transliterate, LeavesEveryOtherCharacter) {
    const QString other = QStringLiteral("Abc 123 äöü é ł ½ °C φ\t");
    EXPECT_EQ(Transliterate(other), other);
    EXPECT_EQ(Transliterate(QString()), QString());
}

TEST(ToWide, MapsTheSerbianBytesToTheirLetters) {
    const struct {
        unsigned char byte;
        char16_t letter;
    } cases[] = {
        {0x8A, u'\u0160'}, {0x8E, u'\u017D'}, {0x9A, u'\u0161'}, {0x9E, u'\u017E'},
        {0xC6, u'\u0106'}, {0xC8, u'\u010C'}, {0xD0, u'\u0110'}, {0xE6, u'\u0107'},
        {0xE8, u'\u010D'}, {0xF0, u'\u0111'},
    };
    for (const auto& c : cases) {
        const QByteArray bytes(1, char(c.byte));
        EXPECT_EQ(ToWide(bytes), QString(QChar(c.letter))) << "byte " << std::hex << int(c.byte);
    }
}

TEST(ToWide, WidensEveryOtherByteUnchanged) {
    // °C, ² and the one-half sign of the result symbol 2gDF^½ share their codes with Latin-1.
    EXPECT_EQ(ToWide(QByteArray("\xB0"
                                "C")),
              QStringLiteral("\u00B0C"));
    EXPECT_EQ(ToWide(QByteArray("km\xB2")), QStringLiteral("km\u00B2"));
    EXPECT_EQ(ToWide(QByteArray("2gDF^\xBD")), QStringLiteral("2gDF^\u00BD"));
    EXPECT_EQ(ToWide(QByteArray()), QString());

    // Every byte but the ten letters becomes the code unit of its value, the zero byte included.
    QByteArray all;
    for (int b = 0; b < 256; ++b) {
        all += char(b);
    }
    const QString wide = ToWide(all);
    ASSERT_EQ(wide.size(), 256);
    const QList<int> serbian{0x8A, 0x8E, 0x9A, 0x9E, 0xC6, 0xC8, 0xD0, 0xE6, 0xE8, 0xF0};
    for (int b = 0; b < 256; ++b) {
        if (!serbian.contains(b)) {
            EXPECT_EQ(wide[b].unicode(), b) << "byte " << b;
        }
    }
}

TEST(ToWide, ConvertsAWholeText) {
    // "Čačak, Đurđevac" in code page 1250.
    EXPECT_EQ(ToWide(QByteArray("\xC8"
                                "a\xE8"
                                "ak, \xD0urdevac")),
              QStringLiteral("Čačak, Đurdevac"));
}

} // namespace
} // namespace korbal
