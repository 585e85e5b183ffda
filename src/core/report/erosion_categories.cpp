#include "erosion_categories.h"

#include "data/text_routines.h"

namespace korbal {

const CategoryScaleBounds& ErosionCoefficientBounds() {
    // A function-local static is built once on first use, so the returned reference stays valid.
    static const CategoryScaleBounds bounds{{0.2L, 0.4L, 0.7L, 1.0L}};
    return bounds;
}

const CategoryScaleBounds& SpecificLossBounds() {
    static const CategoryScaleBounds bounds{{500.0L, 1000.0L, 1500.0L, 3000.0L}};
    return bounds;
}

int CategoryOf(const CategoryScaleBounds& bounds, long double value) {
    // Starts at V and steps one stronger for each bound the value strictly exceeds. Z = 0.5 passes
    // 0.2 and 0.4, giving 3 (III); Z = 1.2 passes all four, giving 1.
    int category = 5;
    for (long double lower : bounds.lower) {
        if (value > lower) {
            --category;
        }
    }
    return category;
}

int ErosionCategory(long double z) {
    return CategoryOf(ErosionCoefficientBounds(), z);
}

int SpecificLossCategory(long double specificLoss) {
    return CategoryOf(SpecificLossBounds(), specificLoss);
}

QString CategoryNumeral(int category) {
    // The index is category minus one, so "I" is category 1.
    static const char* const numerals[] = {"I", "II", "III", "IV", "V"};
    return category >= 1 && category <= 5 ? QString::fromLatin1(numerals[category - 1]) : QString();
}

QString ErosionStrengthName(int category, int language) {
    static const char16_t* const serbian[] = {u"ekscesivna", u"jaka", u"osrednja", u"slaba",
                                              u"vrlo slaba"};
    static const char16_t* const english[] = {u"excessive", u"high", u"medium", u"weak",
                                              u"very weak"};
    return PickText(language, QString::fromUtf16(serbian[category - 1]),
                    QString::fromUtf16(english[category - 1]));
}

QString SpecificLossStrengthName(int category, int language) {
    // These wordings differ from ErosionStrengthName (for II, "strong erosion" against "high") and
    // belong to the specific-loss scale.
    static const char16_t* const serbian[] = {u"ekscesivna erozija", u"jaka erozija",
                                              u"srednja erozija", u"slaba erozija",
                                              u"vrlo slaba erozija"};
    static const char16_t* const english[] = {u"excessive erosion", u"strong erosion",
                                              u"medium erosion", u"weak erosion",
                                              u"very weak erosion"};
    return PickText(language, QString::fromUtf16(serbian[category - 1]),
                    QString::fromUtf16(english[category - 1]));
}

} // namespace korbal
