#include "basin_file/basin_file_layout.h"
#include "basin_file/basin_file_reader.h"
#include "basin_file/basin_file_writer.h"
#include "data/basin_snapshot.h"
#include "test_support.h"

#include <QFile>
#include <random>

namespace korbal {
namespace {

QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(KORBAL_FIXTURES_DIR "/basin_file/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Pieces a damaged or hand-edited file is likely to hold where numbers and keys are expected.
const char* const Tokens[] = {
    "\r\n",
    "\n",
    "\r",
    "\t",
    "\aKorbal\a",
    "0",
    "-1",
    "22",
    "2147483648",
    "9223372036854775808",
    "999999999999",
    "1,5",
    "1.5",
    "1e99999",
    "-1e-99999",
    "1E4932",
    "ggodkm2",
    "Z",
    "T",
    " ",
    "",
    "\x81\x98",
    "\xFF\xFE",
};

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    QByteArray RandomBytes() {
        QByteArray bytes;
        const int pieces = Below(60);
        for (int i = 0; i < pieces; ++i) {
            if (Below(3) == 0) {
                bytes += char(Below(256));
            } else {
                bytes += Token();
            }
        }
        return bytes;
    }

    QByteArray Mutate(QByteArray bytes) {
        const int edits = 1 + Below(6);
        for (int i = 0; i < edits; ++i) {
            const int at = Below(int(bytes.size()) + 1);
            switch (Below(5)) {
            case 0:
                if (at < bytes.size()) {
                    bytes[at] = char(Below(256));
                }
                break;
            case 1:
                bytes.insert(at, Token());
                break;
            case 2:
                bytes.remove(at, Below(40));
                break;
            case 3:
                bytes.insert(at, bytes.mid(Below(int(bytes.size()) + 1), Below(80)));
                break;
            default:
                bytes.truncate(at);
                break;
            }
        }
        return bytes;
    }

private:
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    QByteArray Token() { return QByteArray(Tokens[Below(int(std::size(Tokens)))]); }

    std::mt19937 random_;
};

qsizetype LineCount(const QByteArray& bytes) {
    return bytes.count('\n') + bytes.count('\r') + 1;
}

// Whatever the bytes, reading ends in success or the read error and leaves a window the
// program can show and save; a file it saves from there it can read again unchanged.
void CheckOne(const QByteArray& bytes, bool* read = nullptr) {
    BasinSnapshot basin;
    basin.returnPeriod = 3;
    const FileOutcome outcome = ReadBasin(bytes, basin, EnglishLanguage);
    if (read) {
        *read = outcome.ok;
    }
    if (!outcome.ok) {
        // The sentence, then the line and what it should hold.
        ASSERT_TRUE(outcome.message.startsWith(ReadErrorMessage(EnglishLanguage) + u'\n'))
            << outcome.message.toStdString();
        ASSERT_TRUE(outcome.message.contains(QStringLiteral("Line ")))
            << outcome.message.toStdString();
    }
    ASSERT_FALSE(basin.lizRows.isEmpty());
    ASSERT_FALSE(basin.fRows.isEmpty());
    ASSERT_LE(basin.lizRows.size(), LineCount(bytes) + 1);
    ASSERT_LE(basin.fRows.size(), LineCount(bytes) + 2);
    ASSERT_GE(basin.returnPeriod, -1);
    ASSERT_LT(basin.returnPeriod, ReturnPeriodCount);
    for (CoefficientTable t : CoefficientTables) {
        ASSERT_EQ(basin.shares.tables[TableIndex(t)].size(), std::size_t(CategoryCount(t)));
    }
    if (!outcome.ok) {
        return;
    }
    const EncodedBasin first = EncodeBasin(basin, EnglishLanguage);
    if (!first.outcome.ok) {
        return; // a tab in the year, say: refused with a message, which is fine
    }
    BasinSnapshot again = basin;
    const FileOutcome reread = ReadBasin(first.bytes, again, EnglishLanguage);
    ASSERT_TRUE(reread.ok) << "the program cannot read back a file it wrote: "
                           << first.bytes.toHex().toStdString();
    const EncodedBasin second = EncodeBasin(again, EnglishLanguage);
    ASSERT_TRUE(second.outcome.ok);
    ASSERT_EQ(second.bytes, first.bytes);
}

TEST(BasinFileRobustness, RandomAndMutatedFilesReadSafely) {
    Mutator mutator(20240611);
    const QByteArray seeds[] = {Fixture("full_basin.sli"), Fixture("early_format.sli")};
    for (const QByteArray& seed : seeds) {
        ASSERT_FALSE(seed.isEmpty());
    }
    int read = 0;
    int refused = 0;
    for (int i = 0; i < 4000; ++i) {
        const QByteArray bytes = i % 4 == 0 ? mutator.RandomBytes() : mutator.Mutate(seeds[i % 2]);
        SCOPED_TRACE(bytes.toHex().toStdString());
        bool ok = false;
        CheckOne(bytes, &ok);
        if (HasFatalFailure()) {
            return;
        }
        (ok ? read : refused) += 1;
    }
    // Both ways out of the reader were taken, or the inputs were too tame to show anything.
    EXPECT_GT(read, 0);
    EXPECT_GT(refused, 0);
}

// Extreme numbers where a share is expected: a read error, or a value the writer stores so that
// it reads back.
TEST(BasinFileRobustness, ExtremeShareLines) {
    QList<QByteArray> lines = Fixture("full_basin.sli").split('\n');
    const qsizetype firstShare = lines.indexOf("12.5\r");
    ASSERT_GT(firstShare, 0);
    for (const char* share :
         {"1e99999", "-1e-99999", "1E4932", "1.18973149535723176502E+4932", "3.6E-4951", "-0", "+7",
          " 12.5 ", "1e", ".5", "5.", "0x10", "inf", "nan", "12.5.1"}) {
        SCOPED_TRACE(share);
        QList<QByteArray> damaged = lines;
        damaged[firstShare] = QByteArray(share) + '\r';
        CheckOne(damaged.join('\n'));
    }
}

} // namespace
} // namespace korbal
