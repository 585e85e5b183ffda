/*
 * Reads lines out of the stored bytes and decodes a line from code page 1250 only when it is read.
 * ReadLine and Remaining share one line-end rule: CR LF counts as one end, a lone CR or LF as one,
 * and a final end starts no further line.
 */
#include "line_reader.h"

#include "code_page_1250.h"

namespace korbal {

namespace {

// The first CR or LF from position on, or end.
qsizetype LineEnd(const char* data, qsizetype position, qsizetype end) {
    while (position < end && data[position] != '\r' && data[position] != '\n') {
        ++position;
    }
    return position;
}

} // namespace

qsizetype LineReader::Remaining() const {
    const char* data = bytes_.constData();
    const qsizetype end = bytes_.size();
    qsizetype count = 0;
    // For example, "a\r\n\r\nb" leaves 3 lines and "a\n" leaves 1.
    for (qsizetype p = next_; p < end; ++count) {
        p = LineEnd(data, p, end);
        if (p < end && data[p] == '\r' && p + 1 < end && data[p + 1] == '\n') {
            ++p;
        }
        ++p;
    }
    return count;
}

QString LineReader::ReadLine() {
    // The count rises even past the end, so a failure on a missing line still names its number.
    ++lineNumber_;
    if (AtEnd()) {
        return QString();
    }
    const char* data = bytes_.constData();
    const qsizetype end = bytes_.size();
    const qsizetype stop = LineEnd(data, next_, end);
    const QString line = DecodeCodePage1250(QByteArray::fromRawData(data + next_, stop - next_));
    next_ = stop;
    if (next_ < end && data[next_] == '\r' && next_ + 1 < end && data[next_ + 1] == '\n') {
        ++next_;
    }
    ++next_;
    return line;
}

} // namespace korbal
