#pragma once

#include <QChar>

namespace korbal {

// The decimal separator of the user's regional settings as it was when the program started.
// Numbers are read and written with it; later changes of the settings are not followed.
QChar DecimalSeparator();
// Only '.' and ',' are accepted; tests switch between the two.
void SetDecimalSeparator(QChar separator);
// Takes the separator of QLocale::system(); anything but ',' counts as '.'.
void UseSystemDecimalSeparator();

} // namespace korbal
