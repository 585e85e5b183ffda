/*
 * Turns plotter lines into a pen command and an integer point, by two routes that follow the same
 * rules. CoordinateScanner is fed one line in pieces: it takes the two command letters, passes the
 * x text up to the first space and the y text up to the first semicolon to an IntegerText each,
 * and Finish reads both values and resets the scanner. ReadCoordinates takes a whole line at once,
 * tries ReadPlain's short form first and falls back to ReadInteger. Both routes reject values
 * outside the signed 32-bit range and the value -32768.
 */
#include "coordinate_reader.h"

#include <cstring>

namespace korbal {

namespace {

// Magnitudes stop growing at this ceiling. It lies above both range limits, 2^31 and 2^31 - 1, so
// any number that reaches it is rejected, however many digits follow.
constexpr std::uint64_t Overflow = std::uint64_t(1) << 32;

// Gives the value of one hexadecimal digit in either case; callers treat -1 as a failed number.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

} // namespace

// Leading spaces are skipped, and a sign may come once before everything else. A '$' may follow
// only the spaces or the sign. Any other character after that makes the stage Bad, and Bad stays
// across later pieces. So " -$1f" ends in Hex with 31, while "1 " and "- 5" end in Bad.
void IntegerText::Feed(const char* p, const char* end) {
    for (; p < end; ++p) {
        const char c = *p;
        switch (stage_) {
        case Stage::Spaces:
            if (c == ' ') {
                continue;
            }
            if (c == '+' || c == '-') {
                negative_ = c == '-';
                stage_ = Stage::Signed;
                continue;
            }
            [[fallthrough]];
        case Stage::Signed:
            if (c == '$') {
                stage_ = Stage::Dollar;
                continue;
            }
            stage_ = Stage::Decimal;
            [[fallthrough]];
        case Stage::Decimal:
            if (c < '0' || c > '9') {
                stage_ = Stage::Bad;
                return;
            }
            magnitude_ = magnitude_ >= Overflow ? Overflow : magnitude_ * 10 + unsigned(c - '0');
            // A first digit has been seen: Decimal now also means "a number so far".
            break;
        case Stage::Dollar:
        case Stage::Hex: {
            const int digit = HexDigit(c);
            if (digit < 0) {
                stage_ = Stage::Bad;
                return;
            }
            // Only a hex digit leaves Dollar, so a lone "$" never gives a value.
            stage_ = Stage::Hex;
            magnitude_ = magnitude_ >= Overflow ? Overflow : magnitude_ * 16 + unsigned(digit);
            break;
        }
        case Stage::Bad:
            return;
        }
    }
}

// Example: "-$8000" has magnitude 32768 and becomes -32768, so it fails. "-2147483648" is accepted
// because the negative limit is one larger than the positive one.
std::optional<std::int32_t> IntegerText::Value() const {
    // Decimal is entered only with a digit in hand; Spaces, Signed and Dollar hold none.
    if (stage_ != Stage::Decimal && stage_ != Stage::Hex) {
        return std::nullopt;
    }
    const std::uint64_t limit = negative_ ? std::uint64_t(1) << 31 : (std::uint64_t(1) << 31) - 1;
    if (magnitude_ > limit) {
        return std::nullopt;
    }
    const std::int64_t value = negative_ ? -std::int64_t(magnitude_) : std::int64_t(magnitude_);
    if (value == -32768) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// A piece may end anywhere. A stage that runs out of input returns and resumes on the next Feed,
// so one x or y text can reach its IntegerText in parts. Only y can start with spaces: the first
// space ends x, and any further spaces go into y.
void CoordinateScanner::Feed(const char* p, const char* end) {
    while (p < end) {
        switch (stage_) {
        case Stage::First:
            first_ = *p++;
            stage_ = Stage::Second;
            break;
        case Stage::Second: {
            const char second = *p++;
            if (first_ == 'P' && (second == 'U' || second == 'D')) {
                command_ = second == 'U' ? PlotterCommand::PenUp : PlotterCommand::PenDown;
                stage_ = Stage::X;
            } else {
                stage_ = Stage::Skip;
            }
            break;
        }
        case Stage::X: {
            const char* space = static_cast<const char*>(std::memchr(p, ' ', end - p));
            x_.Feed(p, space ? space : end);
            if (space == nullptr) {
                return;
            }
            p = space + 1;
            stage_ = Stage::Y;
            break;
        }
        case Stage::Y: {
            const char* semicolon = static_cast<const char*>(std::memchr(p, ';', end - p));
            y_.Feed(p, semicolon ? semicolon : end);
            if (semicolon == nullptr) {
                return;
            }
            // Rest returns at once, so the rest of this piece and every later piece are ignored.
            stage_ = Stage::Rest;
            return;
        }
        case Stage::Rest:
        case Stage::Skip:
            return;
        }
    }
}

// A line shorter than two characters, or one not starting "PU" or "PD", comes out as Other with a
// zero point and is not faulty. A PU or PD line that lacks a space or a semicolon is faulty.
CoordinateLine CoordinateScanner::Finish() {
    CoordinateLine line;
    if (stage_ != Stage::First && stage_ != Stage::Second && stage_ != Stage::Skip) {
        line.command = command_;
        const std::optional<std::int32_t> x = x_.Value();
        const std::optional<std::int32_t> y = y_.Value();
        // Rest is reached only through a space and then a semicolon.
        line.faulty = stage_ != Stage::Rest || !x || !y;
        if (!line.faulty) {
            line.x = *x;
            line.y = *y;
        }
    }
    *this = CoordinateScanner();
    return line;
}

// Example: " +$7FFFFFFF" gives 2147483647, and "-" gives nothing.
std::optional<std::int32_t> ReadInteger(const char* p, const char* end) {
    while (p < end && *p == ' ') {
        ++p;
    }
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p++ == '-';
    }
    const bool hex = p < end && *p == '$';
    if (hex) {
        ++p;
    }
    if (p == end) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (; p < end; ++p) {
        const int digit = hex ? HexDigit(*p) : (*p >= '0' && *p <= '9' ? *p - '0' : -1);
        if (digit < 0) {
            return std::nullopt;
        }
        magnitude =
            magnitude >= Overflow ? Overflow : magnitude * (hex ? 16 : 10) + unsigned(digit);
    }
    const std::uint64_t limit = negative ? std::uint64_t(1) << 31 : (std::uint64_t(1) << 31) - 1;
    if (magnitude > limit) {
        return std::nullopt;
    }
    const std::int64_t value = negative ? -std::int64_t(magnitude) : std::int64_t(magnitude);
    if (value == -32768) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

namespace {

// "[-]digits" of at most 9 digits (so no overflow) ending at `stop`: the form nearly every
// line has. Anything else is left to ReadInteger.
bool ReadPlain(const char*& p, const char* end, char stop, std::int32_t& value) {
    const char* q = p;
    const bool negative = q < end && *q == '-';
    q += negative;
    std::int32_t magnitude = 0;
    const char* const first = q;
    // unsigned(*q - '0') < 10 tests for a digit, because any character below '0' wraps to a large
    // unsigned value. Nine digits at most keep the value below 10^9.
    while (q < end && unsigned(*q - '0') < 10 && q - first < 9) {
        magnitude = magnitude * 10 + (*q - '0');
        ++q;
    }
    // A tenth digit, a '+', a '$', leading spaces or a missing stop all fail here, and p is left
    // where it was.
    if (q == first || q == end || *q != stop) {
        return false;
    }
    value = negative ? -magnitude : magnitude;
    p = q;
    return true;
}

} // namespace

CoordinateLine ReadCoordinates(std::string_view text) {
    CoordinateLine line;
    if (text.size() < 2 || text[0] != 'P' || (text[1] != 'U' && text[1] != 'D')) {
        return line;
    }
    line.command = text[1] == 'U' ? PlotterCommand::PenUp : PlotterCommand::PenDown;
    const char* const end = text.data() + text.size();
    const char* p = text.data() + 2;
    // The comma expression steps p over the space before y is read. x may already have been
    // written when y fails, which is why both coordinates are zeroed below.
    if (ReadPlain(p, end, ' ', line.x) && (++p, ReadPlain(p, end, ';', line.y)) &&
        line.x != -32768 && line.y != -32768) {
        return line;
    }
    line.x = line.y = 0;
    const char* space = text.data() + 2;
    while (space < end && *space != ' ') {
        ++space;
    }
    // A semicolon before the space lies in x, which then does not convert.
    const char* semicolon = space + 1;
    while (semicolon < end && *semicolon != ';') {
        ++semicolon;
    }
    // Example: "PU+10 $1F;" fails ReadPlain at '+' and is read here as 10 and 31.
    const std::optional<std::int32_t> x =
        space < end ? ReadInteger(text.data() + 2, space) : std::nullopt;
    const std::optional<std::int32_t> y =
        semicolon < end ? ReadInteger(space + 1, semicolon) : std::nullopt;
    line.faulty = !x || !y;
    if (!line.faulty) {
        line.x = *x;
        line.y = *y;
    }
    return line;
}

} // namespace korbal
