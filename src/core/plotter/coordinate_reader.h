#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korbal {

// One coordinate text in the drawing's conversion: leading spaces, an optional sign, decimal
// digits or "$" and hexadecimal digits, nothing after them, within the signed 32-bit range.
// -32768 is the conversion's failure value and never a coordinate. Fed in pieces so that a
// line of any length needs no buffer.
class IntegerText {
public:
    void Feed(const char* begin, const char* end);
    std::optional<std::int32_t> Value() const;

private:
    enum class Stage : std::uint8_t { Spaces, Signed, Dollar, Decimal, Hex, Bad };
    Stage stage_ = Stage::Spaces;
    bool negative_ = false;
    std::uint64_t magnitude_ = 0; // stops growing once past the 32-bit range
};

enum class PlotterCommand : std::uint8_t { Other, PenUp, PenDown };

struct CoordinateLine {
    PlotterCommand command = PlotterCommand::Other;
    bool faulty = false; // a PU or PD line whose point cannot be read
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Reads the command and point of one plotter line (without its line end), fed in pieces:
// "PU" or "PD" (case-sensitive), x up to the first space, y after it up to the first
// semicolon; what follows the semicolon is ignored. Any other line is Other.
class CoordinateScanner {
public:
    void Feed(const char* begin, const char* end);
    CoordinateLine Finish(); // the line's result; the scanner is ready for the next line

private:
    enum class Stage : std::uint8_t { First, Second, X, Y, Rest, Skip };
    Stage stage_ = Stage::First;
    char first_ = 0;
    PlotterCommand command_ = PlotterCommand::Other;
    IntegerText x_;
    IntegerText y_;
};

// The point of one whole line; faulty when it is a PU or PD line that cannot be read. The same
// rules as the scanner's, in one pass over a line held in memory: the reader's usual path.
CoordinateLine ReadCoordinates(std::string_view line);
// One whole coordinate text, by the rules of IntegerText.
std::optional<std::int32_t> ReadInteger(const char* begin, const char* end);

} // namespace korbal
