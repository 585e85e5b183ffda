#pragma once

#include "data/basin_snapshot.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace korbal {

// One `--set SYMBOL=VALUE`: the text goes into the input's field (or picks the return period)
// for one run, in place of what the basin file holds.
struct InputOverride {
    InputTag tag = 0;
    QString text; // as typed after "=", trimmed

    bool operator==(const InputOverride&) const = default;
};

struct OverrideParse {
    std::optional<InputOverride> value;
    QString error; // names the symbol or the value when there is no value
};

// Reads SYMBOL=VALUE. The symbol is the main window's (Δh, ΣL, φ), the results view's (dh,
// "Suma L", Fi) or an ASCII spelling (SumL, phi); the value must pass the check the Results
// command makes on that field: a number above 0 for F, O, Lv, Lb, Fv, Fm, h0, Δh, Hmin, Hmax;
// a number not below 0 for the others; one of the nine return periods for Up. The contour
// tables cannot be set.
OverrideParse ParseInputOverride(const QString& argument, int language);

// Puts the overrides into the basin's fields, later ones winning. Returns the symbols of the
// overrides that no selected output of this basin uses (they change nothing).
QStringList ApplyOverrides(BasinSnapshot& basin, const std::vector<InputOverride>& overrides);

} // namespace korbal
