#pragma once

#include "command_line.h"

#include <QString>

// The manual page korbal(1) in roff, its synopsis, options and exit status taken from the
// option table that also prints --help. `date` goes into the page's header as given.
struct ManualPage {
    QString text;
    QString error; // not empty: the page's own examples use an option the table lacks
};
ManualPage MakeManualPage(const CommandLineHelp& help, const QString& version, const QString& date);
