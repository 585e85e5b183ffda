/*
 * Tests the two-way conversion between code page 1250 bytes and text. Every byte must decode to a
 * distinct character and encode back, Serbian letters and symbols must map to known bytes, and
 * characters outside the code page must be refused. Where the platform offers a windows-1250
 * converter, the conversion must agree with it over the whole Basic Multilingual Plane.
 */
#include "basin_file/code_page_1250.h"
#include "test_support.h"

#include <QSet>
#include <QStringDecoder>

namespace korbal {
namespace {

// All 256 byte values in order, so each test covers the whole code page.
QByteArray AllBytes() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += char(b);
    }
    return bytes;
}

TEST(BasinFileCodePage, EveryByteComesBackAsItWas) {
    const QString text = DecodeCodePage1250(AllBytes());
    ASSERT_EQ(text.size(), 256);
    QSet<QChar> distinct(text.begin(), text.end());
    // 256 distinct characters make decoding one-to-one, which is what lets encoding restore every
    // byte.
    EXPECT_EQ(distinct.size(), 256);
    EXPECT_EQ(EncodeCodePage1250(text), AllBytes());
}

TEST(BasinFileCodePage, SerbianLettersAndSymbols) {
    EXPECT_EQ(EncodeCodePage1250(QStringLiteral("šđčćž ŠĐČĆŽ °µ€")),
              QByteArray("\x9A\xF0\xE8\xE6\x9E \x8A\xD0\xC8\xC6\x8E \xB0\xB5\x80"));
    EXPECT_EQ(DecodeCodePage1250(QByteArray("\xBE\xB9\xA3\xB3\x9F\xFF")), QStringLiteral("ľąŁłź˙"));
}

TEST(BasinFileCodePage, CharactersOutsideTheCodePageAreRefused) {
    const char* texts[] = {"Ж", "km²", "φ", "Δh", "ΣL", "😀", "ā", "\u00A1"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(EncodeCodePage1250(QString::fromUtf8(text)).has_value());
    }
    // A lone surrogate half has no character to encode and is refused like any other.
    EXPECT_FALSE(EncodeCodePage1250(QString(QChar(0xD83D))).has_value()); // lone surrogate
    // Empty text encodes to empty bytes, not to a refusal.
    EXPECT_EQ(EncodeCodePage1250(QString()), QByteArray());
}

// The platform's converter, where there is one, is an independent account of the code page.
TEST(BasinFileCodePage, AgreesWithThePlatformConverter) {
    QStringDecoder decoder("windows-1250");
    if (!decoder.isValid()) {
        GTEST_SKIP() << "no windows-1250 converter on this platform";
    }
    EXPECT_EQ(DecodeCodePage1250(AllBytes()), decoder.decode(AllBytes()));
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c < 0xE000) {
            continue;
        }
        const QString text{QChar(char16_t(c))};
        // A fresh encoder for each character keeps one refusal from marking the next character as
        // an error.
        QStringEncoder encoder("windows-1250");
        const QByteArray platform = encoder.encode(text);
        const auto ours = EncodeCodePage1250(text);
        // Both must refuse the same characters; the first disagreement stops the loop and prints
        // the code point in hex.
        ASSERT_EQ(ours.has_value(), !encoder.hasError()) << std::hex << unsigned(c);
        if (ours) {
            ASSERT_EQ(*ours, platform) << std::hex << unsigned(c);
        }
    }
}

} // namespace
} // namespace korbal
