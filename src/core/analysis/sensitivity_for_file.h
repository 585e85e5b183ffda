#pragma once

#include "progress/progress.h"
#include "results/results_for_file.h"

#include <QString>
#include <QStringList>

namespace korbal {

// What `korbal --sensitivity BASIN.sli` is asked to do. Option values are the texts as typed;
// an empty text means the option was not given.
struct SensitivityRequest {
    QString basinPath;
    int language = EnglishLanguage;
    bool answerYes = false;
    QString percent;    // one-at-a-time step in % (default 10)
    QString runs;       // Monte Carlo when given
    QString seed;       // default 1
    QStringList ranges; // SYMBOL=MIN:MODE:MAX or SYMBOL=MIN:MAX, each replacing a default
    QString outputPath; // .csv or .xlsx; standard output gets the CSV when empty
    QString pngPath;    // the tornado (one at a time) or the histogram (Monte Carlo)
    int threads = 0;
    Progress* progress = nullptr; // the Monte Carlo run reports here; may cancel it
};

// Computes the basin as --results does (its exit codes and messages when that fails), then
// the one-at-a-time table, or with runs the Monte Carlo summary. 64: an option's value is
// wrong (the reason on standard error); 3: a file cannot be written; 4: the run was cancelled.
ResultsRun SensitivityForFile(const SensitivityRequest& request);

inline constexpr int SensitivityUsageError = 64;
inline constexpr int SensitivityNotWritten = 3;
inline constexpr int SensitivityCancelled = 4;

} // namespace korbal
