#pragma once

#include "plotter/plotter_reader.h"

#include <QBuffer>
#include <QByteArray>

namespace korbal::testing {

// Reads plotter text held in memory, as a file of that content would be read.
inline PlotterReadOutcome ReadPlotterText(const QByteArray& text) {
    QByteArray bytes = text;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return ReadPlotter(buffer);
}

// Plotter lines joined with CR LF.
inline QByteArray PlotterLines(std::initializer_list<const char*> lines) {
    QByteArray text;
    for (const char* line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace korbal::testing
