#pragma once

#include <QLineEdit>

namespace korbal {

// Text the program puts into a field: shown from its start, as the user reads it, instead of
// scrolled to its end where setText leaves the cursor.
inline void ShowFromStart(QLineEdit* field, const QString& text) {
    field->setText(text);
    field->setCursorPosition(0);
}

} // namespace korbal
