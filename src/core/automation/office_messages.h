#pragma once

#include <QString>

namespace korbal {

// The errors the document back ends report, in the program's language (1 Serbian).

// A word-processor member called while no document is open.
QString NoDocumentMessage(int language);
// A spreadsheet member called while no workbook is open.
QString NoWorkbookMessage(int language);
// A member given an argument it cannot act on.
QString InvalidArgumentMessage(int language, const QString& member, const QString& argument);
// A text holding a character no document may contain (a control character, a broken surrogate).
QString UnwritableCharacterMessage(int language, const QString& member, QChar character);
QString WriteFailedMessage(int language, const QString& path, const QString& reason);
// The document was written but nothing opened it; it names the file so nothing is lost.
QString NoApplicationMessage(int language, const QString& path);

} // namespace korbal
