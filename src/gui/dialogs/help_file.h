#pragma once

#include <QString>

namespace korbal {

// "Korbal_SR.html" for Serbian (1), "Korbal_EN.html" for every other language.
QString HelpFileName(int language);

// Where the help pages of a language are: beside the program when they are there (a build tree
// or a copied folder), else in ../share/korbal/help relative to it (an installed program). When
// neither exists, the path beside the program, so that a missing file is reported by its name.
QString HelpFilePath(int language, const QString& programDirectory);
QString HelpFilePath(int language); // for the running program

} // namespace korbal
