#pragma once

#include "call_log.h"
#include "word_processor.h"

namespace korbal {

// A word processor that only logs what it is told, for testing the writers call by call.
class RecordingWordProcessor : public WordProcessor {
public:
    explicit RecordingWordProcessor(CallLog& log) : log_(log) {}

    OfficeStatus FileNew() override { return log_.Record(QStringLiteral("FileNew")); }
    OfficeStatus Insert(const QString& text) override {
        return log_.Record(QStringLiteral("Insert"), {text});
    }
    OfficeStatus CenterPara() override { return log_.Record(QStringLiteral("CenterPara")); }
    OfficeStatus LeftPara() override { return log_.Record(QStringLiteral("LeftPara")); }
    OfficeStatus FontSize(int points) override {
        return log_.Record(QStringLiteral("FontSize"), {points});
    }
    OfficeStatus Font(const QString& name) override {
        return log_.Record(QStringLiteral("Font"), {name});
    }
    OfficeStatus Bold(bool on) override { return log_.Record(QStringLiteral("Bold"), {on}); }
    OfficeStatus Subscript(bool on) override {
        return log_.Record(QStringLiteral("Subscript"), {on});
    }
    OfficeStatus Superscript(bool on) override {
        return log_.Record(QStringLiteral("Superscript"), {on});
    }
    OfficeStatus FormatParagraph(const QString& leftIndent) override {
        return log_.Record(QStringLiteral("FormatParagraph"), {leftIndent});
    }
    OfficeStatus StartOfDocument() override {
        return log_.Record(QStringLiteral("StartOfDocument"));
    }
    OfficeStatus AppShow() override { return log_.Record(QStringLiteral("AppShow")); }

private:
    CallLog& log_;
};

} // namespace korbal
