#include "measure_for_file.h"

#include "data/number_format.h"
#include "drawing_painter.h"
#include "files/atomic_write.h"
#include "measure_selection.h"
#include "plotter_reader.h"

#include <QBuffer>
#include <QImage>

namespace korbal {

namespace {

QString OrDash(const QString& text) {
    return text.isEmpty() ? QStringLiteral("-") : text;
}

QString PolylineRow(const PlotterDrawing& drawing, int index, const MeasureRequest& request) {
    const TLinija& line = drawing.Lines[index - 1];
    QString row = QString::number(index) + u'\t' + QString::number(line.Points.size()) + u'\t' +
                  (line.Closed() ? QStringLiteral("closed") : QStringLiteral("open")) + u'\t' +
                  FormatGeneral(line.Length) + u'\t' + FormatGeneral(line.Area) + u'\t' +
                  // A closed line without area has a centre line on a degenerate box, never used.
                  FormatGeneral(line.Area > 0 ? line.CentreLength : 0);
    if (request.reference > 0) {
        const SelectionTexts measured =
            MeasureSelection(drawing, request.reference, index, true, request.referenceLength);
        row += u'\t' + OrDash(measured.length) + u'\t' + OrDash(measured.area) + u'\t' +
               OrDash(measured.centreLength);
    }
    return row + u'\n';
}

} // namespace

MeasureRun MeasureForFile(const MeasureRequest& request) {
    MeasureRun run;
    const PlotterReadOutcome read = ReadPlotterFile(request.path, request.language);
    if (!read.ioError.isEmpty()) {
        run.exitCode = 1;
        run.standardError = read.ioError + u'\n';
        return run;
    }
    const PlotterDrawing& drawing = read.drawing;
    for (const auto& [option, position] :
         {std::pair{"--reference", request.reference}, std::pair{"--object", request.object}}) {
        if (position > drawing.Count()) {
            run.exitCode = 2;
            run.standardError = QStringLiteral("%1: %2 %3, but the drawing has %4 polylines\n")
                                    .arg(request.path, QLatin1String(option))
                                    .arg(position)
                                    .arg(drawing.Count());
            return run;
        }
    }
    for (int index = 1; index <= drawing.Count(); ++index) {
        run.standardOutput += PolylineRow(drawing, index, request);
    }
    if (read.faultyLine) {
        run.exitCode = 1;
        run.standardError += request.path + QStringLiteral(": ") +
                             PlotterReadErrorMessage(request.language) +
                             QStringLiteral(" (line %1)\n").arg(read.faultyLineNumber);
    }
    if (!request.pngPath.isEmpty()) {
        const QImage picture = PaintDrawing(drawing, std::max(request.reference, 1),
                                            std::max(request.object, 1), request.centreLine);
        // Encoded in memory first, so that the file is written whole or not at all.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG")) {
            run.exitCode = 1;
            run.standardError += WriteFailureMessage(request.language, request.pngPath,
                                                     QStringLiteral("PNG encoding failed")) +
                                 u'\n';
        } else if (const FileOutcome written =
                       WriteFileAtomically(request.language, request.pngPath, png);
                   !written.ok) {
            run.exitCode = 1;
            run.standardError += written.message + u'\n';
        }
    }
    return run;
}

} // namespace korbal
