/*
 * Turns ReportDocument blocks into a QTextDocument and fixes its page breaks, sharing page
 * geometry and type with the PDF renderer. Filler is visited over the blocks in order and appends
 * each one as a paragraph, table or image through a single cursor. Headings, lines marked
 * keepWithNext and pictures carry a custom property giving the millimetres to keep free beneath
 * them. KeepWithWhatFollows runs after the page size is set and turns that property into forced
 * page breaks. Lengths handed to the text layout are in 96 dpi units, while page geometry and the
 * break test work in PageLayoutDpi pixels.
 */
#include "report_text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>
#include <cmath>
#include <numeric>

namespace korbal {

namespace {

// Millimetres that must stay free below a block on its page, or it starts the next page: a
// heading goes over with what it heads, a picture with its caption.
constexpr int KeepSpaceBelowProperty = QTextFormat::UserProperty + 1;

// The text layout scales its own lengths (margins, paddings, borders, picture sizes) from the
// screen's 96 dpi to the device's resolution, so they are given at 96 dpi.
qreal LayoutLength(qreal millimetres) {
    // For example, 25.4 mm gives 96 and 2 mm gives about 7.56.
    return millimetres / 25.4 * 96;
}

const QColor HeadingColour(0x1f, 0x3a, 0x5f);
const QColor RuleColour(0x9a, 0xa8, 0xb8);
const QColor HeaderShade(0xe4, 0xea, 0xf1);
const QColor BoxShade(0xf3, 0xf6, 0xf9);

QTextCharFormat CharFormat(qreal points, bool bold, RunPosition position = RunPosition::Normal) {
    QTextCharFormat format;
    format.setFont(ReportFont(points, bold));
    // A subscript run is lowered, a superscript run raised, and every other position stays on the
    // baseline.
    format.setVerticalAlignment(position == RunPosition::Subscript ? QTextCharFormat::AlignSubScript
                                : position == RunPosition::Superscript
                                    ? QTextCharFormat::AlignSuperScript
                                    : QTextCharFormat::AlignNormal);
    return format;
}

void InsertRuns(QTextCursor& cursor, const TextRuns& runs, qreal points, bool bold) {
    for (const TextRun& run : runs) {
        cursor.insertText(run.text, CharFormat(points, bold, run.position));
    }
}

struct ParagraphLook {
    qreal points;
    bool bold;
    Qt::Alignment alignment;
    qreal topMm;
    qreal bottomMm;
    qreal indentMm;
};

// Normal, and any value the switch does not name, falls through to the last return: 10 pt, left
// aligned, 1 mm above and 1.5 mm below.
ParagraphLook LookOf(ParagraphStyle style) {
    switch (style) {
    case ParagraphStyle::Title:
        return {18, true, Qt::AlignHCenter, 0, 1.5, 0};
    case ParagraphStyle::Subtitle:
        return {11, false, Qt::AlignHCenter, 0, 0.8, 0};
    case ParagraphStyle::Note:
        return {8.5, false, Qt::AlignLeft, 0.5, 1.5, 0};
    case ParagraphStyle::Formula:
        return {10, false, Qt::AlignLeft, 0.3, 0.3, 8};
    case ParagraphStyle::Caption:
        return {9, false, Qt::AlignHCenter, 1, 4, 0};
    case ParagraphStyle::Normal:
        break;
    }
    return {10, false, Qt::AlignLeft, 1, 1.5, 0};
}

QTextBlockFormat BlockFormat(const ParagraphLook& look) {
    QTextBlockFormat format;
    format.setAlignment(look.alignment);
    format.setTopMargin(LayoutLength(look.topMm));
    format.setBottomMargin(LayoutLength(look.bottomMm));
    format.setLeftMargin(LayoutLength(look.indentMm));
    return format;
}

class Filler {
public:
    // The width arrives in PageLayoutDpi pixels and is turned into 96 dpi units so it compares
    // with LayoutLength picture sizes: 2000 px at 300 dpi becomes 640.
    Filler(QTextDocument& text, qreal width)
        : text_(text), cursor_(&text), width_(width * 96 / PageLayoutDpi) {}

    void operator()(const DocHeading& heading) {
        QTextBlockFormat format;
        format.setTopMargin(LayoutLength(heading.level == 1 ? 7 : 4));
        format.setBottomMargin(LayoutLength(2));
        // A section heading moves to the next page unless 30 mm stay free below it; a subsection
        // heading needs 22 mm.
        format.setProperty(KeepSpaceBelowProperty, heading.level == 1 ? 30.0 : 22.0);
        NewBlock(format);
        QTextCharFormat chars = CharFormat(heading.level == 1 ? 14 : 11.5, true);
        chars.setForeground(HeadingColour);
        cursor_.insertText(heading.text, chars);
    }

    void operator()(const DocParagraph& paragraph) {
        const ParagraphLook look = LookOf(paragraph.style);
        QTextBlockFormat format = BlockFormat(look);
        if (paragraph.keepWithNext) {
            // A line introducing a table asks for 15 mm below it, so the table's first rows stay
            // with it.
            format.setProperty(KeepSpaceBelowProperty, 15.0);
        }
        NewBlock(format);
        InsertRuns(cursor_, paragraph.runs, look.points, look.bold || paragraph.bold);
    }

    void operator()(const DocTable& table) {
        const int columns = int(table.columnWidths.size());
        const bool header = !table.header.empty();
        const int rows = int(table.rows.size()) + (header ? 1 : 0);
        // A table with no columns, or with neither a header nor rows, adds nothing to the
        // document.
        if (rows == 0 || columns == 0) {
            return;
        }
        // The table gets a paragraph of its own before it, with no margins, so it does not take on
        // the spacing of the block before it.
        NewBlock(BlockFormat({4, false, Qt::AlignLeft, 0, 0, 0}));
        QTextTableFormat format;
        const int total = std::accumulate(table.columnWidths.begin(), table.columnWidths.end(), 0);
        QList<QTextLength> widths;
        for (int w : table.columnWidths) {
            // Relative widths become percentages of their sum: widths 3 and 1 give 75% and 25%.
            widths.append(QTextLength(QTextLength::PercentageLength, 100.0 * w / total));
        }
        format.setColumnWidthConstraints(widths);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setCellSpacing(0);
        format.setCellPadding(LayoutLength(1.1));
        format.setBorder(LayoutLength(table.box ? 0.4 : 0.2));
        format.setBorderBrush(table.box ? HeadingColour : RuleColour);
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        // With one header row, the layout repeats that row at the top of each page the table runs
        // onto.
        format.setHeaderRowCount(header ? 1 : 0);
        format.setBottomMargin(LayoutLength(2));
        if (table.box) {
            format.setBackground(BoxShade);
        }
        QTextTable* textTable = cursor_.insertTable(rows, columns, format);
        // Cells beyond the column count are ignored, and a row with fewer cells leaves the rest
        // empty. Header cells are shaded except in the box; the box uses 10 pt text with its first
        // column bold, other tables 9 pt.
        const auto fill = [&](int row, const std::vector<TextRuns>& cells, bool bold) {
            for (int c = 0; c < columns && c < int(cells.size()); ++c) {
                QTextTableCell cell = textTable->cellAt(row, c);
                if (bold && !table.box) {
                    QTextTableCellFormat shade = cell.format().toTableCellFormat();
                    shade.setBackground(HeaderShade);
                    cell.setFormat(shade);
                }
                QTextCursor at = cell.firstCursorPosition();
                QTextBlockFormat block;
                // A column without a stated alignment is left aligned.
                block.setAlignment(c < int(table.alignments.size()) &&
                                           table.alignments[c] == CellAlignment::Right
                                       ? Qt::AlignRight
                                       : Qt::AlignLeft);
                at.setBlockFormat(block);
                InsertRuns(at, cells[c], table.box ? 10 : 9, bold || (table.box && c == 0));
            }
        };
        int row = 0;
        if (header) {
            fill(row++, table.header, true);
        }
        for (const std::vector<TextRuns>& cells : table.rows) {
            fill(row++, cells, false);
        }
        // The cursor is still inside the last cell; moving it to the end makes the next block
        // follow the table.
        cursor_.movePosition(QTextCursor::End);
    }

    void operator()(const DocPicture& picture) {
        // The counter gives each picture its own resource name, so two charts never share one
        // image.
        const QUrl name(QStringLiteral("korbal-chart:%1").arg(++pictures_));
        // A picture with an alpha channel goes into a PDF losslessly; an opaque one as JPEG,
        // which blurs the lines and letters of a chart.
        text_.addResource(QTextDocument::ImageResource, name,
                          picture.image.convertToFormat(QImage::Format_ARGB32));
        QTextBlockFormat format = BlockFormat({10, false, Qt::AlignHCenter, 3, 0, 0});
        format.setProperty(KeepSpaceBelowProperty, 12.0); // the caption
        NewBlock(format);
        QTextImageFormat image;
        image.setName(name.toString());
        // A picture wider than the text is scaled down with its height kept in proportion. A 200 ×
        // 100 mm picture at a text width of 640 has a layout width of 755.9, a factor of 0.847,
        // and ends up 640 × 320.
        image.setWidth(std::min(width_, LayoutLength(picture.widthMm)));
        image.setHeight(LayoutLength(picture.heightMm) *
                        std::min(1.0, width_ / LayoutLength(picture.widthMm)));
        cursor_.insertImage(image);
        (*this)(DocParagraph{ParagraphStyle::Caption, Plain(picture.caption), false});
    }

private:
    // The first block takes over the empty block every new QTextDocument starts with, so the
    // document does not open with an empty paragraph.
    void NewBlock(const QTextBlockFormat& format) {
        if (first_) {
            cursor_.setBlockFormat(format);
            first_ = false;
        } else {
            cursor_.insertBlock(format);
        }
    }

    QTextDocument& text_;
    QTextCursor cursor_;
    qreal width_;
    bool first_ = true;
    int pictures_ = 0;
};

} // namespace

QPageLayout ReportPageLayout() {
    // The margins are 20 mm left and right and 15 mm top and bottom.
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 20, 15),
                       QPageLayout::Millimeter);
}

qreal MillimetresToPixels(qreal millimetres) {
    // For example, 9 mm is about 106.3 pixels at 300 dpi.
    return millimetres / 25.4 * PageLayoutDpi;
}

QFont ReportFont(qreal points, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    // A hair of letter spacing turns the ligatures off, so "ff" and "fi" stay two letters
    // for whoever searches or copies the text of the PDF.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    return font;
}

void KeepWithWhatFollows(QTextDocument& text) {
    // The page height is in the same layout units as blockBoundingRect, since both come from the
    // document laid out on the writer.
    const qreal pageHeight = text.pageSize().height();
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    // Each break moves what follows, so the blocks are checked again until none moves.
    for (int pass = 0; pass < 50; ++pass) {
        bool moved = false;
        for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            // Blocks already given a break are skipped, so a moved block is not judged again.
            if (!format.hasProperty(KeepSpaceBelowProperty) ||
                format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
                continue;
            }
            const QRectF box = layout->blockBoundingRect(block);
            // A level-1 heading needs 30 mm, about 354 px. On a 3000 px page, a heading spanning
            // 2800 to 2860 is on page 0 with 140 px of room, which is too little, and its top sits
            // 2800 px down the page, so it gets a break.
            const qreal page = std::floor(box.top() / pageHeight);
            const qreal room = (page + 1) * pageHeight - box.bottom();
            const qreal needed =
                format.doubleProperty(KeepSpaceBelowProperty) / 25.4 * PageLayoutDpi;
            // The document's first block, at the very top, is never moved.
            if (page > 0 || box.top() > 0) {
                // A block already within the needed distance of its page's top is left alone,
                // since a break would gain nothing and would only repeat on the next page.
                if (room < needed && box.top() - page * pageHeight > needed) {
                    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
                    QTextCursor(block).setBlockFormat(format);
                    // A changed block format moves the frames after it only on a full layout.
                    text.markContentsDirty(0, text.characterCount());
                    moved = true;
                    break;
                }
            }
        }
        if (!moved) {
            return;
        }
    }
}

void FillTextDocument(QTextDocument& text, const ReportDocument& document, qreal textWidth) {
    // A zero document margin lets the body rectangle alone decide where text starts.
    text.setDocumentMargin(0);
    text.setDefaultFont(ReportFont(10));
    Filler filler(text, textWidth);
    for (const DocBlock& block : document.blocks) {
        std::visit(filler, block);
    }
}

} // namespace korbal
