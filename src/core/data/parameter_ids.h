#pragma once

namespace korbal {

// Input tags 1..27; the same number is carried by the input's controls on the main window.
using InputTag = int;
// Result indices 1..22, also the order of output check boxes, file keys and printed results.
using ResultIndex = int;

inline constexpr int InputCount = 27;
inline constexpr int ResultCount = 22;
inline constexpr int CoefficientTableCount = 3;

// The three erosion-coefficient tables; the numbers are the order of the tables in basin files
// and the index of per-table arrays.
enum class CoefficientTable { Y = 1, Xa = 2, Phi = 3 };
inline constexpr CoefficientTable CoefficientTables[] = {CoefficientTable::Y, CoefficientTable::Xa,
                                                         CoefficientTable::Phi};
constexpr int TableIndex(CoefficientTable table) {
    return static_cast<int>(table);
}

namespace Input {
enum : InputTag {
    Liz = 1, // km, series
    f = 2,   // km², series
    F = 3,   // km²
    O = 4,   // km
    Lv = 5,  // km
    Lm = 6,  // km
    SumL = 7,
    Lb = 8,
    Fv = 9,
    Fm = 10,
    h0 = 11, // m
    dh = 12, // m
    Hmin = 13,
    Hmax = 14,
    fp = 15, // fractions of the basin area
    fpp = 16,
    fo = 17,
    fs = 18,
    ft = 19,
    fg = 20,
    Y = 21, // dimensionless coefficients
    Xa = 22,
    Phi = 23,
    hb = 24,   // mm
    Up = 25,   // years
    t0 = 26,   // °C
    Hgod = 27, // mm
};
} // namespace Input

namespace Result {
enum : ResultIndex {
    A = 1,
    m,
    B,
    a,
    G,
    K,
    Hsr,
    D,
    Isr,
    Hleb,
    Er,
    S1,
    S2,
    W,
    TwoGDF,
    Qmax,
    T,
    Z,
    Wgod,
    Ru,
    Ggod,
    GgodKm2,
};
} // namespace Result

// The field that holds a table's coefficient (Y, Xa or phi), and back.
constexpr InputTag CoefficientField(CoefficientTable table) {
    return Input::Y + TableIndex(table) - 1;
}
constexpr CoefficientTable TableOfCoefficientField(InputTag coefficientField) {
    return static_cast<CoefficientTable>(coefficientField - Input::Y + 1);
}

} // namespace korbal
