/*
 * Holds the program's fixed texts and numbers for inputs and results, with lookups into them. Each
 * description array keeps both languages in one block: Serbian first, then English at a fixed
 * offset. InputDescription and ResultDescription hand both halves to PickText together with the
 * language. Symbols, result keys and coefficient values are indexed directly by tag, result index
 * or table, with entry 0 unused. ReturnPeriodPosition maps a number of years back to its slot in
 * ReturnPeriods.
 */
#include "catalogue.h"

#include "text_routines.h"

namespace korbal {

// Index 0 is empty, indices 1..27 hold the Serbian texts in tag order and 28..54 the English ones
// in the same order. For example, tag 3 has its Serbian text at 3 and its English text at 30. A
// text added to one half needs its counterpart at the same offset in the other half, or every
// later English text shifts to the wrong tag.
const std::array<QString, 2 * InputCount + 1> InputDescriptions{
    QString(),
    QStringLiteral("Dužina izohipsi"),
    QStringLiteral("Površina između dvije susjedne izohipse"),
    QStringLiteral("Površina sliva"),
    QStringLiteral("Dužina vododjelnice"),
    QStringLiteral("Prirodna dužina glavnog vodotoka"),
    QStringLiteral("Najkraće rastojanje između izvorišta i ušća"),
    QStringLiteral("Ukupna dužina glavnog vodotoka sa pritokama I i II reda"),
    QStringLiteral("Dužina sliva mjerena serijom paralelnih linija"),
    QStringLiteral("Površina većeg dijela sliva"),
    QStringLiteral("Površina manjeg dijela sliva"),
    QStringLiteral("Nadmorska visina početne izohipse"),
    QStringLiteral("Ekvidistanca"),
    QStringLiteral("Najniža kota u slivu"),
    QStringLiteral("Najviša kota sliva"),
    QStringLiteral("Dio površine sliva koji je sastavljen od jako vodopropustljivih tvorevina iz "
                   "stijena (krečnjak, pijesak, šljunak)"),
    QStringLiteral("Dio površine sliva koji je sastavljen od stijena srednje vodopropustljivosti "
                   "(škriljci, laporci, pješčari)"),
    QStringLiteral("Dio površine sliva koji je sastavljen od stijena slabe vodopropustljivosti "
                   "(teška glina, jedri eruptivi)"),
    QStringLiteral("Dio površine sliva pod šumom"),
    QStringLiteral("Dio površine sliva pod travama, livadama, pašnjacima i voćnjacima"),
    QStringLiteral("Dio površine sliva koji je pod goletima, oranicama i zemljištima bez travne "
                   "vegetacije"),
    QStringLiteral("Tipovi zemljišnih tvorevina i srodne vrste"),
    QStringLiteral("Uređenje sliva, koeficijent uređenja sliva"),
    QStringLiteral("Brojni ekvivalent vidljivih i jasno izraženih procesa erozije zemljišta"),
    QStringLiteral("Visina bujične kiše"),
    QStringLiteral("Povratni period"),
    QStringLiteral("Srednja godišnja temperatura vazduha"),
    QStringLiteral("Srednja godišnja količina padavina"),
    QStringLiteral("Contour line length"),
    QStringLiteral("The area between the two neighboring contour lines"),
    QStringLiteral("River basin area"),
    QStringLiteral("The length of the watershed"),
    QStringLiteral("Natural length of the main watercourse"),
    QStringLiteral("The shortest distance between the fountainhead and mouth"),
    QStringLiteral("The total length of the main watercourse with tributaries of I and II class"),
    QStringLiteral("River basin length measured by a series of parallel lines"),
    QStringLiteral("The area of the bigger river basin part"),
    QStringLiteral("The area of the smaller river basin part"),
    QStringLiteral("Altitude of the first contour line"),
    QStringLiteral("Equidistance"),
    QStringLiteral("The lowest river basin elevation"),
    QStringLiteral("The highest river basin elevation"),
    QStringLiteral("A part of the river basin consisted of a very permeable products from rocks "
                   "(limestone, sand, gravel)"),
    QStringLiteral("A part of the river basin area consisted of medium permeable rocks (slates, "
                   "marls, brownstone)"),
    QStringLiteral("A part of the river basin consisted of poor water permeability rocks (heavy "
                   "clay, compact eruptive)"),
    QStringLiteral("A part of the river basin under forests"),
    QStringLiteral("A part of the river basin under grass, meadows, pastures and orchards"),
    QStringLiteral("A part of the river basin under bare land, plough-land and ground without "
                   "grass vegetation"),
    QStringLiteral("Types of soil products and related types"),
    QStringLiteral("River basin planning, coefficient of the river basin planning"),
    QStringLiteral("Numeral equivalents of visible and clearly exposed erosion process"),
    QStringLiteral("The volume of the torrent rain"),
    QStringLiteral("Incidence"),
    QStringLiteral("Average annual air temperature"),
    QStringLiteral("Average annual precipitation"),
};

// Uses the same layout for the 22 results: Serbian at 1..22 and English at 23..44. For example,
// result 16 (key Qmax) has its Serbian text at 16 and its English text at 38.
const std::array<QString, 2 * ResultCount + 1> ResultDescriptions{
    QString(),
    QStringLiteral("Koeficijent oblika sliva"),
    QStringLiteral("Koeficijent razvijenosti vododjelnice"),
    QStringLiteral("Srednja širina sliva"),
    QStringLiteral("(A)simetričnost sliva"),
    QStringLiteral("Gustina rečne mreže sliva"),
    QStringLiteral("Koeficijent vijugavosti toka"),
    QStringLiteral("Srednja nadmorska visina sliva"),
    QStringLiteral("Srednja visinska razlika sliva"),
    QStringLiteral("Srednji pad sliva"),
    QStringLiteral("Visina lokalne erozione baze sliva"),
    QStringLiteral("Koeficijent erozione energije reljefa sliva"),
    QStringLiteral("Koeficijent vodopropusnosti područja"),
    QStringLiteral("Koeficijent vegetacionog pokrivača"),
    QStringLiteral("Analitički izraz retencije vode u doticaju"),
    QStringLiteral("Energetski potencijal slivanja vode za vrijeme bujičnih kiša"),
    QStringLiteral("Maksimalno oticanje iz sliva"),
    QStringLiteral("Temperaturni koeficijent područja"),
    QStringLiteral("Koeficijent erozije sliva"),
    QStringLiteral("Produkcija erozionog materijala u slivu"),
    QStringLiteral("Koeficijent retencije nanosa"),
    QStringLiteral("Stvarni gubici zemljišta"),
    QStringLiteral("Stvarni gubici zemljišta po km2"),
    QStringLiteral("Coefficient of the river basin form"),
    QStringLiteral("Coefficient of the watershed development"),
    QStringLiteral("Average river basin width"),
    QStringLiteral("(A)symmetry of the river basin"),
    QStringLiteral("Density of the river network of the basin"),
    QStringLiteral("Coefficient of the river basin tortuousness"),
    QStringLiteral("Average river basin altitude"),
    QStringLiteral("Average elevation difference of the river basin"),
    QStringLiteral("Average river basin decline"),
    QStringLiteral("The height of the local erosion base of the river basin"),
    QStringLiteral("Coefficient of the erosion energy of the river basin's relief"),
    QStringLiteral("Coefficient of the region's permeability"),
    QStringLiteral("Coefficient of the vegetation cover"),
    QStringLiteral("Analytical presentation of the water retention in inflow"),
    QStringLiteral("Energetic potential of water flow during torrent rains"),
    QStringLiteral("Maximal outflow from the river basin"),
    QStringLiteral("Temperature coefficient of the region"),
    QStringLiteral("Coefficient of the river basin erosion"),
    QStringLiteral("Production of erosion material in the river basin"),
    QStringLiteral("Coefficient of the deposit retention"),
    QStringLiteral("Real soil losses"),
    QStringLiteral("Real soil losses per km2"),
};

// Follows result index order, so ResultKeys[j] names the same result as ResultDescriptions[j] and
// [22 + j]. The keys listed are all distinct, which lets a key identify exactly one result.
const std::array<QString, ResultCount + 1> ResultKeys{
    QString(),
    QStringLiteral("A"),
    QStringLiteral("m"),
    QStringLiteral("B"),
    QStringLiteral("a_"),
    QStringLiteral("G"),
    QStringLiteral("K"),
    QStringLiteral("Hsr"),
    QStringLiteral("D"),
    QStringLiteral("Isr"),
    QStringLiteral("Hleb"),
    QStringLiteral("Er"),
    QStringLiteral("S1"),
    QStringLiteral("S2"),
    QStringLiteral("W"),
    QStringLiteral("2gDF"),
    QStringLiteral("Qmax"),
    QStringLiteral("T"),
    QStringLiteral("Z"),
    QStringLiteral("Wgod"),
    QStringLiteral("Ru"),
    QStringLiteral("Ggod"),
    QStringLiteral("Ggodkm2"),
};

// Follows tag order, so InputSymbols[t] labels the field that InputDescriptions[t] and [27 + t]
// describe. Entry 0 is empty like the other arrays.
const std::array<QString, InputCount + 1> InputSymbols{
    QString(),
    QStringLiteral("Liz"),
    QStringLiteral("f"),
    QStringLiteral("F"),
    QStringLiteral("O"),
    QStringLiteral("Lv"),
    QStringLiteral("Lm"),
    QStringLiteral("ΣL"),
    QStringLiteral("Lb"),
    QStringLiteral("Fv"),
    QStringLiteral("Fm"),
    QStringLiteral("h0"),
    QStringLiteral("Δh"),
    QStringLiteral("Hmin"),
    QStringLiteral("Hmax"),
    QStringLiteral("fp"),
    QStringLiteral("fpp"),
    QStringLiteral("fo"),
    QStringLiteral("fs"),
    QStringLiteral("ft"),
    QStringLiteral("fg"),
    QStringLiteral("Y"),
    QStringLiteral("Xa"),
    QStringLiteral("φ"),
    QStringLiteral("hb"),
    QStringLiteral("Up"),
    QStringLiteral("t0"),
    QStringLiteral("Hgod"),
};

// Row t is table t and column c is category c. Row 0 and column 0 are zero padding, so table and
// category numbers index directly. Table 2 fills only columns 1..7; its columns 8..10 are zeros
// that are never read, because CategoryCounts stops the loop in WeightedCoefficient at 7.
const std::array<std::array<double, 11>, CoefficientTableCount + 1> CoefficientValues{{
    {},
    {0, 2.0, 1.6, 1.2, 1.1, 1.0, 0.9, 0.8, 0.6, 0.5, 0.25},
    {0, 1.0, 0.9, 0.7, 0.6, 0.4, 0.6, 0.05, 0, 0, 0},
    {0, 1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.3, 0.2, 0.15, 0.1},
}};

// The tag must lie in 0..27: tag t reads entries t and 27 + t, and tag 0 gives two empty texts.
QString InputDescription(InputTag tag, int language) {
    return PickText(language, InputDescriptions[tag], InputDescriptions[InputCount + tag]);
}

// Result j reads entries j and 22 + j, so j must lie in 0..22.
QString ResultDescription(ResultIndex index, int language) {
    return PickText(language, ResultDescriptions[index], ResultDescriptions[ResultCount + index]);
}

// A linear scan of the nine entries. For example, 100 years gives position 5, while 30 or any
// count not in the list gives -1. Each int entry is widened to long long for the comparison, so a
// very large count simply fails to match.
int ReturnPeriodPosition(long long years) {
    for (int p = 0; p < ReturnPeriodCount; ++p) {
        if (ReturnPeriods[p] == years) {
            return p;
        }
    }
    // Uses the same -1 that BasinSnapshot::returnPeriod holds when no period is chosen.
    return -1;
}

} // namespace korbal
