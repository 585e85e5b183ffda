#pragma once

#include "data/basin_snapshot.h"
#include "data/basin_state.h"
#include "data/prompter.h"

namespace korbal {

// Where the window puts the keyboard focus when the command stops.
struct FocusTarget {
    enum class Kind { None, Field, LizTable, FTable, ReturnPeriod };
    Kind kind = Kind::None;
    InputTag tag = 0; // for Field
    int row = -1;     // for a table: the row to make current, -1 to leave it

    bool operator==(const FocusTarget&) const = default;
};

struct ResultsOutcome {
    enum class Status {
        Computed, // results, series, name and year are in the basin state
        Refused,  // message says why; focus says where
        Declined, // the user answered a question so that the command ends (no message)
    };
    Status status = Status::Computed;
    FocusTarget focus;
    QString caption; // "Rezultati" / "Results"
    QString message;
    QString declinedQuestion;  // the question whose answer ended the command
    bool rewroteTexts = false; // an accepted redistribution changed cells or fields
};

// The Results command up to the results dialog: checks the window's content in a fixed order,
// asks the redistribution questions through the prompter (rewriting the accepted texts in
// `window`), reads the fields into `state` and computes. The caller shows the dialog, then
// empties the series (ClearSeries).
ResultsOutcome RunResultsCommand(BasinSnapshot& window, BasinState& state, Prompter& prompter);

} // namespace korbal
