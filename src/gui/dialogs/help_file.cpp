/*
 * Picks the help page of a language and looks for it first beside the program, then in the
 * installed share folder.
 */
#include "help_file.h"

#include "data/basin_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace korbal {

QString HelpFileName(int language) {
    return language == SerbianLanguage ? QStringLiteral("Korbal_SR.html")
                                       : QStringLiteral("Korbal_EN.html");
}

// For a program in /opt/korbal/bin, the second candidate cleans to
// /opt/korbal/share/korbal/help/Korbal_EN.html for a non-Serbian language.
QString HelpFilePath(int language, const QString& programDirectory) {
    const QDir program(programDirectory);
    const QString beside = program.filePath(HelpFileName(language));
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = QDir::cleanPath(
        program.filePath(QStringLiteral("../share/korbal/help/") + HelpFileName(language)));
    return QFileInfo::exists(installed) ? installed : beside;
}

QString HelpFilePath(int language) {
    return HelpFilePath(language, QCoreApplication::applicationDirPath());
}

} // namespace korbal
