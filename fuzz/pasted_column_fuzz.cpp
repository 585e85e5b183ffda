#include "coefficients/pasted_column.h"
#include "data/basin_state.h"
#include "data/number_parsing.h"
#include "data/prompter.h"
#include "fuzz_check.h"

#include <QRegularExpression>
#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace korbal;

namespace {

// Answers the count question by the input's length, so both answers get fuzzed.
class FixedPrompter : public Prompter {
public:
    explicit FixedPrompter(bool yes) : yes_(yes) {}
    Answer Confirm(const QString&, const QString&, bool) override {
        return yes_ ? Answer::Yes : Answer::No;
    }
    void ShowWarning(const QString&, const QString&) override {}

private:
    bool yes_;
};

} // namespace

// Whatever the clipboard holds: numbers only when every line that is not blank is a number
// >= 0, one per line and in order; a paste fills at most the fields there are.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const PastedColumn column = ParsePastedColumn(text);
    QStringList lines = text.split(QRegularExpression(QStringLiteral("[\r\n]")));
    lines.removeIf([](const QString& line) { return line.count(u' ') == line.size(); });
    switch (column.status) {
    case PastedColumn::Status::Empty:
        FUZZ_REQUIRE(lines.isEmpty());
        [[fallthrough]];
    case PastedColumn::Status::BadFormat:
        FUZZ_REQUIRE(column.numbers.empty());
        break;
    case PastedColumn::Status::Numbers:
        FUZZ_REQUIRE(std::size_t(lines.size()) == column.numbers.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const auto value = TryParseNumber(lines[i]);
            FUZZ_REQUIRE(value && *value == column.numbers[std::size_t(i)] && *value >= 0);
        }
        break;
    }
    const int rowCount = 1 + int(size % 10);
    FixedPrompter prompter(size % 2 == 0);
    const auto texts = PasteColumn(text, rowCount, EnglishLanguage, prompter);
    FUZZ_REQUIRE(!texts || texts->size() <= rowCount);
    FUZZ_REQUIRE(!texts || column.status == PastedColumn::Status::Numbers);
    return 0;
}
