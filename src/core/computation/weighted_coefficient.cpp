/*
 * Sums each category's share divided by 100 times its tabulated value; for example, shares 60 and
 * 40 on values 2.0 and 1.0 give 1.2 + 0.4 = 1.6.
 */
#include "weighted_coefficient.h"

namespace korbal {

long double WeightedCoefficient(const CategoryShareTables& shares, CoefficientTable table) {
    long double sum = 0;
    for (int category = 1; category <= CategoryCount(table); ++category) {
        // Category numbers index CoefficientValues directly, because its column 0 is padding.
        sum += shares.Share(table, category) / 100 *
               static_cast<long double>(CoefficientValues[TableIndex(table)][category]);
    }
    return sum;
}

} // namespace korbal
