/*
 * Holds the main window's texts in English and Serbian, and builds the file dialog texts for a
 * chosen language. MainWindowTexts keeps one shared table in which each row names one or more
 * window objects and says whether its text is a caption or a hint. FileDialogTextsFor picks one of
 * each text pair through PickText and returns filters and titles for the basin, drawing and
 * contour dialogs. Each filter is a run of description and pattern parts separated by '|'.
 */
#include "main_window_texts.h"

#include "data/text_routines.h"

namespace korbal {

namespace {
// Short aliases so each row of the table below stays on a line or two.
constexpr auto Caption = WindowText::Kind::Caption;
constexpr auto Hint = WindowText::Kind::Hint;
} // namespace

// The table is a function-local static, built once on the first call and kept until the program
// ends, so the returned reference stays valid for every caller and no call copies it.
const std::vector<WindowText>& MainWindowTexts() {
    // Each row is object names, kind, English text, Serbian text. The first field may hold several
    // object names separated by spaces, such as "dhLabel dhDeltaLabel dhField", so a label and its
    // field share one hint. The same name may appear in two rows with different kinds, as
    // fromDemButton and centreLineCheck do: one row for the caption and one for the hint. The '&'
    // in a caption marks its mnemonic letter, so "&New basin" gives Alt+N.
    static const std::vector<WindowText> texts{
        {"basinNameLabel", Caption, u"River basin:", u"Naziv sliva:"},
        {"yearLabel", Caption, u"Year:", u"Godina:"},
        {"newBasinButton", Caption, u"&New basin", u"&Novi sliv"},
        {"openButton", Caption, u"&Open", u"&Ucitavanje"},
        {"saveButton", Caption, u"&Save", u"&Snimanje"},
        {"settingsButton", Caption, u"Se&ttings", u"&Podesavanje"},
        {"resultsButton", Caption, u"&Results", u"&Rezultati"},
        {"exitButton", Caption, u"&Exit", u"&Kraj rada"},
        {"geometryGroup", Caption, u" Geometric characteristics of the river basin ",
         u" Geometrijske karakteristike sliva "},
        {"topographyGroup", Caption, u" Topographic characteristics of the river basin ",
         u" Topografske karakteristike sliva "},
        {"hydrographyGroup", Caption, u" Hydr. char. of the river basin ",
         u" Hidroloske karakteristike sliva "},
        {"permeabilityGroup", Caption, u" Water permeability ", u" Vodopropusnost "},
        {"landUseGroup", Caption, u" Land use ", u" Nacin koriscenja zemljista "},
        {"erosionCoefficientGroup", Caption, u" Erosion coefficients ", u" Koeficijenti erozije "},
        {"weatherGroup", Caption, u" Meteorological data ", u" Meteoroloski podaci "},
        {"drawingGroup", Caption, u" Surface areas and distances ", u" Povrsine i rastojanja "},
        {"openDrawingButton", Caption, u"O&pen", u"Ucita&vanje"},
        {"fromDemButton", Caption, u"From DEM...", u"Iz DEM-a..."},
        {"fromDemButton", Hint, u"Topography and drainage from a DEM and the basin outline",
         u"Topografija i hidrografija iz DEM-a i granice sliva"},
        {"drawingUnitList", Hint, u"Unit of a drawing without a coordinate system",
         u"Jedinica crteza bez koordinatnog sistema"},
        {"referenceLineGroup", Caption, u" Referent line ", u" Referentna linija "},
        {"referenceLengthLabel", Caption, u"Distance:", u"Duzina:"},
        {"objectsGroup", Caption, u" Objects ", u" Objekti "},
        {"objectLengthLabel", Caption, u"Distance:", u"Duzina:"},
        {"objectAreaLabel", Caption, u"Surface area:", u"Povrsina:"},
        {"centreLineCheck", Caption, u"Central line:", u"Srednja linija:"},
        {"lengthToSumLAction", Caption, u"&Sum of L", u"&Suma L"},
        {"UpUnit", Caption, u"years", u"godina"},
        {"FLabel FField", Hint, u"Surface area of the drainage basin", u"Povrsina sliva"},
        {"OLabel OField", Hint, u"Length of the watershed", u"Duzina linije vododjelnice"},
        {"FvLabel FvField", Hint, u"Surface area of greater portion of the drainage basin",
         u"Povrsina veceg dijela sliva"},
        {"FmLabel FmField", Hint, u"Surface area of the smaller portion of the drainage basin",
         u"Povrsina manjeg dijela sliva"},
        {"LvLabel LvField", Hint, u"Natural length of main water course",
         u"Duzina sliva po matici glavnog vodotoka"},
        {"LbLabel LbField", Hint,
         u"Length of the drainage basin measured by a series of parallel lines",
         u"Duzina sliva mjerena serijom paralelnih linija"},
        {"h0Label h0Field", Hint, u"Altitude of the initial contour",
         u"Nadmorska visina najnize izohipse"},
        {"dhLabel dhDeltaLabel dhField", Hint, u"Equidistance", u"Ekvidistanca"},
        {"HminLabel HminField", Hint, u"Lowest altitude in the drainage basin",
         u"Najniza kota u slivu"},
        {"HmaxLabel HmaxField", Hint, u"Highest altitude in the drainage basin",
         u"Najvisa kota u slivu"},
        {"LizTable", Hint, u"Length of the contours", u"Duzine izohipsi"},
        {"fTable", Hint, u"Surface between the two neighboring contours",
         u"Povrsine izmedju susjednih izohipsi"},
        {"SumLLabel SumLSigmaLabel SumLField", Hint,
         u"Total length of main water course with tributaries of 1st and 2nd class",
         u"Duzina glavnog vodotoka sa pritokama I i II reda"},
        {"LmLabel LmField", Hint, u"The shortest distance between the fountain-head and mouth",
         u"Rastojanje izmedju izvorista i usca"},
        {"fpLabel fpField", Hint,
         u"Part of the surface area of the drainage basin which is composed of highly water "
         u"permeable structures from the rocks (limestone, sand, gravel)",
         u"Dio sliva sastavljen od jako vodopropusnih tvorevina"},
        {"fppLabel fppField", Hint,
         u"Part of the surface area of the drainage basin which is composed of the rocks of "
         u"medium water permeability (schist, marls, sandstone)",
         u"Dio sliva sastavljen od srednje vodopropusnih tvorevina"},
        {"foLabel foField", Hint,
         u"Part of the surface area of the drainage basin which is composed of rocks of poor "
         u"water permeability (heavy clay, compact eruptive)",
         u"Dio sliva sastavljen od slabo vodopropusnih tvorevina"},
        {"fsLabel fsField", Hint,
         u"Part of the surface area of the drainage basin under the forest",
         u"Dio sliva pod sumom"},
        {"ftLabel ftField", Hint,
         u"Part of the surface area of the drainage basin which is under the grass, meadows, "
         u"pastures and orchards",
         u"Dio sliva pod travama i vocnjacima"},
        {"fgLabel fgField", Hint,
         u"Part of the surface area of the drainage basin which is bare or under the soils "
         u"without grass vegetation",
         u"Dio sliva pod goletima i oranicama"},
        {"YLabel YField", Hint, u"Types of soil structures and allied types",
         u"Tipovi zemljisnih tvorevina i srodne vrste"},
        {"XaLabel XaField", Hint,
         u"Planning of the drainage basin, rate of drainage basin regulation", u"Uredjenje sliva"},
        {"PhiLabel PhiField", Hint,
         u"Numerical coefficient of visible and clearly pointed processes of soil erosion",
         u"Brojni ekvivalent vidljivih i jasno izrazenih procesa erozije zemljista"},
        {"hbLabel hbField", Hint, u"Level of torrent rain", u"Visina bujicne kise"},
        {"UpLabel UpList", Hint, u"Incidence", u"Povratni period"},
        {"t0Field", Hint, u"Average annual air temperature",
         u"Srednja godisnja temperatura vazduha"},
        {"HgodField", Hint, u"Average annual quantity of precipitation",
         u"Srednja godisnja kolicina padavina"},
        {"referenceLengthLabel referenceLengthField", Hint, u"Length of referent line",
         u"Duzina referentne linije"},
        {"centreLineCheck", Hint, u"Display of the central line of of selected object",
         u"Prikaz srednje linije selektovanog objekta"},
        {"objectLengthLabel objectLengthField", Hint, u"Length of the selected object",
         u"Duzina selektovanog objekta"},
        {"objectAreaLabel objectAreaField", Hint, u"Surface area of the selected object",
         u"Porsina selektovanog objekta"},
        {"centreLineLengthField", Hint, u"Length of the central line of of selected object",
         u"Duzina srednje linije selektovanog objekta"},
    };
    // Returned by reference, so looking texts up never rebuilds or copies the vector.
    return texts;
}

// The result lists five texts in aggregate order: the basin file filter, the save dialog title,
// the load dialog title, the drawing and GIS layer filter, and the contour loading title. They are
// built fresh on each call, so a language change is seen on the next call.
FileDialogTexts FileDialogTextsFor(int language) {
    // The lambda takes English first, matching the table above. It passes the Serbian text to
    // PickText before the English one, so the two arguments must not be swapped here or in the
    // calls below.
    const auto pick = [language](const char16_t* english, const char16_t* serbian) {
        // fromUtf16 reads each literal up to its terminating null.
        return PickText(language, QString::fromUtf16(serbian), QString::fromUtf16(english));
    };
    // Each filter alternates a description and its patterns. "River basins (*.sli)|*.sli|All files
    // (*.*)|*.*" splits into four parts, which form two choices: basin files and all files. The
    // drawing filter gives five choices: first one entry covering every accepted extension, then
    // Plotfer files, GIS layers, CAD drawings and all files. Its English and Serbian strings must
    // list the same patterns in the same order, so both languages offer the same choices.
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
