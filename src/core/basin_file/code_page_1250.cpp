/*
 * Converts basin file bytes to text and back with Qt's windows-1250 codec. When encoding meets a
 * character the code page lacks, it gives an empty result rather than a substituted byte.
 */
#include "code_page_1250.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace korbal {

QString DecodeCodePage1250(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1250");
    return decoder.decode(bytes);
}

std::optional<QByteArray> EncodeCodePage1250(const QString& text) {
    QStringEncoder encoder("windows-1250");
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        return std::nullopt;
    }
    return bytes;
}

} // namespace korbal
