/*
 * Builds a fixed basin snapshot for tests, filled the way the main window would hold it: field
 * texts keyed by input tag, two row columns, a return period index and category shares.
 */
#pragma once

#include "data/basin_snapshot.h"

namespace korbal::testing {

// The basin whose every result is known to the printed digit, as the window would hold it.
inline BasinSnapshot WorkedExample() {
    BasinSnapshot b;
    b.name = QStringLiteral("Primjer sliva");
    b.year = QStringLiteral("2011");
    // Every value is kept as text, as if typed, and the loop below stores each one under its tag
    // in fields.
    const std::pair<InputTag, const char*> texts[] = {
        {Input::F, "10"},    {Input::O, "16"},    {Input::Lv, "6"},     {Input::Lm, "5"},
        {Input::SumL, "12"}, {Input::Lb, "4"},    {Input::Fv, "6"},     {Input::Fm, "4"},
        {Input::h0, "200"},  {Input::dh, "100"},  {Input::Hmin, "150"}, {Input::Hmax, "420"},
        {Input::fp, "0.2"},  {Input::fpp, "0.3"}, {Input::fo, "0.5"},   {Input::fs, "0.4"},
        {Input::ft, "0.3"},  {Input::fg, "0.3"},  {Input::Y, "1.0"},    {Input::Xa, "0.5"},
        {Input::Phi, "0.4"}, {Input::hb, "100"},  {Input::t0, "10"},    {Input::Hgod, "1000"},
    };
    for (const auto& [tag, text] : texts) {
        b.fields[tag] = QString::fromLatin1(text);
    }
    // Each row column ends in an empty entry, matching the blank row that a table keeps below the
    // typed values.
    b.lizRows = {QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"), QString()};
    b.fRows = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("3"), QStringLiteral("2"),
               QString()};
    b.returnPeriod = 5; // 100 years
    // Shares are percentages per category, and each table sums to 100: Y puts all of it in
    // category 5, while Xa and Phi split it 50/50 between two categories.
    b.shares.Share(CoefficientTable::Y, 5) = 100;
    b.shares.Share(CoefficientTable::Xa, 5) = 50;
    b.shares.Share(CoefficientTable::Xa, 6) = 50;
    b.shares.Share(CoefficientTable::Phi, 6) = 50;
    b.shares.Share(CoefficientTable::Phi, 7) = 50;
    return b;
}

} // namespace korbal::testing
