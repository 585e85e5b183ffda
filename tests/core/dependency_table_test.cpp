#include "data/dependency_table.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace korbal {
namespace {

std::set<InputTag> AsSet(const std::vector<InputTag>& list) {
    return {list.begin(), list.end()};
}

Flags22 Only(std::initializer_list<ResultIndex> results) {
    Flags22 selected{};
    for (ResultIndex r : results) {
        selected[r] = true;
    }
    return selected;
}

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

TEST(DependencyTable, FullSetOfEveryResult) {
    const std::set<InputTag> expected[ResultCount + 1] = {
        {},
        {4, 5},                                                       // A
        {3, 5},                                                       // m
        {3, 8},                                                       // B
        {9, 10},                                                      // a
        {3, 7},                                                       // G
        {5, 6},                                                       // K
        {2, 3, 11, 12, 13, 14},                                       // Hsr
        {2, 3, 11, 12, 13, 14},                                       // D
        {1, 3, 12},                                                   // Isr
        {13, 14},                                                     // Hleb
        {3, 13, 14},                                                  // Er
        {15, 16, 17},                                                 // S1
        {18, 19, 20},                                                 // S2
        {5, 24, 25},                                                  // W
        {2, 3, 11, 12, 13, 14},                                       // 2gDF
        {2, 3, 4, 5, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 24, 25}, // Qmax
        {26},                                                         // T
        {1, 3, 12, 21, 22, 23},                                       // Z
        {1, 3, 12, 21, 22, 23, 26, 27},                               // Wgod
        {2, 3, 4, 5, 11, 12, 13, 14},                                 // Ru
        {1, 2, 3, 4, 5, 11, 12, 13, 14, 21, 22, 23, 26, 27},          // Ggod
        {1, 2, 3, 4, 5, 11, 12, 13, 14, 21, 22, 23, 26, 27},          // Ggod/km2
    };
    const DependencyTable& table = Dependencies();
    for (ResultIndex r = 1; r <= ResultCount; ++r) {
        EXPECT_EQ(AsSet(table.List(r)), expected[r]) << "result " << r;
        // Deriving from one selected output gives exactly its set.
        EXPECT_EQ(RequiredTags(DeriveRequiredInputs(Only({r}))), expected[r]) << "result " << r;
    }
    EXPECT_TRUE(table.List(0).empty());
}

TEST(DependencyTable, MergedListsHoldTheirKnownDuplicates) {
    const DependencyTable& table = Dependencies();
    const auto count = [&](ResultIndex r, InputTag t) {
        return std::count(table.List(r).begin(), table.List(r).end(), t);
    };
    EXPECT_EQ(count(Result::D, Input::Hmin), 2);
    for (ResultIndex r : {Result::TwoGDF, Result::Qmax, Result::Wgod, Result::GgodKm2}) {
        EXPECT_EQ(count(r, Input::F), 2) << "result " << r;
    }
    // The duplicates change nothing in the derived flags.
    EXPECT_EQ(RequiredTags(DeriveRequiredInputs(Only({Result::D}))),
              RequiredTags(DeriveRequiredInputs(Only({Result::Hsr}))));
}

TEST(DeriveRequiredInputs, UnionOfTheSelectedOutputs) {
    EXPECT_EQ(RequiredTags(DeriveRequiredInputs(Only({Result::T}))), (std::set<InputTag>{26}));
    EXPECT_EQ(RequiredTags(DeriveRequiredInputs(Only({Result::A}))), (std::set<InputTag>{4, 5}));
    EXPECT_EQ(RequiredTags(DeriveRequiredInputs(Only({Result::A, Result::K, Result::T}))),
              (std::set<InputTag>{4, 5, 6, 26}));
    EXPECT_TRUE(RequiredTags(DeriveRequiredInputs(Only({}))).empty());

    std::set<InputTag> all;
    for (InputTag t = 1; t <= InputCount; ++t) {
        all.insert(t);
    }
    EXPECT_EQ(RequiredTags(DeriveRequiredInputs(AllOutputsSelected())), all);
    // Entry 0 of the selection is not a result.
    Flags22 onlyZero{};
    onlyZero[0] = true;
    EXPECT_TRUE(RequiredTags(DeriveRequiredInputs(onlyZero)).empty());
}

TEST(DeriveRequiredInputs, GgodAloneLeavesOutTheInputsOnlyOthersNeed) {
    const Flags27 required = DeriveRequiredInputs(Only({Result::Ggod}));
    for (InputTag t :
         {Input::Lm, Input::SumL, Input::Lb, Input::Fv, Input::Fm, Input::fp, Input::fpp, Input::fo,
          Input::fs, Input::ft, Input::fg, Input::hb, Input::Up}) {
        EXPECT_FALSE(required[t]) << "tag " << t;
    }
}

TEST(DependencyTable, MergeCopiesTheSourceAsItIsNow) {
    DependencyTable table;
    table.Clear();
    table.AddDependency(Result::A, Input::O);
    table.AddDependency(Result::A, Input::O); // adding does not look for duplicates
    EXPECT_EQ(table.List(Result::A), (std::vector<InputTag>{Input::O, Input::O}));

    table.AddDependency(Result::B, Input::F);
    table.MergeDependencies(Result::B, Result::A);
    // Merging skips what the list holds already, also duplicates within the source.
    EXPECT_EQ(table.List(Result::B), (std::vector<InputTag>{Input::F, Input::O}));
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
    EXPECT_EQ(table.List(Result::m), (std::vector<InputTag>{Input::O, Input::Lv}));
}

TEST(DependencyTable, RebuildingStartsFromEmptyLists) {
    DependencyTable table;
    table.AddDependency(Result::T, Input::Hgod);
    table.BuildDependencies();
    EXPECT_EQ(table.List(Result::T), (std::vector<InputTag>{Input::t0}));
    for (ResultIndex r = 1; r <= ResultCount; ++r) {
        EXPECT_EQ(table.List(r), Dependencies().List(r)) << "result " << r;
    }
    table.Clear();
    for (ResultIndex r = 0; r <= ResultCount; ++r) {
        EXPECT_TRUE(table.List(r).empty()) << "result " << r;
    }
    EXPECT_TRUE(RequiredTags(table.DeriveRequiredInputs(AllOutputsSelected())).empty());
}

} // namespace
} // namespace korbal
