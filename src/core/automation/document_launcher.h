#pragma once

#include <QString>

namespace korbal {

// Asks the desktop to open a written document in the user's application for its type. Behind
// an interface so that tests never start a real office suite.
class DocumentLauncher {
public:
    virtual ~DocumentLauncher() = default;

    // False when no application took the file.
    virtual bool Open(const QString& path) = 0;
};

} // namespace korbal
