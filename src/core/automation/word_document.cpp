#include "word_document.h"

namespace korbal {

QString Paragraph::Text() const {
    QString text;
    for (const Run& run : runs) {
        text += run.text;
    }
    return text;
}

WordDocument::WordDocument() : paragraphs_(1) {}

void WordDocument::Insert(const QString& text) {
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size();
        if (!end && text[i] != u'\r' && text[i] != u'\n') {
            continue;
        }
        if (i > start) {
            Paragraph& paragraph = paragraphs_[paragraph_];
            auto& runs = paragraph.runs;
            // Typing at the end of a paragraph carries its end along in the same format.
            if (run_ == runs.size()) {
                paragraph.markFormat = format_;
            }
            runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(run_),
                        Run{text.mid(start, i - start), format_});
            ++run_;
        }
        if (end) {
            break;
        }
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        }
        EndParagraph();
        start = i + 1;
    }
}

void WordDocument::EndParagraph() {
    Paragraph& current = paragraphs_[paragraph_];
    Paragraph next;
    next.alignment = current.alignment;
    next.leftIndentTwips = current.leftIndentTwips;
    // What follows the insertion point moves to the new paragraph with the old paragraph's end;
    // a paragraph started at the end takes the format typed next.
    next.markFormat = run_ == current.runs.size() ? format_ : current.markFormat;
    const auto split = current.runs.begin() + static_cast<std::ptrdiff_t>(run_);
    next.runs.assign(std::make_move_iterator(split), std::make_move_iterator(current.runs.end()));
    current.runs.erase(split, current.runs.end());
    current.markFormat = format_;
    paragraphs_.insert(paragraphs_.begin() + static_cast<std::ptrdiff_t>(paragraph_) + 1,
                       std::move(next));
    ++paragraph_;
    run_ = 0;
}

void WordDocument::SetAlignment(Alignment alignment) {
    paragraphs_[paragraph_].alignment = alignment;
}

void WordDocument::SetLeftIndent(int twips) {
    paragraphs_[paragraph_].leftIndentTwips = twips;
}

void WordDocument::GoToStart() {
    paragraph_ = 0;
    run_ = 0;
}

} // namespace korbal
