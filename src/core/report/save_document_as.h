#pragma once

#include "automation/office_suite.h"
#include "data/prompter.h"

#include <QString>
#include <functional>

namespace korbal {

// One export as the Word and Excel buttons run it, given the office suite to send it to.
using DocumentExport = std::function<Outcome(OfficeSuite&)>;

// "Save as…": the document the Word or Excel button would send, written into path instead, for
// users without an office suite. The extension chooses which (.docx the word processor's, .xlsx
// the spreadsheet's, in any case). The file is written whole or not at all; a failure names the
// path and the reason.
Outcome SaveDocumentAs(int language, const QString& path, const DocumentExport& toWordProcessor,
                       const DocumentExport& toSpreadsheet);

// The button's caption: "Save as…" / "Sačuvaj kao…".
QString SaveAsCaption(int language);

// The file dialog of Save as: Word documents first, so a name without extension gets .docx.
FileRequest SaveAsRequest(int language, const QString& directory, const QString& proposedName);

} // namespace korbal
