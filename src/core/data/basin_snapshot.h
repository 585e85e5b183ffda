#pragma once

#include "basin_state.h"

#include <QStringList>
#include <array>

namespace korbal {

// The main window's content as plain data: what a basin file holds and what the Results
// command checks. Field texts are indexed by input tag; tags 1, 2 (the tables) and 25 (the
// return-period list) have no text field.
struct BasinSnapshot {
    QString name;
    QString year;
    std::array<QString, InputCount + 1> fields;
    QStringList lizRows{QString()};          // the last row is the empty entry row
    QStringList fRows{QString(), QString()}; // always one row more than the Liz table
    int returnPeriod = -1;                   // position in ReturnPeriods, -1 when none chosen
    Flags22 selectedOutputs = AllOutputsSelected();
    CategoryShareTables shares;

    bool operator==(const BasinSnapshot&) const = default;

    // The inputs that the selected outputs need: exactly the window's enabled controls.
    Flags27 RequiredInputs() const;
    // What the window does to fields and tables that no selected output needs: empties them and
    // gives the tables their minimum shape.
    void ClearNotRequired();
};

// True for the tags typed into a single-line field (all but the two tables and Up).
bool HasTextField(InputTag tag);

} // namespace korbal
