#include "share_normalisation.h"

#include <cmath>

namespace korbal {

std::vector<long double> NormaliseToHundredths(const std::vector<long double>& percentages,
                                               long double sum) {
    std::vector<long double> normalised;
    normalised.reserve(percentages.size());
    for (const long double value : percentages) {
        // Multiplying first keeps exact halves exact; near the top of the range the product
        // would overflow, and the quotient (at most 1, as no value exceeds the sum) goes first.
        const long double product = value * 10000;
        const long double hundredths = std::isfinite(product) ? product / sum : value / sum * 10000;
        // llrintl follows the FPU's rounding mode, which the program never leaves at anything
        // but to-nearest-even.
        normalised.push_back(static_cast<long double>(std::llrintl(hundredths)) / 100);
    }
    return normalised;
}

} // namespace korbal
