#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace korbal {

// The look the windows share. The classic layouts were measured in this family; it also holds
// ½, ° and ² of the symbols and units.
inline const QString FormFontFamily = QStringLiteral("DejaVu Sans");
inline constexpr int FormPointSize = 7;   // the main window's form
inline constexpr int DialogPointSize = 8; // dialogs and their texts

inline QFont LookFont(int pointSize) {
    return QFont(FormFontFamily, pointSize);
}

// The background of the field that has the focus.
inline const QColor FocusedFieldColour(0, 255, 255);

} // namespace korbal
