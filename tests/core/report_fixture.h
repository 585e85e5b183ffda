#pragma once

#include "automation/recording_office.h"
#include "data/basin_state.h"
#include "report/text_run.h"

#include <initializer_list>
#include <ostream>
#include <utility>

namespace korbal {
// Runs in failure messages as text, sub(…) and sup(…) marking the raised and lowered ones.
inline void PrintTo(const TextRun& run, std::ostream* os) {
    const std::string text = run.text.toStdString();
    switch (run.position) {
    case RunPosition::Normal:
        *os << '"' << text << '"';
        break;
    case RunPosition::Subscript:
        *os << "sub(\"" << text << "\")";
        break;
    case RunPosition::Superscript:
        *os << "sup(\"" << text << "\")";
        break;
    }
}
} // namespace korbal

namespace korbal::testing {

// A basin holding only the inputs and results a report test names, so that a recorded call
// sequence stays short enough to read.
inline BasinState ReportBasin(std::initializer_list<std::pair<InputTag, long double>> inputs,
                              std::initializer_list<std::pair<ResultIndex, long double>> results,
                              int language = EnglishLanguage) {
    BasinState s;
    s.Language = language;
    s.BasinName = QStringLiteral("Lim");
    s.BasinYear = QStringLiteral("2020");
    s.RequiredInputs.fill(false);
    s.SelectedOutputs.fill(false);
    s.InputValues.fill(NotRequired);
    for (const auto& [tag, value] : inputs) {
        s.RequiredInputs[tag] = true;
        s.InputValues[tag] = value;
    }
    for (const auto& [index, value] : results) {
        s.SelectedOutputs[index] = true;
        s.SetResult(index, value);
    }
    return s;
}

// The recorded calls from the n-th on (counting from 0), to skip a part other tests pin.
inline QStringList CallsFrom(RecordingOffice& office, qsizetype n) {
    return office.Log().Texts().mid(n);
}

} // namespace korbal::testing
