#pragma once

#include <QString>
#include <array>

namespace korbal {

// The five erosion categories, I (strongest) to V (weakest), of the erosion coefficient Z and of
// the specific soil loss Ggod/km² (m³ per km² and year), with the bounds the interpretation
// uses: a value above the bound of category c belongs to c or a stronger one.
struct CategoryScaleBounds {
    // Lower bounds of categories IV, III, II and I, ascending; category V is everything up to
    // the first.
    std::array<long double, 4> lower;
};

const CategoryScaleBounds& ErosionCoefficientBounds(); // 0.2, 0.4, 0.7, 1
const CategoryScaleBounds& SpecificLossBounds();       // 500, 1000, 1500, 3000

// 1 for category I … 5 for category V; "above" is strict, so a value on a bound falls into the
// weaker category, and a negative value into V.
int CategoryOf(const CategoryScaleBounds& bounds, long double value);
int ErosionCategory(long double z);                 // CategoryOf(ErosionCoefficientBounds(), z)
int SpecificLossCategory(long double specificLoss); // in m³/km² a year, on SpecificLossBounds()

QString CategoryNumeral(int category); // "I" … "V"; empty for anything else

// The strength of the process in the category, as the interpretation names it.
QString ErosionStrengthName(int category, int language);      // for Z: excessive … very weak
QString SpecificLossStrengthName(int category, int language); // for Ggod/km²

} // namespace korbal
