#pragma once

#include <QString>
#include <QStringList>

namespace korbal {

// Lines of a text, ended by CR LF, LF or CR. Reading past the end gives empty lines, as a
// file that ends early is read with its missing lines empty.
class LineReader {
public:
    explicit LineReader(const QString& text);

    bool AtEnd() const { return next_ >= lines_.size(); }
    qsizetype Remaining() const { return lines_.size() - next_; }
    QString ReadLine();

private:
    QStringList lines_;
    qsizetype next_ = 0;
};

} // namespace korbal
