#pragma once

#include "analysis/input_override.h"
#include "data/basin_state.h"
#include "data/prompter.h"

#include <QString>
#include <QStringList>

namespace korbal {

// Answers every question the same way and remembers what was asked: the command line's
// prompter, where --yes decides the answers.
class FixedAnswerPrompter : public Prompter {
public:
    explicit FixedAnswerPrompter(bool yes) : yes_(yes) {}
    Answer Confirm(const QString& message, const QString& caption, bool offerCancel) override;
    void ShowWarning(const QString& caption, const QString& message) override;

    const QStringList& Questions() const { return questions_; }
    const QStringList& Warnings() const { return warnings_; }

private:
    bool yes_;
    QStringList questions_;
    QStringList warnings_;
};

// What `korbal --results FILE` prints and returns: the results text on standard output (0),
// a refusal or the question that ended the command on standard error (2), a read error (1).
struct ResultsRun {
    int exitCode = 0;
    QString standardOutput;
    QString standardError;
    QStringList declinedQuestions; // answered No without ending the command
};

// For standard error: the questions answered No and each selected result not computed, why.
QString NotComputedReport(const BasinState& state, const QStringList& declinedQuestions);
// Overrides (--set) replace field texts after loading; one that the basin does not use is
// noted on standard error and changes nothing.
ResultsRun ResultsForFile(const QString& path, int language, bool answerYes,
                          const std::vector<InputOverride>& overrides = {});

// The first half of ResultsForFile, for commands that go on with the computed basin: loads the
// file and runs the Results command into state. Exit code 0 and nothing on standard output
// when it was computed (the series are still filled), else as ResultsForFile.
ResultsRun ComputeBasinFile(const QString& path, int language, bool answerYes, BasinState& state,
                            const std::vector<InputOverride>& overrides = {});
// The same with the questions put to a prompter (the window's dialogs).
ResultsRun ComputeBasinFile(const QString& path, int language, Prompter& prompter,
                            BasinState& state, const std::vector<InputOverride>& overrides = {});

} // namespace korbal
