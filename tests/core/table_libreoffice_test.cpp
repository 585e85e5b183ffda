/*
 * Writes a table of two basins both as an xlsx workbook and as CSV to standard output, has the
 * office suite convert the workbook back to CSV, and requires the two CSV texts to agree row by
 * row. It then unzips the workbook and looks in its XML parts for a frozen, bold header row, an
 * autofilter, column widths, a three-decimal number format and the sheet name.
 */
#include "analysis/basin_table.h"
#include "automation/zip_archive.h"

#include "analysis_support.h"
#include "libreoffice_fixture.h"
#include "test_support.h"

#include <QFile>

namespace korbal {
namespace {

class TableSpreadsheet : public testing::LibreOfficeTest {};

// Returns the named zip entry's data, or an empty array when it is absent, so the contains checks
// fail instead of crashing.
QByteArray Part(const std::vector<ZipEntry>& entries, const char* name) {
    for (const ZipEntry& entry : entries) {
        if (entry.name == QString::fromLatin1(name)) {
            return entry.data;
        }
    }
    return {};
}

// The office suite opens the workbook and reads back what the CSV writer writes: the number
// formats give the results view's decimals.
TEST_F(TableSpreadsheet, OpensAndReadsBackAsTheCsvTable) {
    const QStringList basins{
        testing::WriteBasin(dir_.path(), QStringLiteral("a.sli"), testing::WorkedExample()),
        testing::WriteBasin(dir_.path(), QStringLiteral("b.sli"),
                            testing::ExampleWith({{Input::Xa, "0.8"}, {Input::Y, "1.6"}}))};
    const QString xlsx = dir_.filePath(QStringLiteral("table.xlsx"));
    const ResultsRun written = TableForFiles({xlsx, basins, SerbianLanguage, false, {}, nullptr});
    ASSERT_EQ(written.exitCode, 0) << written.standardError.toStdString();
    // The path "-" sends the table to standard output, which becomes the reference CSV.
    const ResultsRun csv =
        TableForFiles({QStringLiteral("-"), basins, SerbianLanguage, false, {}, nullptr});

    // The conversion writes table.csv beside the workbook, which is read back next.
    Convert(QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), {xlsx});
    const std::vector<QStringList> read =
        testing::ParseCsv(ReadText(dir_.filePath(QStringLiteral("table.csv"))));
    const std::vector<QStringList> expected = testing::ParseCsv(csv.standardOutput);
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t r = 0; r < read.size(); ++r) {
        EXPECT_EQ(read[r], expected[r]) << "row " << r;
    }

    QFile file(xlsx);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const OfficeResult<std::vector<ZipEntry>> parts = UnpackZip(file.readAll());
    ASSERT_TRUE(parts.status.ok);
    const QByteArray sheet = Part(parts.value, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(sheet.contains("state=\"frozen\"")) << "header row frozen";
    EXPECT_TRUE(sheet.contains("<autoFilter ref=\"A1:"));
    EXPECT_TRUE(sheet.contains("<col ")) << "column widths";
    EXPECT_TRUE(Part(parts.value, "xl/styles.xml").contains("<b/>")) << "bold header";
    EXPECT_TRUE(Part(parts.value, "xl/styles.xml").contains("formatCode=\"0.000\""));
    EXPECT_TRUE(Part(parts.value, "xl/workbook.xml").contains("name=\"Slivovi\""));
}

} // namespace
} // namespace korbal
