/*
 * Builds the comment sentence on land use as text runs: a fixed opening run ending with "(X", a
 * subscript "a", then one run holding the rest. The categories of the Xa table are ordered by
 * SortedCategories, and shares and names are read through that order.
 */
#include "land_use_sentence.h"

#include "category_list.h"
#include "category_names.h"
#include "data/number_format.h"
#include "data/text_routines.h"

namespace korbal {

TextRuns LandUseSentence(const BasinState& state, const QString& separator) {
    const int language = state.Language;
    const std::vector<long double>& shares =
        state.CategoryShares.tables[TableIndex(CoefficientTable::Xa)];
    const std::vector<int> order = SortedCategories(shares);
    // order holds category numbers counted from 1, hence the minus one when indexing shares.
    const auto share = [&](size_t position) { return shares[order[position] - 1]; };
    const auto name = [&](size_t position) {
        return ReportCategoryName(CoefficientTable::Xa, order[position], language);
    };

    // Closes the parenthesis opened by the first run. The separator and the Xa value stand inside
    // it, followed by the leading category and its share.
    QString rest = separator + FormatGeneral(state.InputValues[Input::Xa]) + QStringLiteral(") ") +
                   name(0) +
                   PickText(language, QStringLiteral(" su najzastupljenija biljna formacija ("),
                            QStringLiteral(" are the most widespread plant form (")) +
                   ShareText(share(0)) + QStringLiteral(").");
    // The follow-up list is written only when a second category exists and its share is above 0.
    if (order.size() > 1 && share(1) > 0) {
        rest += PickText(language, QStringLiteral(" Po zastupljenosti slijede: "),
                         QStringLiteral(" The proportion is as follows: "));
        // Stops at the first zero share, so the listing relies on order putting larger shares
        // first.
        for (size_t p = 1; p < order.size() && share(p) > 0; ++p) {
            rest += name(p) + QStringLiteral(" (") + ShareText(share(p)) + u')';
            // Adds a comma when another nonzero share follows; otherwise adds the full stop that
            // ends the sentence.
            const bool more = p + 1 < order.size() && share(p + 1) > 0;
            rest += more ? QStringLiteral(", ") : QStringLiteral(".");
        }
    }
    return {
        {PickText(language,
                  QStringLiteral(". Od ukupne površine sliva, a vezano za uređenje sliva, (X"),
                  QStringLiteral(". Of the total river basin area, related to the river basin "
                                 "structure, (X")),
         RunPosition::Normal},
        Sub(QStringLiteral("a")),
        {rest, RunPosition::Normal},
    };
}

} // namespace korbal
