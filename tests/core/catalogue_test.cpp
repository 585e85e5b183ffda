/*
 * Tests the fixed catalogue that the rest of the program reads: input and result descriptions in
 * both languages, symbols, file keys, coefficient tables and return periods. The catalogue arrays
 * are indexed from 1, and description arrays hold two entries per item, one per language. Further
 * tests cover the defaults of a new BasinState and the zeroed share tables of CategoryShareTables.
 * They also check which inputs BasinSnapshot::ClearNotRequired empties for a given choice of
 * outputs, using a fully filled snapshot from the ClearNotRequired fixture.
 */
#include "data/basin_snapshot.h"
#include "data/basin_state.h"
#include "data/catalogue.h"

#include "test_support.h"

#include <gtest/gtest.h>
#include <set>

namespace korbal {
namespace {

TEST(Catalogue, EveryInputAndResultHasDistinctTextsInBothLanguages) {
    std::set<QString> seen;
    // Entries 1 to 2 × InputCount hold one text per input per language. The set size proves that
    // all of them differ, so no text is repeated across slots.
    for (int i = 1; i <= 2 * InputCount; ++i) {
        EXPECT_FALSE(InputDescriptions[i].isEmpty()) << "input entry " << i;
        seen.insert(InputDescriptions[i]);
    }
    EXPECT_EQ(seen.size(), std::size_t(2 * InputCount));
    seen.clear();
    for (int j = 1; j <= 2 * ResultCount; ++j) {
        EXPECT_FALSE(ResultDescriptions[j].isEmpty()) << "result entry " << j;
        seen.insert(ResultDescriptions[j]);
    }
    EXPECT_EQ(seen.size(), std::size_t(2 * ResultCount));
    seen.clear();
    // ResultKeys and InputSymbols hold one entry per item from index 1, and each must be unique.
    for (int j = 1; j <= ResultCount; ++j) {
        seen.insert(ResultKeys[j]);
    }
    EXPECT_EQ(seen.size(), std::size_t(ResultCount));
    seen.clear();
    for (int t = 1; t <= InputCount; ++t) {
        seen.insert(InputSymbols[t]);
    }
    EXPECT_EQ(seen.size(), std::size_t(InputCount));
}

TEST(Catalogue, DescriptionsAreLaidOutByLanguage) {
    // The first and last entry of each half show that no text slipped to a neighbouring slot.
    EXPECT_EQ(InputDescription(Input::Liz, 1), QStringLiteral("Dužina izohipsi"));
    EXPECT_EQ(InputDescription(Input::Liz, 2), QStringLiteral("Contour line length"));
    EXPECT_EQ(InputDescription(Input::Hgod, 1),
              QStringLiteral("Srednja godišnja količina padavina"));
    EXPECT_EQ(InputDescription(Input::Hgod, 2), QStringLiteral("Average annual precipitation"));
    EXPECT_EQ(InputDescription(Input::Up, 0), QStringLiteral("Incidence"));
    EXPECT_EQ(ResultDescription(Result::A, 1), QStringLiteral("Koeficijent oblika sliva"));
    EXPECT_EQ(ResultDescription(Result::A, 2),
              QStringLiteral("Coefficient of the river basin form"));
    EXPECT_EQ(ResultDescription(Result::GgodKm2, 1),
              QStringLiteral("Stvarni gubici zemljišta po km2"));
    EXPECT_EQ(ResultDescription(Result::GgodKm2, 2), QStringLiteral("Real soil losses per km2"));
    EXPECT_EQ(ResultDescription(Result::Z, 7),
              QStringLiteral("Coefficient of the river basin erosion"));
}

TEST(Catalogue, FileKeysDifferFromSymbolsForThreeResults) {
    // Three result keys differ from their symbols, while A and Ggod use their symbols as keys.
    // Input symbols may be Greek letters.
    EXPECT_EQ(ResultKeys[Result::a], QStringLiteral("a_"));
    EXPECT_EQ(ResultKeys[Result::TwoGDF], QStringLiteral("2gDF"));
    EXPECT_EQ(ResultKeys[Result::GgodKm2], QStringLiteral("Ggodkm2"));
    EXPECT_EQ(ResultKeys[Result::A], QStringLiteral("A"));
    EXPECT_EQ(ResultKeys[Result::Ggod], QStringLiteral("Ggod"));
    EXPECT_EQ(InputSymbols[Input::SumL], QStringLiteral("ΣL"));
    EXPECT_EQ(InputSymbols[Input::dh], QStringLiteral("Δh"));
    EXPECT_EQ(InputSymbols[Input::Phi], QStringLiteral("φ"));
}

TEST(Catalogue, CoefficientTables) {
    // Y has 10 categories, Xa 7 and φ 10, counted from index 1. Each coefficient array has an
    // unused slot 0, and Xa is padded with zeros after its seventh value.
    EXPECT_EQ(CategoryCounts[1], 10);
    EXPECT_EQ(CategoryCounts[2], 7);
    EXPECT_EQ(CategoryCounts[3], 10);
    const std::array<double, 11> y{0, 2.0, 1.6, 1.2, 1.1, 1.0, 0.9, 0.8, 0.6, 0.5, 0.25};
    const std::array<double, 11> xa{0, 1.0, 0.9, 0.7, 0.6, 0.4, 0.6, 0.05, 0, 0, 0};
    const std::array<double, 11> phi{0, 1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.3, 0.2, 0.15, 0.1};
    EXPECT_EQ(CoefficientValues[1], y);
    EXPECT_EQ(CoefficientValues[2], xa);
    EXPECT_EQ(CoefficientValues[3], phi);
}

TEST(Catalogue, ReturnPeriodPositions) {
    const int years[] = {5, 10, 20, 25, 50, 100, 500, 1000, 1500};
    // The nine return periods map to positions 0 to 8. Every other value gives −1, including
    // 4294967301, which is 2^32 + 5 and would read as 5 if narrowed to 32 bits.
    for (int p = 0; p < ReturnPeriodCount; ++p) {
        EXPECT_EQ(ReturnPeriodPosition(years[p]), p);
    }
    for (long long other : {0LL, -5LL, 1LL, 15LL, 200LL, 2000LL, 4294967301LL}) {
        EXPECT_EQ(ReturnPeriodPosition(other), -1) << other;
    }
}

TEST(BasinState, StartsWithEverythingSelectedAndNothingComputed) {
    const BasinState state;
    // A new state is English, with every output selected, every input required, every result
    // NotComputed and both series empty.
    EXPECT_EQ(state.Language, EnglishLanguage);
    for (ResultIndex r = 1; r <= ResultCount; ++r) {
        EXPECT_TRUE(state.SelectedOutputs[r]) << "result " << r;
        EXPECT_EQ(state.ResultValues[r], NotComputed) << "result " << r;
    }
    for (InputTag t = 1; t <= InputCount; ++t) {
        EXPECT_TRUE(state.RequiredInputs[t]) << "tag " << t;
    }
    EXPECT_TRUE(state.LizSeries.empty());
    EXPECT_TRUE(state.FSeries.empty());
}

TEST(BasinState, ResetResultsMarksAllNotComputed) {
    BasinState state;
    state.ResultValues.fill(3.5L);
    state.ResetResults();
    for (ResultIndex r = 1; r <= ResultCount; ++r) {
        EXPECT_EQ(state.ResultValues[r], NotComputed) << "result " << r;
    }
}

// Share(t, i) counts categories from 1, so Xa category 7 is tables[2][6]. Clear zeroes the values
// but keeps each table's length, leaving the shares equal to a new object.
TEST(CategoryShareTables, TenSevenAndTenZerosThatClearingKeeps) {
    CategoryShareTables shares;
    for (CoefficientTable t : CoefficientTables) {
        ASSERT_EQ(shares.tables[TableIndex(t)].size(), std::size_t(CategoryCount(t)))
            << "table " << TableIndex(t);
        for (int i = 1; i <= CategoryCount(t); ++i) {
            EXPECT_EQ(shares.Share(t, i), 0.0L);
        }
    }
    shares.Share(CoefficientTable::Y, 1) = 40;
    shares.Share(CoefficientTable::Xa, 7) = 12.5L; // the last Xa category
    shares.Share(CoefficientTable::Phi, 10) = 60;
    EXPECT_EQ(shares.tables[2][6], 12.5L);
    EXPECT_NE(shares, CategoryShareTables());
    shares.Clear();
    EXPECT_EQ(shares, CategoryShareTables());
}

TEST(BasinSnapshot, TextFieldsAreAllTagsButTheTablesAndTheReturnPeriod) {
    for (InputTag t = 1; t <= InputCount; ++t) {
        // Liz, f and Up have no text field, and neither do tags outside 1 to InputCount.
        const bool expected = t != Input::Liz && t != Input::f && t != Input::Up;
        EXPECT_EQ(HasTextField(t), expected) << "tag " << t;
    }
    EXPECT_FALSE(HasTextField(0));
    EXPECT_FALSE(HasTextField(InputCount + 1));
}

class ClearNotRequired : public ::testing::Test {
protected:
    void SetUp() override {
        // Each text field holds its own tag number, so any cleared field shows up. Both series end
        // with an empty row.
        full.name = QStringLiteral("Sliv");
        full.year = QStringLiteral("2024");
        for (InputTag t = 1; t <= InputCount; ++t) {
            if (HasTextField(t)) {
                full.fields[t] = QString::number(t);
            }
        }
        full.lizRows = QStringList{QStringLiteral("1,5"), QStringLiteral("2"), QString()};
        full.fRows = QStringList{QStringLiteral("0,3"), QStringLiteral("0,4"),
                                 QStringLiteral("0,2"), QString()};
        full.returnPeriod = 3;
        full.shares.Share(CoefficientTable::Y, 2) = 100;
    }
    BasinSnapshot full;
};

TEST_F(ClearNotRequired, OnlyTKeepsT0AndEverythingThatIsNoInput) {
    BasinSnapshot snapshot = full;
    snapshot.selectedOutputs = Flags22{};
    snapshot.selectedOutputs[Result::T] = true;
    // With only T selected, every text field except t0 is emptied. Liz is left with a single empty
    // row and f with two empty rows.
    snapshot.ClearNotRequired();
    for (InputTag t = 1; t <= InputCount; ++t) {
        if (HasTextField(t)) {
            EXPECT_EQ(snapshot.fields[t].isEmpty(), t != Input::t0) << "tag " << t;
        }
    }
    EXPECT_EQ(snapshot.lizRows, QStringList{QString()});
    EXPECT_EQ(snapshot.fRows, (QStringList{QString(), QString()}));
    // The name, the year, the return-period list and the shares are left alone.
    EXPECT_EQ(snapshot.name, full.name);
    EXPECT_EQ(snapshot.year, full.year);
    EXPECT_EQ(snapshot.returnPeriod, full.returnPeriod);
    EXPECT_EQ(snapshot.shares, full.shares);
}

TEST_F(ClearNotRequired, KeepsWhatTheSelectedOutputsNeed) {
    BasinSnapshot snapshot = full;
    // With every output selected, every input is required, so the snapshot comes back unchanged.
    snapshot.ClearNotRequired(); // all outputs selected
    EXPECT_EQ(snapshot, full);

    snapshot.selectedOutputs = Flags22{};
    snapshot.selectedOutputs[Result::Isr] = true; // Liz, F and Δh, but not the f table
    // Isr needs Liz, F and Δh, so those keep their values. The f table is emptied to two rows, and
    // Y and O are emptied even though they are read-only fields.
    snapshot.ClearNotRequired();
    EXPECT_EQ(snapshot.lizRows, full.lizRows);
    EXPECT_EQ(snapshot.fRows, (QStringList{QString(), QString()}));
    EXPECT_EQ(snapshot.fields[Input::F], full.fields[Input::F]);
    EXPECT_EQ(snapshot.fields[Input::dh], full.fields[Input::dh]);
    EXPECT_TRUE(snapshot.fields[Input::Y].isEmpty()); // read-only fields are cleared too
    EXPECT_TRUE(snapshot.fields[Input::O].isEmpty());
}

} // namespace
} // namespace korbal
