#include "erosion_computation.h"

#include "data/number_parsing.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace korbal {

namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;
constexpr long double TwoG = 19.62L; // m/s²

// Return-period coefficient u by position in the return-period list.
constexpr std::array<long double, 9> ReturnPeriodCoefficients{0.4L, 0.5L, 0.67L, 0.75L, 0.85L,
                                                              1.0L, 1.5L, 1.7L,  1.85L};

std::vector<long double> CaptureSeries(const QStringList& rows) {
    std::vector<long double> series;
    for (qsizetype row = 0; row + 1 < rows.size(); ++row) {
        series.push_back(ParseNumber(rows[row]));
    }
    return series;
}

} // namespace

void ClearSeries(BasinState& state) {
    state.LizSeries.clear();
    state.FSeries.clear();
}

void ComputeResults(BasinState& state, const QStringList& lizRows, const QStringList& fRows,
                    int returnPeriodPosition) {
    ClearSeries(state);
    if (state.RequiredInputs[Input::Liz]) {
        state.LizSeries = CaptureSeries(lizRows);
    }
    if (state.RequiredInputs[Input::f]) {
        state.FSeries = CaptureSeries(fRows);
    }
    ComputeFromSeries(state, returnPeriodPosition);
}

namespace {

// Records each result as it is computed: a result is computed when its guard holds, every result
// its formula uses was computed, and its value is finite. Anything else stays NotComputed, so
// no later formula and no text ever builds on it.
class ResultRecorder {
public:
    explicit ResultRecorder(BasinState& state) : state_(state) {
        state_.ResultValues.fill(NotComputed);
        state_.ResultValues[0] = 0;
        state_.ComputedResults.fill(false);
        state_.NotComputedCauses.fill(NotComputedCause::None);
        state_.NotComputedFrom.fill(0);
    }

    bool Has(ResultIndex j) const { return state_.ComputedResults[j]; }
    long double operator[](ResultIndex j) const { return state_.ResultValues[j]; }

    // uses: the results the formula reads; guard: the inputs allow the formula.
    template <typename Formula>
    void Set(ResultIndex j, std::initializer_list<ResultIndex> uses, bool guard, Formula formula) {
        for (ResultIndex used : uses) {
            if (!Has(used)) {
                Skip(j, NotComputedCause::MissingResult);
                state_.NotComputedFrom[j] = used;
                return;
            }
        }
        if (!guard) {
            Skip(j, NotComputedCause::InputOutOfRange);
            return;
        }
        const long double value = formula();
        if (!std::isfinite(value)) {
            Skip(j, NotComputedCause::NotFinite);
            return;
        }
        state_.ResultValues[j] = value;
        state_.ComputedResults[j] = true;
    }

    void Skip(ResultIndex j, NotComputedCause cause) {
        state_.ResultValues[j] = NotComputed;
        state_.ComputedResults[j] = false;
        state_.NotComputedCauses[j] = cause;
    }

    // The last step's change of unit (km → m) keeps NotComputed as it is.
    void ScaleComputed(ResultIndex j, long double factor) {
        if (Has(j)) {
            state_.ResultValues[j] *= factor;
            if (!std::isfinite(state_.ResultValues[j])) {
                Skip(j, NotComputedCause::NotFinite);
            }
        }
    }

private:
    BasinState& state_;
};

} // namespace

namespace {

using namespace Input;
namespace R = Result;
using InputValueArray = decltype(BasinState::InputValues);

// 1. Shape coefficients: A and a without unit, m without unit, B in km (lengths km, areas km²).
void ComputeShape(ResultRecorder& r, const InputValueArray& in) {
    const long double F_ = in[F], O_ = in[O], Lv_ = in[Lv], Lb_ = in[Lb];
    const long double Fv_ = in[Fv], Fm_ = in[Fm];
    r.Set(R::A, {}, Lv_ > 0, [&] { return 0.195L * O_ / Lv_; });
    r.Set(R::m, {}, F_ > 0, [&] { return Lv_ / (2 * std::sqrt(Pi * F_)); });
    r.Set(R::B, {}, Lb_ > 0, [&] { return F_ / Lb_; });
    r.Set(R::a, {}, Fv_ > 0 && Fm_ > 0, [&] { return 2 * (Fv_ - Fm_) / (Fv_ + Fm_); });
}

// 3.-4. Mean altitude Hsr and relative altitude D, in km until the end: each f band weighted by
// the mean elevation of the boundaries below and above it (Hmin, the contours from h0 up by dh,
// Hmax; all in m).
void ComputeAltitudes(ResultRecorder& r, const BasinState& state) {
    const auto& in = state.InputValues;
    const long double F_ = in[F], h0_ = in[h0], dh_ = in[dh], Hmin_ = in[Hmin], Hmax_ = in[Hmax];
    r.Set(R::Hsr, {}, state.RequiredInputs[f] && state.RequiredInputs[F], [&] {
        const auto& fSeries = state.FSeries;
        const std::size_t k = fSeries.size();
        std::vector<long double> z(k + 1);
        z[0] = Hmin_ / 1000;
        for (std::size_t j = 1; j + 1 <= k; ++j) {
            z[j] = (j - 1) * dh_ / 1000 + h0_ / 1000;
        }
        z[k] = Hmax_ / 1000;
        long double sum = 0;
        for (std::size_t j = 1; j <= k; ++j) {
            sum += (z[j - 1] + z[j]) / 2 * fSeries[j - 1];
        }
        return sum / F_;
    });
    r.Set(R::D, {R::Hsr}, true, [&] { return r[R::Hsr] - Hmin_ / 1000; });
}

// 5. Mean slope Isr in percent, the Liz series (contour lengths, km) padded with a zero length at
// both ends; dh in m, F in km².
void ComputeMeanSlope(ResultRecorder& r, const BasinState& state) {
    const auto& in = state.InputValues;
    const long double F_ = in[F], dh_ = in[dh];
    r.Set(R::Isr, {}, state.RequiredInputs[Liz] && state.RequiredInputs[F], [&] {
        const auto& L = state.LizSeries;
        const std::size_t n = L.size();
        long double sum = 0;
        for (std::size_t j = 1; j <= n + 1; ++j) {
            const long double below = j - 1 >= 1 ? L[j - 2] : 0;
            const long double above = j <= n ? L[j - 1] : 0;
            sum += (below + above) / 2 * dh_ / 1000;
        }
        return sum / F_ * 100;
    });
}

// 6.-9. Relief Hleb (km until the end) and Er, drainage density G (km/km²), winding K (no unit),
// and the soil and land-use coefficients S1, S2 (no unit) from their fractions.
void ComputeReliefAndCover(ResultRecorder& r, const InputValueArray& in) {
    const long double F_ = in[F], Lv_ = in[Lv], Lm_ = in[Lm], SumL_ = in[SumL];
    const long double Hmin_ = in[Hmin], Hmax_ = in[Hmax];
    r.Set(R::Hleb, {}, true, [&] { return Hmax_ / 1000 - Hmin_ / 1000; });
    r.Set(R::Er, {R::Hleb}, F_ > 0,
          [&] { return (r[R::Hleb] * 1000) / (Pi * std::sqrt(std::sqrt(F_))); });
    r.Set(R::G, {}, F_ > 0, [&] { return SumL_ / F_; });
    r.Set(R::K, {}, Lm_ > 0, [&] { return Lv_ / Lm_; });
    r.Set(R::S1, {}, true, [&] { return 0.4L * in[fp] + 0.7L * in[fpp] + 1.0L * in[fo]; });
    r.Set(R::S2, {}, true, [&] { return 0.6L * in[fs] + 0.8L * in[ft] + 1.0L * in[fg]; });
}

// 10. Water retention W in m; hb in mm, Lv in km, the return period by its position (0..8).
void ComputeWaterRetention(ResultRecorder& r, const InputValueArray& in, int returnPeriodPosition) {
    const long double Lv_ = in[Lv];
    r.Set(R::W, {}, Lv_ > 0 && returnPeriodPosition >= 0 && returnPeriodPosition < 9, [&] {
        const long double p = ReturnPeriodCoefficients[returnPeriodPosition] * in[hb] / 1000;
        return (15 - 22 * p - 0.3L * std::sqrt(Lv_)) * p;
    });
}

// 11.-12. √(2gDF) from D in m and F in km², and the peak discharge Qmax in m³/s. No root of a
// product that is not positive: the result and Qmax are not computed.
void ComputePeakDischarge(ResultRecorder& r, const InputValueArray& in) {
    const long double F_ = in[F];
    const long double product = r.Has(R::D) ? TwoG * (r[R::D] * 1000) * F_ : 0;
    r.Set(R::TwoGDF, {R::D}, product > 0, [&] { return std::sqrt(product); });
    if (r.Has(R::D) && !(product > 0)) {
        r.Skip(R::TwoGDF, NotComputedCause::ProductNotPositive);
    }
    r.Set(R::Qmax, {R::A, R::S1, R::S2, R::W, R::TwoGDF}, true,
          [&] { return r[R::A] * r[R::S1] * r[R::S2] * r[R::W] * r[R::TwoGDF]; });
}

// 13.-18. Temperature coefficient T (t0 in °C), erosion coefficient Z (no unit), yearly
// production Wgod (m³/year; Hgod in mm, F in km²), retention Ru (no unit; O, Lv in km, D in km),
// yearly sediment yield Ggod (m³/year) and per km² GgodKm2 (m³/km²/year).
void ComputeSediment(ResultRecorder& r, const InputValueArray& in) {
    const long double F_ = in[F], O_ = in[O], Lv_ = in[Lv];
    r.Set(R::T, {}, in[t0] >= 0, [&] { return std::sqrt(in[t0] / 10 + 0.1L); });
    r.Set(R::Z, {R::Isr}, r[R::Isr] >= 0,
          [&] { return in[Y] * in[Xa] * (in[Phi] + std::sqrt(r[R::Isr] / 100)); });
    r.Set(R::Wgod, {R::Z, R::T}, r[R::Z] > 0, [&] {
        const long double Z_ = r[R::Z];
        return r[R::T] * in[Hgod] * Pi * std::sqrt(Z_ * Z_ * Z_) * F_;
    });
    r.Set(R::Ru, {R::D}, O_ > 0 && r[R::D] > 0 && Lv_ > 0,
          [&] { return std::sqrt(O_ * r[R::D]) / ((Lv_ + 10) * 0.5L); });
    r.Set(R::Ggod, {R::Wgod, R::Ru}, true, [&] { return r[R::Wgod] * r[R::Ru]; });
    r.Set(R::GgodKm2, {R::Ggod}, F_ > 0, [&] { return r[R::Ggod] / F_; });
}

// 19. Elevations Hsr, D and Hleb back from km to m.
void ElevationsToMetres(ResultRecorder& r) {
    r.ScaleComputed(R::Hsr, 1000);
    r.ScaleComputed(R::D, 1000);
    r.ScaleComputed(R::Hleb, 1000);
}

} // namespace

void ComputeFromSeries(BasinState& state, int returnPeriodPosition) {
    ResultRecorder r(state);
    const auto& in = state.InputValues;
    ComputeShape(r, in);
    ComputeAltitudes(r, state);
    ComputeMeanSlope(r, state);
    ComputeReliefAndCover(r, in);
    ComputeWaterRetention(r, in, returnPeriodPosition);
    ComputePeakDischarge(r, in);
    ComputeSediment(r, in);
    ElevationsToMetres(r);
}

} // namespace korbal
