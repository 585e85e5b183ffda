#pragma once

#include "office_status.h"

#include <QString>

namespace korbal {

// The word processor's command interface. Every member acts at the insertion point of the
// active document. The names are those of the word processor's own automation commands, so a
// native automation back end can forward each call by name.
class WordProcessor {
public:
    virtual ~WordProcessor() = default;

    // A new empty document becomes the active one.
    virtual OfficeStatus FileNew() = 0;
    // Types the text with the current formatting. CR LF ends a paragraph; a tab stays a tab.
    virtual OfficeStatus Insert(const QString& text) = 0;
    // Alignment of the current paragraph and of those typed after it.
    virtual OfficeStatus CenterPara() = 0;
    virtual OfficeStatus LeftPara() = 0;
    // Character formatting of the text typed next.
    virtual OfficeStatus FontSize(int points) = 0;
    virtual OfficeStatus Font(const QString& name) = 0;
    virtual OfficeStatus Bold(bool on) = 0;
    virtual OfficeStatus Subscript(bool on) = 0;
    virtual OfficeStatus Superscript(bool on) = 0;
    // Left indent, a length such as "1cm" or "0cm", of the current and following paragraphs.
    virtual OfficeStatus FormatParagraph(const QString& leftIndent) = 0;
    virtual OfficeStatus StartOfDocument() = 0;
    // Brings the word processor, with the document, to the screen.
    virtual OfficeStatus AppShow() = 0;
};

} // namespace korbal
