#pragma once

#include "office_result.h"
#include "spreadsheet.h"
#include "word_processor.h"

#include <memory>

namespace korbal {

// Starts the two office applications. Callers get every application from here, so the back end
// (documents written to files, a native automation server, a recorder in tests) is chosen in one
// place. A start that fails hands back the error and no object.
class OfficeSuite {
public:
    virtual ~OfficeSuite() = default;

    virtual OfficeResult<std::unique_ptr<WordProcessor>> StartWordProcessor() = 0;
    virtual OfficeResult<std::unique_ptr<Spreadsheet>> StartSpreadsheet() = 0;
};

} // namespace korbal
