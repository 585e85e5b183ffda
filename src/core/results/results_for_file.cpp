/*
 * Runs the Results command without the window. ResultsForFile loads a basin file, applies the
 * --set overrides and runs RunResultsCommand with a prompter that gives every question the same
 * answer. It then turns the outcome into an exit code plus standard output and standard error
 * texts. ComputeBasinFile is the shared first half and leaves the computed series in the caller's
 * state. ResultsForFile then prints the results text, appends the not-computed report and only
 * after that empties the series with ClearSeries, since the text is built from them.
 */
#include "results_for_file.h"

#include "basin_file/basin_file_reader.h"
#include "computation/erosion_computation.h"
#include "data/text_routines.h"
#include "results_command.h"
#include "results_text.h"

namespace korbal {

Answer FixedAnswerPrompter::Confirm(const QString& message, const QString&, bool) {
    // Every question is recorded whatever the answer, so a run answered No can list them
    // afterwards.
    questions_ << message;
    return yes_ ? Answer::Yes : Answer::No;
}

void FixedAnswerPrompter::ShowWarning(const QString&, const QString& message) {
    warnings_ << message;
}

QString NotComputedReport(const BasinState& state, const QStringList& declinedQuestions) {
    const QStringList notes = NotComputedNotes(state);
    // The declined questions are printed only when at least one selected result is missing, and
    // they come before its notes.
    if (notes.isEmpty()) {
        return QString();
    }
    QString text;
    for (const QString& question : declinedQuestions) {
        text += (state.Language == SerbianLanguage ? QStringLiteral("korbal: odgovoreno Ne: ")
                                                   : QStringLiteral("korbal: answered No: ")) +
                question + u'\n';
    }
    for (const QString& note : notes) {
        text += QStringLiteral("korbal: ") + note + u'\n';
    }
    return text;
}

ResultsRun ComputeBasinFile(const QString& path, int language, bool answerYes, BasinState& state,
                            const std::vector<InputOverride>& overrides) {
    FixedAnswerPrompter prompter(answerYes);
    ResultsRun run = ComputeBasinFile(path, language, prompter, state, overrides);
    // Questions answered No that let the command go on (the f areas left as typed).
    if (run.exitCode == 0 && !answerYes) {
        run.declinedQuestions = prompter.Questions();
    }
    return run;
}

ResultsRun ComputeBasinFile(const QString& path, int language, Prompter& prompter,
                            BasinState& state, const std::vector<InputOverride>& overrides) {
    ResultsRun run;
    BasinSnapshot window;
    // Loading fills a fresh snapshot; a failure gives exit code 1 and stops before the state is
    // touched.
    const Outcome loaded = LoadBasinFile(path, window, language);
    if (!loaded.ok) {
        run.exitCode = 1;
        run.standardError = loaded.message + u'\n'; // it names the file
        return run;
    }
    // ApplyOverrides returns the symbols of overrides that no selected result uses; each one gets
    // a warning line, but the run goes on.
    for (const QString& symbol : ApplyOverrides(window, overrides)) {
        run.standardError +=
            PickText(language,
                     QStringLiteral(
                         "%1: %2 ne koristi nijedan izabrani rezultat; --set ga ne mijenja\n"),
                     QStringLiteral("%1: no selected result uses %2; --set changes nothing\n"))
                .arg(path, symbol);
    }
    state.Language = language;
    // The window keeps the shares loaded with the basin; the reports list them.
    state.CategoryShares = window.shares;
    const ResultsOutcome outcome = RunResultsCommand(window, state, prompter);
    // Refusal and Declined both give exit code 2 and leave standard output empty; Computed falls
    // through to exit code 0.
    switch (outcome.status) {
    case ResultsOutcome::Status::Refused:
        run.exitCode = 2;
        run.standardError += outcome.refusal.message + u'\n';
        return run;
    case ResultsOutcome::Status::Declined:
        run.exitCode = 2;
        run.standardError += outcome.declinedQuestion + u'\n';
        return run;
    case ResultsOutcome::Status::Computed:
        break;
    }
    return run;
}

ResultsRun ResultsForFile(const QString& path, int language, bool answerYes,
                          const std::vector<InputOverride>& overrides) {
    BasinState state;
    ResultsRun run = ComputeBasinFile(path, language, answerYes, state, overrides);
    if (run.exitCode != 0) {
        return run;
    }
    run.standardOutput = ResultsTextLines(state).join(u'\n') + u'\n';
    run.standardError += NotComputedReport(state, run.declinedQuestions);
    ClearSeries(state);
    return run;
}

} // namespace korbal
