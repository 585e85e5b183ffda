#pragma once

#include "report/text_run.h"

#include <QImage>
#include <QString>
#include <variant>
#include <vector>

namespace korbal {

// The full report as plain blocks, written once and rendered to each format: what is said is
// decided here, how it looks on the page by each renderer.

enum class ParagraphStyle {
    Title,    // "Korbal" and the report's title
    Subtitle, // the lines under the title
    Normal,
    Note,    // smaller text: remarks under a table, the method note's explanations
    Formula, // a formula of the method note, indented
    Caption, // under a picture
};

struct DocParagraph {
    ParagraphStyle style = ParagraphStyle::Normal;
    TextRuns runs;
    bool bold = false;
    bool keepWithNext = false; // a line that introduces the table after it
};

struct DocHeading {
    int level = 1; // 1 section, 2 subsection
    QString text;
};

enum class CellAlignment { Left, Right };

struct DocTable {
    // Relative widths of the columns; the renderers spread them over the text width.
    std::vector<int> columnWidths;
    std::vector<CellAlignment> alignments; // by column
    std::vector<TextRuns> header;          // empty for a table without a header row
    std::vector<std::vector<TextRuns>> rows;
    bool box = false; // the summary: framed and shaded, no header
};

struct DocPicture {
    QImage image;
    double widthMm = 0;
    double heightMm = 0;
    QString caption;
};

using DocBlock = std::variant<DocHeading, DocParagraph, DocTable, DocPicture>;

struct ReportDocument {
    int language = 2;
    QString runningHeader; // at the top of every page
    // "Strana %1 od %2" / "Page %1 of %2": the page number and the count, at the foot
    QString pageFooter;
    std::vector<DocBlock> blocks;
};

inline TextRuns Plain(const QString& text) {
    return {TextRun{text, RunPosition::Normal}};
}

} // namespace korbal
