/*
 * Turns five computed basin results into a sentence of verbal reading, in Serbian or English.
 * Interpret dispatches on the result index to one helper per result. Each helper compares the
 * value with fixed thresholds, picks phrases through a Texts object that holds the language, and
 * prints the value with FormatFixed. Four helpers return the whole sentence as the head; the
 * specific soil loss returns a head and a tail with unitAfterHead set, so the caller's unit lands
 * right after the number. HasInterpretation lists the same five indices that Interpret answers.
 */
#include "interpretation.h"

#include "data/number_format.h"
#include "data/text_routines.h"
#include "erosion_categories.h"

namespace korbal {

namespace {

// Binds the language once, so each phrase is written as a Serbian and an English pair and PickText
// chooses between them.
struct Texts {
    int language;
    QString operator()(const char16_t* serbian, const char16_t* english) const {
        return PickText(language, QString::fromUtf16(serbian), QString::fromUtf16(english));
    }
};

// Three bands are checked from the top. An a above 1 reads as a reduced flood risk, an a above
// 0.05 up to 1 as a possible risk, and anything else, including 0 and negatives, as symmetric. For
// example, a = 0.3 fails the first test and passes the second.
QString Asymmetry(long double a, const Texts& t) {
    QString text = t(u"Koeficijent (a)simetričnosti nam ukazuje da ",
                     u"(A)symmetry coefficient indicates that ");
    if (a > 1) {
        return text + t(u"je u slivu smanjena mogućnost za pojavu velikih poplavnih talasa.",
                        u"there is a reduced possibility for large flood waves to appear.");
    }
    if (a > 0.05L) {
        return text +
               t(u"u slivu postoji mogućnost pojave velikih poplavnih talasa.",
                 u"there is a possibility for large flood waves to appear in the river basin.");
    }
    // A small a means the two parts are nearly equal: the basin is almost symmetric, as the
    // Serbian text says.
    return text + t(u"je sliv skoro potpuno simetričan.",
                    u"the river basin is almost completely symmetric.");
}

// The lower bound of each band is excluded, so g = 1 is medium, not high, and g = 2.4 is very
// high. The value is printed with two decimals inside the sentence.
QString NetworkDensity(long double g, const Texts& t) {
    const QString word = g > 2      ? t(u"vrlo velika", u"very high")
                         : g > 1    ? t(u"velika", u"high")
                         : g > 0.5L ? t(u"srednja", u"medium")
                                    : t(u"slaba", u"low");
    return t(u"Vrijednost koeficijenta G koja iznosi ", u"The value of G coefficient of ") +
           FormatFixed(g, 2) + t(u", ukazuje nam da je u pitanju ", u", indicates there is ") +
           word + t(u" gustina hidrografske mreže.", u" density of the hydrographic network.");
}

// Places the mean slope in percent into five bands. Each bound belongs to the band below it, so
// isr = 30 reads as steep and 30.01 as very steep.
QString MeanSlope(long double isr, const Texts& t) {
    const QString slopes = isr > 45   ? t(u"skoro vertikalne padine.", u"almost vertical slopes.")
                           : isr > 30 ? t(u"vrlo strme padine.", u"very steep slopes.")
                           : isr > 20 ? t(u"strme padine.", u"steep slopes.")
                           : isr > 10 ? t(u"srednje nagnute padine.", u"medium inclined slopes.")
                                      : t(u"blage padine.", u"mild slopes.");
    return t(u"Vrijednost od ", u"The value of ") + FormatFixed(isr, 2) +
           t(u"% ukazuje da je u pitanju sliv u kome preovladavaju ",
             u"% indicates that in the river basin prevails ") +
           slopes;
}

// The erosion type of categories I to IV: intrusive above the first bound, mixed above the
// second, surface otherwise.
QString ErosionType(long double z, long double intrusive, long double mixed, const Texts& t) {
    // A z equal to a bound falls to the weaker type.
    const QString type = z > intrusive ? t(u"dubinska", u"intrusive")
                         : z > mixed   ? t(u"mješovita", u"mixed")
                                       : t(u"površinska", u"surface");
    return type + t(u" erozija.", u" erosion.");
}

// The category comes from ErosionCategory. The first four categories each name a strength and pass
// their own pair of bounds to ErosionType; for example, Z = 0.85 in category II is above 0.8 but
// not above 0.9, so it reads as mixed.
QString ErosionCoefficient(long double z, const Texts& t) {
    QString text = t(u"Vrijednost koeficijenta Z od ", u"The value of Z coefficient of ") +
                   FormatFixed(z, 3) +
                   t(u" ukazuje da sliv pripada ", u" indicates that the river basin belongs to ");
    switch (ErosionCategory(z)) {
    case 1:
        return text +
               t(u"I kategoriji razornosti. Jačina erozionog procesa je ekscesivna, a prema tipu "
                 u"vladajuće erozije u pitanju je ",
                 u"I destruction category. The strength of the erosion process is excessive, and "
                 u"according to the erosion type, it is ") +
               ErosionType(z, 1.5L, 1.2L, t);
    case 2:
        return text +
               t(u"II kategoriji razornosti. Jačina erozionog procesa je jaka, a prema tipu "
                 u"vladajuće erozije u pitanju je ",
                 u"II destruction category. The strength of the erosion process is high, and "
                 u"according to the erosion type, it is ") +
               ErosionType(z, 0.9L, 0.8L, t);
    case 3:
        return text +
               t(u"III kategoriji razornosti. Jačina erozionog procesa je osrednja, a prema tipu "
                 u"vladajuće erozije u pitanju je ",
                 u"III destruction category. The strength of the erosion process is medium, and "
                 u"according to the erosion type, it is ") +
               ErosionType(z, 0.6L, 0.5L, t);
    case 4:
        return text +
               t(u"IV kategoriji razornosti. Jačina erozionog procesa je slaba, a prema tipu "
                 u"vladajuće erozije u pitanju je ",
                 u"IV destruction category. The strength of the erosion process is weak, and "
                 u"according to the erosion type, it is ") +
               ErosionType(z, 0.3L, 0.25L, t);
    // Category V, and any other number ErosionCategory returns, gets the closing sentence with no
    // erosion type.
    default:
        break;
    }
    return text + t(u"V kategoriji razornosti. Jačina erozionog procesa je vrlo slaba, a prema "
                    u"tipu vladajuće erozije u pitanju su tragovi erozije.",
                    u"V destruction category. The strength of the erosion process is very weak, "
                    u"and according to the erosion type, these are erosion traces.");
}

Interpretation SpecificSoilLoss(long double g, const Texts& t) {
    const QString intrusive =
        t(u" U pitanju je erozija dubinskog tipa.", u" It is intrusive erosion type.");
    const QString surface =
        t(u" U pitanju je erozija površinskog tipa.", u" It is surface erosion type.");
    QString category;
    switch (SpecificLossCategory(g)) {
    case 1:
        category = t(u"I kategoriji; područje je ekscesivne erozije.",
                     u"I category; region of excessive erosion.") +
                   (g > 4000 ? intrusive : surface);
        break;
    case 2:
        category = t(u"II kategoriji; područje je jake erozije.",
                     u"II category; region of strong erosion.") +
                   (g > 2000 ? intrusive : surface);
        break;
    case 3:
        category = t(u"III kategoriji; područje je srednje erozije.",
                     u"III category; region of medium erosion.") +
                   (g > 1200 ? intrusive : surface);
        break;
    case 4:
        category = t(u"IV kategoriji; područje je slabe erozije.",
                     u"IV category; region of weak erosion.");
        break;
    default:
        category = t(u"V kategoriji; područje je vrlo slabe erozije.",
                     u"V category; region of very weak erosion.");
        break;
    }
    // The head ends at the number and the tail starts with the verb, and unitAfterHead is true, so
    // Joined puts the unit between the value and " indicates, …".
    return {t(u"Vrijednost ", u"The value of ") + FormatFixed(g, 2),
            t(u" ukazuje, prema Gavriloviću, da sliv pripada ",
              u" indicates, according to Gavrilovic, that the river basin belongs to ") +
                category,
            true};
}

} // namespace

// Must stay in step with the cases of Interpret, which gives an empty Interpretation for any other
// index.
bool HasInterpretation(ResultIndex index) {
    return index == Result::a || index == Result::G || index == Result::Isr || index == Result::Z ||
           index == Result::GgodKm2;
}

Interpretation Interpret(ResultIndex index, long double value, int language) {
    const Texts t{language};
    switch (index) {
    case Result::a:
        // These four readings are whole sentences: the tail is empty and unitAfterHead is false,
        // so Joined ignores any unit it is given.
        return {Asymmetry(value, t), {}, false};
    case Result::G:
        return {NetworkDensity(value, t), {}, false};
    case Result::Isr:
        return {MeanSlope(value, t), {}, false};
    case Result::Z:
        return {ErosionCoefficient(value, t), {}, false};
    case Result::GgodKm2:
        return SpecificSoilLoss(value, t);
    // Any other result gets an empty head and tail.
    default:
        return {};
    }
}

} // namespace korbal
