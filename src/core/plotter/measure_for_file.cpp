/*
 * Runs the measure command on one file and collects its output, error text and exit code in a
 * MeasureRun. MeasureForFile sends plotter files to the plotter reader and every other file to
 * MeasureVectorFile. Both paths check the requested positions against the polyline count and print
 * one tab-separated row per polyline. When a PNG path is given, they paint the picture and pass it
 * to WritePicture. Exit code 64 marks misused options, 2 marks positions beyond the drawing, and 1
 * marks read or write failures.
 */
#include "measure_for_file.h"

#include "data/number_format.h"
#include "drawing_painter.h"
#include "files/atomic_write.h"
#include "gis/vector_measurable.h"
#include "gis/vector_reader.h"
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
    // The columns are position, vertex count, closed or open, length, area and centre length. With
    // a reference, three more columns follow in its scale, with a dash wherever MeasureSelection
    // leaves a text empty.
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

constexpr int UsageError = 64;

// Positions beyond the drawing end the command before anything is printed.
bool PositionsWithin(const MeasureRequest& request, int count, MeasureRun& run) {
    for (const auto& [option, position] :
         {std::pair{"--reference", request.reference}, std::pair{"--object", request.object}}) {
        // Only positions above the count end the run here; 0 passes.
        if (position > count) {
            run.exitCode = 2;
            run.standardError = QStringLiteral("%1: %2 %3, but the drawing has %4 polylines\n")
                                    .arg(request.path, QLatin1String(option))
                                    .arg(position)
                                    .arg(count);
            return false;
        }
    }
    return true;
}

// Through a temporary file, so that a failing write leaves no half picture behind.
void WritePicture(const QImage& picture, const MeasureRequest& request, MeasureRun& run) {
    // Encoded in memory first, so that the file is written whole or not at all.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Errors are appended, so a faulty-line message already in standardError stays ahead of a
    // write failure.
    if (!picture.save(&buffer, "PNG")) {
        run.exitCode = 1;
        run.standardError += WriteFailureMessage(request.language, request.pngPath,
                                                 QStringLiteral("PNG encoding failed")) +
                             u'\n';
    } else if (const Outcome written = WriteFileAtomically(request.language, request.pngPath, png);
               !written.ok) {
        run.exitCode = 1;
        run.standardError += written.message + u'\n';
    }
}

QString RoleText(const VectorPolyline& line) {
    if (line.role == RingRole::Hole) {
        return QStringLiteral("hole");
    }
    return line.Closed() ? QStringLiteral("closed") : QStringLiteral("open");
}

MeasureRun MeasureVectorFile(const MeasureRequest& request) {
    MeasureRun run;
    DrawingUnit unit = DrawingUnit::None;
    // The unit is checked before the file is read, so a bad --units is a usage error even for a
    // file that cannot be read.
    if (!request.units.isEmpty()) {
        const std::optional<DrawingUnit> parsed = ParseDrawingUnit(request.units);
        if (!parsed) {
            run.exitCode = UsageError;
            run.standardError = QStringLiteral("korbal: --units takes m, km or ft\n");
            return run;
        }
        unit = *parsed;
    }
    VectorReadOutcome read = ReadVectorFile({request.path, request.layer, request.language});
    if (!read.Ok()) {
        run.exitCode = 1;
        run.standardError = request.path + QStringLiteral(": ") + read.error + u'\n';
        return run;
    }
    VectorMeasurable drawing(std::move(read.drawing));
    // The unit applies only to drawings without a coordinate system. With one, the parsed unit is
    // unused.
    if (drawing.Drawing().crs == CrsKind::None) {
        drawing.SetUnit(unit);
    }
    if (!PositionsWithin(request, drawing.Count(), run)) {
        return run;
    }
    // Without a reference the drawing's own unit: km, or drawing units.
    const std::optional<long double> scale =
        request.reference > 0 ? SelectionScale(drawing, request.reference, request.referenceLength)
                              : std::optional<long double>(1);
    for (int index = 1; index <= drawing.Count(); ++index) {
        const VectorPolyline& line = drawing.Drawing().lines[std::size_t(index - 1)];
        const ObjectMeasures measures = drawing.Measures(index);
        QString row = QString::number(index) + u'\t' + line.label + u'\t' +
                      QString::number(measures.vertices) + u'\t' + RoleText(line);
        // When SelectionScale gives no scale, every row prints dashes for the three measures.
        if (scale) {
            const long double k = *scale;
            // Length scales by k and area by k squared. With k = 0.5, a length of 10 prints 5 and
            // an area of 100 prints 25.
            row += u'\t' + FormatGeneral(k * measures.length, 12) + u'\t' +
                   FormatGeneral(k * k * measures.area, 12) + u'\t' +
                   FormatGeneral(k * measures.centreLength, 12);
        } else {
            row += QStringLiteral("\t-\t-\t-");
        }
        run.standardOutput += row + u'\n';
    }
    if (!request.pngPath.isEmpty()) {
        // Positions are raised to at least 1, so the first polyline stands in for a missing
        // reference or object.
        WritePicture(drawing.MakePicture()->Paint(std::max(request.reference, 1),
                                                  std::max(request.object, 1), request.centreLine),
                     request, run);
    }
    return run;
}

} // namespace

MeasureRun MeasureForFile(const MeasureRequest& request) {
    if (!IsPlotterPath(request.path)) {
        return MeasureVectorFile(request);
    }
    MeasureRun run;
    // Either option on a plotter file is a usage error, reported before the file is read.
    if (!request.layer.isEmpty() || !request.units.isEmpty()) {
        run.exitCode = UsageError;
        run.standardError =
            QStringLiteral("korbal: --layer and --units go with GIS layers and CAD drawings\n");
        return run;
    }
    const PlotterReadOutcome read = ReadPlotterFile(request.path, request.language);
    if (!read.ioError.isEmpty()) {
        run.exitCode = 1;
        run.standardError = read.ioError + u'\n';
        return run;
    }
    const PlotterDrawing& drawing = read.drawing;
    if (!PositionsWithin(request, drawing.Count(), run)) {
        return run;
    }
    for (int index = 1; index <= drawing.Count(); ++index) {
        run.standardOutput += PolylineRow(drawing, index, request);
    }
    // Rows were already printed for every polyline that was read. A faulty line sets exit code 1
    // and names that line, and the picture is still written afterwards.
    if (read.faultyLine) {
        run.exitCode = 1;
        run.standardError += request.path + QStringLiteral(": ") +
                             PlotterReadErrorMessage(request.language) +
                             QStringLiteral(" (line %1)\n").arg(read.faultyLineNumber);
    }
    if (!request.pngPath.isEmpty()) {
        WritePicture(PaintDrawing(drawing, std::max(request.reference, 1),
                                  std::max(request.object, 1), request.centreLine),
                     request, run);
    }
    return run;
}

} // namespace korbal
