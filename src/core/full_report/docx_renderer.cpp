/*
 * Renders a ReportDocument as a Word document, a zip of WordprocessingML parts. RenderDocx walks
 * the blocks in order and turns headings, paragraphs, tables and pictures into body markup through
 * the helpers below. Each picture also adds a PNG part and an image relationship under one running
 * number. The body is then checked for characters a document cannot hold, closed with the page
 * section and packed with the fixed parts: content types, relationships, styles, header and
 * footer. Style ids the helpers write must match those Styles defines, and relationship ids in the
 * body must match the relationship part.
 */
#include "docx_renderer.h"

#include "automation/xml_text.h"
#include "automation/zip_archive.h"
#include "charts/chart_style.h"

#include <cmath>
#include <numeric>

namespace korbal {

namespace {

// Begins every XML part, and every part is encoded as UTF-8 to match it.
const char* const Declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
// Placed in the root element of the document, styles, header and footer parts so the w, r, wp, a
// and pic prefixes they use resolve.
const char* const Namespaces =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
    " xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\""
    " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
    " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"";

// A4 with 20 mm margins, in twentieths of a point.
constexpr int TextWidthTwips = 11906 - 2 * 1134;
// Drawing sizes are in EMU, 914400 per inch and so 36000 per millimetre: a 160 mm wide chart is
// 5,760,000 EMU. The text width above is 11906 − 2268 = 9638 twips, the 170 mm between the
// margins.
constexpr long long EmuPerMillimetre = 36000;

// One font for all text; Styles writes it into all four script slots of the defaults.
QString Font() {
    return QStringLiteral("Arial");
}

// bold adds both w:b and w:bCs so complex-script text is bold too, and rPr is left out when no
// property is set. xml:space="preserve" keeps a run's leading and trailing spaces. EscapeXml keeps
// characters such as & and < from breaking the markup.
QString RunXml(const TextRun& run, bool bold = false) {
    QString properties;
    if (bold) {
        properties += QStringLiteral("<w:b/><w:bCs/>");
    }
    if (run.position == RunPosition::Subscript) {
        properties += QStringLiteral("<w:vertAlign w:val=\"subscript\"/>");
    } else if (run.position == RunPosition::Superscript) {
        properties += QStringLiteral("<w:vertAlign w:val=\"superscript\"/>");
    }
    return QStringLiteral("<w:r>") +
           (properties.isEmpty()
                ? QString()
                : QStringLiteral("<w:rPr>") + properties + QStringLiteral("</w:rPr>")) +
           QStringLiteral("<w:t xml:space=\"preserve\">") + EscapeXml(run.text) +
           QStringLiteral("</w:t></w:r>");
}

// The same bold flag goes to every run, while each run keeps its own position.
QString RunsXml(const TextRuns& runs, bool bold = false) {
    QString xml;
    for (const TextRun& run : runs) {
        xml += RunXml(run, bold);
    }
    return xml;
}

// Every id returned must be one that Styles defines. Normal, and any value the switch does not
// name, give Normal.
QString StyleId(ParagraphStyle style) {
    switch (style) {
    case ParagraphStyle::Title:
        return QStringLiteral("Title");
    case ParagraphStyle::Subtitle:
        return QStringLiteral("Subtitle");
    case ParagraphStyle::Note:
        return QStringLiteral("KorbalNote");
    case ParagraphStyle::Formula:
        return QStringLiteral("KorbalFormula");
    case ParagraphStyle::Caption:
        return QStringLiteral("Caption");
    case ParagraphStyle::Normal:
        break;
    }
    return QStringLiteral("Normal");
}

// pStyle is written before extra because the schema wants it first among the paragraph properties;
// extra carries later properties such as justification.
QString Paragraph(const QString& style, const QString& runs, const QString& extra = QString()) {
    return QStringLiteral("<w:p><w:pPr><w:pStyle w:val=\"%1\"/>%2</w:pPr>%3</w:p>")
        .arg(style, extra, runs);
}

QString TableXml(const DocTable& table) {
    // Column widths are relative weights, scaled to the full text width with integer division.
    // Example: weights 2, 1, 1 give a total of 4 and widths 4819, 2409 and 2409 twips, which sum
    // one twip short of the 9638 declared for the table.
    const int total = std::accumulate(table.columnWidths.begin(), table.columnWidths.end(), 0);
    std::vector<int> widths;
    for (int w : table.columnWidths) {
        widths.push_back(TextWidthTwips * w / total);
    }
    // Boxed tables get a darker 1-point border (sz 8, in eighths of a point); other tables get a
    // lighter half-point one (sz 4).
    const QString colour = table.box ? QStringLiteral("1F3A5F") : QStringLiteral("9AA8B8");
    const QString size = table.box ? QStringLiteral("8") : QStringLiteral("4");
    QString borders;
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        borders +=
            QStringLiteral("<w:%1 w:val=\"single\" w:sz=\"%2\" w:space=\"0\" w:color=\"%3\"/>")
                .arg(QLatin1String(side), size, colour);
    }
    // The fixed layout keeps the grid widths instead of letting the word processor fit columns to
    // their content; cell margins are in twips.
    QString xml =
        QStringLiteral(
            "<w:tbl><w:tblPr><w:tblStyle w:val=\"KorbalTable\"/>"
            "<w:tblW w:w=\"%1\" w:type=\"dxa\"/><w:tblBorders>%2</w:tblBorders>"
            "<w:tblLayout w:type=\"fixed\"/>"
            "<w:tblCellMar><w:top w:w=\"30\" w:type=\"dxa\"/><w:left w:w=\"80\" w:type=\"dxa\"/>"
            "<w:bottom w:w=\"30\" w:type=\"dxa\"/><w:right w:w=\"80\" "
            "w:type=\"dxa\"/></w:tblCellMar>"
            "</w:tblPr><w:tblGrid>")
            .arg(TextWidthTwips)
            .arg(borders);
    for (int w : widths) {
        xml += QStringLiteral("<w:gridCol w:w=\"%1\"/>").arg(w);
    }
    xml += QStringLiteral("</w:tblGrid>");
    // cantSplit keeps each row on one page; tblHeader repeats the header row at the top of every
    // page the table spans.
    const auto row = [&](const std::vector<TextRuns>& cells, bool header) {
        QString tr = QStringLiteral("<w:tr>");
        if (header) {
            tr += QStringLiteral("<w:trPr><w:cantSplit/><w:tblHeader/></w:trPr>");
        } else {
            tr += QStringLiteral("<w:trPr><w:cantSplit/></w:trPr>");
        }
        // Cells are written per grid column, so every row has exactly widths.size() cells: missing
        // cells are written empty and extra ones are dropped.
        for (std::size_t c = 0; c < widths.size(); ++c) {
            QString shade;
            if (header) {
                shade =
                    QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"E4EAF1\"/>");
            } else if (table.box) {
                shade =
                    QStringLiteral("<w:shd w:val=\"clear\" w:color=\"auto\" w:fill=\"F3F6F9\"/>");
            }
            // A column without an alignment entry stays left-aligned. Header cells are bold, and
            // in a boxed table so is the first column.
            const bool right =
                c < table.alignments.size() && table.alignments[c] == CellAlignment::Right;
            const TextRuns empty;
            const TextRuns& runs = c < cells.size() ? cells[c] : empty;
            tr += QStringLiteral("<w:tc><w:tcPr><w:tcW w:w=\"%1\" w:type=\"dxa\"/>%2</w:tcPr>")
                      .arg(widths[c])
                      .arg(shade) +
                  Paragraph(QStringLiteral("KorbalCell"),
                            RunsXml(runs, header || (table.box && c == 0)),
                            right ? QStringLiteral("<w:jc w:val=\"right\"/>") : QString()) +
                  QStringLiteral("</w:tc>");
        }
        return tr + QStringLiteral("</w:tr>");
    };
    if (!table.header.empty()) {
        xml += row(table.header, true);
    }
    for (const auto& cells : table.rows) {
        xml += row(cells, false);
    }
    // A short 6-point exact paragraph follows every table, so two tables never stand back to back
    // and the next block keeps a small gap.
    return xml + QStringLiteral("</w:tbl>") +
           Paragraph(QStringLiteral("KorbalAfterTable"), QString());
}

QString PictureXml(const DocPicture& picture, int number) {
    // Millimetres to EMU, rounded: 80 mm gives 2,880,000.
    const long long cx = std::llround(picture.widthMm * EmuPerMillimetre);
    const long long cy = std::llround(picture.heightMm * EmuPerMillimetre);
    // number is used as the docPr id, the picture id, the picture name and the r:embed target
    // rIdChart<number>. RenderDocx writes the matching relationship, so both must use the same
    // number. noChangeAspect locks the proportions when the picture is resized.
    const QString drawing =
        QStringLiteral(
            "<w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
            "<wp:extent cx=\"%1\" cy=\"%2\"/><wp:docPr id=\"%3\" name=\"Chart %3\"/>"
            "<wp:cNvGraphicFramePr><a:graphicFrameLocks noChangeAspect=\"1\"/>"
            "</wp:cNvGraphicFramePr><a:graphic><a:graphicData "
            "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><pic:pic>"
            "<pic:nvPicPr><pic:cNvPr id=\"%3\" name=\"chart%3.png\"/><pic:cNvPicPr/></pic:nvPicPr>"
            "<pic:blipFill><a:blip r:embed=\"rIdChart%3\"/><a:stretch><a:fillRect/></a:stretch>"
            "</pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"%1\" cy=\"%2\"/>"
            "</a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
            "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>")
            .arg(cx)
            .arg(cy)
            .arg(number);
    // The picture paragraph has keepNext, so the caption that follows it stays on the same page.
    return Paragraph(QStringLiteral("KorbalPicture"), drawing) +
           Paragraph(QStringLiteral("Caption"), RunsXml(Plain(picture.caption)));
}

QByteArray Styles() {
    const QString font = Font();
    // Defaults for all text: size 20 half-points (10 pt), language en-GB, 80 twips (4 pt) after
    // each paragraph, and a line spacing of 264/240, about 1.1 lines.
    QString xml =
        QStringLiteral("<w:styles%1><w:docDefaults><w:rPrDefault><w:rPr>"
                       "<w:rFonts w:ascii=\"%2\" w:hAnsi=\"%2\" w:cs=\"%2\" w:eastAsia=\"%2\"/>"
                       "<w:sz w:val=\"20\"/><w:szCs w:val=\"20\"/><w:lang w:val=\"%3\"/>"
                       "</w:rPr></w:rPrDefault><w:pPrDefault><w:pPr>"
                       "<w:spacing w:after=\"80\" w:line=\"264\" w:lineRule=\"auto\"/>"
                       "</w:pPr></w:pPrDefault></w:docDefaults>")
            .arg(QLatin1String(Namespaces), font, QStringLiteral("en-GB"));
    // The arguments fill %1 with the id, %2 the name, %3 the paragraph properties, %4 the run
    // properties, %5 the default mark and %6 the basedOn link. Normal is the default style and is
    // based on nothing; every other style is based on Normal and inherits its defaults.
    const auto paragraphStyle = [&](const char* id, const char* name, const char* pPr,
                                    const char* rPr) {
        xml +=
            QStringLiteral("<w:style w:type=\"paragraph\" w:styleId=\"%1\"%5><w:name "
                           "w:val=\"%2\"/>%6<w:qFormat/><w:pPr>%3</w:pPr><w:rPr>%4</w:rPr>"
                           "</w:style>")
                .arg(QLatin1String(id), QLatin1String(name), QLatin1String(pPr), QLatin1String(rPr),
                     qstrcmp(id, "Normal") == 0 ? QStringLiteral(" w:default=\"1\"") : QString(),
                     qstrcmp(id, "Normal") == 0 ? QString()
                                                : QStringLiteral("<w:basedOn w:val=\"Normal\"/>"));
    };
    paragraphStyle("Normal", "Normal", "", "");
    paragraphStyle("Title", "Title", "<w:jc w:val=\"center\"/><w:spacing w:after=\"120\"/>",
                   "<w:b/><w:sz w:val=\"36\"/>");
    paragraphStyle("Subtitle", "Subtitle", "<w:jc w:val=\"center\"/><w:spacing w:after=\"40\"/>",
                   "<w:sz w:val=\"22\"/>");
    // "heading 1" and "heading 2" are the word processor's built-in heading names. outlineLvl puts
    // these headings in the document outline, and keepNext holds each heading on the page of the
    // text after it.
    paragraphStyle("Heading1", "heading 1",
                   "<w:keepNext/><w:spacing w:before=\"360\" w:after=\"120\"/><w:outlineLvl "
                   "w:val=\"0\"/>",
                   "<w:b/><w:color w:val=\"1F3A5F\"/><w:sz w:val=\"28\"/>");
    paragraphStyle("Heading2", "heading 2",
                   "<w:keepNext/><w:spacing w:before=\"200\" w:after=\"100\"/><w:outlineLvl "
                   "w:val=\"1\"/>",
                   "<w:b/><w:color w:val=\"1F3A5F\"/><w:sz w:val=\"23\"/>");
    paragraphStyle("Caption", "caption", "<w:jc w:val=\"center\"/><w:spacing w:after=\"200\"/>",
                   "<w:sz w:val=\"18\"/>");
    paragraphStyle("KorbalNote", "Korbal note", "<w:spacing w:after=\"120\"/>",
                   "<w:sz w:val=\"17\"/>");
    paragraphStyle("KorbalFormula", "Korbal formula",
                   "<w:ind w:left=\"454\"/><w:spacing w:after=\"20\"/>", "");
    paragraphStyle("KorbalCell", "Korbal table cell", "<w:spacing w:after=\"0\"/>",
                   "<w:sz w:val=\"18\"/>");
    // The spacer after tables uses an exact 120-twip (6 pt) line and 4-point text to keep the gap
    // small.
    paragraphStyle("KorbalAfterTable", "Korbal after table",
                   "<w:spacing w:after=\"0\" w:line=\"120\" w:lineRule=\"exact\"/>",
                   "<w:sz w:val=\"8\"/>");
    paragraphStyle(
        "KorbalPicture", "Korbal picture",
        "<w:keepNext/><w:jc w:val=\"center\"/><w:spacing w:before=\"120\" w:after=\"40\"/>", "");
    paragraphStyle("Header", "header",
                   "<w:pBdr><w:bottom w:val=\"single\" w:sz=\"4\" "
                   "w:space=\"1\" w:color=\"999999\"/></w:pBdr>",
                   "<w:color w:val=\"444444\"/><w:sz w:val=\"16\"/>");
    paragraphStyle("Footer", "footer", "<w:jc w:val=\"center\"/>",
                   "<w:color w:val=\"444444\"/><w:sz w:val=\"16\"/>");
    // The table style sets only the left and right cell margins; TableXml repeats them and sets
    // borders on each table directly.
    xml += QStringLiteral("<w:style w:type=\"table\" w:styleId=\"KorbalTable\"><w:name "
                          "w:val=\"Korbal table\"/><w:tblPr><w:tblCellMar><w:left w:w=\"80\" "
                          "w:type=\"dxa\"/><w:right w:w=\"80\" w:type=\"dxa\"/></w:tblCellMar>"
                          "</w:tblPr></w:style></w:styles>");
    return QByteArray(Declaration) + xml.toUtf8();
}

// Header and footer are separate parts, each with its own root element and namespaces, reached
// from the section through rIdHeader and rIdFooter.
QByteArray HeaderXml(const ReportDocument& document) {
    return QByteArray(Declaration) +
           QStringLiteral("<w:hdr%1>%2</w:hdr>")
               .arg(QLatin1String(Namespaces),
                    Paragraph(QStringLiteral("Header"), RunsXml(Plain(document.runningHeader))))
               .toUtf8();
}

// "Page %1 of %2" with the word processor's own page fields in place of the numbers.
QByteArray FooterXml(const ReportDocument& document) {
    // Example: in "Page %1 of %2", %1 is at 5 and %2 at 11, giving "Page ", PAGE, " of ", NUMPAGES
    // and an empty tail. Without both markers in that order, the pattern is written as plain text
    // with its markers.
    const QString pattern = document.pageFooter;
    const qsizetype first = pattern.indexOf(QStringLiteral("%1"));
    const qsizetype second = pattern.indexOf(QStringLiteral("%2"));
    // A simple field that shows 1 until the word processor updates it.
    const auto field = [](const char* instruction) {
        return QStringLiteral("<w:fldSimple w:instr=\" %1 \"><w:r><w:t>1</w:t></w:r></w:fldSimple>")
            .arg(QLatin1String(instruction));
    };
    QString runs;
    if (first >= 0 && second > first) {
        runs = RunsXml(Plain(pattern.left(first))) + field("PAGE") +
               RunsXml(Plain(pattern.mid(first + 2, second - first - 2))) + field("NUMPAGES") +
               RunsXml(Plain(pattern.mid(second + 2)));
    } else {
        runs = RunsXml(Plain(pattern));
    }
    return QByteArray(Declaration) +
           QStringLiteral("<w:ftr%1>%2</w:ftr>")
               .arg(QLatin1String(Namespaces), Paragraph(QStringLiteral("Footer"), runs))
               .toUtf8();
}

} // namespace

OfficeResult<QByteArray> RenderDocx(const ReportDocument& document) {
    QString body;
    std::vector<ZipEntry> entries;
    QString imageRelationships;
    int pictures = 0;
    for (const DocBlock& block : document.blocks) {
        // Level 1 maps to Heading1; any other level maps to Heading2.
        if (const auto* heading = std::get_if<DocHeading>(&block)) {
            body += Paragraph(heading->level == 1 ? QStringLiteral("Heading1")
                                                  : QStringLiteral("Heading2"),
                              RunsXml(Plain(heading->text)));
        } else if (const auto* paragraph = std::get_if<DocParagraph>(&block)) {
            body += Paragraph(StyleId(paragraph->style), RunsXml(paragraph->runs, paragraph->bold));
        } else if (const auto* table = std::get_if<DocTable>(&block)) {
            // A table with neither a header nor rows writes nothing, not even the spacer
            // paragraph.
            if (!table->rows.empty() || !table->header.empty()) {
                body += TableXml(*table);
            }
        } else if (const auto* picture = std::get_if<DocPicture>(&block)) {
            // Pictures are numbered from 1 in document order, and the number ties together the
            // media part name, the relationship id and the drawing ids.
            ++pictures;
            const QString name = QStringLiteral("media/chart%1.png").arg(pictures);
            entries.push_back({QStringLiteral("word/") + name, charts::PngBytes(picture->image)});
            imageRelationships +=
                QStringLiteral("<Relationship Id=\"rIdChart%1\" Type=\"http://schemas."
                               "openxmlformats.org/officeDocument/2006/relationships/image\" "
                               "Target=\"%2\"/>")
                    .arg(pictures)
                    .arg(name);
            body += PictureXml(*picture, pictures);
        }
    }
    // The markup itself holds no control characters, so any found came from a text (a basin
    // name, say) and would leave a file no word processor opens.
    if (const std::optional<QChar> bad = FirstUnwritableCharacter(body + document.runningHeader)) {
        // The character code is written in hexadecimal padded to four digits, for example U+0007;
        // this message is in English only.
        return OfficeResult<QByteArray>::Failure(Outcome::Failure(
            QStringLiteral("a text holds the character U+%1, which a document cannot hold")
                .arg(bad->unicode(), 4, 16, QChar(u'0'))));
    }
    // The section properties close the body: A4 page of 11906 by 16838 twips, 1134-twip (20 mm)
    // margins, header and footer 567 twips (10 mm) from the edge. rIdHeader and rIdFooter refer to
    // ids declared in the document relationships.
    body += QStringLiteral(
        "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rIdHeader\"/>"
        "<w:footerReference w:type=\"default\" r:id=\"rIdFooter\"/>"
        "<w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1134\" w:right=\"1134\" "
        "w:bottom=\"1134\" w:left=\"1134\" w:header=\"567\" w:footer=\"567\" w:gutter=\"0\"/>"
        "</w:sectPr>");
    const QByteArray documentXml =
        QByteArray(Declaration) + QStringLiteral("<w:document%1><w:body>%2</w:body></w:document>")
                                      .arg(QLatin1String(Namespaces), body)
                                      .toUtf8();
    // The png default covers every chart part; each fixed XML part gets an override naming its
    // kind.
    const QByteArray contentTypes =
        QByteArray(Declaration) +
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Default Extension=\"png\" ContentType=\"image/png\"/>"
        "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
        "<Override PartName=\"/word/styles.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.styles+xml\"/>"
        "<Override PartName=\"/word/header1.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/>"
        "<Override PartName=\"/word/footer1.xml\" ContentType=\"application/"
        "vnd.openxmlformats-officedocument.wordprocessingml.footer+xml\"/>"
        "</Types>";
    // The package relationships point only at the main document part; every other part is reached
    // from that part's relationships.
    const QByteArray packageRelationships =
        QByteArray(Declaration) +
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
        "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>";
    // rIdStyles, rIdHeader and rIdFooter match the references in the section, and the image
    // relationships collected in the loop follow them.
    const QByteArray documentRelationships =
        QByteArray(Declaration) +
        QStringLiteral(
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rIdStyles\" Type=\"http://schemas.openxmlformats.org/"
            "officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
            "<Relationship Id=\"rIdHeader\" Type=\"http://schemas.openxmlformats.org/"
            "officeDocument/2006/relationships/header\" Target=\"header1.xml\"/>"
            "<Relationship Id=\"rIdFooter\" Type=\"http://schemas.openxmlformats.org/"
            "officeDocument/2006/relationships/footer\" Target=\"footer1.xml\"/>%1"
            "</Relationships>")
            .arg(imageRelationships)
            .toUtf8();
    // Inserted in front, so [Content_Types].xml is the first entry of the archive and the chart
    // images come after the fixed parts.
    entries.insert(entries.begin(),
                   {{QStringLiteral("[Content_Types].xml"), contentTypes},
                    {QStringLiteral("_rels/.rels"), packageRelationships},
                    {QStringLiteral("word/document.xml"), documentXml},
                    {QStringLiteral("word/_rels/document.xml.rels"), documentRelationships},
                    {QStringLiteral("word/styles.xml"), Styles()},
                    {QStringLiteral("word/header1.xml"), HeaderXml(document)},
                    {QStringLiteral("word/footer1.xml"), FooterXml(document)}});
    return PackZip(entries);
}

} // namespace korbal
