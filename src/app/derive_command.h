#pragma once

#include <QStringList>

// korbal --derive ...: topography and drainage from a DEM. Returns the exit code.
int RunDeriveCommand(const QStringList& arguments, int defaultLanguage);

// The usage lines and option texts of --derive, for the command line's help.
extern const char* const DeriveUsage;
extern const char* const DeriveOptions;
