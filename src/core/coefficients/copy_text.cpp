/*
 * Builds the text that Copy puts on the clipboard: one line per row with the dialog's label and
 * the row's number. The first field that does not parse stops the build, leaves the text empty and
 * fills a refusal that focuses that row.
 */
#include "copy_text.h"

#include "category_texts.h"
#include "data/number_format.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"

namespace korbal {

CopyText BuildCopyText(int language, CoefficientTable table, const QStringList& fieldTexts) {
    CopyText copy;
    for (int row = 1; row <= fieldTexts.size(); ++row) {
        const QString field = TrimSpaces(fieldTexts[row - 1]);
        // An empty field counts as 0. A field that TryParseNumber rejects gives nullopt.
        const std::optional<long double> number =
            field.isEmpty() ? std::optional<long double>(0) : TryParseNumber(field);
        if (!number) {
            QString label = CategoryLabel(language, table, row);
            // The labels end in a colon, so "Livade:" is quoted as "Livade" in the message.
            label.chop(1); // the colon
            copy.refusal = {
                FocusTarget::AtDialogRow(row), CoefficientEntryCaption(language),
                PickText(language,
                         QStringLiteral("Unesite broj za \"%1\" (procenat, ili ostavite "
                                        "polje prazno)."),
                         QStringLiteral("Enter a number for \"%1\" (a percentage, or leave "
                                        "the field empty)."))
                    .arg(label)};
            // Cleared so that the lines of earlier good rows are not copied after a refusal.
            copy.text.clear();
            return copy;
        }
        copy.text += CategoryLabel(language, table, row) + u'\t' + FormatGeneral(*number) +
                     QStringLiteral("\r\n");
    }
    return copy;
}

} // namespace korbal
