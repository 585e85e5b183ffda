#pragma once

#include <QString>
#include <vector>

namespace korbal {

enum class VerticalPosition { Baseline, Subscript, Superscript };
enum class Alignment { Left, Center };

struct CharacterFormat {
    // A blank document's default in the common word processors.
    QString font = QStringLiteral("Times New Roman");
    int points = 12;
    bool bold = false;
    VerticalPosition position = VerticalPosition::Baseline;

    friend bool operator==(const CharacterFormat&, const CharacterFormat&) = default;
};

// Text of one format; it may hold tabs, never a paragraph end.
struct Run {
    QString text;
    CharacterFormat format;
};

struct Paragraph {
    Alignment alignment = Alignment::Left;
    int leftIndentTwips = 0;
    std::vector<Run> runs;
    // The format the paragraph end was typed with: it sets the height of an empty paragraph,
    // such as the small spacer lines of the reports.
    CharacterFormat markFormat;

    QString Text() const;
};

// A word-processor document as it is typed: paragraphs of runs and an insertion point that sits
// between runs, as typing and going to the start of the document leave it.
class WordDocument {
public:
    WordDocument();

    // Types text in the current character format; CR LF, a lone CR or a lone LF ends a paragraph.
    void Insert(const QString& text);
    // Paragraph formats apply to the paragraph of the insertion point and pass to the paragraphs
    // its end starts.
    void SetAlignment(Alignment alignment);
    void SetLeftIndent(int twips);
    void GoToStart();

    CharacterFormat& Format() { return format_; }
    const std::vector<Paragraph>& Paragraphs() const { return paragraphs_; }

private:
    void EndParagraph();

    std::vector<Paragraph> paragraphs_;
    CharacterFormat format_;
    size_t paragraph_ = 0;
    size_t run_ = 0;
};

} // namespace korbal
