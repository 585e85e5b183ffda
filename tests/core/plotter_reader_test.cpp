/*
 * Checks the plotter reading pipeline in three layers. First, coordinate lines are read two ways:
 * whole by ReadCoordinates, and byte by byte through CoordinateScanner. Second, files and devices
 * become a PlotterDrawing of measured TLinija polylines. The vertices are shifted so the smallest
 * coordinate is zero, and the extent covers them. Third, the tests cover how reading stops: at a
 * faulty line, whose number is reported, at an end-of-file byte, and at I/O errors, which discard
 * the drawing. Further tests check line ends of every kind, lines far larger than memory, how much
 * memory a kept drawing holds, and drawing invariants under random input.
 */
#include "data/basin_state.h"
#include "plotter/coordinate_reader.h"
#include "plotter/line_measures.h"
#include "plotter/plotter_reader.h"
#include "plotter_test_support.h"
#include "test_support.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <malloc.h>
#include <random>
#include <sys/stat.h>

namespace korbal {
namespace {

using testing::PlotterLines;
using testing::ReadPlotterText;

// KORBAL_FIXTURES_DIR is a build-time string macro naming the fixtures folder.
QString Fixture(const char* name) {
    return QStringLiteral(KORBAL_FIXTURES_DIR "/plotter/") + QString::fromLatin1(name);
}

// Turns a braced list into a vector so it compares directly with TLinija::Points.
std::vector<DrawingPoint> Points(std::initializer_list<DrawingPoint> points) {
    return points;
}

// x and y are checked only when the line is expected not to be faulty.
struct CoordinateCase {
    const char* line;
    PlotterCommand command;
    bool faulty;
    int x;
    int y;
};

// The rows fix several rules. Only the uppercase PU and PD commands are read, and anything else is
// Other without a fault. x must follow the command at once and be separated from y by a space.
// Extra spaces may lead y but not trail it. A ';' must follow y, and text after it is ignored. '$'
// marks a hexadecimal value. Values must fit 32 bits, and -32768 is refused in either place.
TEST(PlotterCoordinates, ReadsOnlyTheDialectsOneCommandPerLine) {
    using enum PlotterCommand;
    const CoordinateCase cases[] = {
        {"PU1250 3400;", PenUp, false, 1250, 3400},
        {"PD-15 20;", PenDown, false, -15, 20},
        {"PU1250,3400;", PenUp, true, 0, 0},       // no space
        {"PU 100 200;", PenUp, true, 0, 0},        // x empty
        {"PD100  200;", PenDown, false, 100, 200}, // leading space of y
        {"PD100 200 ;", PenDown, true, 0, 0},      // trailing space of y
        {"PU100 200;PD300 400;", PenUp, false, 100, 200},
        {"PU100 200", PenUp, true, 0, 0},   // no semicolon
        {"PU100;200 5", PenUp, true, 0, 0}, // semicolon before the space
        {"pu100 200;", Other, false, 0, 0},
        {"SP1;", Other, false, 0, 0},
        {"", Other, false, 0, 0},
        {"P", Other, false, 0, 0},
        {"PU", PenUp, true, 0, 0},
        {"PU$1F -$a;", PenUp, false, 31, -10},
        {"PD+7 0007;", PenDown, false, 7, 7},
        {"PD- 7 1;", PenDown, true, 0, 0},
        {"PD-32768 1;", PenDown, true, 0, 0}, // the conversion's failure value
        {"PD1 -32768;", PenDown, true, 0, 0},
        {"PD-32767 -32769;", PenDown, false, -32767, -32769},
        {"PD2147483647 -2147483648;", PenDown, false, 2147483647, -2147483648},
        {"PD2147483648 0;", PenDown, true, 0, 0},
        {"PD0 99999999999999999999999;", PenDown, true, 0, 0},
        {"PD$80000000 0;", PenDown, true, 0, 0},
        {"PD1e3 0;", PenDown, true, 0, 0},
        {"PD$ 0;", PenDown, true, 0, 0},
        {"PD1 +;", PenDown, true, 0, 0},
    };
    for (const CoordinateCase& c : cases) {
        // The whole-line reader and the scanner fed a character at a time agree.
        CoordinateScanner scanner;
        for (const char* p = c.line; *p != 0; ++p) {
            scanner.Feed(p, p + 1);
        }
        // The whole-line reader and the scanner must give the same result for every row.
        for (const CoordinateLine& line : {ReadCoordinates(c.line), scanner.Finish()}) {
            EXPECT_EQ(line.command, c.command) << c.line;
            EXPECT_EQ(line.faulty, c.faulty) << c.line;
            if (!c.faulty) {
                EXPECT_EQ(line.x, c.x) << c.line;
                EXPECT_EQ(line.y, c.y) << c.line;
            }
        }
    }
}

// Random lines from a small alphabet of the grammar's own characters, split at one random point.
// Here x and y must agree even when the line is faulty.
TEST(PlotterCoordinates, WholeLinesAndPiecesAgreeOnRandomLines) {
    const char alphabet[] = "PUD $+-;,0123456789aAfFxX";
    std::mt19937 random(77);
    for (int round = 0; round < 20000; ++round) {
        std::string line = round % 2 == 0 ? "PD" : "PU";
        const int n = int(random() % 14);
        for (int i = 0; i < n; ++i) {
            line += alphabet[random() % (sizeof(alphabet) - 1)];
        }
        // The cut ranges over 0 to size inclusive, so empty first or last pieces are fed as well.
        const std::size_t cut = random() % (line.size() + 1);
        CoordinateScanner scanner;
        scanner.Feed(line.data(), line.data() + cut);
        scanner.Feed(line.data() + cut, line.data() + line.size());
        const CoordinateLine pieces = scanner.Finish();
        const CoordinateLine whole = ReadCoordinates(line);
        ASSERT_EQ(whole.faulty, pieces.faulty) << line;
        ASSERT_EQ(whole.command, pieces.command) << line;
        ASSERT_EQ(whole.x, pieces.x) << line;
        ASSERT_EQ(whole.y, pieces.y) << line;
    }
}

// Every pair of cut points is tried, including empty pieces, and the second command after ';'
// never changes the result.
TEST(PlotterCoordinates, ALineFedInPiecesReadsAsAWholeOne) {
    const std::string line = "PD-123  4567;PU1 1;";
    for (std::size_t cut = 0; cut <= line.size(); ++cut) {
        for (std::size_t cut2 = cut; cut2 <= line.size(); ++cut2) {
            CoordinateScanner scanner;
            scanner.Feed(line.data(), line.data() + cut);
            scanner.Feed(line.data() + cut, line.data() + cut2);
            scanner.Feed(line.data() + cut2, line.data() + line.size());
            const CoordinateLine read = scanner.Finish();
            ASSERT_FALSE(read.faulty) << cut << ' ' << cut2;
            EXPECT_EQ(read.x, -123);
            EXPECT_EQ(read.y, 4567);
        }
    }
}

// The square fixture has the same vertices and measures as the PlotterMeasures square test: length
// 400, area 10000, centre length 98.
TEST(PlotterReader, ReadsTheSquareFixtureAndMeasuresIt) {
    const PlotterReadOutcome read = ReadPlotterFile(Fixture("square.plt"));
    ASSERT_TRUE(read.ioError.isEmpty());
    EXPECT_FALSE(read.faultyLine);
    ASSERT_EQ(read.drawing.Count(), 1);
    const TLinija& square = read.drawing.Lines[0];
    EXPECT_EQ(square.Points, Points({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));
    EXPECT_EQ(square.Length, 400);
    EXPECT_EQ(square.Area, 10000);
    EXPECT_EQ(square.CentreLength, 98);
    EXPECT_EQ(read.drawing.DrawingExtent, (DrawingSize{100, 100}));
}

TEST(PlotterReader, LineFeedsAloneDoNotEndALine) {
    // Drawings made on other systems end their lines with a line feed alone.
    const PlotterReadOutcome read = ReadPlotterFile(Fixture("square-lf-only.plt"));
    EXPECT_FALSE(read.faultyLine);
    ASSERT_EQ(read.drawing.Count(), 1);
    EXPECT_EQ(read.drawing.Lines[0].Points,
              Points({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}));
    EXPECT_EQ(read.drawing.Lines[0].Area, 10000);
}

TEST(PlotterReader, EveryLineEndEndsALineAndCarriageReturnLineFeedIsOne) {
    struct Case {
        const char* name;
        QByteArray text;
    };
    // The faulty last line tells by its number how many line ends were counted before it.
    const QByteArray chunkEdge = QByteArray(65535, 'S') + "\r\nPU0 0;\r\nPD100 0;\r\nPD100 100;\n"
                                                          "PD0 100;\nPD0 0;\nPUx;";
    const Case cases[] = {
        {"CR LF", "PU0 0;\r\nPD100 0;\r\nPD100 100;\r\nPD0 100;\r\nPD0 0;\r\nPUx;"},
        {"LF", "PU0 0;\nPD100 0;\nPD100 100;\nPD0 100;\nPD0 0;\nPUx;"},
        {"CR", "PU0 0;\rPD100 0;\rPD100 100;\rPD0 100;\rPD0 0;\rPUx;"},
        {"mixed", "PU0 0;\nPD100 0;\r\nPD100 100;\rPD0 100;\r\nPD0 0;\nPUx;"},
    };
    for (const Case& c : cases) {
        const PlotterReadOutcome read = ReadPlotterText(c.text);
        ASSERT_EQ(read.drawing.Count(), 1) << c.name;
        EXPECT_EQ(read.drawing.Lines[0].Points,
                  Points({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}))
            << c.name;
        EXPECT_TRUE(read.faultyLine) << c.name;
        EXPECT_EQ(read.faultyLineNumber, 6) << c.name;
    }
    // A carriage return closing one chunk of the file and its line feed opening the next.
    const PlotterReadOutcome edge = ReadPlotterText(chunkEdge);
    ASSERT_EQ(edge.drawing.Count(), 1);
    EXPECT_EQ(edge.drawing.Lines[0].Points.size(), 5u);
    EXPECT_EQ(edge.faultyLineNumber, 7);
}

// The fixture's vertices come out shifted to start at zero, and nothing after the 0x1A byte is
// read.
TEST(PlotterReader, MovesLargeCoordinatesToZeroAndStopsAtEndOfFileByte) {
    const PlotterReadOutcome read = ReadPlotterFile(Fixture("large-coordinates.plt"));
    EXPECT_FALSE(read.faultyLine);
    ASSERT_EQ(read.drawing.Count(), 2); // the lines after 0x1A are not read
    EXPECT_EQ(read.drawing.DrawingExtent, (DrawingSize{10000, 7500}));
    EXPECT_EQ(read.drawing.Lines[0].Points, Points({{0, 0}, {10000, 0}, {10000, 7500}, {0, 0}}));
    EXPECT_EQ(read.drawing.Lines[1].Points, Points({{5000, 1000}, {6000, 1000}}));
    EXPECT_EQ(read.drawing.Lines[0].Area, 37500000);
}

// The faulty fourth line stops reading, and the polylines before it are kept.
TEST(PlotterReader, TwoPenUpMovesInARowEndTheReading) {
    const PlotterReadOutcome read = ReadPlotterFile(Fixture("two-pen-up.plt"));
    EXPECT_TRUE(read.faultyLine);
    EXPECT_EQ(read.faultyLineNumber, 4);
    ASSERT_EQ(read.drawing.Count(), 2);
    EXPECT_EQ(read.drawing.Lines[0].Points, Points({{0, 0}, {10, 0}}));
    EXPECT_EQ(read.drawing.Lines[1].Points, Points({{7, 7}})); // the second PU's polyline
    // The removed polyline's point still counts for the extent; the line after does not.
    EXPECT_EQ(read.drawing.DrawingExtent, (DrawingSize{10, 7}));
}

// The rows cover several cases. A faulty line keeps only the vertices read before it. A PD before
// any PU leaves nothing. Lowercase and other commands and empty lines are skipped. A lone CR ends
// a line, and "\r\r\n" gives an empty line. A last line with no line end is still read. Empty
// input, or a leading 0x1A byte, gives an empty drawing.
TEST(PlotterReader, AFaultyLineKeepsWhatCameBeforeIt) {
    struct Case {
        QByteArray text;
        bool faulty;
        int lines;
        int lastVertices;
    };
    const Case cases[] = {
        {PlotterLines({"PU0 0;", "PD5 0;", "PD5,5;", "PD9 9;"}), true, 1, 2},
        {PlotterLines({"PU0 0;", "PD5 0;", "PU3 3;", "PD5 5", "PD9 9;"}), true, 2, 1},
        {PlotterLines({"PD5 0;", "PU0 0;"}), true, 0, 0}, // PD before any PU
        {PlotterLines({"PU0 0;", "PD-32768 0;"}), true, 1, 1},
        {PlotterLines({"IN;", "SP1;", "pd1 1;", "", "PU0 0;", "PD1 1;"}), false, 1, 2},
        {PlotterLines({"PU0 0;", "PD1 1;", "PU2 2;"}), false, 2, 1}, // ends after a PU
        {"PU0 0;\rPD1 1;\r\r\nPD2 2;", false, 1, 3},                 // CR alone; no last end
        {"", false, 0, 0},
        {"\x1aPU0 0;\r\n", false, 0, 0},
    };
    for (const Case& c : cases) {
        const PlotterReadOutcome read = ReadPlotterText(c.text);
        EXPECT_EQ(read.faultyLine, c.faulty) << c.text.toStdString();
        ASSERT_EQ(read.drawing.Count(), c.lines) << c.text.toStdString();
        if (c.lines > 0) {
            EXPECT_EQ(int(read.drawing.Lines.back().Points.size()), c.lastVertices)
                << c.text.toStdString();
        }
    }
}

// The shift maps -2147483648 to 0, so both axes span 4294967295. The outline goes out and back
// along one diagonal, which gives twice its length and no area.
TEST(PlotterReader, TheWholeThirtyTwoBitRangeFitsWithoutOverflow) {
    const PlotterReadOutcome read = ReadPlotterText(PlotterLines(
        {"PU-2147483648 2147483647;", "PD2147483647 -2147483648;", "PD-2147483648 2147483647;"}));
    ASSERT_EQ(read.drawing.Count(), 1);
    EXPECT_EQ(read.drawing.DrawingExtent, (DrawingSize{4294967295LL, 4294967295LL}));
    EXPECT_EQ(read.drawing.Lines[0].Points,
              Points({{0, 4294967295u}, {4294967295u, 0}, {0, 4294967295u}}));
    EXPECT_FLOAT_EQ(double(read.drawing.Lines[0].Length), 2 * 4294967295.0 * std::sqrt(2.0));
    EXPECT_EQ(read.drawing.Lines[0].Area, 0);
}

// Bytes made on demand: a line far longer than any buffer, never held in memory.
class EndlessLine : public QIODevice {
public:
    // Opens itself at construction so it can be read at once. The stream is head, then `zeros` '0'
    // characters, then tail, all produced on demand.
    EndlessLine(QByteArray head, qint64 zeros, QByteArray tail)
        : head_(std::move(head)), zeros_(zeros), tail_(std::move(tail)) {
        open(QIODevice::ReadOnly);
    }
    // Sequential, so the reader cannot ask for a size or seek and must read until no bytes are
    // left.
    bool isSequential() const override { return true; }

protected:
    // Makes each byte from its position alone: inside head, inside tail, or otherwise a '0'.
    qint64 readData(char* data, qint64 size) override {
        qint64 n = 0;
        while (n < size && at_ < total()) {
            const qint64 zerosEnd = head_.size() + zeros_;
            char c = '0';
            if (at_ < head_.size()) {
                c = head_[at_];
            } else if (at_ >= zerosEnd) {
                c = tail_[at_ - zerosEnd];
            }
            data[n++] = c;
            ++at_;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Length of the whole stream; readData returns 0 once at_ reaches it.
    qint64 total() const { return head_.size() + zeros_ + tail_.size(); }
    QByteArray head_;
    qint64 zeros_;
    QByteArray tail_;
    qint64 at_ = 0;
};

// The x of the first line is 64 MiB of zeros followed by 5. After shifting by the smallest
// coordinates (5, 7), PU5 7 and PD6 8 become (0, 0) and (1, 1).
TEST(PlotterReader, AHugeLineIsReadWithoutBeingHeld) {
    // 64 MB of leading zeros in x, then an ordinary end.
    EndlessLine device("PU", 64LL << 20, "5 7;\r\nPD6 8;\r\n");
    const PlotterReadOutcome read = ReadPlotter(device);
    EXPECT_FALSE(read.faultyLine);
    ASSERT_EQ(read.drawing.Count(), 1);
    EXPECT_EQ(read.drawing.Lines[0].Points, Points({{0, 0}, {1, 1}}));
}

// Delivers some bytes, then fails as a vanished network file or a bad disk does.
class FailingDevice : public QIODevice {
public:
    // The first read returns two valid lines and every later read fails, so the failure comes
    // after part of a drawing was built.
    FailingDevice() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    // Sets the error string before returning -1, so the reader can pass the device's reason on as
    // ioError.
    qint64 readData(char* data, qint64 size) override {
        if (served_) {
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        served_ = true;
        const QByteArray text = PlotterLines({"PU0 0;", "PD1 1;"});
        const qint64 n = std::min<qint64>(size, text.size());
        std::memcpy(data, text.constData(), std::size_t(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    bool served_ = false;
};

// Each path fails for a different reason, and each must give the formatted English message and an
// empty drawing.
TEST(PlotterReader, AFileThatCannotBeReadGivesAnEmptyDrawingAndTheReason) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath(QStringLiteral("pipe.plt"));
    // A named pipe with owner read and write only; opening it for reading would block until a
    // writer appears.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A pipe or a device once stalled the reading (or, for /dev/zero, ran for ever).
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("/no/such/drawing.plt"), QStringLiteral("no such file or folder")},
        {pipe, QStringLiteral("it is not a regular file but a device or a pipe")},
        {QStringLiteral("/dev/zero"),
         QStringLiteral("it is not a regular file but a device or a pipe")},
        {dir.path(), QStringLiteral("it is a folder, not a file")},
    };
    for (const auto& [path, reason] : cases) {
        const PlotterReadOutcome failed = ReadPlotterFile(path, EnglishLanguage);
        EXPECT_EQ(failed.ioError,
                  QStringLiteral("The file \"%1\" could not be read: %2.").arg(path, reason));
        EXPECT_EQ(failed.drawing.Count(), 0);
    }

    // A read failure part way through discards the two lines already read and reports the device's
    // own error string.
    FailingDevice device;
    const PlotterReadOutcome failed = ReadPlotter(device);
    EXPECT_EQ(failed.ioError, QStringLiteral("Input/output error"));
    EXPECT_EQ(failed.drawing.Count(), 0);
    EXPECT_EQ(failed.drawing.DrawingExtent, (DrawingSize{0, 0}));
}

// Many tiny outlines once took 860 bytes each (40 centre points kept per outline): a drawing
// keeps at most 32 bytes a vertex and 64 a polyline, all it allocates counted.
TEST(PlotterReader, ADrawingKeepsLittleMoreThanItsVertices) {
    // 20000 unit squares, each written as five vertices, on a 100 × 200 grid with spacing 2, so no
    // two squares touch.
    constexpr int Outlines = 20000;
    QByteArray text;
    for (int i = 0; i < Outlines; ++i) {
        const QByteArray x = QByteArray::number(i % 100 * 2);
        const QByteArray y = QByteArray::number(i / 100 * 2);
        const QByteArray x1 = QByteArray::number(i % 100 * 2 + 1);
        const QByteArray y1 = QByteArray::number(i / 100 * 2 + 1);
        text += "PU" + x + ' ' + y + ";\r\nPD" + x1 + ' ' + y + ";\r\nPD" + x1 + ' ' + y1 +
                ";\r\nPD" + x + ' ' + y1 + ";\r\nPD" + x + ' ' + y + ";\r\n";
    }
    // glibc's mallinfo2().uordblks counts bytes in allocated blocks. Since the input text is built
    // before the first reading, the difference counts only what the drawing still holds after
    // ReadPlotterText returns.
    const std::size_t before = mallinfo2().uordblks;
    PlotterReadOutcome read = ReadPlotterText(text);
    const std::size_t kept = mallinfo2().uordblks - before;
    ASSERT_EQ(read.drawing.Count(), Outlines);
    // A non-zero centre length shows the outlines were measured, so the budget holds with the
    // measures in place.
    ASSERT_GT(read.drawing.Lines.back().CentreLength, 0);
    // The budget is 32 × 5 + 64 = 224 bytes per outline, 4480000 bytes for all 20000.
    EXPECT_LE(kept, std::size_t(32 * 5 + 64) * Outlines);
}

// The file is removed after it is opened, and the open handle still reads the whole 3-4-5 line, so
// the length is 5.
TEST(PlotterReader, AFileRemovedWhileOpenIsReadToItsEnd) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("vanishing.plt"));
    QFile write(path);
    ASSERT_TRUE(write.open(QIODevice::WriteOnly));
    write.write(PlotterLines({"PU0 0;", "PD3 4;"}));
    write.close();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(QFile::remove(path));
    const PlotterReadOutcome read = ReadPlotter(file);
    EXPECT_TRUE(read.ioError.isEmpty());
    ASSERT_EQ(read.drawing.Count(), 1);
    EXPECT_EQ(read.drawing.Lines[0].Length, 5);
}

// Random mixes of grammar tokens and raw bytes must always leave a consistent drawing. Every
// polyline is non-empty and within the extent. Length and area are never negative. Open lines have
// no area and no centre points, and closed lines have exactly 40.
TEST(PlotterReader, GarbageKeepsTheDrawingsInvariants) {
    const char* const tokens[] = {
        "PU",         "PD",          "pu",          " ",         "  ", ";", "\r",  "\n",
        "\r\n",       "\x1a",        "-",           "$",         "0",  "7", "123", "-32768",
        "2147483647", "-2147483648", "99999999999", "$FFFFFFFF", ",",  "\0"};
    std::mt19937 random(20261213);
    for (int round = 0; round < 3000; ++round) {
        QByteArray text;
        const int pieces = int(random() % 80);
        for (int i = 0; i < pieces; ++i) {
            if (random() % 4 == 0) {
                text += char(random() % 256);
            } else {
                const char* token = tokens[random() % std::size(tokens)];
                // strlen would give 0 for the NUL token, so its length is forced to 1 to put a
                // real zero byte into the text.
                text += QByteArray(token, *token == 0 ? 1 : int(std::strlen(token)));
            }
        }
        const PlotterReadOutcome read = ReadPlotterText(text);
        const PlotterDrawing& d = read.drawing;
        for (const TLinija& line : d.Lines) {
            ASSERT_FALSE(line.Points.empty());
            for (const DrawingPoint& p : line.Points) {
                ASSERT_LE(p.x, d.DrawingExtent.width);
                ASSERT_LE(p.y, d.DrawingExtent.height);
            }
            ASSERT_GE(line.Length, 0);
            ASSERT_GE(line.Area, 0);
            if (!line.Closed()) {
                ASSERT_EQ(line.Area, 0);
                ASSERT_TRUE(CentrePointsOf(line).empty());
            } else {
                ASSERT_EQ(CentrePointsOf(line).size(), 40u);
            }
        }
    }
}

} // namespace
} // namespace korbal
