#pragma once

#include "automation/word_processor.h"
#include "text_run.h"

namespace korbal {

// Types into the word processor and stops at the first failing command: every later command is
// skipped, and Status() tells what failed. Consecutive normal text is gathered into one Insert,
// which leaves the document as it would be with one Insert per piece.
class WordTypist {
public:
    explicit WordTypist(WordProcessor& word) : word_(word) {}

    void Text(const QString& text) { pending_ += text; }
    void NewLine() { pending_ += QStringLiteral("\r\n"); }
    void Runs(const TextRuns& runs);

    // The other commands, each after the gathered text has been typed.
    void FileNew();
    void CenterPara();
    void LeftPara();
    void FontSize(int points);
    void Font(const QString& name);
    void Bold(bool on);
    void FormatParagraph(const QString& leftIndent);
    void StartOfDocument();

    // Types what is gathered.
    void Flush();
    const Outcome& Status() const { return status_; }

private:
    template <typename Command> void Run(Command command);

    WordProcessor& word_;
    QString pending_;
    Outcome status_;
};

} // namespace korbal
