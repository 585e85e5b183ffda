#pragma once

#include "data/parameter_ids.h"

#include <QString>
#include <array>

namespace korbal {

// BEL "Korbal" BEL: the first line of a file in the current layout.
inline const QString BasinFileHeader = QStringLiteral("\aKorbal\a");

// Single fields stored before the contour tables, and after them up to Y; Y, Xa and phi are
// each followed by their category shares.
inline constexpr std::array<InputTag, 6> FieldsBeforeTables{Input::F,  Input::O,  Input::Lv,
                                                            Input::Lb, Input::Fv, Input::Fm};
inline constexpr std::array<InputTag, 15> FieldsAfterTables{
    Input::h0, Input::dh, Input::Hmin, Input::Hmax, Input::SumL, Input::Lm, Input::fp,  Input::fpp,
    Input::fo, Input::fs, Input::ft,   Input::fg,   Input::hb,   Input::t0, Input::Hgod};

QString SaveErrorMessage(int language);
QString ReadErrorMessage(int language);

} // namespace korbal
