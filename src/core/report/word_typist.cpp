/*
 * Puts the typist's buffering into action. Text and line breaks pile up in pending_, and every
 * formatting command first types that pile through Flush and then runs only while the status is
 * still good. This keeps the text and the formatting in their original order. Once a call fails,
 * gathered text is dropped rather than typed, and the first failure stays in status_.
 */
#include "word_typist.h"

namespace korbal {

// Flushes first, so that text gathered earlier is typed under the formatting that was in force
// when it was gathered.
template <typename Command> void WordTypist::Run(Command command) {
    Flush();
    if (status_.ok) {
        status_ = command();
    }
}

void WordTypist::Flush() {
    if (pending_.isEmpty() || !status_.ok) {
        pending_.clear();
        return;
    }
    const QString text = pending_;
    // Cleared before inserting, so a failed Insert is not repeated by a later Flush.
    pending_.clear();
    status_ = word_.Insert(text);
}

void WordTypist::Runs(const TextRuns& runs) {
    for (const TextRun& run : runs) {
        switch (run.position) {
        case RunPosition::Normal:
            Text(run.text);
            break;
        // The closing Run flushes the run's text while subscript is still on, and only then
        // switches subscript off. Gathering the text before this point keeps it in normal
        // position.
        case RunPosition::Subscript:
            Run([&] { return word_.Subscript(true); });
            Text(run.text);
            Run([&] { return word_.Subscript(false); });
            break;
        case RunPosition::Superscript:
            Run([&] { return word_.Superscript(true); });
            Text(run.text);
            Run([&] { return word_.Superscript(false); });
            break;
        }
    }
}

void WordTypist::FileNew() {
    Run([&] { return word_.FileNew(); });
}
void WordTypist::CenterPara() {
    Run([&] { return word_.CenterPara(); });
}
void WordTypist::LeftPara() {
    Run([&] { return word_.LeftPara(); });
}
void WordTypist::FontSize(int points) {
    Run([&] { return word_.FontSize(points); });
}
void WordTypist::Font(const QString& name) {
    Run([&] { return word_.Font(name); });
}
void WordTypist::Bold(bool on) {
    Run([&] { return word_.Bold(on); });
}
void WordTypist::FormatParagraph(const QString& leftIndent) {
    Run([&] { return word_.FormatParagraph(leftIndent); });
}
void WordTypist::StartOfDocument() {
    Run([&] { return word_.StartOfDocument(); });
}

} // namespace korbal
