#include "basin_file/basin_file_layout.h"
#include "basin_file/basin_file_reader.h"
#include "basin_file/basin_file_writer.h"
#include "data/basin_snapshot.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>

using namespace korbal;

// Whatever the bytes, reading ends in success or the read error and leaves a window the
// program can show; a basin it read it saves, and reads that file back to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    BasinSnapshot basin;
    const FileOutcome outcome = ReadBasin(bytes, basin, EnglishLanguage);
    FUZZ_REQUIRE(outcome.ok ||
                 outcome.message.startsWith(ReadErrorMessage(EnglishLanguage) + u'\n'));
    FUZZ_REQUIRE(!basin.lizRows.isEmpty() && !basin.fRows.isEmpty());
    FUZZ_REQUIRE(basin.returnPeriod >= -1 && basin.returnPeriod < ReturnPeriodCount);
    for (CoefficientTable t : CoefficientTables) {
        FUZZ_REQUIRE(basin.shares.tables[TableIndex(t)].size() == std::size_t(CategoryCount(t)));
    }
    if (!outcome.ok) {
        return 0;
    }
    const EncodedBasin first = EncodeBasin(basin, EnglishLanguage);
    if (!first.outcome.ok) {
        return 0; // a text the file cannot hold (a tab in the year): refused with a message
    }
    BasinSnapshot again;
    FUZZ_REQUIRE(ReadBasin(first.bytes, again, EnglishLanguage).ok);
    const EncodedBasin second = EncodeBasin(again, EnglishLanguage);
    FUZZ_REQUIRE(second.outcome.ok && second.bytes == first.bytes);
    return 0;
}
