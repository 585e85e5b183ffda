#pragma once

#include "data/parameter_ids.h"

#include <QString>
#include <QStringList>

namespace korbal {

// The coefficient table as Copy puts it on the clipboard, or the conversion error of the first
// field that holds no number (then nothing is to be copied).
struct CopyText {
    QString text;
    QString error; // empty when text is good
};

// One line per row: the row's label as the dialog shows it, a tab, the field's number in the
// general format, CR LF. fieldTexts holds one text per row of the table.
CopyText BuildCopyText(int language, CoefficientTable table, const QStringList& fieldTexts);

} // namespace korbal
