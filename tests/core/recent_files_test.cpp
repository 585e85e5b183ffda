/*
 * Checks how the recent-files list is updated, written and read back. An addition goes to the
 * front once, the list is capped at RecentFilesKept, and unusable names are refused. Reading
 * anything but a regular list file yields an empty list.
 */
#include "files/recent_files.h"

#include "data/basin_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace korbal {
namespace {

TEST(RecentFiles, NewestFirstOnceAndNoMoreThanKept) {
    const QString a = QStringLiteral("/basins/a.sli");
    const QString b = QStringLiteral("/basins/b.sli");
    struct Case {
        const char* what;
        QStringList before;
        QString added;
        QStringList after;
    };
    QStringList full;
    // A list already holding RecentFilesKept names, so one more addition must drop the last of
    // them.
    for (int i = 0; i < RecentFilesKept; ++i) {
        full << QStringLiteral("/basins/%1.sli").arg(i);
    }
    const Case cases[] = {
        {"first", {}, a, {a}},
        {"in front", {a}, b, {b, a}},
        {"moved to the front, not repeated", {b, a}, a, {a, b}},
        {"oldest dropped", full, a, QStringList{a} + full.mid(0, RecentFilesKept - 1)},
        {"a line break cannot be listed", {a}, QStringLiteral("/x\ny.sli"), {a}},
        {"nothing", {a}, QString(), {a}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithRecentFile(c.before, c.added), c.after) << c.what;
    }
    // A relative name is stored as absolute against the current directory.
    EXPECT_EQ(WithRecentFile({}, QStringLiteral("relative.sli")),
              QStringList{QDir::current().absoluteFilePath(QStringLiteral("relative.sli"))});
}

TEST(RecentFiles, WrittenListIsReadBackAndOddFilesReadAsEmpty) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("config/Korbal/") + RecentFilesName);
    EXPECT_TRUE(ReadRecentFiles(path).isEmpty()); // none yet
    const QStringList files{QStringLiteral("/d/š č.sli"), QStringLiteral("/d/b.sli")};
    ASSERT_TRUE(WriteRecentFiles(path, files, EnglishLanguage).ok); // its folder made too
    EXPECT_EQ(ReadRecentFiles(path), files);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Blank lines are skipped and a repeated name is kept once, at its first place.
    file.write("/a.sli\n\n/a.sli\n/b.sli\n");
    file.close();
    EXPECT_EQ(ReadRecentFiles(path),
              (QStringList{QStringLiteral("/a.sli"), QStringLiteral("/b.sli")}));

    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // A FIFO with no writer would block a plain open for reading, so the read must refuse it
    // without waiting.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_TRUE(ReadRecentFiles(pipe).isEmpty()); // returns at once: a pipe is not read
    EXPECT_TRUE(ReadRecentFiles(dir.path()).isEmpty());
}

} // namespace
} // namespace korbal
