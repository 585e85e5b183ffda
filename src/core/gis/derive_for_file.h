#pragma once

#include "data/basin_snapshot.h"
#include "derive_inputs.h"
#include "progress/progress.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace korbal {

// The texts a derivation puts into the fields and tables, as if typed: km and km² with 4
// decimals, m with 2, "." as separator. The f texts are rounded so that they add up to the F
// text exactly, and Fv and Fm likewise.
struct DerivedTexts {
    std::array<QString, InputCount + 1> fields; // empty: not derived, the field keeps its text
    QStringList liz;                            // value rows, lowest contour first
    QStringList f;
};
DerivedTexts FieldTextsOf(const DerivedInputs& derived);

// Writes the derived texts into the basin: the derived fields and both tables (each ending in
// its empty entry row); everything else stays.
void ApplyDerived(const DerivedTexts& texts, BasinSnapshot& basin);

// "PATH", "PATH:LAYER", "PATH#FID" or "PATH:LAYER#FID"; a ":" belongs to the path when the
// part before it is not an existing file (a Windows drive, say). False for a bad FID.
bool ParseLayerSpec(const QString& text, QString& path, QString& layer,
                    std::optional<long long>& fid);

struct DeriveCommand {
    DeriveRequest request;
    QString pngPath;    // the map, when not empty
    QString updatePath; // an existing basin file whose derived inputs are rewritten
    QString outputPath; // a new basin file with the derived inputs
};

struct DeriveRun {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
};

// What `korbal --derive` prints and does: one line per derived input, "SYMBOL = VALUE UNIT
// (source)", then the series "Liz[k] = ..." and "f[k] = ...", the two slopes for information
// and "# " lines saying what was done. Exit code 0; 1 when the basin file cannot be read or a
// file cannot be written; 2 when the inputs are refused (the message on standard error);
// 3 when cancelled. Nothing is written unless everything was derived.
DeriveRun DeriveForFile(const DeriveCommand& command, Progress& progress);

} // namespace korbal
