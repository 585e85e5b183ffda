#pragma once

#include <QString>

namespace korbal {

// Context numbers that windows may ask help for, and the anchors of the help pages that answer
// them. Both language files carry every anchor listed here.
namespace HelpContext {
enum : int {
    MainWindow = 10,
    Inputs = 20,
    TypingNumbers = 30,
    ContourTables = 40,
    Measuring = 50,
    Coefficients = 60,
    Settings = 70,
    Results = 80,
    Interpretation = 90,
    BasinFiles = 100,
    Report = 110,
};
} // namespace HelpContext

// The anchor of a context number; empty for a number no page knows.
QString HelpAnchor(int context);

// Every anchor that HelpAnchor can give, plus the index.
QStringList HelpAnchors();

inline const QString HelpIndexAnchor = QStringLiteral("index");

} // namespace korbal
