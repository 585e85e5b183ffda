/*
 * Reads the texts of the fs, ft and fg fields into a LandUseExchange. A field passed as nullopt is
 * skipped and keeps -1. The first enabled field that does not parse ends the reading with a
 * refusal that focuses it.
 */
#include "land_use_exchange.h"

#include "category_texts.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"

namespace korbal {

LandUseReading ReadLandUseFields(int language,
                                 const std::array<std::optional<QString>, 3>& fsFtFg) {
    LandUseReading reading;
    // Both arrays follow the order of fsFtFg: fs, ft, fg.
    long double* const values[] = {&reading.exchange.fs, &reading.exchange.ft,
                                   &reading.exchange.fg};
    const InputTag tags[] = {Input::fs, Input::ft, Input::fg};
    for (int i = 0; i < 3; ++i) {
        if (!fsFtFg[i]) {
            continue; // a disabled field stays -1
        }
        const std::optional<long double> number = TryParseNumber(TrimSpaces(*fsFtFg[i]));
        if (!number) {
            reading.refusal.focus = FocusTarget::AtField(tags[i]);
            reading.refusal.caption = CoefficientEntryCaption(language);
            reading.refusal.message = PickText(
                language,
                QStringLiteral("Unesite fs, ft i fg prije koeficijenta uredjenja sliva (Xa)."),
                QStringLiteral("Enter fs, ft and fg before the land-use coefficient (Xa)."));
            // After an early return, fields already read keep their values and later ones stay -1.
            return reading;
        }
        *values[i] = *number;
    }
    return reading;
}

} // namespace korbal
