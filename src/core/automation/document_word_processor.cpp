/*
 * Records word-processing commands into in-memory documents and writes them as docx packages.
 * Every editing command acts on the active document, the one most recently made by FileNew, and
 * fails with the no-document message before the first FileNew. AppShow packs each document not yet
 * shown as a dotx template and passes it to ShowDocument, titled by its first non-empty line.
 * Without a launcher it instead writes the active document to the fixed output path.
 */
#include "document_word_processor.h"

#include "document_file.h"
#include "docx_package.h"
#include "length_text.h"
#include "office_messages.h"
#include "xml_text.h"

namespace korbal {

namespace {

// The range the word processors accept for a font size.
constexpr int SmallestPoints = 1;
// Sizes are whole points checked against this range, and the packer writes them doubled, so 1638
// points becomes the value 3276.
constexpr int LargestPoints = 1638;

// What the document is about, for the name of the file it is shown from: its first line.
QString Title(const WordDocument& document) {
    // Whitespace is collapsed, so a first paragraph of "  Weekly\tload  " gives "Weekly load". A
    // document of only blank paragraphs gives an empty title, which FreeDocumentPath turns into
    // plain "Korbal".
    for (const Paragraph& paragraph : document.Paragraphs()) {
        const QString text = paragraph.Text().simplified();
        if (!text.isEmpty()) {
            return text;
        }
    }
    return QString();
}

} // namespace

DocumentWordProcessor::DocumentWordProcessor(int language, DocumentLauncher& launcher,
                                             const QString& directory)
    : language_(language), launcher_(&launcher), directory_(directory) {}

DocumentWordProcessor::DocumentWordProcessor(int language, const QString& outputPath)
    : language_(language), outputPath_(outputPath) {}

const WordDocument* DocumentWordProcessor::ActiveDocument() const {
    // documents_ holds values in a vector, so this pointer stays good only until the next FileNew,
    // which may reallocate.
    return documents_.empty() ? nullptr : &documents_.back();
}

Outcome DocumentWordProcessor::FileNew() {
    documents_.emplace_back();
    return Outcome::Success();
}

Outcome DocumentWordProcessor::Insert(const QString& text) {
    WordDocument* document = Active();
    if (document == nullptr) {
        return Outcome::Failure(NoDocumentMessage(language_));
    }
    // The whole text is checked before any of it is inserted, so a rejected Insert leaves the
    // document unchanged.
    if (const auto bad = FirstUnwritableCharacter(text)) {
        return Outcome::Failure(
            UnwritableCharacterMessage(language_, QStringLiteral("Insert"), *bad));
    }
    document->Insert(text);
    return Outcome::Success();
}

Outcome DocumentWordProcessor::CenterPara() {
    WordDocument* document = Active();
    if (document == nullptr) {
        return Outcome::Failure(NoDocumentMessage(language_));
    }
    document->SetAlignment(Alignment::Center);
    return Outcome::Success();
}

Outcome DocumentWordProcessor::LeftPara() {
    WordDocument* document = Active();
    if (document == nullptr) {
        return Outcome::Failure(NoDocumentMessage(language_));
    }
    document->SetAlignment(Alignment::Left);
    return Outcome::Success();
}

Outcome DocumentWordProcessor::FontSize(int points) {
    WordDocument* document = Active();
    if (document == nullptr) {
        return Outcome::Failure(NoDocumentMessage(language_));
    }
    // Checked before the format changes, so a size such as 0 or 2000 fails and leaves the current
    // size in place.
    if (points < SmallestPoints || points > LargestPoints) {
        return Outcome::Failure(
            InvalidArgumentMessage(language_, QStringLiteral("FontSize"), QString::number(points)));
    }
    document->Format().points = points;
    return Outcome::Success();
}

Outcome DocumentWordProcessor::Font(const QString& name) {
    WordDocument* document = Active();
    if (document == nullptr) {
        return Outcome::Failure(NoDocumentMessage(language_));
    }
    // Names that are blank or hold tabs or line breaks are refused; inner spaces, as in "Times New
    // Roman", pass.
    if (name.trimmed().isEmpty() || name.contains(u'\t') || name.contains(u'\r') ||
        name.contains(u'\n') || FirstUnwritableCharacter(name)) {
        return Outcome::Failure(InvalidArgumentMessage(language_, QStringLiteral("Font"), name));
    }
    document->Format().font = name;
    return Outcome::Success();
}

Outcome DocumentWordProcessor::Bold(bool on) {
    WordDocument* document = Active();
    if (document == nullptr) {
        return Outcome::Failure(NoDocumentMessage(language_));
    }
    document->Format().bold = on;
    return Outcome::Success();
}

// Subscript and superscript exclude each other: turning one on turns the other off, and turning
// one off leaves the other as it was.
Outcome DocumentWordProcessor::SetPosition(VerticalPosition position, bool on) {
    WordDocument* document = Active();
    if (document == nullptr) {
        return Outcome::Failure(NoDocumentMessage(language_));
    }
    // Example: with superscript on, Subscript(false) keeps superscript, while Superscript(false)
    // returns to Baseline.
    VerticalPosition& current = document->Format().position;
    if (on) {
        current = position;
    } else if (current == position) {
        current = VerticalPosition::Baseline;
    }
    return Outcome::Success();
}

Outcome DocumentWordProcessor::Subscript(bool on) {
    return SetPosition(VerticalPosition::Subscript, on);
}

Outcome DocumentWordProcessor::Superscript(bool on) {
    return SetPosition(VerticalPosition::Superscript, on);
}

Outcome DocumentWordProcessor::FormatParagraph(const QString& leftIndent) {
    WordDocument* document = Active();
    if (document == nullptr) {
        return Outcome::Failure(NoDocumentMessage(language_));
    }
    // A number with an optional unit, so "1,5 cm" becomes 850 twips; text the parser rejects
    // leaves the indent unchanged.
    const std::optional<int> twips = ParseLengthTwips(leftIndent);
    if (!twips) {
        return Outcome::Failure(
            InvalidArgumentMessage(language_, QStringLiteral("FormatParagraph"), leftIndent));
    }
    document->SetLeftIndent(*twips);
    return Outcome::Success();
}

Outcome DocumentWordProcessor::StartOfDocument() {
    WordDocument* document = Active();
    if (document == nullptr) {
        return Outcome::Failure(NoDocumentMessage(language_));
    }
    document->GoToStart();
    return Outcome::Success();
}

Outcome DocumentWordProcessor::AppShow() {
    if (documents_.empty()) {
        return Outcome::Failure(NoDocumentMessage(language_));
    }
    // Without a launcher nothing is opened; only the active document is written, and each call
    // writes to the same path.
    if (launcher_ == nullptr) {
        return WriteTo(outputPath_);
    }
    // A document already on the screen stays there; only new ones are opened.
    while (shown_ < documents_.size()) {
        // shown_ moves past a document before it is packed, so one that fails to pack or open is
        // skipped on the next AppShow rather than retried.
        const WordDocument& document = documents_[shown_++];
        const OfficeResult<QByteArray> packed = PackDocx(document, PackageKind::Template);
        // The failure names the directory, since no file name has been chosen at this point.
        if (!packed.status.ok) {
            return Outcome::Failure(
                WriteFailedMessage(language_, directory_, packed.status.message));
        }
        Outcome shown = ShowDocument(language_, *launcher_, directory_, Title(document),
                                     QStringLiteral("dotx"), packed.value);
        if (!shown.ok) {
            return shown;
        }
    }
    return Outcome::Success();
}

Outcome DocumentWordProcessor::WriteTo(const QString& path) const {
    const WordDocument* document = ActiveDocument();
    if (document == nullptr) {
        return Outcome::Failure(NoDocumentMessage(language_));
    }
    // Packed as a document, not as the template that AppShow produces.
    const OfficeResult<QByteArray> packed = PackDocx(*document, PackageKind::Document);
    if (!packed.status.ok) {
        return Outcome::Failure(WriteFailedMessage(language_, path, packed.status.message));
    }
    return WriteDocumentFile(language_, path, packed.value);
}

} // namespace korbal
