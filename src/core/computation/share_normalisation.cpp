#include "share_normalisation.h"

#include <cmath>

namespace korbal {

std::vector<long double> NormaliseToHundredths(const std::vector<long double>& percentages,
                                               long double sum) {
    std::vector<long double> normalised;
    normalised.reserve(percentages.size());
    for (const long double value : percentages) {
        // llrintl follows the FPU's rounding mode, which the program never leaves at anything
        // but to-nearest-even.
        normalised.push_back(static_cast<long double>(std::llrintl(value * 10000 / sum)) / 100);
    }
    return normalised;
}

} // namespace korbal
