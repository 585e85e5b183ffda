#pragma once

#include "document_launcher.h"

namespace korbal {

// Opens documents through the desktop's file associations.
class DesktopLauncher : public DocumentLauncher {
public:
    bool Open(const QString& path) override;
};

} // namespace korbal
