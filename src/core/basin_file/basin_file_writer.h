#pragma once

#include "data/basin_snapshot.h"
#include "data/outcome.h"

#include <QByteArray>
#include <optional>

namespace korbal {

// The bytes of a basin file in the current layout, CR LF line ends. Fails, naming the field,
// when a text holds a character code page 1250 cannot store or a line break, since either
// would come back altered.
struct EncodedBasin {
    QByteArray bytes;
    Outcome outcome;
};
EncodedBasin EncodeBasin(const BasinSnapshot& basin, int language);

// Writes atomically, so a failed save leaves the previous file as it was; the failure message is
// the save error followed by the file and the reason.
Outcome SaveBasinFile(const QString& path, const BasinSnapshot& basin, int language);

// The file name a save proposes: the trimmed name, " (year)" when there is a year, with the
// characters file names may not hold replaced by "_".
QString ProposedFileName(const QString& name, const QString& year);

} // namespace korbal
