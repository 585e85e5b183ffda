/*
 * Checks SaveDocumentAs, which is given a word-processor export and a spreadsheet export, runs the
 * one the path's extension names, and saves the result at that path. ToWord and ToSheet export the
 * Xa coefficient table in English with the shares below. Part and Read reopen the saved file to
 * look at one of its zip parts or at its raw bytes. The cases pin which export runs, that nothing
 * is left beside the saved file, how a failure names the path and keeps an earlier file, and the
 * save-dialog texts in both languages.
 */
#include "automation/zip_archive.h"
#include "coefficients/coefficient_table_export.h"
#include "data/basin_state.h"
#include "report/save_document_as.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korbal {
namespace {

// Seven share texts for the table's categories: 60 for the first, 40 for the fifth, and the rest
// empty.
const QStringList Shares{"60", "", "", "", "40", "", ""};

OfficeStatus ToWord(OfficeSuite& office) {
    return ExportTableToWordProcessor(office, EnglishLanguage, CoefficientTable::Xa, Shares);
}

OfficeStatus ToSheet(OfficeSuite& office) {
    return ExportTableToSpreadsheet(office, EnglishLanguage, CoefficientTable::Xa, Shares);
}

// The bytes of the zip entry called name. Returns an empty array when the file cannot be opened or
// has no such entry, so a contains check on the result then fails.
QByteArray Part(const QString& path, const char* name) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    for (const ZipEntry& entry : UnpackZip(file.readAll()).value) {
        if (entry.name == name) {
            return entry.data;
        }
    }
    return {};
}

QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(SaveDocumentAs, TheExtensionChoosesTheDocument) {
    QTemporaryDir dir;
    const QString docx = dir.filePath("table.docx");
    // An upper-case extension still picks the spreadsheet export.
    const QString xlsx = dir.filePath("table.XLSX");
    ASSERT_TRUE(SaveDocumentAs(EnglishLanguage, docx, ToWord, ToSheet).ok);
    ASSERT_TRUE(SaveDocumentAs(EnglishLanguage, xlsx, ToWord, ToSheet).ok);
    // Documents to keep, not templates to open as new ones.
    EXPECT_TRUE(Part(docx, "[Content_Types].xml").contains("document.main+xml"));
    EXPECT_TRUE(Part(docx, "word/document.xml").contains("Bare lands:"));
    EXPECT_TRUE(Part(xlsx, "[Content_Types].xml").contains("sheet.main+xml"));
    // The listing is sorted by name ignoring case, so table.docx comes before table.XLSX; any file
    // the saving left behind would appear here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
              (QStringList{"table.docx", "table.XLSX"}))
        << "nothing left beside them";
}

TEST(SaveDocumentAs, AFailureNamesThePathAndLeavesThePreviousFile) {
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.docx");
    {
        // An existing file with known bytes. The block closes it before any save runs, so the test
        // can tell whether a failing save touched it.
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("earlier");
    }
    // Fails after writing part of the document and asking to show it, as an export does.
    const DocumentExport halfWay = [](OfficeSuite& office) {
        auto word = office.StartWordProcessor();
        (void)word.value->FileNew();
        (void)word.value->Insert(QStringLiteral("first line"));
        (void)word.value->AppShow();
        return OfficeStatus::Failure(QStringLiteral("the second line broke"));
    };
    struct Case {
        const char* name;
        QString path;
        DocumentExport word;
        const char* reason;
    };
    // Three ways to fail: the export itself fails, the directory does not exist, or neither export
    // claims the extension. The empty reason asks only for the quoted path.
    const Case cases[] = {
        {"export fails", kept, halfWay, "the second line broke"},
        {"no such directory", dir.filePath("missing/report.docx"), ToWord, ""},
        {"other extension", dir.filePath("report.pdf"), ToWord, "must end in .docx or .xlsx"},
    };
    for (const Case& c : cases) {
        const OfficeStatus saved = SaveDocumentAs(EnglishLanguage, c.path, c.word, ToSheet);
        EXPECT_FALSE(saved.ok) << c.name;
        EXPECT_TRUE(saved.message.contains("\"" + c.path + "\"")) << saved.message.toStdString();
        EXPECT_TRUE(saved.message.contains(QString::fromUtf8(c.reason))) << c.name;
    }
    // None of the three attempts overwrote kept.docx or left a file behind, including the
    // half-written document.
    EXPECT_EQ(Read(kept), "earlier");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.docx"});
}

TEST(SaveDocumentAs, TextsInBothLanguages) {
    // The button caption ends in an ellipsis and the dialog title does not; the Serbian filter
    // lists Word documents first, matching the docx default suffix.
    EXPECT_EQ(SaveAsCaption(EnglishLanguage), QString::fromUtf8("Save as…"));
    EXPECT_EQ(SaveAsCaption(SerbianLanguage), QString::fromUtf8("Sačuvaj kao…"));
    const FileRequest request = SaveAsRequest(SerbianLanguage, "/tmp", "Korbal");
    EXPECT_EQ(request.title, "Sačuvaj kao");
    EXPECT_TRUE(request.filter.startsWith("Word dokumenti (*.docx)|*.docx|"));
    EXPECT_EQ(request.defaultSuffix, "docx");
}

} // namespace
} // namespace korbal
