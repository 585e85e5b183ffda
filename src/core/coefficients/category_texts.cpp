/*
 * Holds the Serbian and English name of every category row of the coefficient tables and serves it
 * by table and 1-based row. The name comes either as stored, with diacritics, or transliterated
 * for the dialog's labels. The dialog's caption is served here as well. CategoryLabel goes through
 * CategoryText, so the range check there covers both.
 */
#include "category_texts.h"

#include "data/bilingual_text.h"
#include "data/catalogue.h"
#include "data/text_routines.h"

#include <array>

namespace korbal {

namespace {

using CategoryPair = BilingualText;

using TableTexts = std::array<CategoryPair, 10>;

// The array is indexed by TableIndex(table) directly, so slot 0 stays empty and the tables follow
// from slot 1. Each table has room for 10 rows. A table with fewer categories leaves its trailing
// pairs default-constructed.
const std::array<TableTexts, CoefficientTableCount + 1> Texts{{
    {},
    {{
        {u"Pijeskovi, šljunak i nevezana zemljišta:", u"Sand, gravel and incoherent soils:"},
        {u"Les, tufovi slatine, stepska zemljišta...:", u"Saline soils...:"},
        {u"Raspadnuti krečnjaci i laporci:", u"Decomposed limestone and marls:"},
        {u"Serpentini, crveni peščari, flišne naslage:",
         u"Serpentines, red sand stones, flishe deposits:"},
        {u"Podzoli i parapodzoli, raspadnuti škriljci:",
         u"Podzols and parapodzols, decomposed schist:"},
        {u"Jedri i škriljasti krečnjaci, crvenice i humusoidna zemljišta:",
         u"Solid and Schist limestone, Terra Rosa and Humic soil:"},
        {u"Gajnjače i planinska zemljišta:", u"Brown forest soils and Mountain soils:"},
        {u"Smonice, ritske oranice i močvarna zemljišta:", u"Epieugleysol and Marshlands:"},
        {u"Černozemi i aluvijalni nanosi dobre strukture:",
         u"Good structured Chernozems and alluvial well-structured deposits:"},
        {u"Goli, kompaktni eruptivi:", u"Bare, compact igneous:"},
    }},
    {{
        {u"Goleti:", u"Bare lands:"},
        {u"Oranice:", u"Plough-lands:"},
        {u"Voćnjaci i vinogradi:", u"Orchards and vineyards:"},
        {u"Planinski pašnjaci:", u"Mountain pastures:"},
        {u"Livade:", u"Meadows:"},
        {u"Degradirane šume:", u"Degraded forests:"},
        {u"Šume dobrog sklopa:", u"Well-constituted forests:"},
    }},
    {{
        {u"Dubinska erozija:", u"Depth erosion:"},
        {u"80% sliva pod brazdastom i jaružastom erozijom:",
         u"80% of the river basin under rill and gully erosion:"},
        {u"50% sliva pod brazdastom i jaružastom erozijom:",
         u"50% of the river basin under rill and gully erosion:"},
        {u"100% sliva pod površinskom erozijom:",
         u"100% of the river basin under surface erosion:"},
        {u"100% sliva pod površinskom erozijom, bez vidljivih brazda, jaruga i odrona:",
         u"100% of the river basin under surface erosion, without visible furrows, ravines and "
         u"land slides:"},
        {u"50% sliva pod površinskom erozijom:", u"50% of the river basin under surface erosion:"},
        {u"20% sliva pod površinskom erozijom:", u"20% of the river basin under surface erosion:"},
        {u"U koritima vodotoka ima manjih kliženja:",
         u"There are smaller slides in the watercourse beds:"},
        {u"Sliv pretežno pod oranicama:", u"The river basin mostly under plough-land:"},
        {u"Sliv pod šumama i višegodišnjom vegetacijom:",
         u"The river basin under forests and perennial vegetation:"},
    }},
}};

} // namespace

// Rows are 1-based for callers and 0-based in the array, hence row - 1 below.
QString CategoryText(int language, CoefficientTable table, int row) {
    // Row 0, a row above CategoryCount(table) or a table index outside 1..CoefficientTableCount
    // yields an empty QString instead of reading past the table's stored rows.
    if (TableIndex(table) < 1 || TableIndex(table) > CoefficientTableCount || row < 1 ||
        row > CategoryCount(table)) {
        return QString();
    }
    const CategoryPair& pair = Texts[TableIndex(table)][row - 1];
    // The pair holds the Serbian text first and the English second, and PickText chooses between
    // them by language.
    return PickText(language, pair);
}

QString CategoryLabel(int language, CoefficientTable table, int row) {
    // Transliterate works on the range-checked text, so an out-of-range row also gives an empty
    // label.
    return Transliterate(CategoryText(language, table, row));
}

// The same caption titles the dialog's warnings, the exported document and the name of the
// exported worksheet.
QString CoefficientEntryCaption(int language) {
    return PickText(language, QStringLiteral("Unos koeficijenata"),
                    QStringLiteral("Coefficient entry"));
}

} // namespace korbal
