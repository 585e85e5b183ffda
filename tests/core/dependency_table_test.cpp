/*
 * Checks the table of inputs each result needs against formulas read by hand, against the lists of
 * the results each result uses, and against what the computation actually reads. It also checks
 * the flag derivation built on that table. Small helpers turn lists and flag arrays into sets, so
 * most comparisons ignore order and duplicates. Needs reads the shared Dependencies() table, while
 * the last two tests build their own DependencyTable to exercise adding, merging, rebuilding and
 * clearing. Slot 0 of every list and flag array stands for no result or input, and several tests
 * check that it stays unset or empty.
 */
#include "computation/erosion_computation.h"
#include "data/catalogue.h"
#include "data/dependency_table.h"
#include "worked_example.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace korbal {
namespace {

// Collapses a list into a sorted set, so comparisons below ignore order and the duplicates that
// merged lists can hold.
std::set<InputTag> AsSet(const std::vector<InputTag>& list) {
    return {list.begin(), list.end()};
}

// Builds a result selection with only the given indices set; every other entry, slot 0 included,
// stays false from the value-initialised array, and an empty list selects nothing.
Flags22 Only(std::initializer_list<ResultIndex> results) {
    Flags22 selected{};
    for (ResultIndex r : results) {
        selected[r] = true;
    }
    return selected;
}

// Reads derived flags back as the set of tags 1..InputCount that are set, so Flags27 must hold at
// least InputCount + 1 entries; slot 0 is no input and must stay unset.
std::set<InputTag> RequiredTags(const Flags27& flags) {
    EXPECT_FALSE(flags[0]);
    std::set<InputTag> tags;
    for (InputTag t = 1; t <= InputCount; ++t) {
        if (flags[t]) {
            tags.insert(t);
        }
    }
    return tags;
}

// The inputs the shared table lists for one result, as a set.
std::set<InputTag> Needs(ResultIndex result) {
    return AsSet(Dependencies().List(result));
}

// Read off the formulas, not the table.
TEST(DependencyTable, NeedsCheckedByHand) {
    using namespace Input;
    namespace R = Result;
    EXPECT_EQ(Needs(R::T), (std::set<InputTag>{t0}));          // T = sqrt(t0 / 10 + 0.1)
    EXPECT_EQ(Needs(R::A), (std::set<InputTag>{O, Lv}));       // A = 0.195 O / Lv
    EXPECT_EQ(Needs(R::S2), (std::set<InputTag>{fs, ft, fg})); // land-use weights
    // Z = Y Xa (phi + sqrt(Isr)), the slope Isr from Liz, dh and F.
    EXPECT_EQ(Needs(R::Z), (std::set<InputTag>{Y, Xa, Phi, Liz, dh, F}));
    // Some inputs serve only a few results.
    const struct {
        InputTag input;
        std::set<ResultIndex> results;
    } onlyFor[] = {
        {Lm, {R::K}},          {SumL, {R::G}}, {Lb, {R::B}},
        {Fv, {R::a}},          {Fm, {R::a}},   {t0, {R::T, R::Wgod, R::Ggod, R::GgodKm2}},
        {Up, {R::W, R::Qmax}},
    };
    // For each input, scans every result and collects those whose list holds it. Equality fails
    // both when an expected result lacks the input and when any other result picks it up; Lm, for
    // example, may reach K and nothing else.
    for (const auto& c : onlyFor) {
        std::set<ResultIndex> needing;
        for (ResultIndex r = 1; r <= ResultCount; ++r) {
            if (Needs(r).count(c.input) != 0) {
                needing.insert(r);
            }
        }
        EXPECT_EQ(needing, c.results) << "input " << c.input;
    }
}

// A result built from other results needs everything they need.
TEST(DependencyTable, AResultNeedsWhatTheResultsItUsesNeed) {
    namespace R = Result;
    // Each result paired with the results its formula uses. Qmax is built from A, S1, S2, W and
    // TwoGDF, so its list must cover all five of their lists.
    const std::pair<ResultIndex, std::set<ResultIndex>> uses[] = {
        {R::D, {R::Hsr}},        {R::Er, {R::Hleb}},
        {R::TwoGDF, {R::D}},     {R::Qmax, {R::A, R::S1, R::S2, R::W, R::TwoGDF}},
        {R::Z, {R::Isr}},        {R::Wgod, {R::Z, R::T}},
        {R::Ru, {R::D}},         {R::Ggod, {R::Wgod, R::Ru}},
        {R::GgodKm2, {R::Ggod}},
    };
    for (const auto& [result, used] : uses) {
        for (ResultIndex u : used) {
            const std::set<InputTag> needed = Needs(result);
            const std::set<InputTag> neededByUsed = Needs(u);
            // std::includes needs sorted ranges, which std::set provides. The check is a subset
            // and not equality, since a result can add inputs of its own.
            EXPECT_TRUE(std::includes(needed.begin(), needed.end(), neededByUsed.begin(),
                                      neededByUsed.end()))
                << "result " << result << " uses result " << u;
            // A result listed as using itself would make the subset check pass trivially.
            EXPECT_NE(u, result);
        }
    }
}

// The lists say exactly which results an input reaches: change one input of the worked example
// a little, compute, and the results that change are those whose list holds it.
TEST(DependencyTable, ListsAreWhatTheComputationReads) {
    const BasinSnapshot basin = testing::WorkedExample();
    // Every input is marked required (slot 0 excepted) and filled from the worked example's text
    // fields, so the computation reads all of them.
    BasinState base;
    base.RequiredInputs.fill(true);
    base.RequiredInputs[0] = false;
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        if (HasTextField(tag)) {
            base.InputValues[tag] = basin.fields[tag].toDouble();
        }
    }
    // Takes the state by value, so each run works on its own copy and base is never altered.
    const auto compute = [](BasinState state, const QStringList& liz, const QStringList& f,
                            int returnPeriod) {
        ComputeResults(state, liz, f, returnPeriod);
        return state;
    };
    const BasinState before = compute(base, basin.lizRows, basin.fRows, basin.returnPeriod);
    // All results must be computed from the unchanged example; a result missing here would hide
    // whether an input reaches it.
    for (ResultIndex r = 1; r <= ResultCount; ++r) {
        ASSERT_TRUE(before.IsComputed(r)) << "result " << r;
    }
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        BasinState changed = base;
        QStringList liz = basin.lizRows;
        QStringList f = basin.fRows;
        int returnPeriod = basin.returnPeriod;
        // Liz and f come as row lists and Up as the return period, so each is nudged through its
        // own channel; every other input gets 0.125 added.
        if (tag == Input::Liz) {
            liz[0] = QStringLiteral("5.125");
        } else if (tag == Input::f) {
            f[0] = QStringLiteral("2.125");
        } else if (tag == Input::Up) {
            ++returnPeriod;
        } else {
            changed.InputValues[tag] += 0.125L;
        }
        const BasinState after = compute(changed, liz, f, returnPeriod);
        std::set<ResultIndex> reached;
        std::set<ResultIndex> listed;
        for (ResultIndex r = 1; r <= ResultCount; ++r) {
            // Values are compared exactly, so any shift at all counts as reaching a result, and so
            // does a result whose computed state flips. The same inputs must therefore give
            // identical results on both runs.
            if (after.ResultValues[r] != before.ResultValues[r] ||
                after.IsComputed(r) != before.IsComputed(r)) {
                reached.insert(r);
            }
            if (Needs(r).count(tag) != 0) {
                listed.insert(r);
            }
        }
        // Equality catches both directions: an input the formula reads but the list omits, and one
        // the list names but the formula ignores.
        EXPECT_EQ(reached, listed) << "input " << InputSymbols[tag].toStdString();
    }
}

TEST(DependencyTable, DerivingOneOutputGivesItsList) {
    // With one result selected at a time, the derived flags must be exactly that result's list,
    // with duplicates folded by the set.
    for (ResultIndex r = 1; r <= ResultCount; ++r) {
        EXPECT_EQ(RequiredTags(DeriveRequiredInputs(Only({r}))), Needs(r)) << "result " << r;
    }
    // Slot 0 holds no result, so its list is empty.
    EXPECT_TRUE(Dependencies().List(0).empty());
}

TEST(DependencyTable, MergedListsHoldTheirKnownDuplicates) {
    const DependencyTable& table = Dependencies();
    // Counts raw entries, duplicates included, unlike Needs, which folds them away.
    const auto count = [&](ResultIndex r, InputTag t) {
        return std::count(table.List(r).begin(), table.List(r).end(), t);
    };
    // The exact counts are pinned: Hmin twice in D's list, and F twice in each of the four results
    // below.
    EXPECT_EQ(count(Result::D, Input::Hmin), 2);
    for (ResultIndex r : {Result::TwoGDF, Result::Qmax, Result::Wgod, Result::GgodKm2}) {
        EXPECT_EQ(count(r, Input::F), 2) << "result " << r;
    }
    // The duplicates change nothing in the derived flags.
    EXPECT_EQ(RequiredTags(DeriveRequiredInputs(Only({Result::D}))),
              RequiredTags(DeriveRequiredInputs(Only({Result::Hsr}))));
}

TEST(DeriveRequiredInputs, UnionOfTheSelectedOutputs) {
    // The union at work: A gives tags 4 and 5 and T gives 26. Selecting A, K and T gives 4, 5, 6
    // and 26, so K contributes tag 6 and nothing outside that union.
    EXPECT_EQ(RequiredTags(DeriveRequiredInputs(Only({Result::T}))), (std::set<InputTag>{26}));
    EXPECT_EQ(RequiredTags(DeriveRequiredInputs(Only({Result::A}))), (std::set<InputTag>{4, 5}));
    EXPECT_EQ(RequiredTags(DeriveRequiredInputs(Only({Result::A, Result::K, Result::T}))),
              (std::set<InputTag>{4, 5, 6, 26}));
    // An empty selection derives no inputs.
    EXPECT_TRUE(RequiredTags(DeriveRequiredInputs(Only({}))).empty());

    std::set<InputTag> all;
    for (InputTag t = 1; t <= InputCount; ++t) {
        all.insert(t);
    }
    // Selecting every result requires every input, so no input is left unused by all results.
    EXPECT_EQ(RequiredTags(DeriveRequiredInputs(AllOutputsSelected())), all);
    // Entry 0 of the selection is not a result.
    Flags22 onlyZero{};
    // With only slot 0 set, no input may be derived.
    onlyZero[0] = true;
    EXPECT_TRUE(RequiredTags(DeriveRequiredInputs(onlyZero)).empty());
}

TEST(DeriveRequiredInputs, GgodAloneLeavesOutTheInputsOnlyOthersNeed) {
    const Flags27 required = DeriveRequiredInputs(Only({Result::Ggod}));
    // These thirteen inputs must stay unflagged for Ggod alone. By the onlyFor table above, Lm,
    // SumL, Lb, Fv, Fm and Up serve only results other than Ggod.
    for (InputTag t :
         {Input::Lm, Input::SumL, Input::Lb, Input::Fv, Input::Fm, Input::fp, Input::fpp, Input::fo,
          Input::fs, Input::ft, Input::fg, Input::hb, Input::Up}) {
        EXPECT_FALSE(required[t]) << "tag " << t;
    }
}

TEST(DependencyTable, MergeCopiesTheSourceAsItIsNow) {
    // A local table, cleared first so that it holds only the entries added here.
    DependencyTable table;
    table.Clear();
    table.AddDependency(Result::A, Input::O);
    table.AddDependency(Result::A, Input::O); // adding does not look for duplicates
    EXPECT_EQ(table.List(Result::A), (std::vector<InputTag>{Input::O, Input::O}));

    table.AddDependency(Result::B, Input::F);
    // B holds F. Merging A appends O once, although A lists it twice.
    table.MergeDependencies(Result::B, Result::A);
    // Merging skips what the list holds already, also duplicates within the source.
    EXPECT_EQ(table.List(Result::B), (std::vector<InputTag>{Input::F, Input::O}));
    // A second merge finds O already present and adds nothing.
    table.MergeDependencies(Result::B, Result::A);
    EXPECT_EQ(table.List(Result::B), (std::vector<InputTag>{Input::F, Input::O}));

    // Later additions to the source are not followed.
    table.AddDependency(Result::A, Input::Lv);
    EXPECT_EQ(table.List(Result::B), (std::vector<InputTag>{Input::F, Input::O}));

    // An empty source and the list itself change nothing.
    table.MergeDependencies(Result::B, Result::T);
    table.MergeDependencies(Result::B, Result::B);
    EXPECT_EQ(table.List(Result::B), (std::vector<InputTag>{Input::F, Input::O}));
    EXPECT_TRUE(table.List(Result::T).empty());

    // Merging into an empty list copies the source in its order, without its duplicates.
    table.MergeDependencies(Result::m, Result::A);
    // A now holds O, O and Lv, and m receives O and Lv.
    EXPECT_EQ(table.List(Result::m), (std::vector<InputTag>{Input::O, Input::Lv}));
}

TEST(DependencyTable, RebuildingStartsFromEmptyLists) {
    DependencyTable table;
    // A stray entry that BuildDependencies must discard, leaving T with t0 alone.
    table.AddDependency(Result::T, Input::Hgod);
    table.BuildDependencies();
    EXPECT_EQ(table.List(Result::T), (std::vector<InputTag>{Input::t0}));
    // After the rebuild, every list matches the shared table entry for entry, with order and
    // duplicates included, since vectors are compared.
    for (ResultIndex r = 1; r <= ResultCount; ++r) {
        EXPECT_EQ(table.List(r), Dependencies().List(r)) << "result " << r;
    }
    table.Clear();
    // Clear empties every list, slot 0 included, so even selecting all results derives no input.
    for (ResultIndex r = 0; r <= ResultCount; ++r) {
        EXPECT_TRUE(table.List(r).empty()) << "result " << r;
    }
    EXPECT_TRUE(RequiredTags(table.DeriveRequiredInputs(AllOutputsSelected())).empty());
}

} // namespace
} // namespace korbal
