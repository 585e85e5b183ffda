/*
 * Tests WriteFileAtomically on real files in temporary directories. Replacing a file keeps its
 * mode, new files follow the umask or the owner-only option, and a write that hits the file size
 * limit leaves the old file byte for byte. Bad paths are refused with a reason, links are replaced
 * rather than followed, and mustBeNew refuses an existing name. Most tests also list the directory
 * afterwards to check that no extra entry is left beside the target. The size-limit test changes a
 * process-wide limit and signal handler, and puts both back right after its writes.
 */
#include "data/basin_state.h"
#include "files/atomic_write.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korbal {
namespace {

// A marker instead of empty bytes, so an unreadable file never compares equal to expected content.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// ASSERT in a void helper returns only from the helper; the calling test carries on.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// lstat reports a link's own mode rather than its target's; the 07777 mask keeps the permission,
// setuid, setgid and sticky bits and drops the file type.
mode_t ModeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 07777;
}

// Hidden and system entries are included so that any leftover file would show up; sorting by name
// makes the list comparable.
QStringList Entries(const QTemporaryDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

TEST(AtomicWrite, ReplacesTheWholeFileAndKeepsItsMode) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("report.docx"));
    // 5000 bytes before and 5 after: reading back exactly "short" shows that none of the old tail
    // remains.
    Put(path, QByteArray(5000, 'x'));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);

    const Outcome outcome = WriteFileAtomically(EnglishLanguage, path, "short");
    EXPECT_TRUE(outcome.ok) << outcome.message.toStdString();
    EXPECT_EQ(ReadAll(path), QByteArray("short"));
    EXPECT_EQ(ModeOf(path), 0640u);
    // The target is the only entry in the directory, so nothing was left beside it.
    EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("report.docx")});
}

TEST(AtomicWrite, NewFilesTakeTheUmaskOrOwnerOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // umask returns the previous mask, which is restored right after the two writes.
    const mode_t old = ::umask(027);
    const QString usual = dir.filePath(QStringLiteral("usual"));
    const QString privateFile = dir.filePath(QStringLiteral("private"));
    EXPECT_TRUE(WriteFileAtomically(EnglishLanguage, usual, "a").ok);
    EXPECT_TRUE(WriteFileAtomically(EnglishLanguage, privateFile, "b", {.ownerOnly = true}).ok);
    ::umask(old);
    // The routine reads the umask once; the test runs in its own process, so that is 027 only
    // when nothing in this process wrote before. Both must at least hide the file from others.
    EXPECT_EQ(ModeOf(usual) & 0007, 0u);
    // Owner-only gives exactly read and write for the owner, whatever the umask.
    EXPECT_EQ(ModeOf(privateFile), 0600u);
}

// A full disk, as the file size limit makes it: the write fails part-way through a buffer
// larger than any the libraries keep, and the previous file survives byte for byte.
TEST(AtomicWrite, AFullDiskLeavesThePreviousFileAndNamesTheReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Drina report.xlsx"));
    const QByteArray previous("the previous report");
    Put(path, previous);

    // Two sizes over the 4096-byte limit, one just past it and one about ten times it.
    for (const qsizetype size : {qsizetype(6000), qsizetype(40000)}) {
        rlimit old{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
        // Going over RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it
        // turns the overrun into a failed write.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old;
        small.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        const Outcome english = WriteFileAtomically(EnglishLanguage, path, QByteArray(size, 'n'));
        const Outcome serbian = WriteFileAtomically(SerbianLanguage, path, QByteArray(size, 'n'));
        // Limit and handler are restored straight after the writes, before any check runs.
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_FALSE(english.ok);
        EXPECT_EQ(english.message,
                  QStringLiteral("The file \"%1\" could not be saved: the file is larger than the "
                                 "disk or the user's limit allows.")
                      .arg(QDir::toNativeSeparators(path)));
        EXPECT_FALSE(serbian.ok);
        // Only the start of the Serbian message is checked.
        EXPECT_TRUE(serbian.message.startsWith(QStringLiteral("Fajl \"")))
            << serbian.message.toStdString();
        EXPECT_EQ(ReadAll(path), previous);
        EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("Drina report.xlsx")});
    }
}

TEST(AtomicWrite, RefusesPathsItCannotWriteAsGiven) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    struct Case {
        QString path;
        const char* reason;
    };
    // Each path is paired with the English reason that the message must end with, followed by a
    // full stop.
    const Case cases[] = {
        {QString(), "the file name is empty"},
        // The system would cut the name at the NUL and write "basin" instead.
        {dir.filePath(QStringLiteral("basin")) + QChar(u'\0') + QStringLiteral(".sli"),
         "the file name holds a NUL character"},
        {dir.filePath(QStringLiteral("folder")), "it is a folder, not a file"},
        {dir.filePath(QStringLiteral("missing/basin.sli")), "no such file or folder"},
        {dir.filePath(QStringLiteral("folder/")), "it is a folder, not a file"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = WriteFileAtomically(EnglishLanguage, c.path, "bytes");
        EXPECT_FALSE(outcome.ok) << c.reason;
        EXPECT_TRUE(outcome.message.endsWith(QString::fromLatin1(c.reason) + u'.'))
            << outcome.message.toStdString();
    }
    // A NUL inside a name appears in the message escaped as a backslash and a zero.
    EXPECT_TRUE(WriteFileAtomically(EnglishLanguage, QString::fromUtf16(u"a\0b", 3), "x")
                    .message.contains(QStringLiteral("a\\0b")));
    // No refused path created anything, not even inside the folder.
    EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("folder")});
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("folder"))).isEmpty());
}

// A link planted at the name (by another user, in a shared place) is replaced; the file it
// points at is never written.
TEST(AtomicWrite, ReplacesALinkInsteadOfFollowingIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // victim is the target of a live link and created the target of a dangling one; the test
    // requires that victim is not written and created never comes into being.
    const QString victim = dir.filePath(QStringLiteral("victim"));
    const QString link = dir.filePath(QStringLiteral("report.docx"));
    Put(victim, "precious");
    ASSERT_TRUE(QFile::link(victim, link));
    const QString dangling = dir.filePath(QStringLiteral("dangling.docx"));
    const QString created = dir.filePath(QStringLiteral("created"));
    ASSERT_TRUE(QFile::link(created, dangling));

    EXPECT_TRUE(WriteFileAtomically(EnglishLanguage, link, "report").ok);
    EXPECT_TRUE(WriteFileAtomically(EnglishLanguage, dangling, "report").ok);
    EXPECT_EQ(ReadAll(victim), QByteArray("precious"));
    // The name now holds a regular file with the new bytes, not the link.
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(link), QByteArray("report"));
    EXPECT_FALSE(QFileInfo::exists(created));
}

TEST(AtomicWrite, MustBeNewNeverReplaces) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("shown.docx"));
    // The first write to a new name succeeds; the second to the same name fails and leaves the
    // first content.
    EXPECT_TRUE(WriteFileAtomically(EnglishLanguage, path, "first", {.mustBeNew = true}).ok);
    const Outcome second =
        WriteFileAtomically(EnglishLanguage, path, "second", {.mustBeNew = true});
    EXPECT_FALSE(second.ok);
    EXPECT_TRUE(second.message.endsWith(QStringLiteral("a file of that name already exists.")));
    EXPECT_EQ(ReadAll(path), QByteArray("first"));
    EXPECT_EQ(Entries(dir), QStringList{QStringLiteral("shown.docx")});
}

} // namespace
} // namespace korbal
