#include "basin_file/basin_file_layout.h"
#include "basin_file/basin_file_reader.h"
#include "basin_file/basin_file_writer.h"
#include "data/basin_snapshot.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"
#include "test_support.h"

#include <QTemporaryDir>
#include <random>

namespace korbal {
namespace {

// Characters code page 1250 stores: Serbian letters and a few other non-ASCII ones among
// the digits, separators and letters of typed values.
const QString Storable = QStringLiteral("0123456789.,-+eE abcXYZ ŠšĐđČčĆćŽž°€§ß–„“\t");
// Characters a basin file cannot hold, or that would split a line.
const QStringList Unstorable{QStringLiteral("Ж"), QStringLiteral("中"), QStringLiteral("\r"),
                             QStringLiteral("\n"), QStringLiteral("\U0001F600")};

class BasinGenerator {
public:
    explicit BasinGenerator(unsigned seed) : random_(seed) {}

    // withUnstorable: now and then put a character the file cannot hold into a text, and
    // note it in unstorableUsed.
    BasinSnapshot Next(bool withUnstorable = false) {
        withUnstorable_ = withUnstorable;
        unstorableUsed = false;
        BasinSnapshot b;
        const int selection = Below(4);
        for (ResultIndex j = 1; j <= ResultCount; ++j) {
            b.selectedOutputs[j] = selection == 0 || (selection != 1 && Below(2) == 0);
        }
        b.name = Text(24, false);
        b.year = Below(3) == 0 ? QString() : Text(6, false);
        for (InputTag tag = 1; tag <= InputCount; ++tag) {
            if (HasTextField(tag)) {
                b.fields[tag] = Below(6) == 0 ? QString() : Text(14, true);
            }
        }
        b.lizRows = Rows(Below(5) == 0 ? 60 : 6);
        // Usually one row more than Liz, as the window keeps them; now and then not, as a
        // loaded file may have them.
        b.fRows = Below(4) == 0 ? Rows(8) : Rows(0, int(b.lizRows.size()));
        b.returnPeriod = Below(ReturnPeriodCount + 1) - 1;
        for (CoefficientTable t : CoefficientTables) {
            for (int category = 1; category <= CategoryCount(t); ++category) {
                b.shares.Share(t, category) = Below(3) == 0 ? 0.0L : Share();
            }
        }
        return b;
    }

    bool unstorableUsed = false;

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    QString Text(int maxLength, bool tabsAllowed) {
        QString text;
        const int length = Below(maxLength + 1);
        for (int i = 0; i < length; ++i) {
            QChar c = Storable[Below(int(Storable.size()))];
            if (c == u'\t' && !tabsAllowed) {
                c = u'š';
            }
            text += c;
        }
        if (withUnstorable_ && Below(40) == 0) {
            text.insert(Below(int(text.size()) + 1), Unstorable[Below(int(Unstorable.size()))]);
            unstorableUsed = true;
        }
        if (!tabsAllowed && withUnstorable_ && Below(60) == 0) {
            text += u'\t';
            unstorableUsed = true;
        }
        return text;
    }

    // Value rows and the empty entry row: `count` value rows when given, else 0..maxRows.
    QStringList Rows(int maxRows, int count = -1) {
        const int n = count >= 0 ? count : Below(maxRows + 1);
        QStringList rows;
        for (int i = 0; i < n; ++i) {
            rows << Text(10, true);
        }
        rows << QString();
        return rows;
    }

    // A share as the dialog would give it: at most 15 significant digits, any magnitude a
    // percentage can sensibly have and then some.
    long double Share() {
        const QString text =
            QStringLiteral("%1%2e%3")
                .arg(Below(5) == 0 ? QStringLiteral("-") : QString())
                .arg(std::uniform_int_distribution<long long>(0, 999999999999999LL)(random_))
                .arg(Below(41) - 30);
        return TryParseNumberWithSeparator(text, u'.').value();
    }

    std::mt19937 random_;
    bool withUnstorable_ = false;
};

// What a save and a load make of a basin: texts trimmed as stored, what the selection does not
// need cleared, shares kept only behind a coefficient that holds a value.
BasinSnapshot AsStored(BasinSnapshot b) {
    b.ClearNotRequired();
    b.name = TrimSpaces(b.name);
    b.year = TrimSpaces(b.year);
    for (QString& field : b.fields) {
        field = TrimSpaces(field);
    }
    for (CoefficientTable t : CoefficientTables) {
        if (b.fields[CoefficientField(t)].isEmpty()) {
            std::fill(b.shares.tables[TableIndex(t)].begin(), b.shares.tables[TableIndex(t)].end(),
                      0.0L);
        }
    }
    return b;
}

// A window whose every text, table and share a load must replace. The return period stays
// unset: a file without one leaves the window's choice as it was.
BasinSnapshot Stale() {
    BasinSnapshot b;
    b.name = b.year = QStringLiteral("stale");
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        if (HasTextField(tag)) {
            b.fields[tag] = QStringLiteral("stale");
        }
    }
    b.lizRows = {QStringLiteral("stale"), QString()};
    b.fRows = {QStringLiteral("stale"), QStringLiteral("stale"), QString()};
    for (auto& table : b.shares.tables) {
        std::fill(table.begin(), table.end(), 7.0L);
    }
    return b;
}

void ExpectSame(const BasinSnapshot& actual, const BasinSnapshot& expected) {
    EXPECT_EQ(actual.selectedOutputs, expected.selectedOutputs);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.year, expected.year);
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        EXPECT_EQ(actual.fields[tag], expected.fields[tag]) << "field " << tag;
    }
    EXPECT_EQ(actual.lizRows, expected.lizRows);
    EXPECT_EQ(actual.fRows, expected.fRows);
    EXPECT_EQ(actual.returnPeriod, expected.returnPeriod);
    for (CoefficientTable t : CoefficientTables) {
        EXPECT_EQ(actual.shares.tables[TableIndex(t)], expected.shares.tables[TableIndex(t)])
            << "shares of table " << TableIndex(t);
    }
}

TEST(BasinFileRoundTrip, RandomBasinsSaveAndLoadBackUnchanged) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Sliv Šćepan.sli"));
    for (unsigned seed = 1; seed <= 1500; ++seed) {
        SCOPED_TRACE(::testing::Message() << "basin seed " << seed);
        const BasinSnapshot basin = BasinGenerator(seed).Next();
        BasinSnapshot loaded = Stale();
        // Through the disk now and then; a save flushes to it, which is slow.
        if (seed % 50 == 0) {
            const FileOutcome saved = SaveBasinFile(path, basin, EnglishLanguage);
            ASSERT_TRUE(saved.ok) << saved.message.toStdString();
            const FileOutcome outcome = LoadBasinFile(path, loaded, SerbianLanguage);
            ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
        } else {
            const EncodedBasin encoded = EncodeBasin(basin, EnglishLanguage);
            ASSERT_TRUE(encoded.outcome.ok) << encoded.outcome.message.toStdString();
            ASSERT_TRUE(ReadBasin(encoded.bytes, loaded, SerbianLanguage).ok);
        }
        ExpectSame(loaded, AsStored(basin));
        if (HasFailure()) {
            return;
        }
    }
}

// The writer either refuses a basin, and only one holding a text the file cannot keep, or
// writes bytes that read back and save to the same bytes again.
TEST(BasinFileRoundTrip, EveryFileTheWriterProducesReadsBack) {
    int written = 0;
    int refused = 0;
    for (unsigned seed = 1; seed <= 1500; ++seed) {
        SCOPED_TRACE(::testing::Message() << "basin seed " << seed);
        BasinGenerator generator(seed);
        const BasinSnapshot basin = generator.Next(true);
        const EncodedBasin first = EncodeBasin(basin, EnglishLanguage);
        if (!first.outcome.ok) {
            ASSERT_TRUE(generator.unstorableUsed) << first.outcome.message.toStdString();
            ASSERT_TRUE(first.bytes.isEmpty());
            ++refused;
            continue;
        }
        BasinSnapshot loaded = Stale();
        ASSERT_TRUE(ReadBasin(first.bytes, loaded, EnglishLanguage).ok);
        const EncodedBasin second = EncodeBasin(loaded, EnglishLanguage);
        ASSERT_TRUE(second.outcome.ok);
        ASSERT_EQ(second.bytes, first.bytes);
        ++written;
    }
    // The generator reached both outcomes, or the property was never really tried.
    EXPECT_GT(written, 0);
    EXPECT_GT(refused, 0);
}

} // namespace
} // namespace korbal
