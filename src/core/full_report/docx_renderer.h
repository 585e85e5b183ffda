#pragma once

#include "automation/office_result.h"
#include "report_document.h"

#include <QByteArray>

namespace korbal {

// The document as a word-processing package (.docx): named paragraph styles, real tables with
// a repeating header row, the pictures embedded as PNG at their stated size, and a running
// header and "Page n of m" fields on A4. The status message on failure is in English.
OfficeResult<QByteArray> RenderDocx(const ReportDocument& document);

} // namespace korbal
