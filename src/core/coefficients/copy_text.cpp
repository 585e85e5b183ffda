#include "copy_text.h"

#include "category_texts.h"
#include "data/number_format.h"
#include "data/number_parsing.h"

namespace korbal {

CopyText BuildCopyText(int language, CoefficientTable table, const QStringList& fieldTexts) {
    CopyText copy;
    for (int row = 1; row <= fieldTexts.size(); ++row) {
        const QString& field = fieldTexts[row - 1];
        const std::optional<long double> number = TryParseNumber(field);
        if (!number) {
            return {QString(), QString::fromUtf8(ConversionError(field).what())};
        }
        copy.text += CategoryLabel(language, table, row) + u'\t' + FormatGeneral(*number) +
                     QStringLiteral("\r\n");
    }
    return copy;
}

} // namespace korbal
