#pragma once

#include <QString>
#include <optional>

namespace korbal {

// A paragraph length as the word processor's commands take it, "1cm", "0cm", "2.5 mm", "0,5in",
// "12pt" (a bare number is points), in twentieths of a point. Nothing when the text is no such
// length or lies beyond the 22 inches a page allows.
std::optional<int> ParseLengthTwips(const QString& text);

} // namespace korbal
