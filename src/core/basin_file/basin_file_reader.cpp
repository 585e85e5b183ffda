#include "basin_file_reader.h"

#include "basin_file_layout.h"
#include "code_page_1250.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"
#include "line_reader.h"

#include <QFile>
#include <algorithm>

namespace korbal {

namespace {

// Far beyond any real basin; keeps a wrong file (a device, a disk image) from exhausting memory.
constexpr qint64 MaxBasinFileSize = 64 * 1024 * 1024;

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
    BasinReader(const QString& text, BasinSnapshot& basin) : in_(text), basin_(basin) {}

    bool Read() {
        const QString first = in_.ReadLine();
        const bool current = TrimSpaces(first) == BasinFileHeader;
        QString nameLine = first;
        if (current) {
            basin_.selectedOutputs.fill(false);
            long long count = 0;
            if (!ReadCount(count)) {
                return false;
            }
            for (long long i = 0; i < count && !in_.AtEnd(); ++i) {
                SelectByKey(in_.ReadLine());
            }
            nameLine = in_.ReadLine();
        } else {
            basin_.selectedOutputs = AllOutputsSelected();
        }
        basin_.shares.Clear();
        basin_.ClearNotRequired();
        required_ = basin_.RequiredInputs();

        const qsizetype tab = nameLine.indexOf(u'\t');
        basin_.name = tab >= 0 ? nameLine.left(tab) : nameLine;
        basin_.year = tab >= 0 ? nameLine.mid(tab + 1) : QString();

        for (InputTag tag : FieldsBeforeTables) {
            ReadField(tag);
        }
        if (!ReadTable(Input::Liz, basin_.lizRows, current) ||
            !ReadTable(Input::f, basin_.fRows, current)) {
            return false;
        }
        for (InputTag tag : FieldsAfterTables) {
            ReadField(tag);
        }
        for (CoefficientTable t = 1; t <= CoefficientTableCount; ++t) {
            const InputTag tag = CoefficientFields[t - 1];
            ReadField(tag);
            if (required_[tag] && !basin_.fields[tag].isEmpty() && !ReadShares(t)) {
                return false;
            }
        }
        ReadReturnPeriod();
        return true;
    }

private:
    void SelectByKey(const QString& line) {
        for (ResultIndex j = 1; j <= ResultCount; ++j) {
            if (EqualsIgnoringAsciiCase(line, ResultKeys[j])) {
                basin_.selectedOutputs[j] = true;
            }
        }
    }

    // A count past the end of the file reads as 0; a line that is no whole number fails.
    bool ReadCount(long long& count) {
        if (in_.AtEnd()) {
            count = 0;
            return true;
        }
        const auto value = TryParseInteger(in_.ReadLine());
        count = value.value_or(0);
        return value.has_value();
    }

    void ReadField(InputTag tag) {
        if (required_[tag]) {
            basin_.fields[tag] = TrimSpaces(in_.ReadLine());
        }
    }

    bool ReadTable(InputTag tag, QStringList& rows, bool current) {
        if (!required_[tag]) {
            return true;
        }
        long long count = 0;
        if (!ReadCount(count)) {
            return false;
        }
        // A count beyond the lines left cannot be filled anyway; bounding it keeps a damaged
        // count from building millions of empty rows.
        const long long left = in_.Remaining();
        rows.clear();
        if (current) {
            // A count of 0 still leaves the table its entry row, but reads no line for it.
            const long long r = std::min(std::max(count, 0LL), left + 1);
            for (long long row = 0; row < r; ++row) {
                rows << in_.ReadLine();
            }
            if (rows.isEmpty()) {
                rows << QString();
            }
        } else {
            const long long n = std::min(std::max(count, 0LL), left);
            for (long long row = 0; row < n; ++row) {
                rows << in_.ReadLine();
            }
            in_.ReadLine();
            rows << QString();
        }
        return true;
    }

    bool ReadShares(CoefficientTable table) {
        for (int category = 1; category <= CategoryCounts[table]; ++category) {
            long double share = 0;
            if (!in_.AtEnd()) {
                const auto value = TryParseNumberWithSeparator(in_.ReadLine(), u'.');
                if (!value) {
                    return false;
                }
                share = *value;
            }
            basin_.shares.Share(table, category) = share;
        }
        return true;
    }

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
    BasinSnapshot& basin_;
    Flags27 required_{};
};

} // namespace

FileOutcome ReadBasin(const QByteArray& bytes, BasinSnapshot& basin, int language) {
    BasinReader reader(DecodeCodePage1250(bytes), basin);
    return reader.Read() ? FileOutcome::Success() : FileOutcome::Failure(ReadErrorMessage(language));
}

FileOutcome LoadBasinFile(const QString& path, BasinSnapshot& basin, int language) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxBasinFileSize) {
        return FileOutcome::Failure(ReadErrorMessage(language));
    }
    const QByteArray bytes = file.read(MaxBasinFileSize + 1);
    if (bytes.size() > MaxBasinFileSize || file.error() != QFileDevice::NoError) {
        return FileOutcome::Failure(ReadErrorMessage(language));
    }
    file.close();
    return ReadBasin(bytes, basin, language);
}

} // namespace korbal
