/*
 * Writes the coefficient table into a new word-processor document or a new workbook through the
 * OfficeSuite automation wrappers. Each public function starts the application and hands it to a
 * private writer that issues its calls in order and stops at the first failure. The function then
 * makes the application visible in any case and returns the writer's failure ahead of a visibility
 * failure. There is one row per entry of fieldTexts, and each label comes from CategoryText.
 */
#include "coefficient_table_export.h"

#include "category_texts.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"

namespace korbal {

namespace {

// CR LF closes each inserted paragraph.
const QString LineEnd = QStringLiteral("\r\n");

Outcome WriteDocument(WordProcessor& word, int language, CoefficientTable table,
                      const QStringList& fieldTexts) {
    // Each step runs only while the ones before it succeeded.
    Outcome status;
    // Once status holds a failure, later lambdas are never called, so the returned Outcome is the
    // first failure, or success when none failed.
    const auto step = [&status](auto&& call) {
        if (status.ok) {
            status = call();
        }
    };
    // Formatting calls set the state for the following Insert calls, so the order matters. It
    // gives a centred bold 14-point Arial title, then a 6-point empty line as a small gap, then
    // 12-point body text.
    step([&] { return word.FileNew(); });
    step([&] { return word.Insert(LineEnd); });
    step([&] { return word.CenterPara(); });
    step([&] { return word.FontSize(14); });
    step([&] { return word.Font(QStringLiteral("Arial")); });
    step([&] { return word.Bold(true); });
    step([&] { return word.Insert(CoefficientEntryCaption(language) + LineEnd); });
    step([&] { return word.Bold(false); });
    step([&] { return word.LeftPara(); });
    step([&] { return word.FontSize(6); });
    step([&] { return word.Insert(LineEnd); });
    step([&] { return word.FontSize(12); });
    // The row count follows fieldTexts. A row beyond the table's categories gets an empty label
    // from CategoryText.
    for (int row = 1; row <= fieldTexts.size(); ++row) {
        step([&] { return word.Bold(false); });
        step([&] { return word.Insert(CategoryText(language, table, row)); });
        step([&] { return word.Bold(true); });
        // The field's text goes in as typed, in bold after a tab, and is not parsed or checked.
        step([&] { return word.Insert(u'\t' + fieldTexts[row - 1] + LineEnd); });
    }
    // Moves the caret back to the top, so the shown document opens at its title.
    step([&] { return word.StartOfDocument(); });
    return status;
}

Outcome WriteWorkbook(Spreadsheet& excel, int language, CoefficientTable table,
                      const QStringList& fieldTexts) {
    if (Outcome added = excel.WorkbooksAdd(); !added.ok) {
        return added;
    }
    // Index 1 refers to the workbook just added, and below to its first sheet.
    const OfficeResult<Workbook*> book = excel.Workbooks(1);
    if (!book.status.ok) {
        return book.status;
    }
    const OfficeResult<Worksheet*> sheet = book.value->Worksheets(1);
    if (!sheet.status.ok) {
        return sheet.status;
    }
    Worksheet& cells = *sheet.value;
    if (Outcome named = cells.Name(CoefficientEntryCaption(language)); !named.ok) {
        return named;
    }
    for (int row = 1; row <= fieldTexts.size(); ++row) {
        // Table row 1 lands on sheet row 3.
        const int sheetRow = row + 2; // two empty rows above the table
        if (Outcome s = cells.Cells(sheetRow, 1, CategoryText(language, table, row)); !s.ok) {
            return s;
        }
        const QString& field = fieldTexts[row - 1];
        // A field that is not a number >= 0 leaves column 2 empty, but its label and the "%" are
        // still written.
        if (IsNonNegativeNumber(field)) {
            // The parsed long double is narrowed to double for the cell.
            const double number = static_cast<double>(ParseNumber(TrimSpaces(field)));
            if (Outcome s = cells.Cells(sheetRow, 2, number); !s.ok) {
                return s;
            }
        }
        if (Outcome s = cells.Cells(sheetRow, 3, QStringLiteral("%")); !s.ok) {
            return s;
        }
    }
    return Outcome::Success();
}

} // namespace

// The unique_ptr owns the automation object, which is released when this function returns.
Outcome ExportTableToWordProcessor(OfficeSuite& office, int language, CoefficientTable table,
                                   const QStringList& fieldTexts) {
    OfficeResult<std::unique_ptr<WordProcessor>> word = office.StartWordProcessor();
    if (!word.status.ok) {
        return word.status;
    }
    const Outcome written = WriteDocument(*word.value, language, table, fieldTexts);
    // What was written before a failure is still worth showing.
    const Outcome shown = word.value->AppShow();
    // A writing failure wins over a display failure. With no writing failure, the display outcome
    // is returned.
    return written.ok ? shown : written;
}

Outcome ExportTableToSpreadsheet(OfficeSuite& office, int language, CoefficientTable table,
                                 const QStringList& fieldTexts) {
    OfficeResult<std::unique_ptr<Spreadsheet>> excel = office.StartSpreadsheet();
    if (!excel.status.ok) {
        return excel.status;
    }
    const Outcome written = WriteWorkbook(*excel.value, language, table, fieldTexts);
    // Made visible even after a failed write, as in the word-processor export.
    const Outcome shown = excel.value->Visible(true);
    return written.ok ? shown : written;
}

} // namespace korbal
