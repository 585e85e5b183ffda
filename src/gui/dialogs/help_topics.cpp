/*
 * Maps the help context numbers to page anchors through one fixed table that both lookups read.
 */
#include "help_topics.h"

#include <QStringList>
#include <array>
#include <utility>

namespace korbal {

namespace {

// The array size must equal the number of entries. If a number were listed twice, HelpAnchor would
// return its first anchor.
const std::array<std::pair<int, QString>, 11> Topics{{
    {HelpContext::MainWindow, QStringLiteral("main-window")},
    {HelpContext::Inputs, QStringLiteral("inputs")},
    {HelpContext::TypingNumbers, QStringLiteral("numbers")},
    {HelpContext::ContourTables, QStringLiteral("contour-tables")},
    {HelpContext::Measuring, QStringLiteral("measuring")},
    {HelpContext::Coefficients, QStringLiteral("coefficients")},
    {HelpContext::Settings, QStringLiteral("settings")},
    {HelpContext::Results, QStringLiteral("results")},
    {HelpContext::Interpretation, QStringLiteral("interpretation")},
    {HelpContext::BasinFiles, QStringLiteral("basin-files")},
    {HelpContext::Report, QStringLiteral("report")},
}};

} // namespace

// Searches the table in order: 50 gives "measuring", while 55 or any number not listed gives an
// empty string.
QString HelpAnchor(int context) {
    for (const auto& [number, anchor] : Topics)
        if (number == context)
            return anchor;
    return QString();
}

// Returns the anchors in table order with the index anchor last, 12 in all.
QStringList HelpAnchors() {
    QStringList anchors;
    for (const auto& topic : Topics)
        anchors << topic.second;
    anchors << HelpIndexAnchor;
    return anchors;
}

} // namespace korbal
