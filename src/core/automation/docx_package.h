#pragma once

#include "office_result.h"
#include "package_kind.h"
#include "word_document.h"

#include <QByteArray>

namespace korbal {

// The document as an Office Open XML word-processing package (.docx, or .dotx as a template).
// The status message on failure is the zip library's reason, in English.
OfficeResult<QByteArray> PackDocx(const WordDocument& document, PackageKind kind);

} // namespace korbal
