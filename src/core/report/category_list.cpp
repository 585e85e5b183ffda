/*
 * Builds a coefficient's category list for the reports. The chosen table's shares are ordered
 * largest first, and each positive share becomes an entry with its name and percentage text.
 */
#include "category_list.h"

#include "category_names.h"
#include "data/number_format.h"

#include <utility>

namespace korbal {

std::vector<int> SortedCategories(const std::vector<long double>& shares) {
    std::vector<int> order;
    for (size_t i = 0; i < shares.size(); ++i) {
        order.push_back(static_cast<int>(i) + 1);
    }
    // Categories are 1-based, and the shares vector is indexed from 0.
    const auto share = [&shares](int category) { return shares[category - 1]; };
    // Not a stable sort: the order it leaves among equal shares is the one users know.
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        for (size_t j = i + 1; j < order.size(); ++j) {
            // Swaps only on strictly smaller, so equal shares are never exchanged with each other.
            if (share(order[i]) < share(order[j])) {
                std::swap(order[i], order[j]);
            }
        }
    }
    return order;
}

std::vector<CategoryEntry> CategoryList(const BasinState& state, CoefficientTable table) {
    const std::vector<long double>& shares = state.CategoryShares.tables[TableIndex(table)];
    std::vector<CategoryEntry> entries;
    for (int category : SortedCategories(shares)) {
        const long double share = shares[category - 1];
        // The list is sorted descending, so the first share at or below 0 ends it; a NaN share
        // also stops it there.
        if (!(share > 0)) {
            break;
        }
        entries.push_back(
            {category, ReportCategoryName(table, category, state.Language), ShareText(share)});
    }
    return entries;
}

QString ShareText(long double share) {
    return FormatGeneralRounded(share) + u'%';
}

} // namespace korbal
