#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace korbal {

// Basin files are code page 1250 on disk; nowhere else does the program use it.
QString DecodeCodePage1250(const QByteArray& bytes);
// Empty when the text holds a character the code page lacks.
std::optional<QByteArray> EncodeCodePage1250(const QString& text);

} // namespace korbal
