#pragma once

#include "data/basin_state.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace korbal {

// The results whose uncertainty matters to a client, in the order the tables show them.
inline constexpr std::array<ResultIndex, 5> SensitivityResultOrder{
    Result::Z, Result::Wgod, Result::Ggod, Result::GgodKm2, Result::Qmax};

// Those of the five that the user selected, in table order.
std::vector<ResultIndex> AnalysedResults(const BasinState& state);

// The inputs the analysed results use and the basin holds, in tag order. The return period is a
// choice from a list, not a measured quantity, so it is never moved.
std::vector<InputTag> SensitiveInputs(const BasinState& state,
                                      const std::vector<ResultIndex>& results);

// Liz and f move as a whole series, scaled by one factor.
inline bool IsSeriesInput(InputTag tag) {
    return tag == Input::Liz || tag == Input::f;
}

// The symbol tables and charts show ("φ", "Δh", "ΣL", ...).
QString SensitivitySymbol(InputTag tag);
// Symbol and unit of an analysed result ("Ggod/km²", "m³/km² god").
QString SensitivityResultSymbol(ResultIndex index);
QString SensitivityResultUnit(ResultIndex index);
// An input by its symbol as typed: the table's symbol or a plain-letter one (phi, Fi, dh,
// SumL, "Suma L"), in any case.
std::optional<InputTag> InputForSymbol(const QString& text);

// Computes the basin again with some inputs changed, leaving the basin itself alone. The
// working copy is kept between evaluations, so evaluating allocates nothing beyond what the
// computation itself does.
class BasinEvaluator {
public:
    // base: a computed basin (inputs, series and results of the Results command).
    explicit BasinEvaluator(const BasinState& base);

    // Input value in its unit as entered; for Liz and f a factor on the whole series.
    void SetInput(InputTag tag, long double value);
    // The input's base value multiplied by factor (for a series every element).
    void ScaleInput(InputTag tag, long double factor);
    void RestoreInputs();
    void Compute();

    // As the computation records it: guard held, operands computed, value finite.
    bool IsComputed(ResultIndex index) const;
    long double Value(ResultIndex index) const { return work_.ResultValues[index]; }

    // The base value of an input (1 for a series: its factor) and of a result.
    long double BaseInput(InputTag tag) const;
    bool BaseIsComputed(ResultIndex index) const;
    long double BaseValue(ResultIndex index) const { return base_.ResultValues[index]; }
    const BasinState& Base() const { return base_; }

private:
    BasinState base_;
    BasinState work_;
    int returnPeriodPosition_ = -1;
};

} // namespace korbal
