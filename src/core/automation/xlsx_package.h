#pragma once

#include "document_workbook.h"
#include "office_result.h"
#include "package_kind.h"

#include <QByteArray>

namespace korbal {

// The workbook as an Office Open XML spreadsheet package (.xlsx, or .xltx as a template). The
// status message on failure is the libraries' reason, in English.
OfficeResult<QByteArray> PackXlsx(const DocumentWorkbook& workbook, PackageKind kind);

} // namespace korbal
