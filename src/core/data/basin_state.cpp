/*
 * Builds the starting values of a basin: zeroed share tables of the catalogue's lengths, every
 * output selected and all results marked not computed.
 */
#include "basin_state.h"

#include "dependency_table.h"

namespace korbal {

CategoryShareTables::CategoryShareTables() {
    for (CoefficientTable t : CoefficientTables) {
        // Each table is sized to its category count, so the category − 1 index that Share uses
        // stays in range for categories 1..count.
        tables[TableIndex(t)].assign(CategoryCount(t), 0.0L);
    }
}

void CategoryShareTables::Clear() {
    for (auto& table : tables) {
        std::fill(table.begin(), table.end(), 0.0L);
    }
}

QString NotComputedText(int language) {
    return language == SerbianLanguage ? QStringLiteral("nije izračunato")
                                       : QStringLiteral("not computed");
}

Flags22 AllOutputsSelected() {
    Flags22 flags{};
    flags.fill(true);
    // Entry 0 is not a result and stays unselected.
    flags[0] = false;
    return flags;
}

BasinState::BasinState() {
    // Derived here so that a fresh state never has outputs selected without the inputs they need.
    RequiredInputs = DeriveRequiredInputs(SelectedOutputs);
    ResetResults();
}

void BasinState::ResetResults() {
    ResultValues.fill(NotComputed);
    // Slot 0 matches no result and holds 0 rather than the not-computed marker.
    ResultValues[0] = 0;
    ComputedResults.fill(false);
    NotComputedCauses.fill(NotComputedCause::None);
    NotComputedFrom.fill(0);
}

} // namespace korbal
