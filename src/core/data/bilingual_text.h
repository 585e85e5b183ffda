#pragma once

#include "data/text_routines.h"

#include <QString>

namespace korbal {

// A text in both languages, Serbian first as everywhere in the program; tables of them are
// built from u"" literals.
struct BilingualText {
    const char16_t* serbian;
    const char16_t* english;
};

inline QString PickText(int language, const BilingualText& text) {
    return PickText(language, QString::fromUtf16(text.serbian), QString::fromUtf16(text.english));
}

} // namespace korbal
