#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// How korbal ends. The window's own exit is Success.
enum class ExitStatus {
    Success = 0,
    ReadError = 1,   // a file cannot be read (or a drawing is faulty)
    Refused = 2,     // the basin was refused, or a question's answer ended the command
    WriteError = 3,  // an output file cannot be written
    UsageError = 64, // the options are wrong
};

// What korbal is asked to do: which command, with which option values. The window is the
// command when no option is given; its files are the positional arguments.
enum class Command {
    Window,
    Results,
    Report,
    Table,
    Compare,
    Measure,
    Sensitivity,
    Derive,
    Help,
    Version
};

struct ParsedCommandLine {
    Command command = Command::Window;
    std::map<QString, std::vector<QStringList>> options; // "--reference" -> each use's values
    QStringList positional;
    QString error; // not empty: a usage error, said on standard error with the usage

    bool Has(const QString& option) const { return options.count(option) > 0; }
    // The values of the option's last use; empty when it was not given.
    QStringList Values(const QString& option) const;
    QString Value(const QString& option) const;
};

// One table of options decides for the window and the command line alike.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

// The usage text, printed from the option table.
QString UsageText();

// The option table as plain text, for the usage text and the manual page alike.
struct OptionHelp {
    QString name;   // "--reference"
    QString values; // "N LENGTH"; empty for a flag
    QString help;
};
struct CommandLineHelp {
    QStringList synopses; // each after "korbal ", continued lines start with a newline
    std::vector<OptionHelp> options;
    QString exitStatus; // "Exit status: ..." as the usage prints it
};
CommandLineHelp DescribeCommandLine();

// Runs a command other than the window; returns the exit code.
int RunCommand(const ParsedCommandLine& parsed);
