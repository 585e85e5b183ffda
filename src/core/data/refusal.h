#pragma once

#include "parameter_ids.h"

#include <QString>

namespace korbal {

// Where a window puts the keyboard focus when it refuses what the user entered.
struct FocusTarget {
    enum class Kind {
        None,
        Field,        // the main window's field `tag`
        LizTable,     // the Liz table, at `row` (from 0) or, with -1, where it is
        FTable,       // the f table, likewise
        ReturnPeriod, // the return-period list
        DialogRow,    // a dialog's field in `row` (from 1), as the coefficient dialog numbers them
    };
    Kind kind = Kind::None;
    InputTag tag = 0; // for Field
    int row = -1;     // for a table or a dialog row

    static FocusTarget AtField(InputTag tag) { return {Kind::Field, tag, -1}; }
    static FocusTarget AtDialogRow(int row) { return {Kind::DialogRow, 0, row}; }

    bool operator==(const FocusTarget&) const = default;
};

// Why a command did not take what the user entered: the warning to show (none when message is
// empty) and where the user corrects it.
struct Refusal {
    FocusTarget focus;
    QString caption;
    QString message;

    bool operator==(const Refusal&) const = default;
};

} // namespace korbal
