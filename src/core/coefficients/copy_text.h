#pragma once

#include "data/parameter_ids.h"
#include "data/refusal.h"

#include <QString>
#include <QStringList>

namespace korbal {

// The coefficient table as Copy puts it on the clipboard, or what to enter in the first field
// that holds no number (then nothing is to be copied).
struct CopyText {
    QString text;
    Refusal refusal; // message empty when text is good; else focus on the field it names
};

// One line per row: the row's label as the dialog shows it, a tab, the field's number in the
// general format, CR LF. An empty field is 0, as OK counts it. fieldTexts holds one text per
// row of the table.
CopyText BuildCopyText(int language, CoefficientTable table, const QStringList& fieldTexts);

} // namespace korbal
