/*
 * Derives a snapshot's required inputs from its selected outputs and blanks every field and table
 * that those inputs leave out.
 */
#include "basin_snapshot.h"

#include "dependency_table.h"

namespace korbal {

bool HasTextField(InputTag tag) {
    return tag >= Input::F && tag <= InputCount && tag != Input::Up;
}

Flags27 BasinSnapshot::RequiredInputs() const {
    return DeriveRequiredInputs(selectedOutputs);
}

void BasinSnapshot::ClearNotRequired() {
    const Flags27 required = RequiredInputs();
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        if (!required[tag] && HasTextField(tag)) {
            // Only text fields are emptied here; the two tables are reshaped below instead.
            fields[tag].clear();
        }
    }
    // These are the minimum shapes that ContourTables also keeps: one empty Liz row and two empty
    // f rows.
    if (!required[Input::Liz]) {
        lizRows = QStringList{QString()};
    }
    if (!required[Input::f]) {
        fRows = QStringList{QString(), QString()};
    }
}

} // namespace korbal
