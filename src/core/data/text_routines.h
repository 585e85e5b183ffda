#pragma once

#include <QChar>
#include <QString>

namespace korbal {

// Only the space character counts: leading and trailing spaces go, inner runs become one.
// Tabs and other white space stay.
QString TrimSpaces(const QString& text);

// The Serbian text when language is 1, the English one for any other value.
const QString& PickText(int language, const QString& serbian, const QString& english);

// Upper case for a-z and the Serbian letters š ž ć č đ; everything else unchanged.
QChar UpCase1250(QChar c);

// Serbian letters to plain Latin: Đ -> "Dj", č -> "c", ...
QString Transliterate(const QString& text);

} // namespace korbal
