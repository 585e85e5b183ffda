#include "coefficients/percentage_entry.h"
#include "data/basin_state.h"
#include "data/parameter_ids.h"
#include "fuzz_check.h"
#include "results/results_for_file.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace korbal;

// Whatever is typed into the coefficient dialog's rows (one line of the input per row, the
// first byte choosing the table), an accepted entry gives shares in [0, 100] that add up to
// 100 within the rounding of each to hundredths.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const CoefficientTable table = CoefficientTables[data[0] % CoefficientTableCount];
    const QList<QByteArray> lines =
        QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).split('\n');
    QStringList texts;
    for (int row = 0; row < CategoryCount(table); ++row) {
        texts << (row < lines.size() ? QString::fromLatin1(lines[row]) : QString());
    }
    FixedAnswerPrompter yes(true);
    const PercentageEntryOutcome outcome =
        AcceptPercentages(table, texts, {0.5L, 0.5L, 0.5L}, EnglishLanguage, yes);
    if (!outcome.accepted) {
        FUZZ_REQUIRE(outcome.shares.empty());
        return 0;
    }
    FUZZ_REQUIRE(int(outcome.shares.size()) == CategoryCount(table));
    long double sum = 0;
    for (const long double share : outcome.shares) {
        FUZZ_REQUIRE(std::isfinite(share) && share >= 0 && share <= 100);
        sum += share;
    }
    FUZZ_REQUIRE(std::fabs(sum - 100) <= 0.005L * CategoryCount(table) + 1e-9L);
    return 0;
}
