/*
 * Writes the full report as an xlsx workbook with libxlsxwriter, straight from the basin state. It
 * has three sheets: the inputs, the selected results, and a calculation sheet whose result cells
 * are live Excel formulas over editable input cells. Writer creates the shared cell formats once
 * and fills each sheet through a Sheet wrapper. While writing, Sheet records the longest text per
 * column and the lines of wrapped cells, and Finish then sets column widths, row heights and the
 * print setup. Each sheet keeps the first library error it meets, Write skips the remaining sheets
 * once one fails, and the calculation formulas address the rows that CalculationInputCells and
 * CalculationResultCells give.
 */
#include "xlsx_renderer.h"

#include "data/catalogue.h"
#include "data/number_format.h"
#include "data/text_routines.h"
#include "full_report_content.h"
#include "report/category_names.h"
#include "report/report_items.h"
#include "report/result_availability.h"

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <map>
#include <xlsxwriter.h>

namespace korbal {

namespace {

using Result_ = OfficeResult<QByteArray>;

struct Texts {
    int language;
    // Both literals are UTF-16, so the Serbian letters need no transcoding; the language picks
    // which one is returned.
    QString operator()(const char16_t* serbian, const char16_t* english) const {
        return PickText(language, QString::fromUtf16(serbian), QString::fromUtf16(english));
    }
};

// Column widths follow what is written, in characters; descriptions wrap beyond the widest.
constexpr double Widest = 58;
// Letters of a proportional font are narrower than the digit that measures a column.
constexpr double LetterWidth = 0.8;

class Sheet {
public:
    // Cells without a format of their own take plain, which sits at the top of a row that a
    // wrapped description makes higher.
    Sheet(lxw_worksheet* sheet, lxw_format* plain) : sheet_(sheet), plain_(plain) {}

    // The text's length is recorded before writing, and a cell without its own format gets plain.
    lxw_error Text(int row, int column, const QString& text, lxw_format* format = nullptr) {
        Fit(row, column, text.size());
        return Check(worksheet_write_string(sheet_, row, column, text.toUtf8().constData(),
                                            format ? format : plain_));
    }
    // The caller passes the number's length as it will be shown, since the cell holds a double and
    // not its text.
    lxw_error Number(int row, int column, long double value, lxw_format* format, int shownLength) {
        Fit(row, column, shownLength);
        return Check(
            worksheet_write_number(sheet_, row, column, double(value), format ? format : plain_));
    }
    // The cached value is stored with the formula, so a reader that does not recalculate still
    // shows the program's number.
    lxw_error Formula(int row, int column, const QString& formula, long double cached,
                      lxw_format* format, int shownLength) {
        Fit(row, column, shownLength);
        return Check(worksheet_write_formula_num(sheet_, row, column, formula.toUtf8().constData(),
                                                 format, double(cached)));
    }
    // A remark that may run over into the next columns: it does not widen its own.
    lxw_error Note(int row, int column, const QString& text, lxw_format* format) {
        return Check(
            worksheet_write_string(sheet_, row, column, text.toUtf8().constData(), format));
    }
    // Wrapped cells in this column, at most widest characters wide: a row as high as its
    // longest wrapped text needs.
    void Wrap(int column, double widest = Widest) {
        // Only one column per sheet is wrapped; a later call replaces the earlier one.
        wrapped_ = column;
        widest_ = widest;
    }

    lxw_error Finish(const QString& header, const QString& footer) {
        for (const auto& [column, width] : widths_) {
            // Each column gets its widest text × 1.1 + 2, capped at the wrapped width: 20
            // characters give 24, and 60 characters give min(58, 68) = 58.
            const double fitted = std::min(widest_, width * 1.1 + 2);
            Check(worksheet_set_column(sheet_, column, column, fitted, nullptr));
        }
        for (const auto& [row, lines] : lines_) {
            if (lines > 1) {
                // Rows are sized at 13.5 points per line, so a three-line description makes its
                // row 40.5 high; single lines keep the default height.
                Check(worksheet_set_row(sheet_, row, 13.5 * lines, nullptr));
            }
        }
        // Paper 9 is A4. The margins are in inches, 0.6 at the sides and 0.8 at top and bottom,
        // and fitting to 1 × 0 pages prints one page wide and as many pages tall as needed.
        worksheet_set_paper(sheet_, 9); // A4
        worksheet_set_portrait(sheet_);
        worksheet_set_margins(sheet_, 0.6, 0.6, 0.8, 0.8);
        worksheet_fit_to_pages(sheet_, 1, 0);
        Check(worksheet_set_header(sheet_, header.toUtf8().constData()));
        Check(worksheet_set_footer(sheet_, footer.toUtf8().constData()));
        // The result is the first error of any write on this sheet, not only of the setup calls
        // above.
        return error_;
    }

private:
    void Fit(int row, int column, qsizetype length) {
        double& width = widths_[column];
        // Long text in the wrapped column fixes its width at the cap and raises the row's line
        // count: 120 characters at a width of 58 give ceil(120 × 0.8 / 56) = 2 lines. Shorter text
        // there, and every other column, only widens the column, and only from the first fitted
        // row down.
        if (column == wrapped_ && length > widest_) {
            width = widest_;
            lines_[row] =
                std::max(lines_[row], int(std::ceil(length * LetterWidth / (widest_ - 2))));
        } else if (row >= firstFitted_) {
            width = std::max(width, double(length));
        }
    }
    lxw_error Check(lxw_error error) {
        // Only the first error is kept, so a later failure does not hide the cause.
        if (error != LXW_NO_ERROR && error_ == LXW_NO_ERROR) {
            error_ = error;
        }
        return error;
    }

public:
    // Rows 0 to 2, the titles and the calculation note, are left out of the widths.
    int firstFitted_ = 3; // titles above may run over into the next columns

private:
    lxw_worksheet* sheet_;
    lxw_format* plain_;
    std::map<int, double> widths_;
    std::map<int, int> lines_;
    int wrapped_ = -1;
    double widest_ = Widest;
    lxw_error error_ = LXW_NO_ERROR;
};

// Excel's number format for d decimals.
QByteArray DecimalsFormat(int decimals) {
    // For example, 2 decimals give "0.00" and 0 give "0".
    return decimals == 0 ? QByteArray("0") : "0." + QByteArray(decimals, '0');
}

class Writer {
public:
    Writer(lxw_workbook* workbook, const BasinState& state, const QDate& date)
        : wb_(workbook), s_(state), t_{state.Language}, date_(date) {
        // Every format is made through Top, so all cells sit at the top of rows made taller by
        // wrapped text.
        plain_ = Top();
        bold_ = Top();
        format_set_bold(bold_);
        title_ = Top();
        format_set_bold(title_);
        format_set_font_size(title_, 14);
        header_ = Top();
        format_set_bold(header_);
        format_set_bg_color(header_, 0xE4EAF1);
        format_set_bottom(header_, LXW_BORDER_THIN);
        wrap_ = Top();
        format_set_text_wrap(wrap_);
        format_set_align(wrap_, LXW_ALIGN_VERTICAL_TOP);
        input_ = Top();
        format_set_bg_color(input_, 0xFFF6D5);
        // Input cells are shaded and keep the General format, so any number typed in shows as
        // entered.
        format_set_num_format(input_, "General");
        note_ = Top();
        format_set_italic(note_);
        format_set_font_color(note_, 0x555555);
    }

    lxw_error Write() {
        // The sheets are written as inputs, results, calculation, and the first sheet that fails
        // stops the ones after it.
        lxw_error error = Inputs();
        if (error == LXW_NO_ERROR) {
            error = Results();
        }
        if (error == LXW_NO_ERROR) {
            error = Calculation();
        }
        return error;
    }

private:
    lxw_format* Top() {
        lxw_format* format = workbook_add_format(wb_);
        format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        return format;
    }

    lxw_format* Decimals(int decimals) {
        // Formats are cached by decimal count, so each number format is added to the workbook only
        // once.
        lxw_format*& format = decimalFormats_[decimals];
        if (format == nullptr) {
            format = Top();
            format_set_num_format(format, DecimalsFormat(decimals).constData());
        }
        return format;
    }

    QString PrintHeader(const QString& sheetTitle) const {
        // &L, &C, &R: the three parts of a printed header; && is a literal ampersand.
        QString name = s_.BasinName;
        // An ampersand in the name is doubled so it prints as text: "A & B" becomes "A && B".
        name.replace(u'&', QStringLiteral("&&"));
        return QStringLiteral("&LKorbal — ") + sheetTitle + QStringLiteral("&R") + name;
    }
    // &P and &N print the page number and the page count, centred by &C.
    QString PrintFooter() const { return t_(u"&CStrana &P od &N", u"&CPage &P of &N"); }

    void TitleRows(Sheet& sheet, const QString& title) {
        sheet.Text(0, 0, QStringLiteral("Korbal — ") + title, title_);
        QString basin = t_(u"Sliv: ", u"River basin: ") + s_.BasinName;
        // The year is added only when the state has one; the date is written in ISO form.
        if (!s_.BasinYear.isEmpty()) {
            basin += t_(u", godina ", u", year ") + s_.BasinYear;
        }
        basin += QStringLiteral(", ") + date_.toString(Qt::ISODate) + QStringLiteral(", Korbal ") +
                 QStringLiteral(KORBAL_VERSION);
        sheet.Text(1, 0, basin);
    }

    void HeaderRow(Sheet& sheet, int row, const QStringList& texts) {
        for (int c = 0; c < texts.size(); ++c) {
            sheet.Text(row, c, texts[c], header_);
        }
    }

    lxw_worksheet* NewSheet(const QString& name) {
        return workbook_add_worksheet(wb_, name.toUtf8().constData());
    }

    lxw_error Inputs() {
        const QString name = t_(u"Ulazni podaci", u"Inputs");
        lxw_worksheet* ws = NewSheet(name);
        // A sheet that cannot be added is reported as a name already in use.
        if (ws == nullptr) {
            return LXW_ERROR_SHEETNAME_ALREADY_USED;
        }
        Sheet sheet(ws, plain_);
        sheet.Wrap(2);
        TitleRows(sheet, t_(u"ulazni podaci", u"input data"));
        HeaderRow(sheet, 3,
                  {t_(u"Grupa", u"Group"), t_(u"Oznaka", u"Symbol"), t_(u"Opis", u"Description"),
                   t_(u"Vrijednost", u"Value"), t_(u"Jedinica", u"Unit")});
        // The header row is repeated at the top of every printed page.
        worksheet_repeat_rows(ws, 3, 3);
        int row = 4;
        struct Group {
            const char16_t* serbian;
            const char16_t* english;
            std::vector<InputTag> tags;
        };
        const Group groups[] = {
            {u"Geometrijske karakteristike",
             u"Geometric",
             {Input::F, Input::O, Input::Lv, Input::Lb, Input::Fv, Input::Fm}},
            {u"Topografske karakteristike",
             u"Topographic",
             {Input::h0, Input::dh, Input::Hmin, Input::Hmax}},
            {u"Hidrološke karakteristike", u"Hydrological", {Input::Lm, Input::SumL}},
            {u"Vodopropusnost", u"Water permeability", {Input::fp, Input::fpp, Input::fo}},
            {u"Način korišćenja zemljišta", u"Land use", {Input::fs, Input::ft, Input::fg}},
            {u"Meteorološki podaci",
             u"Meteorological",
             {Input::hb, Input::Up, Input::t0, Input::Hgod}},
            {u"Koeficijenti erozije", u"Erosion coefficients", {Input::Y, Input::Xa, Input::Phi}},
        };
        const std::vector<InputItem> items = ReportInputItems(s_.Language);
        // Each group's title is written once, beside its first available input; a group with no
        // available input writes nothing.
        for (const Group& group : groups) {
            bool first = true;
            for (InputTag tag : group.tags) {
                if (!InputAvailable(s_, tag)) {
                    continue;
                }
                const InputItem& item = *std::find_if(
                    items.begin(), items.end(), [tag](const InputItem& i) { return i.tag == tag; });
                if (first) {
                    sheet.Text(row, 0, t_(group.serbian, group.english), bold_);
                    first = false;
                }
                // Y is shown with 1 decimal and Xa and φ with 2; the other inputs use the General
                // format, and their width comes from FormatGeneral.
                const int decimals = tag == Input::Y                           ? 1
                                     : (tag == Input::Xa || tag == Input::Phi) ? 2
                                                                               : -1;
                const long double value = s_.InputValues[tag];
                sheet.Text(row, 1, item.sheetSymbol);
                sheet.Text(row, 2, InputDescription(tag, s_.Language), wrap_);
                sheet.Number(row, 3, value, decimals < 0 ? nullptr : Decimals(decimals),
                             decimals < 0 ? FormatGeneral(value).size()
                                          : FormatFixed(value, decimals).size());
                sheet.Text(row, 4, item.sheetUnit);
                ++row;
            }
        }
        // The contour series side by side: Liz of line j, f of the band below it.
        const bool liz = InputAvailable(s_, Input::Liz);
        const bool f = InputAvailable(s_, Input::f);
        // The contour table runs to the longer of the two series, leaving cells blank where the
        // shorter one ends.
        if (liz || f) {
            ++row;
            sheet.Text(row++, 0, t_(u"Izohipse", u"Contour lines"), bold_);
            HeaderRow(sheet, row++,
                      {QString(), t_(u"Red", u"Row"), QString(), QStringLiteral("Liz (km)"),
                       QStringLiteral("f (km²)")});
            const std::size_t rows =
                std::max(liz ? s_.LizSeries.size() : 0, f ? s_.FSeries.size() : 0);
            for (std::size_t r = 0; r < rows; ++r) {
                // Row numbers are counted 3 characters wide for the column's width.
                sheet.Number(row, 1, r + 1, nullptr, 3);
                if (liz && r < s_.LizSeries.size()) {
                    sheet.Number(row, 3, s_.LizSeries[r], nullptr,
                                 FormatGeneral(s_.LizSeries[r]).size());
                }
                if (f && r < s_.FSeries.size()) {
                    sheet.Number(row, 4, s_.FSeries[r], nullptr,
                                 FormatGeneral(s_.FSeries[r]).size());
                }
                ++row;
            }
        }
        // Category shares of the three coefficients.
        for (CoefficientTable c : CoefficientTables) {
            // A coefficient's shares table is written only when that coefficient is an available
            // input.
            const InputTag tag = c == CoefficientTable::Y    ? Input::Y
                                 : c == CoefficientTable::Xa ? Input::Xa
                                                             : Input::Phi;
            if (!InputAvailable(s_, tag)) {
                continue;
            }
            ++row;
            const QString symbol = c == CoefficientTable::Y    ? QStringLiteral("Y")
                                   : c == CoefficientTable::Xa ? QStringLiteral("Xa")
                                                               : QStringLiteral("φ");
            sheet.Text(row++, 0, t_(u"Udjeli kategorija za ", u"Category shares for ") + symbol,
                       bold_);
            HeaderRow(sheet, row++,
                      {QString(), t_(u"Kat.", u"Cat."), t_(u"Kategorija", u"Category"),
                       t_(u"Vrijednost", u"Value"), t_(u"Udio (%)", u"Share (%)")});
            bool any = false;
            for (int category = 1; category <= CategoryCount(c); ++category) {
                const long double share = s_.CategoryShares.Share(c, category);
                // Zero shares, negative shares and NaN are all skipped.
                if (!(share > 0)) {
                    continue;
                }
                any = true;
                QString categoryName = ReportCategoryName(c, category, s_.Language);
                if (!categoryName.isEmpty()) {
                    // The category name starts with a capital through UpCase1250.
                    categoryName[0] = UpCase1250(categoryName[0]);
                }
                sheet.Number(row, 1, category, nullptr, 3);
                sheet.Text(row, 2, categoryName, wrap_);
                sheet.Number(row, 3, CoefficientValues[TableIndex(c)][category], nullptr, 4);
                sheet.Number(row, 4, share, nullptr, FormatGeneral(share).size());
                ++row;
            }
            if (!any) {
                // A note stands in for a shares table with no positive share.
                sheet.Note(
                    row++, 2,
                    t_(u"Udjeli kategorija nisu uneseni.", u"No category shares were entered."),
                    note_);
            }
        }
        return sheet.Finish(PrintHeader(name), PrintFooter());
    }

    lxw_error Results() {
        const QString name = t_(u"Rezultati", u"Results");
        lxw_worksheet* ws = NewSheet(name);
        if (ws == nullptr) {
            return LXW_ERROR_SHEETNAME_ALREADY_USED;
        }
        Sheet sheet(ws, plain_);
        sheet.Wrap(1);
        TitleRows(sheet, t_(u"rezultati", u"results"));
        HeaderRow(sheet, 3,
                  {t_(u"Oznaka", u"Symbol"), t_(u"Opis", u"Description"),
                   t_(u"Vrijednost", u"Value"), t_(u"Jedinica", u"Unit")});
        worksheet_repeat_rows(ws, 3, 3);
        int row = 4;
        // Results are numbered from 1 to ResultCount, and only the selected ones are listed. One
        // that is not available shows the not-computed text in the value column and no unit.
        for (ResultIndex index = 1; index <= ResultCount; ++index) {
            if (!s_.SelectedOutputs[index]) {
                continue;
            }
            const ResultItem& item = ReportResultItems()[index];
            sheet.Text(row, 0, item.sheetSymbol);
            sheet.Text(row, 1, ResultDescription(index, s_.Language), wrap_);
            if (ResultAvailable(s_, index)) {
                const long double value = s_.ResultValues[index];
                sheet.Number(row, 2, value, Decimals(item.decimals),
                             FormatFixed(value, item.decimals).size());
                sheet.Text(row, 3, item.sheetUnit);
            } else {
                sheet.Text(row, 2, NotComputedText(s_.Language));
            }
            ++row;
        }
        // The row is still 4 only when no result was listed.
        if (row == 4) {
            sheet.Note(row, 0, t_(u"Nijedan rezultat nije izabran.", u"No result was selected."),
                       note_);
        }
        return sheet.Finish(PrintHeader(name), PrintFooter());
    }

    lxw_error Calculation() {
        const QString name = t_(u"Proračun", u"Calculation");
        lxw_worksheet* ws = NewSheet(name);
        if (ws == nullptr) {
            return LXW_ERROR_SHEETNAME_ALREADY_USED;
        }
        Sheet sheet(ws, plain_);
        // The description column is capped at 40 characters here, to leave room for the formula
        // column.
        sheet.Wrap(1, 40); // room for the formulas beside
        TitleRows(sheet, t_(u"proračun gubitaka zemljišta", u"calculation of the soil losses"));
        sheet.Note(2, 0,
                   t_(u"Izmijenite žute ulazne ćelije (npr. Y, Xa, φ): rezultati ispod se "
                      u"preračunavaju.",
                      u"Change the yellow input cells (Y, Xa, φ, …): the results below follow."),
                   note_);
        HeaderRow(sheet, 3,
                  {t_(u"Oznaka", u"Symbol"), t_(u"Opis", u"Description"),
                   t_(u"Vrijednost", u"Value"), t_(u"Jedinica", u"Unit"),
                   t_(u"Obrazac", u"Formula")});
        // The cells give 1-based spreadsheet rows, so row − 1 is the library's index: F at row 5
        // is index 4 and is addressed as C5 in the formulas.
        const auto& inputs = CalculationInputCells();
        // Inputs: F, t0, Hgod, Y, Xa, φ, Isr (%), O, Lv, D (m); D and Isr are Korbal's results
        // from the contour tables, entered here as values.
        const std::array<std::pair<bool, long double>, 10> values{{
            {InputAvailable(s_, Input::F), s_.InputValues[Input::F]},
            {InputAvailable(s_, Input::t0), s_.InputValues[Input::t0]},
            {InputAvailable(s_, Input::Hgod), s_.InputValues[Input::Hgod]},
            {InputAvailable(s_, Input::Y), s_.InputValues[Input::Y]},
            {InputAvailable(s_, Input::Xa), s_.InputValues[Input::Xa]},
            {InputAvailable(s_, Input::Phi), s_.InputValues[Input::Phi]},
            {ResultAvailable(s_, Result::Isr), s_.ResultValues[Result::Isr]},
            {InputAvailable(s_, Input::O), s_.InputValues[Input::O]},
            {InputAvailable(s_, Input::Lv), s_.InputValues[Input::Lv]},
            {ResultAvailable(s_, Result::D), s_.ResultValues[Result::D]},
        }};
        const std::array<QString, 10> descriptions{
            InputDescription(Input::F, s_.Language),     InputDescription(Input::t0, s_.Language),
            InputDescription(Input::Hgod, s_.Language),  InputDescription(Input::Y, s_.Language),
            InputDescription(Input::Xa, s_.Language),    InputDescription(Input::Phi, s_.Language),
            ResultDescription(Result::Isr, s_.Language), InputDescription(Input::O, s_.Language),
            InputDescription(Input::Lv, s_.Language),    ResultDescription(Result::D, s_.Language),
        };
        const std::array<const char*, 10> units{"km²", "°C", "mm", "",   "",
                                                "",    "%",  "km", "km", "m"};
        // held records which inputs got a number; an input without one shows the not-entered text.
        std::array<bool, 10> held{};
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            const int row = inputs[i].row - 1;
            sheet.Text(row, 0, inputs[i].symbol);
            sheet.Text(row, 1, descriptions[i], wrap_);
            held[i] = values[i].first;
            if (held[i]) {
                sheet.Number(row, 2, values[i].second, input_,
                             FormatGeneral(values[i].second).size());
            } else {
                sheet.Text(row, 2, t_(u"nije uneseno", u"not entered"));
            }
            sheet.Text(row, 3, QString::fromUtf8(units[i]));
        }
        // Each formula with the inputs (by position above) and results it refers to.
        struct Live {
            ResultIndex index;
            const char* formula;
            std::vector<int> inputs;
            std::vector<ResultIndex> results;
            const char* unit;
        };
        // The addresses are C5 F, C6 t0, C7 Hgod, C8 Y, C9 Xa, C10 φ, C11 Isr, C12 O, C13 Lv, C14
        // D, and C17 to C22 for T, Z, Wgod, Ru, Ggod and Ggod/km², in the order of
        // CalculationResultCells. For example, Z reads inputs 3 to 6, which are Y, Xa, φ and Isr.
        const Live lives[] = {
            {Result::T, "=SQRT(C6/10+0.1)", {1}, {}, ""},
            {Result::Z, "=C8*C9*(C10+SQRT(C11/100))", {3, 4, 5, 6}, {}, ""},
            {Result::Wgod, "=C17*C7*PI()*SQRT(C18^3)*C5", {0, 2}, {Result::T, Result::Z}, "m³/god"},
            {Result::Ru, "=SQRT(C12*C14/1000)/((C13+10)*0.5)", {7, 8, 9}, {}, ""},
            {Result::Ggod, "=C19*C20", {}, {Result::Wgod, Result::Ru}, "m³/god"},
            {Result::GgodKm2, "=C21/C5", {0}, {Result::Ggod}, "m³/km² god"},
        };
        // Index 15 is spreadsheet row 16, just above T in row 17.
        sheet.Text(15, 0, t_(u"Rezultati (živi obrasci)", u"Results (live formulas)"), bold_);
        std::map<ResultIndex, bool> live;
        const auto& results = CalculationResultCells();
        for (std::size_t i = 0; i < std::size(lives); ++i) {
            const Live& l = lives[i];
            const int row = results[i].row - 1;
            const ResultItem& item = ReportResultItems()[l.index];
            sheet.Text(row, 0, results[i].symbol, bold_);
            sheet.Text(row, 1, ResultDescription(l.index, s_.Language), wrap_);
            // A formula is written only when the program computed its result, every input it reads
            // is held, and every result it reads is live; a live result, for example, needs both
            // Wgod and Ru live.
            bool ok = ResultAvailable(s_, l.index);
            for (int input : l.inputs) {
                ok = ok && held[input];
            }
            for (ResultIndex r : l.results) {
                // Results come before the formulas that read them, so each live entry is set
                // before it is read; an entry never set reads as false.
                ok = ok && live[r];
            }
            live[l.index] = ok;
            const QString formula = QString::fromLatin1(l.formula);
            if (ok) {
                const long double value = s_.ResultValues[l.index];
                // The program's own value becomes the cached value, shown until the sheet is
                // recalculated.
                sheet.Formula(row, 2, formula, value, Decimals(item.decimals),
                              FormatFixed(value, item.decimals).size());
            } else {
                sheet.Text(row, 2, NotComputedText(s_.Language));
            }
            sheet.Text(row, 3, QString::fromUtf8(l.unit));
            // The formula without its leading "=" is shown beside it as text.
            sheet.Text(row, 4, formula.mid(1), note_);
        }
        // The last result row is 22, 1-based; adding 1 gives index 23, which is spreadsheet row 24
        // and leaves a blank row after the results.
        sheet.Note(
            results.back().row + 1, 0,
            t_(u"D i Isr su rezultati programa iz tabela izohipsi; D ulazi u Ru u km.",
               u"D and Isr are Korbal's results from the contour tables; D enters Ru in km."),
            note_);
        return sheet.Finish(PrintHeader(name), PrintFooter());
    }

    lxw_workbook* wb_;
    const BasinState& s_;
    Texts t_;
    QDate date_;
    lxw_format* plain_;
    lxw_format* bold_;
    lxw_format* title_;
    lxw_format* header_;
    lxw_format* wrap_;
    lxw_format* input_;
    lxw_format* note_;
    std::map<int, lxw_format*> decimalFormats_;
};

} // namespace

// Symbols with their 1-based sheet rows, 5 to 14, in the order the calculation values and formulas
// use.
const std::vector<CalculationCell>& CalculationInputCells() {
    static const std::vector<CalculationCell> cells{
        {QStringLiteral("F"), 5},    {QStringLiteral("t0"), 6}, {QStringLiteral("Hgod"), 7},
        {QStringLiteral("Y"), 8},    {QStringLiteral("Xa"), 9}, {QStringLiteral("φ"), 10},
        {QStringLiteral("Isr"), 11}, {QStringLiteral("O"), 12}, {QStringLiteral("Lv"), 13},
        {QStringLiteral("D"), 14},
    };
    return cells;
}

// Rows 17 to 22, in the same order as the live formulas.
const std::vector<CalculationCell>& CalculationResultCells() {
    static const std::vector<CalculationCell> cells{
        {QStringLiteral("T"), 17},  {QStringLiteral("Z"), 18},    {QStringLiteral("Wgod"), 19},
        {QStringLiteral("Ru"), 20}, {QStringLiteral("Ggod"), 21}, {QStringLiteral("Ggod/km²"), 22},
    };
    return cells;
}

OfficeResult<QByteArray> RenderXlsx(const BasinState& state, const QDate& date) {
    // The library writes to a file only: it writes into a directory of its own, and the bytes
    // reach the caller's file whole in one step.
    QTemporaryDir scratch;
    // The temporary directory is removed when scratch goes out of scope, with the workbook and any
    // temporary files in it.
    if (!scratch.isValid()) {
        return Result_::Failure(OfficeStatus::Failure(scratch.errorString()));
    }
    const QByteArray path = QFile::encodeName(scratch.filePath(QStringLiteral("report.xlsx")));
    QByteArray scratchDir = QFile::encodeName(scratch.path());
    lxw_workbook_options options = {};
    // The library's own temporary files also go into the scratch directory.
    options.tmpdir = scratchDir.data();
    lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
    if (workbook == nullptr) {
        return Result_::Failure(
            OfficeStatus::Failure(QStringLiteral("cannot create the workbook")));
    }
    const lxw_error written = Writer(workbook, state, date).Write();
    // The workbook is closed even after a write error, and a write error is reported in preference
    // to a close error.
    const lxw_error closed = workbook_close(workbook);
    const lxw_error error = written != LXW_NO_ERROR ? written : closed;
    if (error != LXW_NO_ERROR) {
        return Result_::Failure(OfficeStatus::Failure(QString::fromUtf8(lxw_strerror(error))));
    }
    // The finished file is read back whole before the scratch directory is removed on return.
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return Result_::Failure(OfficeStatus::Failure(file.errorString()));
    }
    return Result_::Success(file.readAll());
}

} // namespace korbal
