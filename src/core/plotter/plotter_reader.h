#pragma once

#include "t_linija.h"

#include <QString>

class QIODevice;

namespace korbal {

// What reading a plotter file leaves: the drawing measured, and whether the reading stopped
// at a faulty line (what came before it stays) or failed in the file system.
struct PlotterReadOutcome {
    PlotterDrawing drawing;
    // A faulty PU or PD line, or a second pen-up move in a row, ended the reading.
    bool faultyLine = false;
    int faultyLineNumber = 0; // 1-based, counted by line ends; 0 without a faulty line
    QString ioError; // the message naming the file and the reason; the drawing is then empty
};

// Reads the plotter dialect: one PU or PD command per line, lines ending at CR (CR LF
// counts as one end; a lone LF is an ordinary character), 0x1A ends the file. Reading stops
// at the first faulty line, at two pen-up moves in a row and at a PD before any PU. The
// drawing is moved so that its smallest x and y are 0, and every polyline is measured.
// Memory stays within the drawing's own size, whatever the lines' lengths.
PlotterReadOutcome ReadPlotter(QIODevice& device);
// Reads only a regular file: a pipe or a device is refused at once rather than waited on.
PlotterReadOutcome ReadPlotterFile(const QString& path, int language = 2);

// The texts of the reading's failures, for the message box and the command line.
QString PlotterReadErrorMessage(int language);
QString PlotterLoadingCaption(int language);

} // namespace korbal
