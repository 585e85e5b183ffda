/*
 * Writes the report as cells of one worksheet. WriteSheetReport checks the report texts, starts
 * the spreadsheet, adds a workbook and hands its first sheet to a one-shot SheetReport. Write
 * fills the title block, then the input block, then the result block. The class keeps two pieces
 * of shared state. row_ is a cursor that every block moves down, and the blank rows between items
 * come only from its increments. status_ holds the first failure, and every later cell write is
 * skipped through Cell.
 */
#include "sheet_report_writer.h"

#include "category_list.h"
#include "data/catalogue.h"
#include "data/number_format.h"
#include "data/text_routines.h"
#include "interpretation.h"
#include "report_items.h"
#include "report_text_check.h"
#include "report_texts.h"

namespace korbal {

namespace {

// Columns of the report sheet.
enum Column {
    // Only the first column is numbered explicitly; the others follow one by one, so SymbolColumn
    // is 3 and ShareColumn is 7.
    DescriptionColumn = 2,
    SymbolColumn,
    ValueColumn,
    UnitColumn,
    TextColumn,
    ShareColumn
};

class SheetReport {
public:
    SheetReport(const BasinState& state, const ReportOptions& options, Worksheet& sheet)
        : state_(state), options_(options), sheet_(sheet),
          separator_(ValueSeparator(state.Language, options.comments)) {}

    // The first failure, or success.
    OfficeStatus Write();

private:
    void Cell(int row, int column, const CellValue& value);
    void Inputs();
    void Results();
    void Input(const InputItem& item);
    void Series(const InputItem& item, const std::vector<long double>& values);
    void Coefficient(const InputItem& item);

    const BasinState& state_;
    const ReportOptions& options_;
    Worksheet& sheet_;
    const QString separator_;
    // Sticky. After the first failed sheet call, Cell writes nothing more, so Write returns that
    // first failure.
    OfficeStatus status_;
    // Next free row. Every writing method starts at it and leaves it past what it wrote.
    int row_ = 6;
};

void SheetReport::Cell(int row, int column, const CellValue& value) {
    if (status_.ok) {
        status_ = sheet_.Cells(row, column, value);
    }
}

OfficeStatus SheetReport::Write() {
    const int language = state_.Language;
    // Assigned directly rather than through Cell, so naming is always tried, and its failure
    // blocks every cell that follows.
    status_ = sheet_.Name(QStringLiteral("Korbal"));
    Cell(2, SymbolColumn, ReportTitle(language));
    Cell(3, SymbolColumn, BasinLabel(language));
    Cell(3, ValueColumn, state_.BasinName);
    if (!state_.BasinYear.isEmpty()) {
        Cell(4, SymbolColumn, YearLabel(language));
        Cell(4, ValueColumn, state_.BasinYear);
    }
    // The data blocks start at row 6 whether or not the year row was written. Row 5 is always
    // empty, and row 4 is empty as well when there is no year.
    row_ = 6;
    if (options_.inputData) {
        Inputs();
    }
    if (options_.results) {
        Results();
    }
    return status_;
}

void SheetReport::Inputs() {
    Cell(row_, SymbolColumn, InputDataHeader(state_.Language));
    row_ += 2;
    for (const InputItem& item : ReportInputItems(state_.Language)) {
        if (state_.RequiredInputs[item.tag]) {
            Input(item);
        }
    }
    // Leaves empty rows between the last input item and the results header.
    row_ += 3;
}

void SheetReport::Results() {
    Cell(row_, SymbolColumn, ResultsHeader(state_.Language));
    row_ += 2;
    const std::vector<ResultItem>& items = ReportResultItems();
    // Result indexes run from 1 to ResultCount and index items directly, and unselected results
    // take no row.
    for (ResultIndex j = 1; j <= ResultCount; ++j) {
        if (!state_.SelectedOutputs[j]) {
            continue;
        }
        const ResultItem& item = items[j];
        const long double value = state_.ResultValues[j];
        if (options_.comments) {
            Cell(row_, DescriptionColumn, ResultDescription(j, state_.Language));
        }
        Cell(row_, SymbolColumn, item.sheetSymbol);
        // A result that was not computed gets the not-computed text in place of its value, with no
        // unit or interpretation, and the next row starts at once.
        if (!state_.IsComputed(j)) {
            Cell(row_, ValueColumn, NotComputedText(state_.Language));
            ++row_;
            continue;
        }
        Cell(row_, ValueColumn, ResultValue(j, value));
        if (!item.sheetUnit.isEmpty()) {
            Cell(row_, UnitColumn, item.sheetUnit);
        }
        if (options_.comments && HasInterpretation(j)) {
            // No blank before "god" here, unlike the unit cell.
            Cell(row_, TextColumn,
                 Interpret(j, value, state_.Language).Joined(QStringLiteral(" m³/km²god")));
        }
        ++row_;
    }
}

void SheetReport::Input(const InputItem& item) {
    switch (item.tag) {
    case Input::Liz:
        Series(item, state_.LizSeries);
        return;
    case Input::f:
        Series(item, state_.FSeries);
        return;
    case Input::Y:
    case Input::Xa:
    case Input::Phi:
        Coefficient(item);
        return;
    default:
        break;
    }
    const long double value = state_.InputValues[item.tag];
    if (options_.comments) {
        Cell(row_, DescriptionColumn, InputDescription(item.tag, state_.Language));
    }
    Cell(row_, SymbolColumn, item.sheetSymbol);
    if (item.tag == Input::Up) {
        // The return period is the one number the sheet can compute with.
        Cell(row_, ValueColumn, static_cast<double>(Round2(value)));
    } else {
        Cell(row_, ValueColumn, SheetInputValue(item.tag, value, options_.comments));
    }
    if (!item.sheetUnit.isEmpty()) {
        Cell(row_, UnitColumn, item.sheetUnit);
    }
    ++row_;
}

// Worked rows: with Liz starting at row_ 10 and holding 3 values, the empty row is 10, the symbol
// and values take rows 11 to 13, row 14 stays empty, and row_ ends at 15. An f list that follows
// then starts at row 15 with no extra increment.
void SheetReport::Series(const InputItem& item, const std::vector<long double>& values) {
    // After the Liz list its closing empty row also opens the f list.
    if (item.tag == Input::Liz || !state_.RequiredInputs[Input::Liz]) {
        ++row_;
    }
    if (options_.comments) {
        Cell(row_, DescriptionColumn, InputDescription(item.tag, state_.Language));
    }
    Cell(row_, SymbolColumn, item.sheetSymbol);
    for (long double value : values) {
        Cell(row_, ValueColumn, SheetInputValue(item.tag, value, options_.comments));
        Cell(row_, UnitColumn, item.sheetUnit);
        ++row_;
    }
    ++row_;
}

// With comments, the description, symbol and value share a row with the first category entry, and
// each further entry takes the next row. Without comments, a single cell holds symbol, separator
// and value.
void SheetReport::Coefficient(const InputItem& item) {
    const bool phi = item.tag == Input::Phi;
    // Y and Xa stand apart from the items above them by an empty row, but share one.
    const bool emptyRowBefore =
        item.tag == Input::Y || (item.tag == Input::Xa && !state_.RequiredInputs[Input::Y]);
    if (emptyRowBefore) {
        ++row_;
    }
    const long double value = state_.InputValues[item.tag];
    const QString valueText = SheetInputValue(item.tag, value, options_.comments);
    if (options_.comments) {
        Cell(row_, DescriptionColumn, InputDescription(item.tag, state_.Language));
        Cell(row_, SymbolColumn, item.sheetSymbol);
        Cell(row_, ValueColumn, valueText);
        const CoefficientTable table = TableOfCoefficientField(item.tag);
        for (const CategoryEntry& entry : CategoryList(state_, table)) {
            QString name = entry.name;
            // Only Xa category names have their first character passed through UpCase1250.
            if (table == CoefficientTable::Xa && !name.isEmpty()) {
                name[0] = UpCase1250(name[0]);
            }
            Cell(row_, TextColumn, name);
            Cell(row_, ShareColumn, entry.share);
            ++row_;
        }
    } else {
        Cell(row_, SymbolColumn, item.sheetSymbol + separator_ + valueText);
        ++row_;
    }
    // Y and Xa each end with an empty row, and Phi does not.
    if (!phi) {
        ++row_;
    }
}

} // namespace

OfficeStatus WriteSheetReport(const BasinState& state, const ReportOptions& options,
                              OfficeSuite& office) {
    // The texts are checked before the spreadsheet is started, so a failing check leaves no
    // application open.
    if (OfficeStatus texts = CheckReportTexts(state); !texts.ok) {
        return texts;
    }
    OfficeResult<std::unique_ptr<Spreadsheet>> started = office.StartSpreadsheet();
    if (!started.status.ok) {
        return started.status;
    }
    Spreadsheet& excel = *started.value;
    // Each step runs only if the one before succeeded. status keeps the first failure so that it
    // can be returned after the showing step.
    OfficeStatus status = excel.WorkbooksAdd();
    if (status.ok) {
        OfficeResult<Workbook*> book = excel.Workbooks(1);
        status = book.status;
        if (status.ok) {
            OfficeResult<Worksheet*> sheet = book.value->Worksheets(1);
            status = sheet.status;
            if (status.ok) {
                status = SheetReport(state, options, *sheet.value).Write();
            }
        }
    }
    // Shown also after a failure, so that the cells written so far are not lost from sight.
    const OfficeStatus shown = excel.Visible(true);
    // A writing failure takes precedence over the result of showing. When writing succeeded, the
    // showing status is returned.
    return status.ok ? shown : status;
}

} // namespace korbal
