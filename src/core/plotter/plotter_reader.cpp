#include "plotter_reader.h"

#include "files/regular_file.h"

#include "coordinate_reader.h"
#include "data/text_routines.h"
#include "line_measures.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstring>

namespace korbal {

namespace {

constexpr qint64 ChunkSize = 1 << 16;

// A line ends at a carriage return or a line feed, whichever comes first.
const char* FindLineEnd(const char* p, const char* end) {
    for (; p < end; ++p) {
        if (*p == '\r' || *p == '\n') {
            return p;
        }
    }
    return nullptr;
}

// Collects the polylines as the lines of the file arrive.
class DrawingBuilder {
public:
    // False when the command ends the reading as an error.
    bool Take(const CoordinateLine& line) {
        if (line.faulty) {
            return false; // and adds nothing
        }
        switch (line.command) {
        case PlotterCommand::Other:
            return true;
        case PlotterCommand::PenUp:
            return PenUp(line.x, line.y);
        case PlotterCommand::PenDown:
            if (!started_) {
                return false; // no polyline to extend
            }
            Widen(line.x, line.y);
            current_.push_back({std::uint32_t(line.x), std::uint32_t(line.y)});
            return true;
        }
        return true;
    }

    PlotterDrawing Finish() {
        Close();
        PlotterDrawing drawing;
        drawing.Lines = std::move(lines_);
        // Unsigned wrap-around gives x - xmin exactly: the difference is below 2^32.
        const auto dx = std::uint32_t(xmin_);
        const auto dy = std::uint32_t(ymin_);
        for (TLinija& line : drawing.Lines) {
            for (DrawingPoint& p : line.Points) {
                p.x -= dx;
                p.y -= dy;
            }
            MeasureLine(line);
        }
        drawing.DrawingExtent = {std::int64_t(xmax_) - xmin_, std::int64_t(ymax_) - ymin_};
        return drawing;
    }

private:
    bool PenUp(std::int32_t x, std::int32_t y) {
        bool ok = true;
        if (started_ && current_.size() < 2) {
            current_.clear(); // two pen-up moves in a row: the first one's polyline goes
            ok = false;
        } else {
            Close();
        }
        if (!started_) {
            xmin_ = xmax_ = x;
            ymin_ = ymax_ = y;
            started_ = true;
        }
        Widen(x, y);
        current_.push_back({std::uint32_t(x), std::uint32_t(y)});
        return ok;
    }

    // The polyline being read grows in one reused buffer and is stored at its exact size, so
    // the drawing holds no spare capacity.
    void Close() {
        if (!current_.empty()) {
            TLinija line;
            line.Points.assign(current_.begin(), current_.end());
            lines_.push_back(std::move(line));
            current_.clear();
        }
    }

    void Widen(std::int32_t x, std::int32_t y) {
        xmin_ = std::min(xmin_, x);
        xmax_ = std::max(xmax_, x);
        ymin_ = std::min(ymin_, y);
        ymax_ = std::max(ymax_, y);
    }

    std::deque<TLinija> lines_;
    std::vector<DrawingPoint> current_;
    bool started_ = false;
    std::int32_t xmin_ = 0, xmax_ = 0, ymin_ = 0, ymax_ = 0;
};

} // namespace

PlotterReadOutcome ReadPlotter(QIODevice& device) {
    PlotterReadOutcome outcome;
    DrawingBuilder builder;
    CoordinateScanner scanner;
    std::array<char, ChunkSize> chunk;
    bool lineFeedMayFollow = false; // the previous chunk ended with a carriage return
    bool endOfFile = false;
    int lineNumber = 1;
    bool partLine = false; // the scanner holds the start of a line from an earlier chunk
    const auto endLine = [&](const CoordinateLine& line) {
        if (!builder.Take(line)) {
            outcome.faultyLine = true;
            outcome.faultyLineNumber = lineNumber;
        }
        ++lineNumber;
        return !outcome.faultyLine;
    };
    bool reading = true;
    while (reading && !endOfFile) {
        const qint64 got = device.read(chunk.data(), ChunkSize);
        if (got < 0) {
            outcome.ioError = device.errorString();
            break;
        }
        const char* p = chunk.data();
        const char* end = p + got;
        if (const void* eof = std::memchr(p, 0x1A, std::size_t(got))) {
            end = static_cast<const char*>(eof);
            endOfFile = true;
        }
        endOfFile = endOfFile || got == 0;
        if (lineFeedMayFollow && p < end && *p == '\n') {
            ++p;
        }
        lineFeedMayFollow = false;
        while (p < end) {
            // A line feed right after a carriage return belongs to the same line end.
            const char* cr = FindLineEnd(p, end);
            if (cr == nullptr) {
                scanner.Feed(p, end);
                partLine = true;
                break;
            }
            bool taken;
            if (partLine) {
                scanner.Feed(p, cr);
                taken = endLine(scanner.Finish());
                partLine = false;
            } else {
                // The whole line is in the chunk: read it in one pass.
                taken = endLine(ReadCoordinates(std::string_view(p, std::size_t(cr - p))));
            }
            if (!taken) {
                reading = false;
                break;
            }
            const bool carriageReturn = *cr == '\r';
            p = cr + 1;
            if (!carriageReturn) {
                continue;
            }
            if (p == end) {
                lineFeedMayFollow = true;
            } else if (*p == '\n') {
                ++p;
            }
        }
    }
    if (!outcome.ioError.isEmpty()) {
        return outcome; // a half-read file is no drawing
    }
    if (reading) {
        endLine(scanner.Finish()); // the last line, also when it is empty or has no line end
    }
    outcome.drawing = builder.Finish();
    return outcome;
}

PlotterReadOutcome ReadPlotterFile(const QString& path, int language) {
    QFile file;
    const Outcome opened = OpenRegularFile(language, path, file);
    if (!opened.ok) {
        PlotterReadOutcome outcome;
        outcome.ioError = opened.message;
        return outcome;
    }
    PlotterReadOutcome outcome = ReadPlotter(file);
    if (!outcome.ioError.isEmpty()) {
        outcome.ioError = ReadFailureMessage(language, path, outcome.ioError);
    }
    return outcome;
}

QString PlotterReadErrorMessage(int language) {
    return PickText(language, QStringLiteral("Greska pri citanju PLT fajla."),
                    QStringLiteral("Error in reading PLT file."));
}

QString PlotterLoadingCaption(int language) {
    return PickText(language, QStringLiteral("Ucitavanje"), QStringLiteral("Loading"));
}

} // namespace korbal
