/*
 * Turns the bytes of a basin file into a BasinSnapshot, line by line through a LineReader, in the
 * order the writer below stores them: an optional header with the selected results, the name and
 * year, the fields before and after the Liz and f tables, each coefficient with its category
 * shares, and the return period. A file whose first line is not the header is read as the early
 * layout: the outputs are set to AllOutputsSelected() and the first line is the name line.
 * BasinReader keeps the first failure's text, which names the line. ReadBasin and LoadBasinFile
 * turn that text into the user's message; LoadBasinFile first reads the file under a size cap.
 */
#include "basin_file_reader.h"

#include "basin_file_layout.h"
#include "code_page_1250.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"
#include "files/regular_file.h"
#include "line_reader.h"

#include <algorithm>

namespace korbal {

namespace {

// Far beyond any real basin; keeps a wrong file (a device, a disk image) from exhausting memory.
constexpr qint64 MaxBasinFileSize = 64 * 1024 * 1024;

// Only a to z are folded to upper case, so "abc" matches "ABC" but letters outside ASCII must
// match exactly. Texts of different length never match.
bool EqualsIgnoringAsciiCase(const QString& a, const QString& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        const auto fold = [](char16_t c) {
            return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c;
        };
        if (fold(a[i].unicode()) != fold(b[i].unicode())) {
            return false;
        }
    }
    return true;
}

class BasinReader {
public:
    BasinReader(const QByteArray& bytes, BasinSnapshot& basin, int language)
        : in_(bytes), basin_(basin), language_(language) {}

    // Why the reading stopped, naming the line: empty after a successful read.
    const QString& Failure() const { return failure_; }

    // The selection is settled first, and RequiredInputs is asked only after it and after
    // ClearNotRequired. required_ then decides which fields, tables and shares take a line; one
    // that is not required reads none. Returns false with failure_ set when a count or share line
    // cannot be parsed, and what was stored before that stays in basin_.
    bool Read() {
        const QString first = in_.ReadLine();
        // A header with surrounding spaces still counts, because the line is trimmed before the
        // comparison.
        const bool current = TrimSpaces(first) == BasinFileHeader;
        QString nameLine = first;
        if (current) {
            // Only the keys listed in the file end up selected; the rest start cleared.
            basin_.selectedOutputs.fill(false);
            long long count = 0;
            if (!ReadCount(count, Pick(QStringLiteral("broj izabranih rezultata (cijeli broj)"),
                                       QStringLiteral("the number of selected results (a whole "
                                                      "number)")))) {
                return false;
            }
            // A negative count reads no keys, and the end of the file stops the loop early, so a
            // short file goes on to an empty name line.
            for (long long i = 0; i < count && !in_.AtEnd(); ++i) {
                SelectByKey(in_.ReadLine());
            }
            // In the current layout the name line follows the keys; in the early one it is the
            // first line, which has already been read.
            nameLine = in_.ReadLine();
        } else {
            basin_.selectedOutputs = AllOutputsSelected();
        }
        // Shares are cleared before reading, so a coefficient whose shares are not read keeps
        // nothing from an earlier basin.
        basin_.shares.Clear();
        basin_.ClearNotRequired();
        required_ = basin_.RequiredInputs();

        // The line is split at the first tab: "A\tB" gives name A and year B, a further tab stays
        // in the year, and a line with no tab is all name with an empty year.
        const qsizetype tab = nameLine.indexOf(u'\t');
        basin_.name = tab >= 0 ? nameLine.left(tab) : nameLine;
        basin_.year = tab >= 0 ? nameLine.mid(tab + 1) : QString();

        for (InputTag tag : FieldsBeforeTables) {
            ReadField(tag);
        }
        // The tables sit between the two groups of fields. A failed count ends the read here and
        // leaves the later fields unread.
        if (!ReadTable(Input::Liz, basin_.lizRows, current) ||
            !ReadTable(Input::f, basin_.fRows, current)) {
            return false;
        }
        for (InputTag tag : FieldsAfterTables) {
            ReadField(tag);
        }
        for (CoefficientTable t : CoefficientTables) {
            const InputTag tag = CoefficientField(t);
            ReadField(tag);
            // Shares follow a coefficient only when it is required and its stored, trimmed text is
            // not empty. The writer makes the same test before it writes them.
            if (required_[tag] && !basin_.fields[tag].isEmpty() && !ReadShares(t)) {
                return false;
            }
        }
        // The return period comes last and cannot fail the read.
        ReadReturnPeriod();
        return true;
    }

private:
    // Sets each result whose key equals the line up to ASCII case. The line is compared untrimmed,
    // and a line that matches no key selects nothing.
    void SelectByKey(const QString& line) {
        for (ResultIndex j = 1; j <= ResultCount; ++j) {
            if (EqualsIgnoringAsciiCase(line, ResultKeys[j])) {
                basin_.selectedOutputs[j] = true;
            }
        }
    }

    QString Pick(const QString& serbian, const QString& english) const {
        return PickText(language_, serbian, english);
    }

    // Records the failure with the number of the line read last, which is the line that failed. It
    // returns false so that a caller can return its result directly.
    bool Expected(const QString& what) {
        failure_ = Pick(QStringLiteral("linija %1 treba da sadrzi %2"),
                        QStringLiteral("line %1 should hold %2"))
                       .arg(in_.LineNumber())
                       .arg(what);
        return false;
    }

    // A count past the end of the file reads as 0; a line that is no whole number fails.
    bool ReadCount(long long& count, const QString& what) {
        // A missing count line reads as 0 instead of failing, so a file cut short ends with empty
        // tables.
        if (in_.AtEnd()) {
            count = 0;
            return true;
        }
        const auto value = TryParseInteger(in_.ReadLine());
        count = value.value_or(0);
        // When the line holds no number, the count stays 0 and Expected records the failure.
        return value.has_value() || Expected(what);
    }

    void ReadField(InputTag tag) {
        if (required_[tag]) {
            basin_.fields[tag] = TrimSpaces(in_.ReadLine());
        }
    }

    // A table that is not required reads no line and leaves rows as they are.
    bool ReadTable(InputTag tag, QStringList& rows, bool current) {
        if (!required_[tag]) {
            return true;
        }
        const QString name = tag == Input::Liz ? QStringLiteral("Liz") : QStringLiteral("f");
        long long count = 0;
        if (!ReadCount(count, Pick(QStringLiteral("broj redova tabele \"%1\" (cijeli broj)"),
                                   QStringLiteral("the number of rows of the table \"%1\" (a "
                                                  "whole number)"))
                                  .arg(name))) {
            return false;
        }
        // A count the rest of the file cannot hold is damage, found before any row is built.
        // The current layout may lose its last, empty entry row when the file has no final
        // line end, hence one more.
        const long long left = in_.Remaining();
        // For example, with 3 lines left, the current layout accepts up to 4 rows and the early
        // layout up to 3. A negative count passes this test and is read as 0.
        if (count > left + (current ? 1 : 0)) {
            failure_ = Pick(QStringLiteral("linija %1 daje tabeli \"%2\" %3 redova, a slijedi "
                                           "samo %4 linija"),
                            QStringLiteral("line %1 gives the table \"%2\" %3 rows, but only %4 "
                                           "lines follow"))
                           .arg(in_.LineNumber())
                           .arg(name)
                           .arg(count)
                           .arg(left);
            return false;
        }
        rows.clear();
        // The current layout counts the entry row among its rows.
        if (current) {
            // A count of 0 still leaves the table its entry row, but reads no line for it.
            const long long r = std::max(count, 0LL);
            rows.reserve(qsizetype(std::max(r, 1LL)));
            for (long long row = 0; row < r; ++row) {
                rows << in_.ReadLine();
            }
            if (rows.isEmpty()) {
                rows << QString();
            }
        } else {
            // The early layout counts only the filled rows and follows them with one line that is
            // read and dropped; an empty entry row is appended in its place. With a count of 2 it
            // reads three lines and keeps two rows plus the empty one.
            const long long n = std::max(count, 0LL);
            rows.reserve(qsizetype(n + 1));
            for (long long row = 0; row < n; ++row) {
                rows << in_.ReadLine();
            }
            in_.ReadLine();
            rows << QString();
        }
        return true;
    }

    bool ReadShares(CoefficientTable table) {
        for (int category = 1; category <= CategoryCount(table); ++category) {
            long double share = 0;
            // A share past the end of the file reads as 0. A line that is not a number with "." as
            // the decimal separator fails, and the message names the category and the
            // coefficient's symbol.
            if (!in_.AtEnd()) {
                const auto value = TryParseNumberWithSeparator(in_.ReadLine(), u'.');
                if (!value) {
                    static const char* const symbols[] = {"", "Y", "Xa", "\u03C6"};
                    return Expected(
                        Pick(QStringLiteral("udio kategorije %1 koeficijenta %2 (broj sa \".\" "
                                            "kao decimalnim separatorom)"),
                             QStringLiteral("the share of category %1 of the coefficient %2 (a "
                                            "number with \".\" as the decimal separator)"))
                            .arg(category)
                            .arg(QString::fromUtf8(symbols[TableIndex(table)])));
                }
                share = *value;
            }
            basin_.shares.Share(table, category) = share;
        }
        return true;
    }

    // A missing line gives the position of 100 years. A line that is no whole number, or a value
    // for which ReturnPeriodPosition gives a negative position, leaves basin_.returnPeriod as it
    // was.
    void ReadReturnPeriod() {
        if (in_.AtEnd()) {
            basin_.returnPeriod = ReturnPeriodPosition(100);
            return;
        }
        const auto years = TryParseInteger(in_.ReadLine());
        const int position = years ? ReturnPeriodPosition(*years) : -1;
        if (position >= 0) {
            basin_.returnPeriod = position;
        }
    }

    LineReader in_;
    // The caller's snapshot is written in place as reading goes on, so a failure leaves the values
    // read earlier stored.
    BasinSnapshot& basin_;
    int language_;
    // Which inputs take a line in the file, taken from basin_ once the selection is set.
    Flags27 required_{};
    QString failure_;
};

} // namespace

namespace {

// The reason a file's content cannot be read, or empty when it was read.
QString ReadBasinContent(const QByteArray& bytes, BasinSnapshot& basin, int language) {
    BasinReader reader(bytes, basin, language);
    // Read's own result is not needed here, because an empty Failure() is the test for success.
    reader.Read();
    return reader.Failure();
}

} // namespace

FileOutcome ReadBasin(const QByteArray& bytes, BasinSnapshot& basin, int language) {
    const QString failure = ReadBasinContent(bytes, basin, language);
    if (failure.isEmpty()) {
        return FileOutcome::Success();
    }
    return FileOutcome::Failure(ReadErrorMessage(language) + u'\n' + failure.left(1).toUpper() +
                                failure.mid(1) + u'.');
}

FileOutcome LoadBasinFile(const QString& path, BasinSnapshot& basin, int language) {
    // A file that cannot be read gives the general read error and ReadRegularFile's reason, and
    // basin is left untouched.
    const FileBytes read = ReadRegularFile(language, path, MaxBasinFileSize);
    if (!read.outcome.ok) {
        return FileOutcome::Failure(ReadErrorMessage(language) + u'\n' + read.outcome.message);
    }
    const QString failure = ReadBasinContent(read.bytes, basin, language);
    if (failure.isEmpty()) {
        return FileOutcome::Success();
    }
    // Unlike ReadBasin, a content failure here is worded by ReadFailureMessage, which is also
    // given the path.
    return FileOutcome::Failure(ReadErrorMessage(language) + u'\n' +
                                ReadFailureMessage(language, path, failure));
}

} // namespace korbal
