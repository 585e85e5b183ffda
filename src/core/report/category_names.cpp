/*
 * Holds the report's bilingual names for the categories of three coefficient tables. Each list is
 * indexed by category minus one, and the chosen entry is returned in the requested language.
 */
#include "category_names.h"

#include "data/bilingual_text.h"
#include "data/text_routines.h"

#include <array>

namespace korbal {

namespace {

using Name = BilingualText;

// Ten soil types for table Y, in category order; each entry pairs the local name with the English
// one.
const std::array<Name, 10> SoilTypes{{
    {u"Pjeskovi, šljunak i nevezana zemljišta", u"Sand, gravel and incoherent soil"},
    {u"Les, tufovi slatine, stepska zemljišta...", u"Saline soils..."},
    {u"Raspadnuti krečnjaci i laporci", u"Decomposed limestone and marls - cement rocks"},
    {u"Serpentini, crveni pješčari, flišne naslage",
     u"Serpentines, Red sand stone, Flishe deposits"},
    {u"Podzoli i parapodzoli, raspadnuti škriljci", u"Podzols and Parapodzols, Decomposed Schist"},
    {u"Jedri i škriljasti krečnjaci, crvenice i humusoidna zemljišta",
     u"Solid and Schist limestone, Terra Rosa and Humic soil"},
    {u"Gajnjače i planinska zemljišta", u"Brown forest soils and Mountain soils"},
    {u"Smonice, ritske oranice i močvarna zemljišta", u"Epieugleysol and Marshlands"},
    {u"Černozemi i aluvijalni nanosi dobre strukture",
     u"Good structured Chernozems and alluvial well-structured deposits"},
    {u"Goli, kompaktni eruptivi", u"Bare, compact igneous"},
}};

// Seven land uses for table Xa, written in lower case.
const std::array<Name, 7> LandUses{{
    {u"goleti", u"bare lands"},
    {u"oranice", u"plough-lands"},
    {u"voćnjaci i vinogradi", u"orchards and vineyards"},
    {u"planinski pašnjaci", u"mountain pastures"},
    {u"livade", u"meadows"},
    {u"degradirane šume", u"degraded forests"},
    {u"šume dobrog sklopa", u"well-constituted forests"},
}};

// Ten erosion processes, used for every table that is neither Y nor Xa.
const std::array<Name, 10> ErosionProcesses{{
    {u"Dubinska erozija", u"Depth erosion"},
    {u"80% sliva pod brazdastom i jaružastom erozijom",
     u"80% of the river basin under rill and gully erosion"},
    {u"50% sliva pod brazdastom i jaružastom erozijom",
     u"50% of the river basin under rill and gully erosion"},
    {u"100% sliva pod površinskom erozijom", u"100% of the river basin under surface erosion"},
    {u"100% sliva pod površinskom erozijom, bez vidljivih brazda, jaruga i odrona",
     u"100% of the river basin under surface erosion, without visible furrows, ravines and land "
     u"slides"},
    {u"50% sliva pod površinskom erozijom", u"50% of the river basin under surface erosion"},
    {u"20% sliva pod površinskom erozijom", u"20% of the river basin under surface erosion"},
    {u"U koritima vodotoka ima manjih kliženja",
     u"There are smaller slides in the watercourse beds"},
    {u"Sliv pretežno pod oranicama", u"The river basin mostly under plough-land"},
    {u"Sliv pod šumama i višegodišnjom vegetacijom",
     u"The river basin under forests and permanent vegetation"},
}};

} // namespace

QString ReportCategoryName(CoefficientTable table, int category, int language) {
    // Y selects soil types, Xa selects land uses, and any other table selects erosion processes.
    // std::array::at throws std::out_of_range for a category outside the list, e.g. 0, or 8 for
    // land uses.
    const Name& name = table == CoefficientTable::Y    ? SoilTypes.at(category - 1)
                       : table == CoefficientTable::Xa ? LandUses.at(category - 1)
                                                       : ErosionProcesses.at(category - 1);
    return PickText(language, name);
}

} // namespace korbal
