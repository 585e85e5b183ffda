/*
 * Turns clipboard text into a column of numbers, then into the new texts for the dialog's first
 * fields. ParsePastedColumn scans the text line by line. PasteColumn maps its status to warnings
 * through the prompter, asks when the count differs from rowCount, and returns at most rowCount
 * formatted numbers.
 */
#include "pasted_column.h"

#include "category_texts.h"
#include "data/number_format.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"

namespace korbal {

namespace {

bool IsLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

} // namespace

PastedColumn ParsePastedColumn(const QString& text) {
    PastedColumn column;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (true) {
        // Skips line ends and spaces, so blank lines and lines of spaces between numbers are
        // ignored.
        while (i < n && (IsLineEnd(text[i]) || text[i] == u' ')) {
            ++i;
        }
        // Only reached at the start of a line, so text holding only line ends and spaces gives
        // Empty.
        if (i == n) {
            break;
        }
        const qsizetype start = i;
        while (i < n && !IsLineEnd(text[i])) {
            ++i;
        }
        // For example, " 12.5 \r\n3\n" yields the lines "12.5" and "3".
        const QString value = TrimSpaces(text.mid(start, i - start));
        if (!IsNonNegativeNumber(value)) {
            // One bad line discards the whole column: BadFormat with no numbers.
            return {PastedColumn::Status::BadFormat, {}};
        }
        column.numbers.push_back(ParseNumber(value));
    }
    column.status =
        column.numbers.empty() ? PastedColumn::Status::Empty : PastedColumn::Status::Numbers;
    return column;
}

std::optional<QStringList> PasteColumn(const QString& clipboardText, int rowCount, int language,
                                       Prompter& prompter) {
    const QString caption = CoefficientEntryCaption(language);
    const PastedColumn column = ParsePastedColumn(clipboardText);
    switch (column.status) {
    case PastedColumn::Status::BadFormat:
        prompter.ShowWarning(
            caption, PickText(language,
                              QStringLiteral("Podaci u Clipboardu nijesu u odgovarajucem formatu."),
                              QStringLiteral("format of Clipboardu data is not appropriate.")));
        return std::nullopt;
    case PastedColumn::Status::Empty:
        prompter.ShowWarning(
            caption, PickText(language, QStringLiteral("U Clipboardu se ne nalaze nikakvi podaci."),
                              QStringLiteral("There is no data in Clipboard to paste.")));
        return std::nullopt;
    case PastedColumn::Status::Numbers:
        break;
    }
    // With a differing count, agreeing continues. For 5 numbers and 7 rows only the first 5 fields
    // change. For 9 numbers and 7 rows the last 2 numbers are dropped below.
    if (column.numbers.size() != static_cast<std::size_t>(rowCount) &&
        !prompter.ConfirmYesNo(
            PickText(language,
                     QStringLiteral("Broj podataka i clipboardu ne odgovara broju koeficijenata. "
                                    "Nastaviti?"),
                     QStringLiteral("Data count in Clipboard does not mach the number of "
                                    "coefficients. Continue?")),
            caption)) {
        return std::nullopt;
    }
    QStringList texts;
    for (const long double number : column.numbers) {
        if (texts.size() == rowCount) {
            break;
        }
        // FormatGeneral gives each number back as field text.
        texts << FormatGeneral(number);
    }
    return texts;
}

} // namespace korbal
