#pragma once

#include "data/bilingual_text.h"

#include <QString>
#include <vector>

namespace korbal {

// One text of the main window that follows the language: the caption or the hint of the
// controls named (separated by spaces; a symbol label and its field share one hint).
struct WindowText {
    enum class Kind { Caption, Hint };
    const char* controls;
    Kind kind;
    BilingualText text;
};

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
