#include "main_window_texts.h"

#include "data/text_routines.h"

namespace korbal {

namespace {
constexpr auto Caption = WindowText::Kind::Caption;
constexpr auto Hint = WindowText::Kind::Hint;
} // namespace

const std::vector<WindowText>& MainWindowTexts() {
    static const std::vector<WindowText> texts{
        {"Label49", Caption, u"River basin:", u"Naziv sliva:"},
        {"Label50", Caption, u"Year:", u"Godina:"},
        {"SpeedButton8", Caption, u"&New basin", u"&Novi sliv"},
        {"SpeedButton9", Caption, u"&Open", u"&Ucitavanje"},
        {"SpeedButton10", Caption, u"&Save", u"&Snimanje"},
        {"SpeedButton11", Caption, u"Se&ttings", u"&Podesavanje"},
        {"Button1", Caption, u"&Results", u"&Rezultati"},
        {"Button5", Caption, u"&Exit", u"&Kraj rada"},
        {"GroupBox1", Caption, u" Geometric characteristics of the river basin ",
         u" Geometrijske karakteristike sliva "},
        {"GroupBox2", Caption, u" Topographic characteristics of the river basin ",
         u" Topografske karakteristike sliva "},
        {"GroupBox3", Caption, u" Hydr. char. of the river basin ",
         u" Hidroloske karakteristike sliva "},
        {"GroupBox4", Caption, u" Water permeability ", u" Vodopropusnost "},
        {"GroupBox10", Caption, u" Land use ", u" Nacin koriscenja zemljista "},
        {"GroupBox5", Caption, u" Erosion coefficients ", u" Koeficijenti erozije "},
        {"GroupBox6", Caption, u" Meteorological data ", u" Meteoroloski podaci "},
        {"GroupBox7", Caption, u" Surface areas and distances ", u" Povrsine i rastojanja "},
        {"SpeedButton12", Caption, u"O&pen", u"Ucita&vanje"},
        {"DemButton", Caption, u"From DEM...", u"Iz DEM-a..."},
        {"DemButton", Hint, u"Topography and drainage from a DEM and the basin outline",
         u"Topografija i hidrografija iz DEM-a i granice sliva"},
        {"ComboBox2", Hint, u"Unit of a drawing without a coordinate system",
         u"Jedinica crteza bez koordinatnog sistema"},
        {"GroupBox8", Caption, u" Referent line ", u" Referentna linija "},
        {"Label3", Caption, u"Distance:", u"Duzina:"},
        {"GroupBox9", Caption, u" Objects ", u" Objekti "},
        {"Label23", Caption, u"Distance:", u"Duzina:"},
        {"Label48", Caption, u"Surface area:", u"Povrsina:"},
        {"CheckBox1", Caption, u"Central line:", u"Srednja linija:"},
        {"DuzineSigmaLItem", Caption, u"&Sum of L", u"&Suma L"},
        {"Label53", Caption, u"years", u"godina"},
        {"Label2 Edit2", Hint, u"Surface area of the drainage basin", u"Povrsina sliva"},
        {"Label4 Edit4", Hint, u"Length of the watershed", u"Duzina linije vododjelnice"},
        {"Label8 Edit8", Hint, u"Surface area of greater portion of the drainage basin",
         u"Povrsina veceg dijela sliva"},
        {"Label9 Edit9", Hint, u"Surface area of the smaller portion of the drainage basin",
         u"Povrsina manjeg dijela sliva"},
        {"Label6 Edit6", Hint, u"Natural length of main water course",
         u"Duzina sliva po matici glavnog vodotoka"},
        {"Label7 Edit7", Hint,
         u"Length of the drainage basin measured by a series of parallel lines",
         u"Duzina sliva mjerena serijom paralelnih linija"},
        {"Label17 Edit24", Hint, u"Altitude of the initial contour",
         u"Nadmorska visina najnize izohipse"},
        {"Label18 Label19 Edit25", Hint, u"Equidistance", u"Ekvidistanca"},
        {"Label20 Edit26", Hint, u"Lowest altitude in the drainage basin", u"Najniza kota u slivu"},
        {"Label21 Edit27", Hint, u"Highest altitude in the drainage basin",
         u"Najvisa kota u slivu"},
        {"StringGrid1", Hint, u"Length of the contours", u"Duzine izohipsi"},
        {"StringGrid2", Hint, u"Surface between the two neighboring contours",
         u"Povrsine izmedju susjednih izohipsi"},
        {"Label29 Label38 Edit28", Hint,
         u"Total length of main water course with tributaries of 1st and 2nd class",
         u"Duzina glavnog vodotoka sa pritokama I i II reda"},
        {"Label31 Edit30", Hint, u"The shortest distance between the fountain-head and mouth",
         u"Rastojanje izmedju izvorista i usca"},
        {"Label32 Edit31", Hint,
         u"Part of the surface area of the drainage basin which is composed of highly water "
         u"permeable structures from the rocks (limestone, sand, gravel)",
         u"Dio sliva sastavljen od jako vodopropusnih tvorevina"},
        {"Label33 Edit32", Hint,
         u"Part of the surface area of the drainage basin which is composed of the rocks of "
         u"medium water permeability (schist, marls, sandstone)",
         u"Dio sliva sastavljen od srednje vodopropusnih tvorevina"},
        {"Label34 Edit33", Hint,
         u"Part of the surface area of the drainage basin which is composed of rocks of poor "
         u"water permeability (heavy clay, compact eruptive)",
         u"Dio sliva sastavljen od slabo vodopropusnih tvorevina"},
        {"Label35 Edit34", Hint, u"Part of the surface area of the drainage basin under the forest",
         u"Dio sliva pod sumom"},
        {"Label36 Edit35", Hint,
         u"Part of the surface area of the drainage basin which is under the grass, meadows, "
         u"pastures and orchards",
         u"Dio sliva pod travama i vocnjacima"},
        {"Label37 Edit36", Hint,
         u"Part of the surface area of the drainage basin which is bare or under the soils "
         u"without grass vegetation",
         u"Dio sliva pod goletima i oranicama"},
        {"Label44 Edit10", Hint, u"Types of soil structures and allied types",
         u"Tipovi zemljisnih tvorevina i srodne vrste"},
        {"Label45 Edit11", Hint,
         u"Planning of the drainage basin, rate of drainage basin regulation", u"Uredjenje sliva"},
        {"Label42 Edit12", Hint,
         u"Numerical coefficient of visible and clearly pointed processes of soil erosion",
         u"Brojni ekvivalent vidljivih i jasno izrazenih procesa erozije zemljista"},
        {"Label39 Edit37", Hint, u"Level of torrent rain", u"Visina bujicne kise"},
        {"Label52 ComboBox1", Hint, u"Incidence", u"Povratni period"},
        {"Edit38", Hint, u"Average annual air temperature",
         u"Srednja godisnja temperatura vazduha"},
        {"Edit39", Hint, u"Average annual quantity of precipitation",
         u"Srednja godisnja kolicina padavina"},
        {"Label3 Edit1", Hint, u"Length of referent line", u"Duzina referentne linije"},
        {"CheckBox1", Hint, u"Display of the central line of of selected object",
         u"Prikaz srednje linije selektovanog objekta"},
        {"Label23 Edit3", Hint, u"Length of the selected object", u"Duzina selektovanog objekta"},
        {"Label48 Edit13", Hint, u"Surface area of the selected object",
         u"Porsina selektovanog objekta"},
        {"Edit14", Hint, u"Length of the central line of of selected object",
         u"Duzina srednje linije selektovanog objekta"},
    };
    return texts;
}

FileDialogTexts FileDialogTextsFor(int language) {
    const auto pick = [language](const char16_t* english, const char16_t* serbian) {
        return PickText(language, QString::fromUtf16(serbian), QString::fromUtf16(english));
    };
    return {pick(u"River basins (*.sli)|*.sli|All files (*.*)|*.*",
                 u"Slivovi (*.sli)|*.sli|Svi fajlovi (*.*)|*.*"),
            pick(u"Saving the river basin data", u"Snimanje podataka o slivu"),
            pick(u"Loading the river basin data", u"Ucitavanje podataka o slivu"),
            pick(u"Drawings and GIS layers (*.plt *.shp *.gpkg *.geojson *.json *.kml *.kmz *.gml "
                 u"*.gpx *.dxf)|*.plt *.shp *.gpkg *.geojson *.json *.kml *.kmz *.gml *.gpx *.dxf"
                 u"|Plotfer files (*.plt)|*.plt|GIS layers (*.shp *.gpkg *.geojson *.json *.kml "
                 u"*.kmz *.gml *.gpx)|*.shp *.gpkg *.geojson *.json *.kml *.kmz *.gml *.gpx"
                 u"|CAD drawings (*.dxf)|*.dxf|All files (*.*)|*.*",
                 u"Crtezi i GIS slojevi (*.plt *.shp *.gpkg *.geojson *.json *.kml *.kmz *.gml "
                 u"*.gpx *.dxf)|*.plt *.shp *.gpkg *.geojson *.json *.kml *.kmz *.gml *.gpx *.dxf"
                 u"|Ploter fajlovi (*.plt)|*.plt|GIS slojevi (*.shp *.gpkg *.geojson *.json *.kml "
                 u"*.kmz *.gml *.gpx)|*.shp *.gpkg *.geojson *.json *.kml *.kmz *.gml *.gpx"
                 u"|CAD crtezi (*.dxf)|*.dxf|Svi fajlovi (*.*)|*.*"),
            pick(u"Contour loading", u"Ucitavanje izohipsi")};
}

} // namespace korbal
