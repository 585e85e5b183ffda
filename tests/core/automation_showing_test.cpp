/*
 * Checks how a finished document is shown. The word processor's AppShow or the spreadsheet's
 * Visible writes a template (.dotx or .xltx) into a folder, then hands its path to a
 * DocumentLauncher; when an output path is given instead, it writes the document there and opens
 * nothing. FreeDocumentPath cleans a title into a file name and adds a number when the name is
 * taken. EnsurePrivateFolder makes the folder private to its owner and refuses links, files and
 * folders of other users, and RemoveFilesOlderThan clears old files. DesktopLauncher runs an
 * opener program and judges by its exit status.
 */
#include "automation/desktop_launcher.h"
#include "automation/document_file.h"
#include "automation/document_office.h"
#include "automation/document_spreadsheet.h"
#include "automation/document_word_processor.h"
#include "automation/zip_archive.h"
#include "files/private_folder.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korbal {
namespace {

constexpr int Serbian = 1;
constexpr int English = 2;

// Stands in for the desktop: notes what it was asked to open and answers as told.
class LauncherStandIn : public DocumentLauncher {
public:
    // Records every path it is asked to open, then answers with accepts.
    bool Open(const QString& path) override {
        opened.push_back(path);
        return accepts;
    }

    bool accepts = true;
    QStringList opened;
};

// Gives an empty array when the file cannot be opened or has no [Content_Types].xml entry.
QByteArray ContentTypes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    for (const ZipEntry& entry : UnpackZip(file.readAll()).value) {
        if (entry.name == "[Content_Types].xml") {
            return entry.data;
        }
    }
    return {};
}

class Showing : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    LauncherStandIn launcher_;
};

// The suites open a template as a new untitled document, so what the user sees is unsaved.
TEST_F(Showing, AppShowOpensATemplateNamedAfterTheFirstLine) {
    DocumentOffice office(English, launcher_, dir_.path());
    auto word = office.StartWordProcessor();
    ASSERT_TRUE(word.status.ok);
    ASSERT_TRUE(word.value->FileNew().ok);
    // The first line is empty, so the template takes its name from "Coefficient entry".
    ASSERT_TRUE(word.value->Insert("\r\nCoefficient entry\r\nrest").ok);
    ASSERT_TRUE(word.value->AppShow().ok);
    // Shown once: a second AppShow only brings the same window forward.
    ASSERT_TRUE(word.value->AppShow().ok);

    const QString expected = dir_.filePath("Korbal - Coefficient entry.dotx");
    EXPECT_EQ(launcher_.opened, QStringList{expected});
    // The content type is the template type, not the document type.
    EXPECT_TRUE(ContentTypes(expected).contains("wordprocessingml.template.main+xml"));
}

TEST_F(Showing, VisibleOpensATemplateNamedAfterTheSheet) {
    DocumentOffice office(English, launcher_, dir_.path());
    auto excel = office.StartSpreadsheet();
    ASSERT_TRUE(excel.status.ok);
    ASSERT_TRUE(excel.value->WorkbooksAdd().ok);
    Worksheet* sheet = excel.value->Workbooks(1).value->Worksheets(1).value;
    ASSERT_TRUE(sheet->Name("Unos koeficijenata").ok);
    ASSERT_TRUE(sheet->Cells(3, 1, QString("Gole površine:")).ok);
    ASSERT_TRUE(excel.value->Visible(true).ok);

    const QString expected = dir_.filePath("Korbal - Unos koeficijenata.xltx");
    EXPECT_EQ(launcher_.opened, QStringList{expected});
    const QByteArray types = ContentTypes(expected);
    EXPECT_TRUE(types.contains("spreadsheetml.template.main+xml"));
    EXPECT_FALSE(types.contains("spreadsheetml.sheet.main+xml"));
}

// Every showing keeps its own file, so a document the suite still has open is never replaced.
TEST_F(Showing, FileNamesAreCleanedAndNeverReused) {
    const std::vector<std::pair<QString, QString>> cases{
        {"Korbal", "Korbal.dotx"},
        {"", "Korbal.dotx"},
        {"a/b\\c:d*e?f\"g<h>i|j\tk.", "Korbal - a b c d e f g h i j k.dotx"},
        {QString(100, u'x'), "Korbal - " + QString(60, u'x') + ".dotx"},
    };
    for (const auto& [title, name] : cases) {
        EXPECT_EQ(FreeDocumentPath(dir_.path(), title, "dotx"), dir_.filePath(name))
            << title.toStdString();
    }

    // Three writers with the same title: each showing takes the next free name, so the second gets
    // (2) and the third (3).
    for (int i = 0; i < 3; ++i) {
        DocumentWordProcessor word(English, launcher_, dir_.path());
        ASSERT_TRUE(word.FileNew().ok);
        ASSERT_TRUE(word.Insert("Izvještaj").ok);
        ASSERT_TRUE(word.AppShow().ok);
    }
    EXPECT_EQ(launcher_.opened, (QStringList{dir_.filePath("Korbal - Izvještaj.dotx"),
                                             dir_.filePath("Korbal - Izvještaj (2).dotx"),
                                             dir_.filePath("Korbal - Izvještaj (3).dotx")}));
}

TEST_F(Showing, WhenNothingOpensTheDocumentTheErrorNamesTheKeptFile) {
    launcher_.accepts = false;
    DocumentWordProcessor word(Serbian, launcher_, dir_.path());
    ASSERT_TRUE(word.FileNew().ok);
    ASSERT_TRUE(word.Insert("Sliv").ok);
    const Outcome shown = word.AppShow();
    EXPECT_FALSE(shown.ok);
    const QString kept = dir_.filePath("Korbal - Sliv.dotx");
    // The path appears in native separator form.
    EXPECT_TRUE(shown.message.contains(QDir::toNativeSeparators(kept)))
        << shown.message.toStdString();
    // The unopened template is left on disk with content.
    EXPECT_TRUE(QFileInfo(kept).size() > 0);

    DocumentSpreadsheet excel(English, launcher_, dir_.path());
    ASSERT_TRUE(excel.WorkbooksAdd().ok);
    const Outcome visible = excel.Visible(true);
    EXPECT_FALSE(visible.ok);
    // With no sheet name set, the template is named after Sheet1.
    EXPECT_TRUE(visible.message.contains(dir_.filePath("Korbal - Sheet1.xltx")))
        << visible.message.toStdString();
}

TEST_F(Showing, AnUnwritableDirectoryGivesAnErrorAndOpensNothing) {
    QFile regular(dir_.filePath("regular-file"));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();
    // The folder path is a regular file, so no template can be written there.
    DocumentWordProcessor word(English, launcher_, dir_.filePath("regular-file"));
    ASSERT_TRUE(word.FileNew().ok);
    EXPECT_FALSE(word.AppShow().ok);
    // A link in place of the folder could lead the documents anywhere.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("elsewhere"));
    ASSERT_TRUE(QFile::link(dir_.filePath("elsewhere"), dir_.filePath("linked")));
    DocumentSpreadsheet excel(English, launcher_, dir_.filePath("linked"));
    ASSERT_TRUE(excel.WorkbooksAdd().ok);
    const Outcome visible = excel.Visible(true);
    EXPECT_FALSE(visible.ok);
    EXPECT_TRUE(visible.message.endsWith("it is a link or a file, not a folder."))
        << visible.message.toStdString();
    // The link's target stays empty and the launcher is never called.
    EXPECT_TRUE(QDir(dir_.filePath("elsewhere")).isEmpty());
    EXPECT_TRUE(launcher_.opened.isEmpty());
}

// lstat reports on a link itself rather than its target. The mask keeps the permission bits
// together with the setuid, setgid and sticky bits.
mode_t ModeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 07777;
}

// Another user who can write where the documents go plants a link under the next name; the
// document must go elsewhere, readable by its user alone, and the link's target stay untouched.
TEST_F(Showing, APlantedLinkIsNeverFollowedAndDocumentsArePrivate) {
    const QString folder = dir_.filePath("documents");
    ASSERT_TRUE(QDir(dir_.path()).mkdir("documents"));
    // The folder starts readable by group and others.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const QString victim = dir_.filePath("victim");
    // A link with no target, placed at the first name the document would take.
    ASSERT_TRUE(QFile::link(victim, folder + "/Korbal - Sliv.dotx"));

    DocumentWordProcessor word(English, launcher_, folder);
    ASSERT_TRUE(word.FileNew().ok);
    ASSERT_TRUE(word.Insert("Sliv").ok);
    ASSERT_TRUE(word.AppShow().ok);
    // The link holds the first name, so the document goes to (2).
    const QString shown = folder + "/Korbal - Sliv (2).dotx";
    EXPECT_EQ(launcher_.opened, QStringList{shown});
    EXPECT_FALSE(QFileInfo::exists(victim));
    EXPECT_EQ(ModeOf(shown), 0600u);
    // The folder that was 0755 is tightened to 0700.
    EXPECT_EQ(ModeOf(folder), 0700u);
}

TEST(PrivateFolder, IsCreatedPrivateAndRefusedWhenNotAFolderOfTheUser) {
    QTemporaryDir dir;
    // Both missing parents, a and b, are created along the way.
    const QString fresh = dir.filePath("a/b/documents");
    ASSERT_TRUE(EnsurePrivateFolder(English, fresh).ok);
    EXPECT_EQ(ModeOf(fresh), 0700u);
    // A second call on a folder that is already private succeeds.
    EXPECT_TRUE(EnsurePrivateFolder(English, fresh).ok);

    QFile file(dir.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const Outcome onFile = EnsurePrivateFolder(Serbian, dir.filePath("file"));
    EXPECT_FALSE(onFile.ok);
    EXPECT_TRUE(onFile.message.contains("nije moguce koristiti")) << onFile.message.toStdString();

    // Only root may give a folder to another owner, so this part runs only as root.
    if (::geteuid() == 0) {
        const QString foreign = dir.filePath("foreign");
        ASSERT_TRUE(QDir(dir.path()).mkdir("foreign"));
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        const Outcome refused = EnsurePrivateFolder(English, foreign);
        EXPECT_FALSE(refused.ok);
        EXPECT_TRUE(refused.message.endsWith("it belongs to another user."))
            << refused.message.toStdString();
    }
}

TEST(PrivateFolder, OnlyOldRegularFilesAreRemoved) {
    QTemporaryDir dir;
    const auto put = [&](const QString& name, int daysOld) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush(); // a later flush would set the time again
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-daysOld),
                                     QFileDevice::FileModificationTime));
    };
    put("old.dotx", 3);
    put("new.dotx", 0);
    QTemporaryDir outside;
    const QString kept = outside.filePath("kept");
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        file.flush();
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addDays(-3),
                                     QFileDevice::FileModificationTime));
    }
    // A link whose target is three days old.
    ASSERT_TRUE(QFile::link(kept, dir.filePath("link.dotx")));

    // The cutoff is one day ago. Only old.dotx is removed and counted. The link is kept even
    // though its target is old.
    EXPECT_EQ(RemoveFilesOlderThan(dir.path(), QDateTime::currentDateTime().addDays(-1)), 1);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System, QDir::Name),
              (QStringList{"link.dotx", "new.dotx"}));
    EXPECT_TRUE(QFileInfo::exists(kept));
}

// On the command line showing means writing the document where the user asked.
TEST_F(Showing, WithAnOutputPathShowingWritesThereAndOpensNothing) {
    DocumentWordProcessor word(English, dir_.filePath("report.docx"));
    ASSERT_TRUE(word.FileNew().ok);
    ASSERT_TRUE(word.AppShow().ok);
    // With an output path, AppShow writes a document, not a template, to that path.
    EXPECT_TRUE(ContentTypes(dir_.filePath("report.docx")).contains("document.main+xml"));

    DocumentSpreadsheet excel(English, dir_.filePath("report.xlsx"));
    ASSERT_TRUE(excel.WorkbooksAdd().ok);
    ASSERT_TRUE(excel.Visible(true).ok);
    EXPECT_TRUE(ContentTypes(dir_.filePath("report.xlsx")).contains("sheet.main+xml"));
    // No template or other file appears beside the two outputs.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files),
              (QStringList{"report.docx", "report.xlsx"}));
}

// A stand-in for the desktop's opener: a script that exits with the given status.
QString Opener(const QTemporaryDir& dir, int status) {
    const QString path = dir.filePath(QStringLiteral("opener-%1").arg(status));
    QFile script(path);
    if (script.open(QIODevice::WriteOnly)) {
        // The script appends its first argument to the file asked, then exits with the given
        // status. Quoting "$1" keeps a path with spaces as one line.
        script.write(QStringLiteral("#!/bin/sh\necho \"$1\" >> \"%1\"\nexit %2\n")
                         .arg(dir.filePath(QStringLiteral("asked")))
                         .arg(status)
                         .toUtf8());
        script.close();
        // Made executable for its owner so it can be run as a program.
        script.setPermissions(script.permissions() | QFile::ExeOwner);
    }
    return path;
}

TEST(DesktopLauncher, TheOpenersExitStatusSaysWhetherTheDocumentOpened) {
    QTemporaryDir dir;
    EXPECT_TRUE(DesktopLauncher(Opener(dir, 0)).Open(QStringLiteral("/tmp/a b.dotx")));
    EXPECT_FALSE(DesktopLauncher(Opener(dir, 3)).Open(QStringLiteral("/tmp/c.xltx")));
    // A missing opener counts as not opened, and it adds nothing to asked.
    EXPECT_FALSE(DesktopLauncher(dir.filePath(QStringLiteral("no-such-opener")))
                     .Open(QStringLiteral("/tmp/d.dotx")));
    QFile asked(dir.filePath(QStringLiteral("asked")));
    ASSERT_TRUE(asked.open(QIODevice::ReadOnly));
    // Only two lines: the missing opener never ran.
    EXPECT_EQ(asked.readAll(), "/tmp/a b.dotx\n/tmp/c.xltx\n") << "the path as one argument";
}

TEST(DesktopLauncher, AFailingOpenerLeavesTheDocumentNamedInTheMessage) {
    QTemporaryDir dir;
    DesktopLauncher launcher(Opener(dir, 4));
    // The bytes are written as given. The title and extension form the name "Korbal -
    // Report.dotx".
    const Outcome shown = ShowDocument(English, launcher, dir.path(), QStringLiteral("Report"),
                                       QStringLiteral("dotx"), QByteArray("document"));
    const QString kept = dir.filePath(QStringLiteral("Korbal - Report.dotx"));
    EXPECT_FALSE(shown.ok);
    EXPECT_TRUE(shown.message.contains(QDir::toNativeSeparators(kept)))
        << shown.message.toStdString();
    EXPECT_TRUE(QFileInfo::exists(kept));
}

} // namespace
} // namespace korbal
