#pragma once

#include "data/basin_snapshot.h"
#include "data/outcome.h"

#include <QByteArray>

namespace korbal {

// Reads a basin file's bytes into the window's content. The output selection, the cleared
// shares and the emptied fields the selection does not need are set first; a failure stops
// the reading and leaves what was read before it in place. Both the current layout and the
// early one without header are read.
Outcome ReadBasin(const QByteArray& bytes, BasinSnapshot& basin, int language);

Outcome LoadBasinFile(const QString& path, BasinSnapshot& basin, int language);

} // namespace korbal
