/*
 * Builds the roff source of the korbal(1) manual page as one string. The synopses, options and
 * exit status come from the command-line help table, and the description, files and examples are
 * fixed text. MakeManualPage first checks that every option the examples use appears in the table,
 * and returns only an error if one does not. It then appends the sections in order. Table and
 * literal text pass through Roff, so backslashes, minus signs and a leading dot or apostrophe are
 * printed instead of being read as roff.
 */
#include "manual_page.h"

#include <QRegularExpression>

namespace {

// Text as roff reads it literally: no requests, no escapes, and real minus signs in options.
QString Roff(const QString& text) {
    QString out;
    for (const QChar c : text) {
        // Each character is escaped once, in a single pass, so the inserted \e and \- are never
        // escaped again; for example 'a-b\c' becomes 'a\-b\ec'.
        if (c == u'\\') {
            out += QStringLiteral("\\e");
        } else if (c == u'-') {
            out += QStringLiteral("\\-");
        } else {
            out += c;
        }
    }
    // Line starts are checked per line after escaping, because roff reads a line that begins with
    // '.' or an apostrophe as a request; the zero-width \& placed in front makes it plain text.
    QStringList lines = out.split(u'\n');
    for (QString& line : lines) {
        if (line.startsWith(u'.') || line.startsWith(u'\'')) {
            line.prepend(QStringLiteral("\\&"));
        }
    }
    return lines.join(u'\n');
}

// A command line shown under EXAMPLES and the sentence printed below it, both UTF-8 literals.
struct Example {
    const char* command;
    const char* what;
};

// Every option these use must be in the table, or the page is not made.
const Example Examples[] = {
    {"korbal worked-example.sli worked-example.plt",
     "In /usr/share/doc/korbal/examples: opens the window with the example basin, and its "
     "drawing in the drawing group."},
    {"korbal --results worked-example.sli --language en",
     "Prints the example basin's results in English."},
    {"korbal --report basin.docx worked-example.sli --no-comments",
     "Writes the detailed report without the comments to a word-processor file."},
    {"korbal --measure worked-example.plt --reference 1 1",
     "Measures every polyline of the drawing, taking the first one as one unit long."},
};

// Each newline separates a paragraph: MakeManualPage splits on it and puts .PP between the
// paragraphs.
const char* const Description =
    "Korbal computes the erosion and runoff characteristics of a drainage basin by the "
    "erosion potential method: from the basin's geometry, contour lines, rock permeability, "
    "land use, erosion coefficients and weather it computes up to 22 values, among them the "
    "maximum outflow, the erosion coefficient Z, the annual production of erosion material "
    "and the real annual soil losses. The window, the messages and the reports speak English "
    "or Serbian.\n"
    "Without a command, korbal opens its window. A basin file (.sli) given there is opened, "
    "and a drawing (a plotter file, .plt or .hpgl) goes to the drawing group, where lengths "
    "and areas are measured; which file is which is told by its content (a basin file starts "
    "with its own header) and, for a file without that header, by its name. The window needs "
    "a display.\n"
    "With a command (see OPTIONS), korbal works without a window and says what went wrong on "
    "standard error.";

// The heading name is inserted as given and does not go through Roff.
QString Section(const char* name) {
    return QStringLiteral(".SH ") + QString::fromLatin1(name) + u'\n';
}

} // namespace

ManualPage MakeManualPage(const CommandLineHelp& help, const QString& version,
                          const QString& date) {
    ManualPage page;
    // Names of the table's options; each example's options must match one of them exactly.
    QStringList known;
    for (const OptionHelp& option : help.options) {
        known << option.name;
    }
    for (const Example& example : Examples) {
        // Captures a token starting with '-' at the start of the command or after a space: in
        // 'korbal --results x.sli --language en' it finds '--results' and '--language', while the
        // hyphen inside worked-example.sli is not preceded by a space and is skipped.
        static const QRegularExpression optionPattern(QStringLiteral("(?:^| )(-[-\\w]+)"));
        auto found = optionPattern.globalMatch(QString::fromUtf8(example.command));
        while (found.hasNext()) {
            const QString option = found.next().captured(1);
            if (!known.contains(option)) {
                page.error = QStringLiteral("the example '%1' uses %2, which korbal does not know")
                                 .arg(QString::fromUtf8(example.command), option);
                // The first unknown option ends the check; text stays empty, so no partial page is
                // produced.
                return page;
            }
        }
    }

    QString& t = page.text;
    // Date and version also go through Roff, so a minus sign in either is printed as \-.
    t += QStringLiteral(".TH KORBAL 1 \"%1\" \"korbal %2\" \"User Commands\"\n")
             .arg(Roff(date), Roff(version));
    // Unhyphenated and ragged, so option names and file names stay whole on screen.
    t += QStringLiteral(".nh\n.ad l\n");
    t += Section("NAME") + QStringLiteral("korbal \\- erosion and runoff of a drainage basin\n");

    // .nf turns off filling so that each synopsis keeps its own line; the .fi after the loop turns
    // it back on.
    t += Section("SYNOPSIS") + QStringLiteral(".nf\n");
    for (const QString& synopsis : help.synopses) {
        // Continued lines keep the usage's indent under the first.
        t += QStringLiteral("\\fBkorbal\\fR ") + Roff(synopsis) + u'\n';
    }
    t += QStringLiteral(".fi\n");

    t += Section("DESCRIPTION");
    bool firstParagraph = true;
    for (const QString& paragraph : QString::fromUtf8(Description).split(u'\n')) {
        // The first paragraph follows the .SH directly and later ones get .PP, so three paragraphs
        // yield two .PP requests.
        t += (firstParagraph ? QString() : QStringLiteral(".PP\n")) + Roff(paragraph) + u'\n';
        firstParagraph = false;
    }

    t += Section("OPTIONS");
    for (const OptionHelp& option : help.options) {
        t += QStringLiteral(".TP\n\\fB") + Roff(option.name) + QStringLiteral("\\fR");
        // The values text is split on spaces into separate italic words, e.g. 'OUT VERSION' gives
        // \fIOUT\fR \fIVERSION\fR; SkipEmptyParts drops doubled spaces.
        for (const QString& value : option.values.split(u' ', Qt::SkipEmptyParts)) {
            t += QStringLiteral(" \\fI") + Roff(value) + QStringLiteral("\\fR");
        }
        t += u'\n' + Roff(option.help) + u'\n';
    }

    t += Section("EXIT STATUS");
    // The help's exit-status text is collapsed to single spaces and its leading 'Exit status:'
    // label removed, since the section heading already says it.
    QString status = help.exitStatus.simplified();
    status.remove(QRegularExpression(QStringLiteral("^Exit status:\\s*")));
    t += Roff(status) + u'\n';

    t += Section("FILES");
    // Hyphens in this text, as in '32-bit' and '--language', come out as \- through Roff.
    t += QStringLiteral(".TP\n.I Language.cfg\n") +
         Roff(QStringLiteral(
             "The language of the window, the messages and the reports: one 32-bit "
             "little-endian integer, 1 for Serbian, otherwise English (also when the file is "
             "missing or short). It is read beside the program only when a portable copy is "
             "already there, otherwise in the user's configuration directory, "
             "$XDG_CONFIG_HOME/Korbal (normally ~/.config/Korbal). The window's settings "
             "dialog writes it; --language overrides it for one command.")) +
         u'\n';
    t += QStringLiteral(".TP\n.I recent-files\n") +
         Roff(QStringLiteral(
             "The basins last opened or saved in the window, newest first, one path a line, "
             "for its File menu; in $XDG_CONFIG_HOME/Korbal.")) +
         u'\n';
    t += QStringLiteral(".TP\n.I /usr/share/korbal/help/\n") +
         Roff(QStringLiteral("The help pages, Korbal_EN.html and Korbal_SR.html.")) + u'\n';
    t += QStringLiteral(".TP\n.I /usr/share/doc/korbal/examples/\n") +
         Roff(QStringLiteral("Example basins and a drawing.")) + u'\n';

    t += Section("EXAMPLES");
    for (const Example& example : Examples) {
        // Each command is an indented, unfilled block so that it stays on one line; its
        // description follows as filled text.
        t += QStringLiteral(".PP\n.nf\n.RS\n") + Roff(QString::fromUtf8(example.command)) +
             QStringLiteral("\n.RE\n.fi\n") + Roff(QString::fromUtf8(example.what)) + u'\n';
    }

    t += Section("SEE ALSO") + QStringLiteral("\\fBxdg\\-open\\fR(1)\n");
    return page;
}
