#pragma once

#include "data/basin_snapshot.h"
#include "data/basin_state.h"
#include "data/prompter.h"
#include "data/refusal.h"

namespace korbal {

struct ResultsOutcome {
    enum class Status {
        Computed, // results, series, name and year are in the basin state
        Refused,  // refusal says why and where
        Declined, // the user answered a question so that the command ends (no message)
    };
    Status status = Status::Computed;
    // Caption "Rezultati" / "Results"; Declined: the focus only, no message.
    Refusal refusal;
    QString declinedQuestion;  // the question whose answer ended the command
    bool rewroteTexts = false; // an accepted redistribution changed cells or fields
};

// The Results command up to the results dialog: checks the window's content in a fixed order,
// asks the redistribution questions through the prompter (rewriting the accepted texts in
// `window`), reads the fields into `state` and computes. The caller shows the dialog, then
// empties the series (ClearSeries).
ResultsOutcome RunResultsCommand(BasinSnapshot& window, BasinState& state, Prompter& prompter);

} // namespace korbal
