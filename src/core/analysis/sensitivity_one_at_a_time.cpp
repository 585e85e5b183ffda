/*
 * Builds the one-at-a-time sensitivity table. Each sensitive input is moved alone by −p % and +p %
 * of its base, and the analysed results are recomputed to give their changes in % of the base
 * results. Four more small moves of the same input give each result's elasticity by a five-point
 * central difference. Every move starts from restored inputs on one shared BasinEvaluator, so
 * moves never add up. Rows end sorted by influence, and TornadoOrder reorders them for one
 * result's chart.
 */
#include "sensitivity_one_at_a_time.h"

#include "sensitivity_model.h"

#include <algorithm>
#include <cmath>

namespace korbal {

namespace {

// Relative step of the five-point central difference: its truncation error (about h⁴ times
// the fifth derivative) and its rounding error (about 1e-19 / h) both stay near 1e-14.
constexpr long double ElasticityStep = 1e-3L;

// The change is in % of |base|, so its sign follows the direction of the move. A base of −4 moved
// to −5 gives (−5 + 4) / 4 × 100 = −25. It is empty when either value is not computed, or when the
// base is 0 and no relative change exists.
std::optional<long double> ChangePercent(const BasinEvaluator& evaluator, ResultIndex index) {
    if (!evaluator.BaseIsComputed(index) || !evaluator.IsComputed(index) ||
        evaluator.BaseValue(index) == 0) {
        return std::nullopt;
    }
    return (evaluator.Value(index) - evaluator.BaseValue(index)) /
           std::fabs(evaluator.BaseValue(index)) * 100;
}

std::vector<std::optional<long double>> Moved(BasinEvaluator& evaluator, InputTag tag,
                                              long double factor,
                                              const std::vector<ResultIndex>& results) {
    // Restoring first makes every move relative to the base, never to the previous move.
    evaluator.RestoreInputs();
    evaluator.ScaleInput(tag, factor);
    evaluator.Compute();
    std::vector<std::optional<long double>> changes;
    for (ResultIndex index : results) {
        changes.push_back(ChangePercent(evaluator, index));
    }
    return changes;
}

} // namespace

OneAtATimeTable RunOneAtATime(const BasinState& base, long double percent) {
    OneAtATimeTable table;
    table.percent = percent;
    table.results = AnalysedResults(base);
    BasinEvaluator evaluator(base);
    for (ResultIndex index : table.results) {
        // Base values are kept per result column, so the sheet can tell an empty change caused by
        // a zero base from one caused by a failed computation.
        table.baseValues.push_back(evaluator.BaseIsComputed(index)
                                       ? std::optional(evaluator.BaseValue(index))
                                       : std::nullopt);
    }
    for (InputTag tag : SensitiveInputs(base, table.results)) {
        OneAtATimeRow row;
        row.tag = tag;
        row.baseValue = evaluator.BaseInput(tag);
        row.minus = Moved(evaluator, tag, 1 - percent / 100, table.results);
        row.plus = Moved(evaluator, tag, 1 + percent / 100, table.results);
        const long double h = ElasticityStep;
        // The moves are ±h and ±2h around factor 1, and changes are relative to the base, so
        // dividing by 100 and 12h gives d ln R / d ln x. With changes of 0.2, 0.1, −0.1 and −0.2 %
        // at h = 0.001, the formula gives (8 · 0.2 − 0.4) / 100 / 0.012 = 1.
        const auto up2 = Moved(evaluator, tag, 1 + 2 * h, table.results);
        const auto up = Moved(evaluator, tag, 1 + h, table.results);
        const auto down = Moved(evaluator, tag, 1 - h, table.results);
        const auto down2 = Moved(evaluator, tag, 1 - 2 * h, table.results);
        for (std::size_t r = 0; r < table.results.size(); ++r) {
            // The changes are in % of |base|; the elasticity keeps the sign of d ln R / d ln x.
            const long double sign = evaluator.BaseValue(table.results[r]) < 0 ? -1 : 1;
            row.elasticity.push_back(
                up2[r] && up[r] && down[r] && down2[r]
                    ? std::optional(sign * (8 * (*up[r] - *down[r]) - (*up2[r] - *down2[r])) / 100 /
                                    (12 * h))
                    : std::nullopt);
            // Influence counts only the ±p % moves, not the elasticity moves, and takes the
            // largest over all results. A row with no computed change keeps 0.
            for (const auto& change : {row.minus[r], row.plus[r]}) {
                if (change) {
                    row.influence = std::max(row.influence, std::fabs(*change));
                }
            }
        }
        table.rows.push_back(std::move(row));
    }
    evaluator.RestoreInputs();
    // stable_sort keeps the tag order of SensitiveInputs among rows of equal influence.
    std::stable_sort(
        table.rows.begin(), table.rows.end(),
        [](const OneAtATimeRow& a, const OneAtATimeRow& b) { return a.influence > b.influence; });
    return table;
}

// resultColumn indexes the analysed results, not ResultIndex values. A row that is empty or 0 in
// both directions for that column is left out, since its bar would have no length. The rest are
// stably sorted by reach, so ties keep the table's influence order.
std::vector<const OneAtATimeRow*> TornadoOrder(const OneAtATimeTable& table, int resultColumn) {
    const auto reach = [resultColumn](const OneAtATimeRow& row) {
        long double r = 0;
        for (const auto& change : {row.minus[resultColumn], row.plus[resultColumn]}) {
            if (change) {
                r = std::max(r, std::fabs(*change));
            }
        }
        return r;
    };
    std::vector<const OneAtATimeRow*> rows;
    for (const OneAtATimeRow& row : table.rows) {
        if (reach(row) > 0) {
            rows.push_back(&row);
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [&](const OneAtATimeRow* a, const OneAtATimeRow* b) {
        return reach(*a) > reach(*b);
    });
    return rows;
}

} // namespace korbal
