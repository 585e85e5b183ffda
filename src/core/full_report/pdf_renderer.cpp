/*
 * Lays the report's blocks into one tall QTextDocument measured with the PDF writer's metrics,
 * then paints that document page by page onto a QPdfWriter that writes into an in-memory buffer.
 * Each page gets the running header and a thin rule in a band at the top, the footer in a band at
 * the bottom, and the page's slice of the text between them. Filling, setting the page size and
 * KeepWithWhatFollows must run in that order, because the break pass needs the final page height.
 */
#include "pdf_renderer.h"

#include "report_text_document.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

namespace korbal {

OfficeResult<QByteArray> RenderPdf(const ReportDocument& document) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(PageLayoutDpi);
        writer.setPageLayout(ReportPageLayout());
        writer.setCreator(QStringLiteral("Korbal"));
        writer.setTitle(document.runningHeader);
        // The paint rectangle excludes the page margins, so (0, 0) is the corner inside the
        // margins.
        const QRectF area = writer.pageLayout().paintRectPixels(PageLayoutDpi);
        // At 300 dpi a 9 mm band is about 106 pixels; the body is the paint area less one band at
        // the top and one at the bottom.
        const qreal band = MillimetresToPixels(9);
        const QRectF body(0, band, area.width(), area.height() - 2 * band);

        QTextDocument text;
        // With the writer as paint device, fonts are measured at print resolution, so the page
        // count matches what is drawn.
        text.documentLayout()->setPaintDevice(&writer);
        FillTextDocument(text, document, body.width());
        // Paginating by the body's height makes each layout page exactly one body rectangle.
        text.setPageSize(body.size());
        KeepWithWhatFollows(text);

        QPainter painter;
        if (!painter.begin(&writer)) {
            return OfficeResult<QByteArray>::Failure(
                Outcome::Failure(QStringLiteral("cannot start the PDF writer")));
        }
        const int pages = text.pageCount();
        QFont small = ReportFont(8);
        for (int page = 0; page < pages; ++page) {
            if (page > 0) {
                writer.newPage();
            }
            painter.setFont(small);
            painter.setPen(QColor(0x44, 0x44, 0x44));
            const QRectF header(0, 0, area.width(), band * 0.7);
            painter.drawText(header, Qt::AlignLeft | Qt::AlignBottom, document.runningHeader);
            painter.setPen(QPen(QColor(0x99, 0x99, 0x99), MillimetresToPixels(0.2)));
            painter.drawLine(QPointF(0, band * 0.8), QPointF(area.width(), band * 0.8));
            painter.setPen(QColor(0x44, 0x44, 0x44));
            painter.drawText(QRectF(0, area.height() - band * 0.7, area.width(), band * 0.7),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             document.pageFooter.arg(page + 1).arg(pages));

            painter.save();
            // Shifting up by page × body height brings that page's slice of the tall layout into
            // the body area. With a body 3000 px high, the second page (index 1) shows layout y
            // 3000 to 6000, and the clip stops the neighbouring slices from bleeding into the
            // bands.
            painter.translate(body.left(), body.top() - page * body.height());
            const QRectF clip(0, page * body.height(), body.width(), body.height());
            painter.setClipRect(clip);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = clip;
            context.palette.setColor(QPalette::Text, Qt::black);
            text.documentLayout()->draw(&painter, context);
            painter.restore();
        }
        if (!painter.end()) {
            return OfficeResult<QByteArray>::Failure(
                Outcome::Failure(QStringLiteral("the PDF writer failed")));
        }
    }
    return OfficeResult<QByteArray>::Success(bytes);
}

} // namespace korbal
