#include "line_reader.h"

namespace korbal {

LineReader::LineReader(const QString& text) {
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines_ << text.mid(start, i - start);
            if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < n) {
        lines_ << text.mid(start);
    }
}

QString LineReader::ReadLine() { return AtEnd() ? QString() : lines_[next_++]; }

} // namespace korbal
