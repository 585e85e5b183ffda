#pragma once

#include "data/outcome.h"

#include <QString>

namespace korbal {

// The word processor's command interface. Every member acts at the insertion point of the
// active document. The names are those of the word processor's own automation commands, so a
// native automation back end can forward each call by name.
class WordProcessor {
public:
    virtual ~WordProcessor() = default;

    // A new empty document becomes the active one.
    virtual Outcome FileNew() = 0;
    // Types the text with the current formatting. CR LF ends a paragraph; a tab stays a tab.
    virtual Outcome Insert(const QString& text) = 0;
    // Alignment of the current paragraph and of those typed after it.
    virtual Outcome CenterPara() = 0;
    virtual Outcome LeftPara() = 0;
    // Character formatting of the text typed next.
    virtual Outcome FontSize(int points) = 0;
    virtual Outcome Font(const QString& name) = 0;
    virtual Outcome Bold(bool on) = 0;
    virtual Outcome Subscript(bool on) = 0;
    virtual Outcome Superscript(bool on) = 0;
    // Left indent, a length such as "1cm" or "0cm", of the current and following paragraphs.
    virtual Outcome FormatParagraph(const QString& leftIndent) = 0;
    virtual Outcome StartOfDocument() = 0;
    // Brings the word processor, with the document, to the screen.
    virtual Outcome AppShow() = 0;
};

} // namespace korbal
