#include "erosion_computation.h"

#include "data/number_parsing.h"

#include <array>
#include <cmath>

namespace korbal {

namespace {

constexpr long double Pi = 3.14159265358979323846264338327950288L;
constexpr long double TwoG = 19.62L; // m/s²

// Return-period coefficient u by position in the return-period list.
constexpr std::array<long double, 9> ReturnPeriodCoefficients{0.4L, 0.5L,  0.67L, 0.75L, 0.85L,
                                                               1.0L, 1.5L,  1.7L,  1.85L};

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

void ComputeFromSeries(BasinState& state, int returnPeriodPosition) {
    const auto& in = state.InputValues;
    auto& r = state.ResultValues;
    using namespace Input;
    namespace R = Result;

    const long double F_ = in[F], O_ = in[O], Lv_ = in[Lv], Lm_ = in[Lm], SumL_ = in[SumL];
    const long double Lb_ = in[Lb], Fv_ = in[Fv], Fm_ = in[Fm];
    const long double h0_ = in[h0], dh_ = in[dh], Hmin_ = in[Hmin], Hmax_ = in[Hmax];

    // 1. Shape coefficients.
    if (Lv_ > 0) {
        r[R::A] = 0.195L * O_ / Lv_;
    }
    if (F_ > 0) {
        r[R::m] = Lv_ / (2 * std::sqrt(Pi * F_));
    }
    if (Lb_ > 0) {
        r[R::B] = F_ / Lb_;
    }
    if (Fv_ > 0 && Fm_ > 0) {
        r[R::a] = 2 * (Fv_ - Fm_) / (Fv_ + Fm_);
    }

    // 3. Mean altitude, in km until the end: each f band weighted by the mean elevation of the
    // boundaries below and above it (Hmin, the contours from h0 up by dh, Hmax).
    const auto& fSeries = state.FSeries;
    if (state.RequiredInputs[f] && state.RequiredInputs[F]) {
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
        r[R::Hsr] = sum / F_;
    }
    // 4.
    r[R::D] = r[R::Hsr] - Hmin_ / 1000;

    // 5. Mean slope in percent, the Liz series padded with a zero length at both ends.
    if (state.RequiredInputs[Liz] && state.RequiredInputs[F]) {
        const auto& L = state.LizSeries;
        const std::size_t n = L.size();
        long double sum = 0;
        for (std::size_t j = 1; j <= n + 1; ++j) {
            const long double below = j - 1 >= 1 ? L[j - 2] : 0;
            const long double above = j <= n ? L[j - 1] : 0;
            sum += (below + above) / 2 * dh_ / 1000;
        }
        r[R::Isr] = sum / F_ * 100;
    }

    // 6.-9.
    r[R::Hleb] = Hmax_ / 1000 - Hmin_ / 1000;
    if (F_ > 0) {
        r[R::Er] = (r[R::Hleb] * 1000) / (Pi * std::sqrt(std::sqrt(F_)));
        r[R::G] = SumL_ / F_;
    }
    if (Lm_ > 0) {
        r[R::K] = Lv_ / Lm_;
    }
    r[R::S1] = 0.4L * in[fp] + 0.7L * in[fpp] + 1.0L * in[fo];
    r[R::S2] = 0.6L * in[fs] + 0.8L * in[ft] + 1.0L * in[fg];

    // 10. Water retention; hb in mm, Lv in km.
    if (Lv_ > 0 && returnPeriodPosition >= 0 && returnPeriodPosition < 9) {
        const long double p = ReturnPeriodCoefficients[returnPeriodPosition] * in[hb] / 1000;
        r[R::W] = (15 - 22 * p - 0.3L * std::sqrt(Lv_)) * p;
    }

    // 11.-12. A non-positive product is kept as it is: no root of it is taken.
    r[R::TwoGDF] = TwoG * (r[R::D] * 1000) * F_;
    if (r[R::TwoGDF] > 0) {
        r[R::TwoGDF] = std::sqrt(r[R::TwoGDF]);
    }
    r[R::Qmax] = r[R::A] * r[R::S1] * r[R::S2] * r[R::W] * r[R::TwoGDF];

    // 13.-18.
    if (in[t0] >= 0) {
        r[R::T] = std::sqrt(in[t0] / 10 + 0.1L);
    }
    if (r[R::Isr] >= 0) {
        r[R::Z] = in[Y] * in[Xa] * (in[Phi] + std::sqrt(r[R::Isr] / 100));
    }
    if (r[R::Z] > 0) {
        const long double Z_ = r[R::Z];
        r[R::Wgod] = r[R::T] * in[Hgod] * Pi * std::sqrt(Z_ * Z_ * Z_) * F_;
    }
    if (O_ > 0 && r[R::D] > 0 && Lv_ > 0) {
        r[R::Ru] = std::sqrt(O_ * r[R::D]) / ((Lv_ + 10) * 0.5L);
    }
    r[R::Ggod] = r[R::Wgod] * r[R::Ru];
    if (F_ > 0) {
        r[R::GgodKm2] = r[R::Ggod] / F_;
    }

    // 19. Elevations back to m.
    r[R::Hsr] *= 1000;
    r[R::D] *= 1000;
    r[R::Hleb] *= 1000;
}

} // namespace korbal
