#pragma once

#include <QString>
#include <variant>

namespace korbal {

// What a spreadsheet cell receives: a text or a floating number.
using CellValue = std::variant<QString, double>;

} // namespace korbal
