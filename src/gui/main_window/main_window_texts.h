#pragma once

#include "window_texts.h"

#include <QString>
#include <vector>

namespace korbal {

const std::vector<WindowText>& MainWindowTexts();

// Titles and filters of the file dialogs the window opens.
struct FileDialogTexts {
    QString basinFilter;
    QString saveTitle;
    QString openTitle;
    QString plotterFilter;
    QString plotterTitle;
};
FileDialogTexts FileDialogTextsFor(int language);

} // namespace korbal
