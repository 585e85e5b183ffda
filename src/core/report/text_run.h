#pragma once

#include <QString>
#include <vector>

namespace korbal {

enum class RunPosition { Normal, Subscript, Superscript };

// A piece of a symbol, a unit or a sentence as the word processor types it.
struct TextRun {
    QString text;
    RunPosition position = RunPosition::Normal;

    bool operator==(const TextRun&) const = default;
};

using TextRuns = std::vector<TextRun>;

inline TextRun Sub(const QString& text) {
    return {text, RunPosition::Subscript};
}
inline TextRun Sup(const QString& text) {
    return {text, RunPosition::Superscript};
}

// The runs as one plain text, positions dropped.
inline QString PlainText(const TextRuns& runs) {
    QString text;
    for (const TextRun& run : runs) {
        text += run.text;
    }
    return text;
}

} // namespace korbal
