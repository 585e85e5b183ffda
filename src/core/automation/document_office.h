#pragma once

#include "document_launcher.h"
#include "office_suite.h"

#include <QString>

namespace korbal {

// The office applications as document builders, shown through the launcher from files kept in
// directory (the system's temporary directory in the program).
class DocumentOffice : public OfficeSuite {
public:
    DocumentOffice(int language, DocumentLauncher& launcher, const QString& directory);

    OfficeResult<std::unique_ptr<WordProcessor>> StartWordProcessor() override;
    OfficeResult<std::unique_ptr<Spreadsheet>> StartSpreadsheet() override;

private:
    int language_;
    DocumentLauncher& launcher_;
    QString directory_;
};

} // namespace korbal
