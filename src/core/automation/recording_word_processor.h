/*
 * Implements the word-processor interface by turning each command into one CallLog entry. The
 * entry is named after the command and carries its arguments in order. The log's Outcome is
 * returned unchanged, so a test can both read the calls and make any one of them fail.
 */
#pragma once

#include "call_log.h"
#include "word_processor.h"

namespace korbal {

// A word processor that only logs what it is told, for testing the writers call by call.
class RecordingWordProcessor : public WordProcessor {
public:
    explicit RecordingWordProcessor(CallLog& log) : log_(log) {}

    Outcome FileNew() override { return log_.Record(QStringLiteral("FileNew")); }
    Outcome Insert(const QString& text) override {
        return log_.Record(QStringLiteral("Insert"), {text});
    }
    Outcome CenterPara() override { return log_.Record(QStringLiteral("CenterPara")); }
    Outcome LeftPara() override { return log_.Record(QStringLiteral("LeftPara")); }
    Outcome FontSize(int points) override {
        return log_.Record(QStringLiteral("FontSize"), {points});
    }
    Outcome Font(const QString& name) override {
        return log_.Record(QStringLiteral("Font"), {name});
    }
    Outcome Bold(bool on) override { return log_.Record(QStringLiteral("Bold"), {on}); }
    Outcome Subscript(bool on) override { return log_.Record(QStringLiteral("Subscript"), {on}); }
    Outcome Superscript(bool on) override {
        return log_.Record(QStringLiteral("Superscript"), {on});
    }
    // The indent text is logged as given, not parsed, so a test sees exactly the length a writer
    // sent.
    Outcome FormatParagraph(const QString& leftIndent) override {
        return log_.Record(QStringLiteral("FormatParagraph"), {leftIndent});
    }
    Outcome StartOfDocument() override { return log_.Record(QStringLiteral("StartOfDocument")); }
    Outcome AppShow() override { return log_.Record(QStringLiteral("AppShow")); }

private:
    // Borrowed: the log must outlive this object.
    CallLog& log_;
};

} // namespace korbal
