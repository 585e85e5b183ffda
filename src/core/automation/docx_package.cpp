/*
 * Builds a docx or dotx as a zip of five parts: content types, package and document relationships,
 * styles, and a body generated from the WordDocument. The package kind affects only the content
 * type declared for word/document.xml. The body walks paragraphs and their runs, escapes all text
 * with EscapeXml, and ends with a fixed A4 section. PackZip does the zipping, and its status is
 * the result.
 */
#include "docx_package.h"

#include "xml_text.h"
#include "zip_archive.h"

#include <QStringList>

namespace korbal {

namespace {

const char* const XmlDeclaration =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// The rels and xml extensions get default types, and the two word parts override them; the main
// part's override is how a reader tells a template from a document.
QByteArray ContentTypes(PackageKind kind) {
    const char* const main = kind == PackageKind::Template
                                 ? "application/vnd.openxmlformats-officedocument."
                                   "wordprocessingml.template.main+xml"
                                 : "application/vnd.openxmlformats-officedocument."
                                   "wordprocessingml.document.main+xml";
    return QByteArray(XmlDeclaration) +
           "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
           "<Default Extension=\"rels\" "
           "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
           "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
           "<Override PartName=\"/word/document.xml\" ContentType=\"" +
           main +
           "\"/>"
           "<Override PartName=\"/word/styles.xml\" "
           "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml."
           "styles+xml\"/>"
           "</Types>";
}

// Points readers at word/document.xml as the main part; this target must match the part name used
// in PackDocx.
QByteArray PackageRelationships() {
    return QByteArray(XmlDeclaration) +
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
           "2006/relationships/officeDocument\" Target=\"word/document.xml\"/>"
           "</Relationships>";
}

// Resolved relative to word/document.xml, so styles.xml means word/styles.xml.
QByteArray DocumentRelationships() {
    return QByteArray(XmlDeclaration) +
           "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
           "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
           "2006/relationships/styles\" Target=\"styles.xml\"/>"
           "</Relationships>";
}

// No space between paragraphs and single line spacing: the reports make their own spacing with
// empty paragraphs, which a default space after every paragraph would double.
QByteArray Styles() {
    // Sizes are in half-points, so 24 is 12 pt; a line value of 240 with the auto rule is single
    // spacing.
    return QByteArray(XmlDeclaration) +
           "<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
           "<w:docDefaults><w:rPrDefault><w:rPr>"
           "<w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" "
           "w:cs=\"Times New Roman\" w:eastAsia=\"Times New Roman\"/>"
           "<w:sz w:val=\"24\"/><w:szCs w:val=\"24\"/>"
           "</w:rPr></w:rPrDefault>"
           "<w:pPrDefault><w:pPr><w:spacing w:after=\"0\" w:line=\"240\" w:lineRule=\"auto\"/>"
           "</w:pPr></w:pPrDefault></w:docDefaults>"
           "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\">"
           "<w:name w:val=\"Normal\"/><w:qFormat/></w:style>"
           "</w:styles>";
}

// The elements in the order the schema requires. The font is named on every run, since a
// document read without its styles would otherwise fall back to the reader's own default.
QString RunProperties(const CharacterFormat& format) {
    // Escaped once and reused for all four script slots, so a name containing "&" or quotes still
    // gives valid XML.
    const QString font = EscapeXml(format.font);
    QString xml = QStringLiteral("<w:rPr><w:rFonts w:ascii=\"%1\" w:hAnsi=\"%1\" w:cs=\"%1\" "
                                 "w:eastAsia=\"%1\"/>")
                      .arg(font);
    if (format.bold) {
        xml += QStringLiteral("<w:b/><w:bCs/>");
    }
    // Half-points again: a 12-point run is written as 24.
    xml += QStringLiteral("<w:sz w:val=\"%1\"/><w:szCs w:val=\"%1\"/>").arg(format.points * 2);
    if (format.position == VerticalPosition::Subscript) {
        xml += QStringLiteral("<w:vertAlign w:val=\"subscript\"/>");
    } else if (format.position == VerticalPosition::Superscript) {
        xml += QStringLiteral("<w:vertAlign w:val=\"superscript\"/>");
    }
    return xml + QStringLiteral("</w:rPr>");
}

// Text of a run with its tabs as tab elements.
QString RunContent(const QString& text) {
    QString xml;
    // Example: "a\t\tb" splits into "a", "" and "b", giving text, two tabs and text; empty pieces
    // produce no text element.
    const QStringList pieces = text.split(u'\t');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            xml += QStringLiteral("<w:tab/>");
        }
        if (!pieces[i].isEmpty()) {
            // xml:space="preserve" keeps leading and trailing spaces, which XML readers may
            // otherwise drop.
            xml += QStringLiteral("<w:t xml:space=\"preserve\">") + EscapeXml(pieces[i]) +
                   QStringLiteral("</w:t>");
        }
    }
    return xml;
}

QString ParagraphXml(const Paragraph& paragraph) {
    QString xml = QStringLiteral("<w:p><w:pPr>");
    // A zero indent writes no element, so the paragraph keeps the default indent.
    if (paragraph.leftIndentTwips != 0) {
        xml += QStringLiteral("<w:ind w:left=\"%1\"/>").arg(paragraph.leftIndentTwips);
    }
    xml += paragraph.alignment == Alignment::Center ? QStringLiteral("<w:jc w:val=\"center\"/>")
                                                    : QStringLiteral("<w:jc w:val=\"left\"/>");
    // The paragraph mark carries its own run properties, so an empty paragraph still takes the
    // font and size it was given.
    xml += RunProperties(paragraph.markFormat) + QStringLiteral("</w:pPr>");
    for (const Run& run : paragraph.runs) {
        xml += QStringLiteral("<w:r>") + RunProperties(run.format) + RunContent(run.text) +
               QStringLiteral("</w:r>");
    }
    return xml + QStringLiteral("</w:p>");
}

// Paragraphs are written in order, then the page settings: 1417 twips is 2.5 cm (2.5 / 2.54 × 1440
// ≈ 1417), and 11906 by 16838 twips is the A4 sheet.
QByteArray DocumentXml(const WordDocument& document) {
    QString body;
    for (const Paragraph& paragraph : document.Paragraphs()) {
        body += ParagraphXml(paragraph);
    }
    // A4 with 2.5 cm margins, the page of the engineers the reports are written for.
    body += QStringLiteral("<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
                           "<w:pgMar w:top=\"1417\" w:right=\"1417\" w:bottom=\"1417\" "
                           "w:left=\"1417\" w:header=\"708\" w:footer=\"708\" w:gutter=\"0\"/>"
                           "</w:sectPr>");
    return QByteArray(XmlDeclaration) +
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
           "<w:body>" +
           body.toUtf8() + "</w:body></w:document>";
}

} // namespace

OfficeResult<QByteArray> PackDocx(const WordDocument& document, PackageKind kind) {
    // These part names must match the relationship targets and the content-type overrides above.
    return PackZip({{QStringLiteral("[Content_Types].xml"), ContentTypes(kind)},
                    {QStringLiteral("_rels/.rels"), PackageRelationships()},
                    {QStringLiteral("word/document.xml"), DocumentXml(document)},
                    {QStringLiteral("word/_rels/document.xml.rels"), DocumentRelationships()},
                    {QStringLiteral("word/styles.xml"), Styles()}});
}

} // namespace korbal
