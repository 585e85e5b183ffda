#pragma once

#include <QStringList>

// Runs korbal without a window: --results, --measure, --help, --version. Returns the exit code.
int RunCommandLine(const QStringList& arguments);
