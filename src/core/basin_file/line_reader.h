#pragma once

#include <QByteArray>
#include <QString>

namespace korbal {

// Lines of a code page 1250 text, ended by CR LF, LF or CR, decoded one at a time so that
// reading keeps no more than the file's bytes and the line at hand. Reading past the end gives
// empty lines, as a file that ends early is read with its missing lines empty.
class LineReader {
public:
    explicit LineReader(const QByteArray& bytes) : bytes_(bytes) {}

    bool AtEnd() const { return next_ >= bytes_.size(); }
    // How many lines are left; counts them, so meant for an occasional question.
    qsizetype Remaining() const;
    QString ReadLine();
    // The number of the line ReadLine gave last, from 1.
    qsizetype LineNumber() const { return lineNumber_; }

private:
    QByteArray bytes_;
    qsizetype next_ = 0;
    qsizetype lineNumber_ = 0;
};

} // namespace korbal
