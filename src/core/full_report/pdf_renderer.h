#pragma once

#include "automation/office_result.h"
#include "report_document.h"

#include <QByteArray>

namespace korbal {

// The document as an A4 PDF, laid out by the program itself (no office suite): a running
// header and "Page n of m" on every page, tables whose header row repeats on a new page, and
// the pictures at their stated size. Needs a QGuiApplication (fonts).
OfficeResult<QByteArray> RenderPdf(const ReportDocument& document);

} // namespace korbal
