/*
 * Records the calls made to the recording office applications and renders them as text for tests
 * to compare. Record appends each call and reports failure when its 1-based position was
 * registered earlier with FailCall, and success otherwise.
 */
#include "call_log.h"

#include <QLocale>

namespace korbal {

namespace {

// Bools, ints and doubles print bare, doubles in their shortest form that reads back exactly. Any
// other type becomes a quoted string, with backslashes escaped first so the later escapes are not
// doubled.
QString ArgumentText(const QVariant& argument) {
    switch (argument.typeId()) {
    case QMetaType::Bool:
        return argument.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
        return QString::number(argument.toInt());
    case QMetaType::Double:
        return QString::number(argument.toDouble(), 'g', QLocale::FloatingPointShortest);
    default: {
        QString text = argument.toString();
        text.replace(u'\\', QStringLiteral("\\\\"))
            .replace(u'"', QStringLiteral("\\\""))
            .replace(u'\t', QStringLiteral("\\t"))
            .replace(u'\r', QStringLiteral("\\r"))
            .replace(u'\n', QStringLiteral("\\n"));
        return u'"' + text + u'"';
    }
    }
}

} // namespace

QString OfficeCall::Text() const {
    QStringList texts;
    for (const QVariant& argument : arguments) {
        texts += ArgumentText(argument);
    }
    return member + u'(' + texts.join(QStringLiteral(", ")) + u')';
}

void CallLog::FailCall(int number, const QString& message) {
    // A second FailCall for the same number replaces the earlier message.
    failures_[number] = message;
}

Outcome CallLog::Record(const QString& member, const QVariantList& arguments) {
    calls_.push_back({member, arguments});
    // The number checked is the log size after the push, so the first call is number 1. A failing
    // call is still logged.
    const auto failure = failures_.find(static_cast<int>(calls_.size()));
    return failure == failures_.end() ? Outcome::Success() : Outcome::Failure(failure->second);
}

QStringList CallLog::Texts() const {
    QStringList texts;
    for (const OfficeCall& call : calls_) {
        texts += call.Text();
    }
    return texts;
}

} // namespace korbal
