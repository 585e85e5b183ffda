/*
 * Helpers for analysis tests: saving a basin snapshot to a file, deriving variants of the worked
 * example, and reading CSV output back into cells.
 */
#pragma once

#include "basin_file/basin_file_writer.h"
#include "worked_example.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <utility>

namespace korbal::testing {

// Writes a basin file into dir and returns its path.
inline QString WriteBasin(const QDir& dir, const QString& name, const BasinSnapshot& basin) {
    const QString path = dir.filePath(name);
    // EXPECT, since ASSERT cannot be used in a function that returns a value; a failed save is
    // reported with the path, and the path is still returned.
    EXPECT_TRUE(SaveBasinFile(path, basin, EnglishLanguage).ok) << path.toStdString();
    return path;
}

// The worked example with some field texts changed.
inline BasinSnapshot ExampleWith(std::initializer_list<std::pair<InputTag, const char*>> texts) {
    BasinSnapshot basin = WorkedExample();
    // Each pair overwrites one field by its tag, with the text given as UTF-8.
    for (const auto& [tag, text] : texts) {
        basin.fields[tag] = QString::fromUtf8(text);
    }
    return basin;
}

// Splits CSV text (RFC 4180 quoting) into rows of cells.
inline std::vector<QStringList> ParseCsv(const QString& text) {
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character: "a""b" yields a"b.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << cell;
            cell.clear();
        } else if (c == u'\n') {
            row << cell;
            cell.clear();
            rows.push_back(row);
            row.clear();
        } else if (c != u'\r') {
            cell += c;
        }
    }
    return rows;
}

} // namespace korbal::testing
