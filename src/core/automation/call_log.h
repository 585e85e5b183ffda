#pragma once

#include "data/outcome.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <map>
#include <vector>

namespace korbal {

// One call to an office application: the member and its arguments.
struct OfficeCall {
    QString member;
    QVariantList arguments;

    // The call as it would be written, Cells(8, 3, "F"), with tabs and line ends as \t, \r, \n,
    // so that tests can compare whole sequences as text.
    QString Text() const;
};

// The calls the recording applications received, in order, shared by every object they hand
// out. A test can make any call fail, as when the user closes the application during an export.
class CallLog {
public:
    // The call with this number (from 1, counting every call logged) fails with message.
    void FailCall(int number, const QString& message);

    // Logs the call and tells how it ended.
    Outcome Record(const QString& member, const QVariantList& arguments = {});

    const std::vector<OfficeCall>& Calls() const { return calls_; }
    QStringList Texts() const;

private:
    std::vector<OfficeCall> calls_;
    std::map<int, QString> failures_;
};

} // namespace korbal
