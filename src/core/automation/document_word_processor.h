#pragma once

#include "document_launcher.h"
#include "word_document.h"
#include "word_processor.h"

#include <QString>
#include <vector>

namespace korbal {

// The word processor as a document builder: it keeps what is typed and writes it as an Office
// Open XML package that any office suite opens.
class DocumentWordProcessor : public WordProcessor {
public:
    // AppShow keeps every document not yet shown in a new file of directory, as a template, and
    // has the launcher open it: the suite shows it as a new document that is not yet saved.
    DocumentWordProcessor(int language, DocumentLauncher& launcher, const QString& directory);
    // AppShow writes the active document to outputPath as a .docx and opens nothing; for the
    // command line, where there is no desktop to show it on.
    DocumentWordProcessor(int language, const QString& outputPath);

    Outcome FileNew() override;
    Outcome Insert(const QString& text) override;
    Outcome CenterPara() override;
    Outcome LeftPara() override;
    Outcome FontSize(int points) override;
    Outcome Font(const QString& name) override;
    Outcome Bold(bool on) override;
    Outcome Subscript(bool on) override;
    Outcome Superscript(bool on) override;
    Outcome FormatParagraph(const QString& leftIndent) override;
    Outcome StartOfDocument() override;
    Outcome AppShow() override;

    // Writes the active document to path as a .docx.
    Outcome WriteTo(const QString& path) const;
    // The active document, or null before FileNew.
    const WordDocument* ActiveDocument() const;

private:
    WordDocument* Active() { return documents_.empty() ? nullptr : &documents_.back(); }
    Outcome SetPosition(VerticalPosition position, bool on);

    int language_;
    DocumentLauncher* launcher_ = nullptr;
    QString directory_;
    QString outputPath_;
    std::vector<WordDocument> documents_;
    size_t shown_ = 0;
};

} // namespace korbal
