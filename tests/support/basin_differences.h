/*
 * Turns two basin snapshots into readable lines that name each part that differs, for test failure
 * messages. Helpers render text quoted, table rows as a quoted list, coefficient shares at full
 * precision, and the selection as its set result numbers. BasinDifferences compares these
 * renderings part by part in a fixed order and adds a catch-all line when the snapshots are
 * unequal but no named part shows a difference.
 */
#pragma once

#include "data/basin_snapshot.h"
#include "data/catalogue.h"

#include <QString>
#include <QStringList>
#include <iomanip>
#include <limits>
#include <sstream>

namespace korbal::testing {

namespace basin_differences_detail {

// Quoting keeps an empty value and any surrounding spaces visible in the message.
inline QString Quoted(const QString& text) {
    return u'"' + text + u'"';
}

inline QString Listed(const QStringList& rows) {
    QStringList quoted;
    for (const QString& row : rows) {
        quoted << Quoted(row);
    }
    return u'[' + quoted.join(QStringLiteral(", ")) + u']';
}

// max_digits10 digits make two different long doubles print differently, even when they agree to
// the usual six digits.
inline QString Shares(const std::vector<long double>& shares) {
    QStringList texts;
    for (long double share : shares) {
        std::ostringstream text; // every digit of the long double
        text << std::setprecision(std::numeric_limits<long double>::max_digits10) << share;
        texts << QString::fromStdString(text.str());
    }
    return u'[' + texts.join(QStringLiteral(", ")) + u']';
}

// Lists the set indices from 1 to ResultCount, for example "results 1 12 22"; with none set, the
// text is just "results ".
inline QString Selection(const Flags22& selected) {
    QStringList results;
    for (ResultIndex j = 1; j <= ResultCount; ++j) {
        if (selected[j]) {
            results << QString::number(j);
        }
    }
    return QStringLiteral("results ") + results.join(u' ');
}

} // namespace basin_differences_detail

// What differs between two basins as the window holds them, one line per part ("field Lv:
// "6", expected "7""); empty when they are the same. For a failure message that says where.
inline QString BasinDifferences(const BasinSnapshot& actual, const BasinSnapshot& expected) {
    using namespace basin_differences_detail;
    QStringList lines;
    // Parts are compared by their rendered text, so each reported line shows exactly the two texts
    // that differed.
    const auto differ = [&lines](const QString& part, const QString& is, const QString& was) {
        if (is != was) {
            lines << part + QStringLiteral(": ") + is + QStringLiteral(", expected ") + was;
        }
    };
    differ(QStringLiteral("name"), Quoted(actual.name), Quoted(expected.name));
    differ(QStringLiteral("year"), Quoted(actual.year), Quoted(expected.year));
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        differ(QStringLiteral("field ") + InputSymbols[tag], Quoted(actual.fields[tag]),
               Quoted(expected.fields[tag]));
    }
    differ(QStringLiteral("Liz table"), Listed(actual.lizRows), Listed(expected.lizRows));
    differ(QStringLiteral("f table"), Listed(actual.fRows), Listed(expected.fRows));
    differ(QStringLiteral("return period position"), QString::number(actual.returnPeriod),
           QString::number(expected.returnPeriod));
    differ(QStringLiteral("selection"), Selection(actual.selectedOutputs),
           Selection(expected.selectedOutputs));
    for (CoefficientTable table : CoefficientTables) {
        const int t = TableIndex(table);
        // Shares are compared as numbers rather than as printed text, and are rendered only for a
        // table that differs.
        if (actual.shares.tables[t] != expected.shares.tables[t]) {
            lines << QStringLiteral("shares of table %1: %2, expected %3")
                         .arg(t)
                         .arg(Shares(actual.shares.tables[t]), Shares(expected.shares.tables[t]));
        }
    }
    // A part added to the snapshot and not yet named above still shows.
    if (lines.isEmpty() && !(actual == expected)) {
        lines << QStringLiteral("the basins differ in a part not listed here");
    }
    return lines.join(u'\n');
}

} // namespace korbal::testing
