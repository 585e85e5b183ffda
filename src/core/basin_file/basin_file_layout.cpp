/*
 * Gives the texts shown when basin data cannot be saved to or read from the disk, each in Serbian
 * or English as the language selects.
 */
#include "basin_file_layout.h"

#include "data/text_routines.h"

namespace korbal {

QString SaveErrorMessage(int language) {
    return PickText(language, QStringLiteral("Greska pri snimanju podataka na disk."),
                    QStringLiteral("Error in saving data on the disk."));
}

QString ReadErrorMessage(int language) {
    return PickText(language, QStringLiteral("Greska pri ucitavanju podataka sa diska."),
                    QStringLiteral("Error in reading data from the disk."));
}

} // namespace korbal
