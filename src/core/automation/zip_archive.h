#pragma once

#include "office_result.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace korbal {

struct ZipEntry {
    QString name;
    QByteArray data;
};

// Office documents are zip packages. Both directions work in memory, so a document reaches the
// disk only whole (see WriteDocumentFile). On failure the status message is the zip library's
// reason, in English.
OfficeResult<QByteArray> PackZip(const std::vector<ZipEntry>& entries);
OfficeResult<std::vector<ZipEntry>> UnpackZip(const QByteArray& archive);

} // namespace korbal
