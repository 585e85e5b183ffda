#pragma once

#include "data/parameter_ids.h"
#include "data/prompter.h"
#include "data/refusal.h"
#include "land_use_exchange.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace korbal {

// What the coefficient dialog's OK decided.
struct PercentageEntryOutcome {
    bool accepted = false; // false: the dialog stays open and nothing is stored
    Refusal refusal;       // not accepted: the row to focus, then the warning if there is one
    std::vector<long double> shares; // accepted: one percentage per row, in hundredths
    LandUseExchange exchange;        // accepted: fs, ft, fg to write, -1 to leave
};

// Checks the typed percentages (one text for each of the table's CategoryCounts rows), offers to
// scale a sum that is not 100, rounds the shares to hundredths and, for the Xa table, asks whether
// to take fs, ft and fg from the land-use rows where they disagree with the fields' values in
// `fields`.
PercentageEntryOutcome AcceptPercentages(CoefficientTable table, const QStringList& texts,
                                         const LandUseExchange& fields, int language,
                                         Prompter& prompter);

} // namespace korbal
