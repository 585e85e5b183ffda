#pragma once

#include "document_launcher.h"

namespace korbal {

// Opens documents through the desktop's file associations: the opener program (xdg-open on a
// desktop) is handed the file and its exit status says whether an application took it.
class DesktopLauncher : public DocumentLauncher {
public:
    explicit DesktopLauncher(const QString& opener = QStringLiteral("xdg-open"),
                             int waitMilliseconds = 10000);
    bool Open(const QString& path) override;

private:
    QString opener_;
    int wait_;
};

} // namespace korbal
