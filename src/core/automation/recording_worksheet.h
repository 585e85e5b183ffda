#pragma once

#include "call_log.h"
#include "worksheet.h"

namespace korbal {

// A worksheet that only logs what it is told. A number cell is logged as a double and a text
// cell as a text, so a test sees which of the two a writer sent.
class RecordingWorksheet : public Worksheet {
public:
    explicit RecordingWorksheet(CallLog& log) : log_(log) {}

    Outcome Name(const QString& name) override {
        return log_.Record(QStringLiteral("Name"), {name});
    }
    Outcome Cells(int row, int column, const CellValue& value) override {
        const QVariant logged = std::holds_alternative<double>(value)
                                    ? QVariant(std::get<double>(value))
                                    : QVariant(std::get<QString>(value));
        return log_.Record(QStringLiteral("Cells"), {row, column, logged});
    }

private:
    CallLog& log_;
};

} // namespace korbal
