#pragma once

#include "data/parameter_ids.h"

#include <QString>

namespace korbal {

// The verbal reading of a result. The specific soil loss names its unit inside the sentence,
// between head and tail, where each writer renders it its own way; the other sentences are
// all head.
struct Interpretation {
    QString head;
    QString tail;
    bool unitAfterHead = false;

    QString Joined(const QString& unit) const {
        return head + (unitAfterHead ? unit : QString()) + tail;
    }
};

// Results a, G, Isr, Z and Ggod/km² are interpreted.
bool HasInterpretation(ResultIndex index);

// The thresholds compare the value as computed, not as printed: Z = 1.0004 prints as 1.000 and
// is category I.
Interpretation Interpret(ResultIndex index, long double value, int language);

} // namespace korbal
