/*
 * Tests where the language choice is stored, how it is read, and how it is written. IsSystemFolder
 * must recognize system install folders by whole path components. LanguageFilePath must pick a
 * regular file beside the program only outside system folders, and the per-user config copy
 * otherwise. WriteLanguageFile must replace a link rather than write through it, and name the file
 * when it fails. ReadLanguageFile must fall back to English for anything that is not a readable
 * regular file.
 */
#include "data/basin_state.h"
#include "data/language_file.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace korbal {
namespace {

// The per-user location that LanguageFilePath falls back to when there is no portable copy.
QString UserCopy() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(LanguageFileName);
}

TEST(LanguageFile, ASystemFolderIsKnownByItsPlace) {
    for (const char* folder :
         {"/usr", "/usr/bin", "/usr/local/bin", "/opt/korbal", "/bin", "/sbin"}) {
        EXPECT_TRUE(IsSystemFolder(QString::fromLatin1(folder))) << folder;
    }
    // Prefixes match only on whole folder names, so "/usr2" and "/optical" are not system folders.
    for (const char* folder : {"/usr2", "/home/ana/korbal", "/optical", "/tmp", "/media/usb"}) {
        EXPECT_FALSE(IsSystemFolder(QString::fromLatin1(folder))) << folder;
    }
}

// Only a regular file already beside the program makes a portable copy; otherwise the choice
// is the user's own and never lands where it would override other users.
TEST(LanguageFile, BesideTheProgramOnlyForAPortableCopy) {
    QTemporaryDir program;
    const QString beside = program.filePath(LanguageFileName);
    // An empty program folder has no portable copy, so the user's copy is chosen.
    EXPECT_EQ(LanguageFilePath(program.path()), UserCopy());

    ASSERT_TRUE(WriteLanguageFile(beside, SerbianLanguage).ok);
    EXPECT_EQ(LanguageFilePath(program.path()), beside);
    EXPECT_EQ(ReadLanguageFile(beside), SerbianLanguage);

    ASSERT_TRUE(QFile::remove(beside));
    QTemporaryDir elsewhere;
    // A link beside the program, here pointing at a missing file, is not a regular file and does
    // not count as a portable copy.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("planted"), beside));
    EXPECT_EQ(LanguageFilePath(program.path()), UserCopy());

    // A system folder never yields a path beside the program.
    EXPECT_EQ(LanguageFilePath(QStringLiteral("/usr/bin")), UserCopy());
}

TEST(LanguageFile, WritingReplacesALinkAndAFailureSaysWhy) {
    QTemporaryDir dir;
    const QString target = dir.filePath("victim");
    const QString path = dir.filePath(LanguageFileName);
    // A dangling link where the file should go.
    ASSERT_TRUE(QFile::link(target, path));
    ASSERT_TRUE(WriteLanguageFile(path, SerbianLanguage).ok);
    // The target was never created, so the write replaced the link instead of following it.
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ReadLanguageFile(path), SerbianLanguage);

    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The regular file "file" makes "file/Language.cfg" impossible to create.
    const Outcome failed = WriteLanguageFile(dir.filePath("file/Language.cfg"), SerbianLanguage);
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.message.contains("Language.cfg")) << failed.message.toStdString();
    // The failure message is in Serbian, the language being written, and it names the file.
    EXPECT_TRUE(failed.message.startsWith("Fajl")) << failed.message.toStdString();
}

// A pipe in place of the file used to stall every start, even of the command line.
TEST(LanguageFile, APipeOrAFolderReadsAsEnglishAtOnce) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("pipe.cfg");
    // A named pipe; reading it must return English at once instead of waiting for a writer.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(ReadLanguageFile(pipe), EnglishLanguage);
    // A folder and a missing path both read as English too.
    EXPECT_EQ(ReadLanguageFile(dir.path()), EnglishLanguage);
    EXPECT_EQ(ReadLanguageFile(dir.filePath("missing")), EnglishLanguage);
}

} // namespace
} // namespace korbal
