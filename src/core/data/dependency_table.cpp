/*
 * Builds the lists of input tags that each result index needs, and answers which inputs a set of
 * selected outputs requires. Lists are filled by AddDependency. A result built on another result
 * copies that result's current list through MergeDependencies, which skips tags already present.
 * DeriveRequiredInputs unions the lists of the selected indices into a flag set, and the free
 * functions share one static table.
 */
#include "dependency_table.h"

#include <algorithm>

namespace korbal {

DependencyTable::DependencyTable() {
    BuildDependencies();
}

void DependencyTable::AddDependency(ResultIndex result, InputTag tag) {
    lists_[result].push_back(tag);
}

void DependencyTable::MergeDependencies(ResultIndex result, ResultIndex source) {
    // The copy is taken first because result and source may be the same index, and appending to
    // the vector being iterated would invalidate the loop.
    const std::vector<InputTag> snapshot = lists_[source];
    for (InputTag tag : snapshot) {
        auto& list = lists_[result];
        if (std::find(list.begin(), list.end(), tag) == list.end()) {
            list.push_back(tag);
        }
    }
}

void DependencyTable::Clear() {
    for (auto& list : lists_) {
        list.clear();
    }
}

void DependencyTable::BuildDependencies() {
    using namespace Input;
    namespace R = Result;
    // Clearing first makes a second call rebuild the lists rather than double them.
    Clear();
    // A list is merged into another only after it is complete: the order below matters.
    AddDependency(R::A, O);
    AddDependency(R::A, Lv);
    AddDependency(R::m, Lv);
    AddDependency(R::m, F);
    AddDependency(R::B, F);
    AddDependency(R::B, Lb);
    AddDependency(R::a, Fv);
    AddDependency(R::a, Fm);
    for (InputTag tag : {F, h0, dh, Hmin, Hmax, f}) {
        AddDependency(R::Hsr, tag);
    }
    // D gets Hsr's six tags plus Hmin, which therefore appears twice in D's list, since
    // AddDependency does not deduplicate.
    MergeDependencies(R::D, R::Hsr);
    AddDependency(R::D, Hmin);
    AddDependency(R::Isr, Liz);
    AddDependency(R::Isr, dh);
    AddDependency(R::Isr, F);
    AddDependency(R::Hleb, Hmax);
    AddDependency(R::Hleb, Hmin);
    MergeDependencies(R::Er, R::Hleb);
    AddDependency(R::Er, F);
    AddDependency(R::G, SumL);
    AddDependency(R::G, F);
    AddDependency(R::K, Lv);
    AddDependency(R::K, Lm);
    AddDependency(R::S1, fp);
    AddDependency(R::S1, fpp);
    AddDependency(R::S1, fo);
    AddDependency(R::S2, fs);
    AddDependency(R::S2, ft);
    AddDependency(R::S2, fg);
    AddDependency(R::W, hb);
    AddDependency(R::W, Up);
    AddDependency(R::W, Lv);
    MergeDependencies(R::TwoGDF, R::D);
    AddDependency(R::TwoGDF, F);
    // Qmax collects A, S1, S2, W and D, each complete by now; the merge skips W's Lv (already from
    // A) and D's second Hmin, while the F added next is appended again.
    for (ResultIndex source : {R::A, R::S1, R::S2, R::W, R::D}) {
        MergeDependencies(R::Qmax, source);
    }
    AddDependency(R::Qmax, F);
    AddDependency(R::T, t0);
    AddDependency(R::Z, Y);
    AddDependency(R::Z, Xa);
    AddDependency(R::Z, Phi);
    MergeDependencies(R::Z, R::Isr);
    MergeDependencies(R::Wgod, R::T);
    AddDependency(R::Wgod, Hgod);
    MergeDependencies(R::Wgod, R::Z);
    AddDependency(R::Wgod, F);
    AddDependency(R::Ru, O);
    MergeDependencies(R::Ru, R::D);
    AddDependency(R::Ru, Lv);
    MergeDependencies(R::Ggod, R::Wgod);
    MergeDependencies(R::Ggod, R::Ru);
    MergeDependencies(R::GgodKm2, R::T);
    AddDependency(R::GgodKm2, Hgod);
    MergeDependencies(R::GgodKm2, R::Z);
    AddDependency(R::GgodKm2, F);
    MergeDependencies(R::GgodKm2, R::Ru);
}

Flags27 DependencyTable::DeriveRequiredInputs(const Flags22& selectedOutputs) const {
    Flags27 required{};
    // Index 0 of lists_ is never filled; results run 1..22, and tags index the flags directly,
    // from 1 to 27.
    for (ResultIndex j = 1; j <= ResultCount; ++j) {
        if (selectedOutputs[j]) {
            for (InputTag tag : lists_[j]) {
                required[tag] = true;
            }
        }
    }
    return required;
}

const DependencyTable& Dependencies() {
    // A function-local static, built on the first call and initialised once even when first calls
    // race.
    static const DependencyTable table;
    return table;
}

Flags27 DeriveRequiredInputs(const Flags22& selectedOutputs) {
    return Dependencies().DeriveRequiredInputs(selectedOutputs);
}

} // namespace korbal
