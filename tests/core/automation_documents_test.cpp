/*
 * Drives the file-writing word processor and spreadsheet through their automation calls, writes
 * .docx and .xlsx packages into a temporary folder, and reads them back with the zip reader and
 * QXmlStreamReader to check what each file really holds. Unzip maps entry names to bytes, and
 * ReadParagraphs and ReadWorkbook turn the XML parts into plain structs. The tests compare those
 * structs with what TypeSample and FillSample sent. A writer refuses other calls until FileNew or
 * WorkbooksAdd has run, and the tests check that refused calls leave the document unchanged. Path
 * handling is tested by writing to paths that cannot take a file.
 */
#include "automation/document_spreadsheet.h"
#include "automation/document_word_processor.h"
#include "automation/zip_archive.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace korbal {
namespace {

constexpr int English = 2;

// What one paragraph of a written document.xml says, read back with an XML parser so that a
// malformed part fails the test.
struct ReadRun {
    // Text of the run's w:t elements, with each w:tab turned into a tab character.
    QString text;
    // The w:ascii attribute of the run's rFonts.
    QString font;
    // Size from the run's w:sz, in half-points, so FontSize(14) reads back as 28.
    int halfPoints = 0;
    bool bold = false;
    // The w:val of w:vertAlign, "superscript" or "subscript"; empty for a normal run.
    QString vertAlign;
};

// Paragraph-level formats read from w:pPr, plus the runs in document order.
struct ReadParagraph {
    // The w:val of w:jc, for example "left" or "center".
    QString alignment;
    // The w:left of w:ind, in twips: a 1 cm indent reads back as 567.
    int leftIndent = 0;
    // The w:sz found inside w:pPr, the size of the paragraph mark, in half-points.
    int markHalfPoints = 0;
    std::vector<ReadRun> runs;

    // Joins the runs, so a check on the words does not depend on where formatting split them.
    QString Text() const {
        QString text;
        for (const ReadRun& run : runs) {
            text += run.text;
        }
        return text;
    }
};

// Gives an empty array when the file cannot be opened, so Unzip then yields no entries.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The entries of a written package by name; a file that is no zip gives none.
std::map<QString, QByteArray> Unzip(const QString& path) {
    std::map<QString, QByteArray> parts;
    const auto entries = UnpackZip(ReadFile(path));
    for (const ZipEntry& entry : entries.value) {
        // A repeated entry name keeps the data of the last one.
        parts[entry.name] = entry.data;
    }
    return parts;
}

// Walks the XML once, opening a ReadParagraph at each w:p and a ReadRun at each w:r, and files
// each property under the paragraph or run opened last. Elements are matched by local name, so the
// w: prefix is not checked.
std::vector<ReadParagraph> ReadParagraphs(const QByteArray& documentXml) {
    std::vector<ReadParagraph> paragraphs;
    QXmlStreamReader xml(documentXml);
    // True between the start and end of w:pPr. Properties found there belong to the paragraph
    // mark, not to a run.
    bool inParagraphProperties = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Checked before the start-element filter below, which would otherwise skip every end tag
        // and leave the flag set.
        if (token == QXmlStreamReader::EndElement && xml.name() == u"pPr") {
            inParagraphProperties = false;
        }
        if (token != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        // Read for every start element; it is empty for elements that have no w:val.
        const auto value = xml.attributes().value(QStringLiteral("w:val")).toString();
        if (name == u"p") {
            paragraphs.emplace_back();
        } else if (name == u"pPr") {
            inParagraphProperties = true;
        } else if (name == u"jc") {
            paragraphs.back().alignment = value;
        } else if (name == u"ind") {
            paragraphs.back().leftIndent = xml.attributes().value(QStringLiteral("w:left")).toInt();
        } else if (name == u"r") {
            paragraphs.back().runs.emplace_back();
        } else if (name == u"sz" && inParagraphProperties) {
            paragraphs.back().markHalfPoints = value.toInt();
        } else if (name == u"sz") {
            paragraphs.back().runs.back().halfPoints = value.toInt();
        } else if (name == u"rFonts" && !inParagraphProperties) {
            paragraphs.back().runs.back().font =
                xml.attributes().value(QStringLiteral("w:ascii")).toString();
        } else if (name == u"b" && !inParagraphProperties) {
            paragraphs.back().runs.back().bold = true;
        } else if (name == u"vertAlign" && !inParagraphProperties) {
            paragraphs.back().runs.back().vertAlign = value;
        } else if (name == u"t") {
            // readElementText reads up to the end of w:t, so the loop continues after the closing
            // tag.
            paragraphs.back().runs.back().text += xml.readElementText();
        } else if (name == u"tab") {
            // The tab element becomes a tab character, so "\t60" compares as it was typed.
            paragraphs.back().runs.back().text += u'\t';
        }
    }
    // A parse error fails the test, but the paragraphs read up to that point are still returned
    // for the checks that follow.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return paragraphs;
}

// A non-fatal check that prints the outcome's message when the call was refused.
void Expect(const Outcome& status) {
    EXPECT_TRUE(status.ok) << status.message.toStdString();
}

// The coefficient table as the coefficient dialog sends it, then a symbol line and an indented
// list as the report sends them, all through the interface only.
void TypeSample(WordProcessor& word) {
    Expect(word.FileNew());
    // Ends an empty first paragraph, so the CenterPara below applies to the title's paragraph.
    Expect(word.Insert("\r\n"));
    Expect(word.CenterPara());
    Expect(word.FontSize(14));
    Expect(word.Font("Arial"));
    Expect(word.Bold(true));
    Expect(word.Insert("Unos koeficijenata\r\n"));
    Expect(word.Bold(false));
    Expect(word.LeftPara());
    // The 6-point size set before a bare line break survives only as the mark size of the empty
    // spacer, 12 half-points.
    Expect(word.FontSize(6));
    Expect(word.Insert("\r\n"));
    Expect(word.FontSize(12));
    Expect(word.Insert("Gole površine:"));
    Expect(word.Bold(true));
    Expect(word.Insert("\t60\r\n"));
    Expect(word.Bold(false));
    Expect(word.Insert("F = 12,5 km"));
    Expect(word.Superscript(true));
    Expect(word.Insert("2"));
    Expect(word.Superscript(false));
    Expect(word.Insert(", L"));
    Expect(word.Subscript(true));
    Expect(word.Insert("iz"));
    Expect(word.Subscript(false));
    Expect(word.Insert(": φ Σ Δ ² ³ ½ š ž ć č đ & <x>\r\n"));
    // Applies to the paragraph begun by the previous line break, the list line. The 0cm call then
    // resets the paragraph that follows it.
    Expect(word.FormatParagraph("1cm"));
    Expect(word.Insert("-\tšume: 40%.\r\n"));
    Expect(word.FormatParagraph("0cm"));
    // Moves the insertion point without adding text, so the last line break still leaves an empty
    // seventh paragraph.
    Expect(word.StartOfDocument());
}

// Each test gets a fresh temporary directory, and Path builds file names inside it.
class WrittenDocuments : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Removed with its contents when the fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(WrittenDocuments, DocxHoldsParagraphsRunsAndParagraphFormats) {
    DocumentWordProcessor word(English, Path("unused.docx"));
    TypeSample(word);
    ASSERT_TRUE(word.WriteTo(Path("sample.docx")).ok);

    const auto parts = Unzip(Path("sample.docx"));
    // These are the five parts the test requires the package to hold.
    for (const char* part : {"[Content_Types].xml", "_rels/.rels", "word/document.xml",
                             "word/_rels/document.xml.rels", "word/styles.xml"}) {
        EXPECT_TRUE(parts.count(part)) << part;
    }
    // The main document content type marks the package as a document, not a template.
    EXPECT_TRUE(parts.at("[Content_Types].xml").contains("wordprocessingml.document.main+xml"));

    const auto paragraphs = ReadParagraphs(parts.at("word/document.xml"));
    // Seven paragraphs: the empty one from the opening break, the title, the 6-point spacer, two
    // text lines, the indented list line, and the empty one after the last break.
    ASSERT_EQ(paragraphs.size(), 7u);
    const QStringList texts{"",
                            "Unos koeficijenata",
                            "",
                            "Gole površine:\t60",
                            "F = 12,5 km2, Liz: φ Σ Δ ² ³ ½ š ž ć č đ & <x>",
                            "-\tšume: 40%.",
                            ""};
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        EXPECT_EQ(paragraphs[i].Text(), texts[static_cast<qsizetype>(i)]) << i;
    }

    // CenterPara came after the first paragraph's end, so only the title is centred; the list
    // line alone is indented by 1 cm.
    const QStringList alignments{"left", "center", "left", "left", "left", "left", "left"};
    // 567 twips is 1 cm: 1440 twips per inch / 2.54 ≈ 566.9, rounded.
    const std::vector<int> indents{0, 0, 0, 0, 0, 567, 0};
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        EXPECT_EQ(paragraphs[i].alignment, alignments[static_cast<qsizetype>(i)]) << i;
        EXPECT_EQ(paragraphs[i].leftIndent, indents[i]) << i;
    }

    const ReadRun& title = paragraphs[1].runs.at(0);
    EXPECT_EQ(title.font, "Arial");
    // The title was typed at 14 points, which is 28 half-points.
    EXPECT_EQ(title.halfPoints, 28);
    EXPECT_TRUE(title.bold);
    // The spacer is an empty paragraph whose height comes from its 6-point end.
    EXPECT_TRUE(paragraphs[2].runs.empty());
    EXPECT_EQ(paragraphs[2].markHalfPoints, 12);

    // Bold(true) came after "Gole površine:", so the tab and 60 form a second, bold run at 12
    // points, which is 24 half-points.
    ASSERT_EQ(paragraphs[3].runs.size(), 2u);
    EXPECT_FALSE(paragraphs[3].runs[0].bold);
    EXPECT_EQ(paragraphs[3].runs[1].text, "\t60");
    EXPECT_TRUE(paragraphs[3].runs[1].bold);
    EXPECT_EQ(paragraphs[3].runs[1].halfPoints, 24);

    // Each superscript and subscript toggle starts a new run, so the line splits into five runs.
    ASSERT_EQ(paragraphs[4].runs.size(), 5u);
    const QStringList symbolRuns{"F = 12,5 km", "2", ", L", "iz", ": φ Σ Δ ² ³ ½ š ž ć č đ & <x>"};
    const QStringList positions{"", "superscript", "", "subscript", ""};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(paragraphs[4].runs[i].text, symbolRuns[static_cast<qsizetype>(i)]);
        EXPECT_EQ(paragraphs[4].runs[i].vertAlign, positions[static_cast<qsizetype>(i)]) << i;
    }
}

// StartOfDocument moves the insertion point to the front. The next line break then makes a new
// first paragraph, and "2: " is joined to the front of the former first paragraph.
TEST_F(WrittenDocuments, TextTypedAfterStartOfDocumentGoesBeforeTheRest) {
    DocumentWordProcessor word(English, Path("unused.docx"));
    Expect(word.FileNew());
    Expect(word.Insert("second\r\nthird"));
    Expect(word.StartOfDocument());
    Expect(word.Insert("first\r\n"));
    Expect(word.Insert("2: "));
    ASSERT_TRUE(word.WriteTo(Path("start.docx")).ok);
    const auto paragraphs = ReadParagraphs(Unzip(Path("start.docx")).at("word/document.xml"));
    ASSERT_EQ(paragraphs.size(), 3u);
    EXPECT_EQ(paragraphs[0].Text(), "first");
    EXPECT_EQ(paragraphs[1].Text(), "2: second");
    EXPECT_EQ(paragraphs[2].Text(), "third");
}

TEST_F(WrittenDocuments, WordProcessorRefusesWhatNoDocumentCanHold) {
    DocumentWordProcessor word(English, Path("unused.docx"));
    EXPECT_FALSE(word.Insert("before FileNew").ok);
    EXPECT_FALSE(word.AppShow().ok);
    EXPECT_FALSE(word.WriteTo(Path("none.docx")).ok);
    // A refused WriteTo creates no file at all.
    EXPECT_FALSE(QFileInfo::exists(Path("none.docx")));

    Expect(word.FileNew());
    // The BEL character is refused, and the message names it by its code point.
    const Outcome control = word.Insert(QString("bell") + QChar(7));
    EXPECT_FALSE(control.ok);
    EXPECT_TRUE(control.message.contains("U+0007")) << control.message.toStdString();
    // A lone high surrogate, which is not a valid character, is refused.
    EXPECT_FALSE(word.Insert(QString(QChar(0xD800))).ok);
    // Zero, negative and 1639 point sizes are all refused.
    for (int points : {0, -12, 1639}) {
        EXPECT_FALSE(word.FontSize(points).ok) << points;
    }
    EXPECT_FALSE(word.Font("").ok);
    // Refused lengths: empty, an unknown unit, a unit with no number, exponent notation, and
    // 100cm.
    for (const char* length : {"", "1 furlong", "cm", "1e3cm", "100cm"}) {
        EXPECT_FALSE(word.FormatParagraph(length).ok) << length;
    }
    // Nothing refused reached the document, which still writes whole.
    Expect(word.Insert("kept"));
    ASSERT_TRUE(word.WriteTo(Path("kept.docx")).ok);
    const auto paragraphs = ReadParagraphs(Unzip(Path("kept.docx")).at("word/document.xml"));
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_EQ(paragraphs[0].Text(), "kept");
}

TEST_F(WrittenDocuments, IndentLengthsInEveryUnit) {
    // Worked values: 2,5 cm with a comma decimal is 1417.3 twips, rounded to 1417. 10mm equals 1
    // cm. 0.5in is 720 at 1440 per inch. 12pt is 240 at 20 twips per point. A bare 12 is read as
    // points, and -1cm gives a negative indent.
    const std::vector<std::pair<const char*, int>> cases{
        {"1cm", 567},   {"0cm", 0},    {"2,5 cm", 1417}, {"10mm", 567},
        {"0.5in", 720}, {"12pt", 240}, {"12", 240},      {"-1cm", -567}};
    for (const auto& [length, twips] : cases) {
        // A new writer for each case, so no indent carries over; the same file is overwritten each
        // time.
        DocumentWordProcessor word(English, Path("unused.docx"));
        Expect(word.FileNew());
        Expect(word.FormatParagraph(length));
        Expect(word.Insert("x"));
        ASSERT_TRUE(word.WriteTo(Path("indent.docx")).ok);
        const auto paragraphs = ReadParagraphs(Unzip(Path("indent.docx")).at("word/document.xml"));
        EXPECT_EQ(paragraphs.at(0).leftIndent, twips) << length;
    }
}

// Reads sheet names, shared strings and cells from a written workbook with an XML parser.
struct ReadWorkbook {
    // Names in the order of the sheet elements in xl/workbook.xml.
    QStringList sheetNames;
    std::map<QString, QString> cells; // "B4" -> text, or the number as written

    // Reads xl/workbook.xml, then xl/sharedStrings.xml if present, then xl/worksheets/sheet1.xml.
    // at() throws if the workbook or sheet part is missing.
    explicit ReadWorkbook(const std::map<QString, QByteArray>& parts) {
        QXmlStreamReader book(parts.at("xl/workbook.xml"));
        while (!book.atEnd()) {
            if (book.readNext() == QXmlStreamReader::StartElement && book.name() == u"sheet") {
                sheetNames += book.attributes().value(QStringLiteral("name")).toString();
            }
        }
        EXPECT_FALSE(book.hasError());
        QStringList strings;
        // The shared-string part is optional. Without it, every shared lookup below gives an empty
        // string.
        if (parts.count("xl/sharedStrings.xml")) {
            QXmlStreamReader shared(parts.at("xl/sharedStrings.xml"));
            while (!shared.atEnd()) {
                if (shared.readNext() == QXmlStreamReader::StartElement && shared.name() == u"t") {
                    strings += shared.readElementText();
                }
            }
            EXPECT_FALSE(shared.hasError());
        }
        QXmlStreamReader sheet(parts.at("xl/worksheets/sheet1.xml"));
        QString address;
        // Set by each c element for the v element that follows it.
        bool shared = false;
        while (!sheet.atEnd()) {
            if (sheet.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (sheet.name() == u"c") {
                address = sheet.attributes().value(QStringLiteral("r")).toString();
                shared = sheet.attributes().value(QStringLiteral("t")) == u"s";
            } else if (sheet.name() == u"v") {
                const QString value = sheet.readElementText();
                // For a cell with t="s", v is an index into the shared strings, and
                // QStringList::value gives an empty string when the index is out of range. A
                // number is kept as written, for example "7" for 7.0.
                cells[address] = shared ? strings.value(value.toInt()) : value;
            }
        }
        EXPECT_FALSE(sheet.hasError());
    }
};

void FillSample(Spreadsheet& excel) {
    Expect(excel.WorkbooksAdd());
    // Workbooks and worksheets are counted from 1.
    const auto book = excel.Workbooks(1);
    ASSERT_TRUE(book.status.ok);
    const auto sheet = book.value->Worksheets(1);
    ASSERT_TRUE(sheet.status.ok);
    Expect(sheet.value->Name("Unos koeficijenata φ"));
    Expect(sheet.value->Cells(3, 1, QString("Šume dobrog sklopa: φ Σ Δ ² ³ ½ š ž ć č đ")));
    Expect(sheet.value->Cells(3, 2, 12.5));
    Expect(sheet.value->Cells(3, 3, QString("%")));
    // 0.1 + 0.2 is not exactly 0.3 as a double, so the written digits are checked with a
    // tolerance.
    Expect(sheet.value->Cells(4, 2, 0.1 + 0.2));
    // The last row and column, written as cell XFD1048576.
    Expect(sheet.value->Cells(1048576, 16384, -3e-7));
    // A cell written twice keeps the last value.
    Expect(sheet.value->Cells(5, 1, QString("first")));
    Expect(sheet.value->Cells(5, 1, 7.0));
}

TEST_F(WrittenDocuments, XlsxHoldsSheetNameTextsAndNumbers) {
    DocumentSpreadsheet excel(English, Path("unused.xlsx"));
    FillSample(excel);
    ASSERT_TRUE(excel.WriteTo(Path("sample.xlsx")).ok);

    const auto parts = Unzip(Path("sample.xlsx"));
    ASSERT_TRUE(parts.count("xl/workbook.xml"));
    EXPECT_TRUE(parts.at("[Content_Types].xml").contains("spreadsheetml.sheet.main+xml"));
    const ReadWorkbook read(parts);
    EXPECT_EQ(read.sheetNames, QStringList{"Unos koeficijenata φ"});
    EXPECT_EQ(read.cells.at("A3"), "Šume dobrog sklopa: φ Σ Δ ² ³ ½ š ž ć č đ");
    EXPECT_EQ(read.cells.at("B3").toDouble(), 12.5);
    EXPECT_EQ(read.cells.at("C3"), "%");
    // The file format keeps 16 significant digits.
    EXPECT_NEAR(read.cells.at("B4").toDouble(), 0.3, 1e-15);
    EXPECT_EQ(read.cells.at("XFD1048576").toDouble(), -3e-7);
    // A number with no fraction is written without a decimal point: 7.0 reads back as "7".
    EXPECT_EQ(read.cells.at("A5"), "7");
    // Six cells in all: A3, B3, C3, B4, XFD1048576 and A5. A5 counts once, though it was written
    // twice.
    EXPECT_EQ(read.cells.size(), 6u);
}

TEST_F(WrittenDocuments, SpreadsheetRefusesWhatNoWorkbookCanHold) {
    DocumentSpreadsheet excel(English, Path("unused.xlsx"));
    // Before WorkbooksAdd there is no workbook, so every call here fails.
    EXPECT_FALSE(excel.Workbooks(1).status.ok);
    EXPECT_FALSE(excel.Visible(true).ok);
    EXPECT_FALSE(excel.WriteTo(Path("none.xlsx")).ok);

    Expect(excel.WorkbooksAdd());
    // After one WorkbooksAdd only index 1 exists.
    EXPECT_FALSE(excel.Workbooks(2).status.ok);
    Workbook* book = excel.Workbooks(1).value;
    // The new workbook has one sheet, so index 0 and index 2 both fail.
    EXPECT_FALSE(book->Worksheets(0).status.ok);
    EXPECT_FALSE(book->Worksheets(2).status.ok);
    Worksheet* sheet = book->Worksheets(1).value;

    // Refused names: empty, containing / or [ ] or ?, wrapped in single quotes, or 32 characters
    // long. The 31-character name below is accepted.
    for (const QString& name : {QString(""), QString("a/b"), QString("[x]"), QString("what?"),
                                QString("'quoted'"), QString(32, u'x')}) {
        EXPECT_FALSE(sheet->Name(name).ok) << name.toStdString();
    }
    // Rows must be 1 to 1048576 and columns 1 to 16384; one step outside each limit fails.
    const std::vector<std::pair<int, int>> outside{{0, 1}, {1, 0}, {1048577, 1}, {1, 16385}};
    for (const auto& [row, column] : outside) {
        EXPECT_FALSE(sheet->Cells(row, column, 1.0).ok) << row << ", " << column;
    }
    EXPECT_FALSE(sheet->Cells(1, 1, std::numeric_limits<double>::quiet_NaN()).ok);
    EXPECT_FALSE(sheet->Cells(1, 1, std::numeric_limits<double>::infinity()).ok);
    // The text mixes a tab with a BEL character, and the call is refused.
    EXPECT_FALSE(sheet->Cells(1, 1, QString("tab\tok, bell") + QChar(7)).ok);
    // Text of 32768 characters is refused.
    EXPECT_FALSE(sheet->Cells(1, 1, QString(32768, u'x')).ok);

    Expect(sheet->Name(QString(31, u'x')));
    Expect(sheet->Cells(1, 1, QString("kept")));
    ASSERT_TRUE(excel.WriteTo(Path("kept.xlsx")).ok);
    const ReadWorkbook read(Unzip(Path("kept.xlsx")));
    EXPECT_EQ(read.sheetNames, QStringList{QString(31, u'x')});
    // Only A1 holds a value, so none of the refused Cells calls wrote anything.
    EXPECT_EQ(read.cells, (std::map<QString, QString>{{"A1", "kept"}}));
}

// Paths that cannot take a file fail with a message naming the path and leave nothing behind;
// names with unusual characters are ordinary names and are written.
TEST_F(WrittenDocuments, BrokenPathsGiveAnErrorAndNoFile) {
    // A plain file to use as a parent folder, and an empty directory to use as a target.
    QFile regular(Path("regular-file"));
    ASSERT_TRUE(regular.open(QIODevice::WriteOnly));
    regular.close();
    ASSERT_TRUE(QDir(dir_.path()).mkdir("a-directory"));

    DocumentWordProcessor word(English, Path("unused.docx"));
    Expect(word.FileNew());
    Expect(word.Insert("text"));
    DocumentSpreadsheet excel(English, Path("unused.xlsx"));
    FillSample(excel);

    // The five paths: one under a file, one under a missing folder, a directory, an empty path,
    // and a path with a NUL in it.
    const QStringList broken{Path("regular-file/report.docx"), Path("missing-dir/report.docx"),
                             Path("a-directory"), QString(), Path("nul") + QChar(0) + ".docx"};
    for (const QString& path : broken) {
        const Outcome wordStatus = word.WriteTo(path);
        EXPECT_FALSE(wordStatus.ok) << path.toStdString();
        // A NUL, which would cut the name, is shown as \0.
        EXPECT_TRUE(wordStatus.message.contains(QString(path).replace(QChar(0), "\\0")))
            << wordStatus.message.toStdString();
        EXPECT_FALSE(excel.WriteTo(path).ok) << path.toStdString();
    }
    // Only the two prepared entries are left, with no half-written or temporary file beside them.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              (QStringList{"a-directory", "regular-file"}));
    EXPECT_EQ(QDir(Path("a-directory")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{});

    // Quotes, wildcards, angle brackets, a pipe, a colon, a percent sign and an ampersand, all
    // kept in the name.
    const QString odd = Path("Izvještaj \"φ\" *?<>|: 50% & 'x' #1");
    ASSERT_TRUE(word.WriteTo(odd + ".docx").ok);
    ASSERT_TRUE(excel.WriteTo(odd + ".xlsx").ok);
    EXPECT_EQ(ReadParagraphs(Unzip(odd + ".docx").at("word/document.xml")).at(0).Text(), "text");
    // C3 holds the "%" written by FillSample.
    EXPECT_EQ(ReadWorkbook(Unzip(odd + ".xlsx")).cells.at("C3"), "%");
}

} // namespace
} // namespace korbal
