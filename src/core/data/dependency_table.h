#pragma once

#include "basin_state.h"
#include "parameter_ids.h"

#include <array>
#include <vector>

namespace korbal {

// Which input tags each result needs. Duplicates in a list are harmless: only the set counts.
class DependencyTable {
public:
    DependencyTable(); // built by BuildDependencies

    void AddDependency(ResultIndex result, InputTag tag);
    // Copies what the source list holds now; later additions to the source are not followed.
    void MergeDependencies(ResultIndex result, ResultIndex source);
    void BuildDependencies();
    void Clear();

    const std::vector<InputTag>& List(ResultIndex result) const { return lists_[result]; }
    Flags27 DeriveRequiredInputs(const Flags22& selectedOutputs) const;

private:
    std::array<std::vector<InputTag>, ResultCount + 1> lists_;
};

// The program's table, built once.
const DependencyTable& Dependencies();

// The union of the dependency lists of the selected outputs.
Flags27 DeriveRequiredInputs(const Flags22& selectedOutputs);

} // namespace korbal
