/*
 * Validates sheet names and cell values against the spreadsheet format's limits before storing
 * them; nothing changes when a check fails. Cells live in a map keyed by (row, column), and
 * writing the same cell twice keeps the last value.
 */
#include "document_worksheet.h"

#include "office_messages.h"
#include "xml_text.h"

#include <cmath>

namespace korbal {

namespace {

// The limits of the spreadsheet file format.
constexpr int LastRow = 1048576;
constexpr int LastColumn = 16384;
constexpr qsizetype LongestCellText = 32767;
constexpr qsizetype LongestSheetName = 31;

// "Totals" passes; "A/B", a 32-character name, or one starting or ending with an apostrophe is
// refused.
bool IsValidSheetName(const QString& name) {
    if (name.isEmpty() || name.size() > LongestSheetName || name.startsWith(u'\'') ||
        name.endsWith(u'\'') || FirstUnwritableCharacter(name)) {
        return false;
    }
    for (QChar c : name) {
        if (QStringLiteral("[]:*?/\\").contains(c) || c.unicode() < 0x20) {
            return false;
        }
    }
    return true;
}

} // namespace

DocumentWorksheet::DocumentWorksheet(int language, QString name, NameCheck nameIsFree)
    : language_(language), name_(std::move(name)), nameIsFree_(std::move(nameIsFree)) {}

Outcome DocumentWorksheet::Name(const QString& name) {
    // Format is checked first, then uniqueness through the workbook's callback; a refused name
    // leaves the old name in place.
    if (!IsValidSheetName(name) || !nameIsFree_(*this, name)) {
        return Outcome::Failure(InvalidArgumentMessage(language_, QStringLiteral("Name"), name));
    }
    name_ = name;
    return Outcome::Success();
}

Outcome DocumentWorksheet::Cells(int row, int column, const CellValue& value) {
    if (row < 1 || row > LastRow || column < 1 || column > LastColumn) {
        return Outcome::Failure(InvalidArgumentMessage(
            language_, QStringLiteral("Cells"), QStringLiteral("%1, %2").arg(row).arg(column)));
    }
    if (const auto* text = std::get_if<QString>(&value)) {
        if (const auto bad = FirstUnwritableCharacter(*text)) {
            return Outcome::Failure(
                UnwritableCharacterMessage(language_, QStringLiteral("Cells"), *bad));
        }
        // The length counts UTF-16 units, as QString::size does. The message shows only the first
        // 20 characters plus an ellipsis.
        if (text->size() > LongestCellText) {
            return Outcome::Failure(InvalidArgumentMessage(language_, QStringLiteral("Cells"),
                                                           text->left(20) + QStringLiteral("…")));
        }
    } else if (!std::isfinite(std::get<double>(value))) {
        return Outcome::Failure(InvalidArgumentMessage(language_, QStringLiteral("Cells"),
                                                       QString::number(std::get<double>(value))));
    }
    cells_[{row, column}] = value;
    return Outcome::Success();
}

} // namespace korbal
