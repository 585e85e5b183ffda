#pragma once

#include "command_line.h"
#include "gis/derive_for_file.h"

#include <QString>
#include <optional>

// The --derive options as a derivation; empty with the reason when they do not fit together.
std::optional<korbal::DeriveCommand> DeriveCommandOf(const ParsedCommandLine& parsed, int language,
                                                     QString& problem);

// Runs the derivation, with a progress bar on standard error when it is a terminal; returns the
// exit code.
int RunDerive(const korbal::DeriveCommand& command);
