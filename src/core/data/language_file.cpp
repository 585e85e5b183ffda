#include "language_file.h"

#include "basin_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtEndian>

namespace korbal {

int ReadLanguageFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return EnglishLanguage;
    }
    const QByteArray bytes = file.read(4);
    if (bytes.size() < 4) {
        return EnglishLanguage;
    }
    return qFromLittleEndian<qint32>(bytes.constData());
}

bool WriteLanguageFile(const QString& path, int language) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    char bytes[4];
    qToLittleEndian<qint32>(language, bytes);
    return file.open(QIODevice::WriteOnly) && file.write(bytes, 4) == 4 && file.commit();
}

QString LanguageFilePath(const QString& programDirectory) {
    const QString beside = QDir(programDirectory).filePath(LanguageFileName);
    if (QFileInfo::exists(beside) || QFileInfo(programDirectory).isWritable()) {
        return beside;
    }
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(LanguageFileName);
}

} // namespace korbal
