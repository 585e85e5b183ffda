#pragma once

#include <QString>
#include <optional>

namespace korbal {

// The first character of text that an XML document cannot hold: a control character other than
// tab, CR and LF, a surrogate without its partner, U+FFFE or U+FFFF. Written as they are, they
// would leave a file no office suite opens.
std::optional<QChar> FirstUnwritableCharacter(const QString& text);

// text with the characters XML reserves written as entities, for element content and for
// attribute values in double quotes.
QString EscapeXml(const QString& text);

} // namespace korbal
