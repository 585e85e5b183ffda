#pragma once

#include "data/bilingual_text.h"

#include <vector>

class QWidget;

namespace korbal {

// One text of a window that follows the language: the caption or the hint of the controls named
// (separated by spaces; a symbol label and its field share one hint), or the window's title.
struct WindowText {
    enum class Kind { Caption, Hint, Title };
    const char* controls; // empty for a Title
    Kind kind;
    BilingualText text;
};

// Sets each text of the table, in the language, on the controls of window it names: a hint as
// the tool tip, a caption as the title of a group or menu and as the text of anything else.
void ApplyWindowTexts(QWidget& window, const std::vector<WindowText>& texts, int language);

} // namespace korbal
