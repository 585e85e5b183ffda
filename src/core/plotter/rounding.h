#pragma once

#include <cmath>
#include <cstdint>

namespace korbal {

// Nearest integer, exact halves to the even neighbour, as llrintl does in the default rounding
// mode; on x87 one instruction instead of a library call, which matters per vertex.
inline std::int64_t RoundToEven(long double value) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    std::int64_t result;
    asm("fistpll %0" : "=m"(result) : "t"(value) : "st");
    return result;
#else
    return std::llrintl(value);
#endif
}

} // namespace korbal
