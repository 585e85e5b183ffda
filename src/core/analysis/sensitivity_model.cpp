/*
 * Chooses what a sensitivity analysis looks at and recomputes the basin with moved inputs.
 * AnalysedResults keeps the user's selection of the five table results. SensitiveInputs maps those
 * results back to the inputs they depend on. The symbol functions name inputs and results for
 * tables and turn typed names back into inputs. BasinEvaluator holds the untouched basin and a
 * working copy: callers restore, set or scale inputs, call Compute, then read the working results
 * beside the base ones.
 */
#include "sensitivity_model.h"

#include "computation/erosion_computation.h"
#include "data/catalogue.h"
#include "data/dependency_table.h"

#include <cmath>

namespace korbal {

// Walks SensitivityResultOrder rather than the selection, so the columns always keep the order Z,
// Wgod, Ggod, Ggod/km², Qmax among those selected. An empty selection gives an empty list.
std::vector<ResultIndex> AnalysedResults(const BasinState& state) {
    std::vector<ResultIndex> results;
    for (ResultIndex index : SensitivityResultOrder) {
        if (state.SelectedOutputs[index]) {
            results.push_back(index);
        }
    }
    return results;
}

std::vector<InputTag> SensitiveInputs(const BasinState& state,
                                      const std::vector<ResultIndex>& results) {
    // DeriveRequiredInputs takes a full array of result flags, so the analysed results are turned
    // back into one with every other result left unselected.
    Flags22 selected{};
    for (ResultIndex index : results) {
        selected[index] = true;
    }
    const Flags27 used = DeriveRequiredInputs(selected);
    std::vector<InputTag> inputs;
    // Tags run from 1 to InputCount. An input is kept only when the analysed results need it and
    // the basin requires it, and Up is always skipped.
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        if (used[tag] && state.RequiredInputs[tag] && tag != Input::Up) {
            inputs.push_back(tag);
        }
    }
    return inputs;
}

QString SensitivitySymbol(InputTag tag) {
    return InputSymbols[tag];
}

QString SensitivityResultSymbol(ResultIndex index) {
    switch (index) {
    case Result::Z:
        return QStringLiteral("Z");
    case Result::Wgod:
        return QStringLiteral("Wgod");
    case Result::Ggod:
        return QStringLiteral("Ggod");
    case Result::GgodKm2:
        return QStringLiteral("Ggod/km²");
    case Result::Qmax:
        return QStringLiteral("Qmax");
    default:
        return ResultKeys[index];
    }
}

QString SensitivityResultUnit(ResultIndex index) {
    switch (index) {
    case Result::Wgod:
    case Result::Ggod:
        return QStringLiteral("m³/god");
    case Result::GgodKm2:
        return QStringLiteral("m³/km² god");
    case Result::Qmax:
        return QStringLiteral("m³/s");
    default:
        return QString();
    }
}

// Trims the text, then tries the table symbols, then the plain-letter aliases. Text that matches
// neither gives nullopt.
std::optional<InputTag> InputForSymbol(const QString& text) {
    const QString wanted = text.trimmed();
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        if (InputSymbols[tag].compare(wanted, Qt::CaseInsensitive) == 0) {
            // "F" and "f" differ only in case: the exact symbol decides between them.
            if (wanted == QStringLiteral("F")) {
                return Input::F;
            }
            if (wanted == QStringLiteral("f")) {
                return Input::f;
            }
            // Any other symbol that matches regardless of case is returned as found, the first in
            // tag order.
            return tag;
        }
    }
    // Aliases are tried only when no table symbol matched. "fiz" is the one alias for lowercase f,
    // because a typed "f" is already settled above.
    const std::pair<const char*, InputTag> aliases[] = {
        {"phi", Input::Phi},      {"fi", Input::Phi},    {"dh", Input::dh},
        {"delta h", Input::dh},   {"suml", Input::SumL}, {"suma l", Input::SumL},
        {"sigma l", Input::SumL}, {"fiz", Input::f},
    };
    for (const auto& [alias, tag] : aliases) {
        if (wanted.compare(QLatin1String(alias), Qt::CaseInsensitive) == 0) {
            return tag;
        }
    }
    return std::nullopt;
}

// The base is copied twice: base_ stays as given, and work_ receives the moved inputs. The return
// period is rounded from the base Up value once, and its list position is reused by every Compute.
BasinEvaluator::BasinEvaluator(const BasinState& base)
    : base_(base), work_(base),
      returnPeriodPosition_(ReturnPeriodPosition(std::llround(base.InputValues[Input::Up]))) {}

void BasinEvaluator::SetInput(InputTag tag, long double value) {
    if (IsSeriesInput(tag)) {
        // A series is rebuilt from the base series on each call, so value is an absolute factor.
        // SetInput(Liz, 1.1) makes every element 1.1 times its base value, not 1.1 times its
        // current value.
        const auto& from = tag == Input::Liz ? base_.LizSeries : base_.FSeries;
        auto& to = tag == Input::Liz ? work_.LizSeries : work_.FSeries;
        for (std::size_t i = 0; i < from.size(); ++i) {
            to[i] = from[i] * value;
        }
    } else {
        work_.InputValues[tag] = value;
    }
}

void BasinEvaluator::ScaleInput(InputTag tag, long double factor) {
    // For a series the factor goes to SetInput unchanged, because SetInput already multiplies the
    // base series. For a scalar it becomes base × factor, so a base of 2.5 with factor 0.9 gives
    // 2.25.
    SetInput(tag, IsSeriesInput(tag) ? factor : base_.InputValues[tag] * factor);
}

void BasinEvaluator::RestoreInputs() {
    // Only inputs and series are reset here. The results left in work_ stay until the next
    // Compute.
    work_.InputValues = base_.InputValues;
    std::copy(base_.LizSeries.begin(), base_.LizSeries.end(), work_.LizSeries.begin());
    std::copy(base_.FSeries.begin(), base_.FSeries.end(), work_.FSeries.begin());
}

void BasinEvaluator::Compute() {
    ComputeFromSeries(work_, returnPeriodPosition_); // starts from every result not computed
}

bool BasinEvaluator::IsComputed(ResultIndex index) const {
    return work_.IsComputed(index);
}

long double BasinEvaluator::BaseInput(InputTag tag) const {
    // A series has no single base number, so its base is the factor 1 that SetInput multiplies by.
    return IsSeriesInput(tag) ? 1.0L : base_.InputValues[tag];
}

bool BasinEvaluator::BaseIsComputed(ResultIndex index) const {
    return base_.IsComputed(index);
}

} // namespace korbal
