#pragma once

#include "report_document.h"

#include <QFont>
#include <QPageLayout>

class QTextDocument;

namespace korbal {

// Page geometry and type of the printed full report, shared by the PDF and the document's
// page setup so both paginate alike: A4, 20 mm margins, DejaVu Sans.
inline constexpr int PageLayoutDpi = 300;
QPageLayout ReportPageLayout();
qreal MillimetresToPixels(qreal millimetres); // at PageLayoutDpi
QFont ReportFont(qreal points, bool bold = false);

// Lays the blocks into a rich-text document whose text is textWidth pixels (PageLayoutDpi)
// wide; its layout's paint device must already be set.
void FillTextDocument(QTextDocument& text, const ReportDocument& document, qreal textWidth);

// After the page size is set: moves a heading, a line introducing a table and a picture to the
// next page where too little of what follows them would fit below them.
void KeepWithWhatFollows(QTextDocument& text);

} // namespace korbal
