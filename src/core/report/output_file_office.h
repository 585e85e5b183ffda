#pragma once

#include "automation/office_suite.h"

#include <QString>

namespace korbal {

// Office applications that write the document they are asked to show into one file instead of
// showing it: the command line's, where there is no desktop.
class OutputFileOffice : public OfficeSuite {
public:
    OutputFileOffice(int language, const QString& path) : language_(language), path_(path) {}

    OfficeResult<std::unique_ptr<WordProcessor>> StartWordProcessor() override;
    OfficeResult<std::unique_ptr<Spreadsheet>> StartSpreadsheet() override;

private:
    int language_;
    QString path_;
};

} // namespace korbal
