/*
 * Keeps one process-wide separator, '.' until set, which number reading and writing query.
 */
#include "decimal_separator.h"

#include <QLocale>

namespace korbal {

namespace {
QChar currentSeparator = u'.';
}

QChar DecimalSeparator() {
    return currentSeparator;
}

void SetDecimalSeparator(QChar separator) {
    currentSeparator = separator == u',' ? QChar(u',') : QChar(u'.');
}

void UseSystemDecimalSeparator() {
    const QString point = QLocale::system().decimalPoint();
    // An empty or multi-character system point falls back to '.'.
    SetDecimalSeparator(point.size() == 1 ? point[0] : QChar(u'.'));
}

} // namespace korbal
