#pragma once

#include "data/prompter.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace korbal {

// A column of numbers as the clipboard holds it, one per line.
struct PastedColumn {
    enum class Status { Numbers, BadFormat, Empty };
    Status status = Status::Empty;
    std::vector<long double> numbers; // Numbers: in line order
};

// Every non-blank line must hold exactly one number >= 0 (spaces around it allowed); lines end
// in CR, LF or both.
PastedColumn ParsePastedColumn(const QString& text);

// The coefficient dialog's Paste: the new texts of the first fields (as many as there are
// numbers, at most rowCount), or nothing when no field is to change. Refusals and the count
// question go through the prompter.
std::optional<QStringList> PasteColumn(const QString& clipboardText, int rowCount, int language,
                                       Prompter& prompter);

} // namespace korbal
