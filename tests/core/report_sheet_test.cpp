/*
 * Checks WriteSheetReport by replaying the calls a RecordingOffice logged. Write turns every
 * Cells(row, column, value) call into an entry of a Sheet map, shows a double as "#" plus its
 * number, and flags any cell written twice. Column slices one column from row 6 down. Together the
 * cases pin the layout: title and basin rows 2 to 4, section headings from row 6, and items two
 * rows below a heading. Descriptions go in column 2, symbols in 3, values in 4, units in 5,
 * category names or interpretations in 6, and shares in 7. The empty rows around lists and between
 * sections are pinned too, as is how a failing call stops the writing.
 */
#include "report/sheet_report_writer.h"
#include "report_fixture.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <map>

namespace korbal {
namespace {

using testing::ReportBasin;

// The cells the writer filled, by (row, column); a number shows as "#" and its value.
using Sheet = std::map<std::pair<int, int>, QString>;

// Cells arguments are row, column, value. A value sent as text, such as "100", stays "100"; one
// sent as a number becomes "#100". That is how the tests tell the two apart.
Sheet Write(const BasinState& s, ReportOptions options, RecordingOffice& office) {
    const OfficeStatus status = WriteSheetReport(s, options, office);
    EXPECT_TRUE(status.ok) << status.message.toStdString();
    Sheet sheet;
    for (const OfficeCall& call : office.Log().Calls()) {
        if (call.member == "Cells") {
            const QVariant& value = call.arguments[2];
            const QString text = value.typeId() == QMetaType::Double
                                     ? "#" + QString::number(value.toDouble())
                                     : value.toString();
            const auto [at, fresh] = sheet.emplace(
                std::pair{call.arguments[0].toInt(), call.arguments[1].toInt()}, text);
            // emplace keeps the first value when the key already exists and returns false, so an
            // overwritten cell fails the test instead of hiding.
            EXPECT_TRUE(fresh) << "a cell written twice";
        }
    }
    return sheet;
}

// For tests that need only the grid and not the call log.
Sheet Write(const BasinState& s, ReportOptions options) {
    RecordingOffice office;
    return Write(s, options, office);
}

// The symbol column from row 6 on: what lands where.
std::map<int, QString> Column(const Sheet& sheet, int column) {
    // Rows above 6 hold the title and basin block, so leaving them out keeps only the report body.
    std::map<int, QString> cells;
    for (const auto& [at, text] : sheet) {
        if (at.second == column && at.first >= 6) {
            cells[at.first] = text;
        }
    }
    return cells;
}

// Options are read as {inputs, results, comments}, as these tests use them. With results alone,
// the heading sits at row 6 and the first result two rows lower at 8. Values are written as
// already-rounded text ("0.52", "2.50"). Only B gets a unit in column 5, and the last call shows
// the application.
TEST(SheetReport, ResultsOnlyStartAtRowSixAndListFromRowEight) {
    const BasinState s = ReportBasin({{Input::F, 10}}, {{Result::A, 0.5234L}, {Result::B, 2.5L}});
    RecordingOffice office;
    Write(s, {false, true, false}, office);
    EXPECT_EQ(office.Log().Texts(),
              (QStringList{R"(Start("Excel.Application"))", "Workbooks.Add()", "Workbooks(1)",
                           "Worksheets(1)", R"(Name("Korbal"))", R"(Cells(2, 3, "Korbal report"))",
                           R"(Cells(3, 3, "River basin: "))", R"(Cells(3, 4, "Lim"))",
                           R"(Cells(4, 3, "Year: "))", R"(Cells(4, 4, "2020"))",
                           R"(Cells(6, 3, "Results:"))", R"(Cells(8, 3, "A"))",
                           R"(Cells(8, 4, "0.52"))", R"(Cells(9, 3, "B"))",
                           R"(Cells(9, 4, "2.50"))", R"(Cells(9, 5, "km"))", "Visible(true)"}));
}

// The last input lands on row 9, rows 10 to 12 stay empty, and the results heading comes at 13,
// with its items from 15. 16.004 is written as "16", and 12.5 keeps its one decimal.
TEST(SheetReport, InputsLeaveThreeRowsBeforeTheResults) {
    BasinState s = ReportBasin({{Input::F, 12.5L}, {Input::O, 16.004L}},
                               {{Result::A, 0.5L}, {Result::Ru, NotComputed}});
    s.BasinYear.clear();
    const Sheet sheet = Write(s, {true, true, false});
    EXPECT_EQ(Column(sheet, 3),
              (std::map<int, QString>{
                  {6, "Input data"}, {8, "F"}, {9, "O"}, {13, "Results:"}, {15, "A"}, {16, "Ru"}}));
    EXPECT_EQ(sheet.at({8, 4}), "12.5");
    EXPECT_EQ(sheet.at({8, 5}), "km²");
    EXPECT_EQ(sheet.at({9, 4}), "16");
    EXPECT_EQ(sheet.at({16, 4}), "-1.000"); // left uncomputed, printed as it stands
    // No year: row 4 stays empty.
    EXPECT_FALSE(sheet.contains({4, 3}));
    EXPECT_FALSE(sheet.contains({4, 4}));
}

// Serbian, without comments. The shares set below produce no category list, and nothing goes into
// the description, category or share columns. F sits at 8 and the coefficients every other row
// from 10. The last coefficient is at 14, so the results heading falls at 18, after three empty
// rows.
TEST(SheetReport, WithoutCommentsNoDescriptionInterpretationOrListIsWritten) {
    BasinState s =
        ReportBasin({{Input::F, 1}, {Input::Y, 1.234L}, {Input::Xa, 0.456L}, {Input::Phi, 0.4L}},
                    {{Result::Z, 1}}, SerbianLanguage);
    s.CategoryShares.Share(CoefficientTable::Y, 1) = 100;
    s.CategoryShares.Share(CoefficientTable::Xa, 1) = 100;
    s.CategoryShares.Share(CoefficientTable::Phi, 1) = 100;
    const Sheet sheet = Write(s, {true, true, false});
    EXPECT_TRUE(Column(sheet, 2).empty());
    EXPECT_TRUE(Column(sheet, 6).empty());
    EXPECT_TRUE(Column(sheet, 7).empty());
    // The coefficients as one text each, rounded and in the general format; Y and Xa share the
    // empty row between them.
    EXPECT_EQ(Column(sheet, 3), (std::map<int, QString>{{6, "Ulazni podaci:"},
                                                        {8, "F"},
                                                        {10, "Y = 1.23"},
                                                        {12, "Xa = 0.46"},
                                                        {14, "φ = 0.4"},
                                                        {18, "Rezultati:"},
                                                        {20, "Z"}}));
}

// Fm at row 8 and an empty row 9 come before the Liz label at 10. Its three values fill rows 10 to
// 12, with 4.005 written as "4". An empty row 13 follows, then fiz with values rounded to two
// decimals at 14 and 15, another empty row 16, and h0 at 17. Units and descriptions sit on the
// value rows.
TEST(SheetReport, ListsOfLengthsAndAreasHaveEmptyRowsAround) {
    BasinState s =
        ReportBasin({{Input::Fm, 4}, {Input::Liz, 0}, {Input::f, 0}, {Input::h0, 200}}, {});
    s.LizSeries = {5, 4.005L, 3};
    s.FSeries = {2, 3.5L};
    const Sheet sheet = Write(s, {true, false, true});
    EXPECT_EQ(Column(sheet, 3),
              (std::map<int, QString>{
                  {6, "Input data"}, {8, "Fm"}, {10, "Liz"}, {14, "fiz"}, {17, "h0"}}));
    EXPECT_EQ(
        Column(sheet, 4),
        (std::map<int, QString>{
            {8, "4"}, {10, "5"}, {11, "4"}, {12, "3"}, {14, "2.00"}, {15, "3.50"}, {17, "200"}}));
    EXPECT_EQ(sheet.at({12, 5}), "km");
    EXPECT_EQ(sheet.at({15, 5}), "km²");
    EXPECT_EQ(sheet.at({10, 2}), "Contour line length");
    EXPECT_EQ(sheet.at({14, 2}), "The area between the two neighboring contour lines");
}

// Without a length list before it, the area list still opens after an empty row: Fm is at 8 and
// fiz at 10.
TEST(SheetReport, AreasWithoutLengthsOpenWithTheirOwnEmptyRow) {
    BasinState s = ReportBasin({{Input::Fm, 4}, {Input::f, 0}}, {});
    s.FSeries = {2};
    EXPECT_EQ(Column(Write(s, {true, false, false}), 3),
              (std::map<int, QString>{{6, "Input data"}, {8, "Fm"}, {10, "fiz"}}));
}

// With comments, the coefficient block opens after empty row 8, so Y lands on 9. Y has no shares
// and takes one row, so Xa follows on 10. Xa's three categories fill rows 10 to 12, one row each,
// and empty row 13 comes before φ at 14. Y's 1.25 is written with one decimal as "1.3", and Xa's
// 0.456 with two as "0.46".
TEST(SheetReport, CoefficientListsStartOnTheSymbolRow) {
    BasinState s = ReportBasin({{Input::Y, 1.25L}, {Input::Xa, 0.456L}, {Input::Phi, 0.4L}},
                               {{Result::A, 1}}, SerbianLanguage);
    s.CategoryShares.Share(CoefficientTable::Xa, 7) = 50;
    s.CategoryShares.Share(CoefficientTable::Xa, 5) = 30;
    s.CategoryShares.Share(CoefficientTable::Xa, 1) = 20;
    s.CategoryShares.Share(CoefficientTable::Phi, 10) = 100;
    const Sheet sheet = Write(s, {true, true, true});
    // Y without shares: Xa takes the next row. Xa's three categories: one empty row after.
    EXPECT_EQ(Column(sheet, 3), (std::map<int, QString>{{6, "Ulazni podaci:"},
                                                        {9, "Y"},
                                                        {10, "Xa"},
                                                        {14, "φ"},
                                                        {18, "Rezultati:"},
                                                        {20, "A"}}));
    EXPECT_EQ(Column(sheet, 4),
              (std::map<int, QString>{{9, "1.3"}, {10, "0.46"}, {14, "0.4"}, {20, "1.00"}}));
    EXPECT_EQ(Column(sheet, 6), (std::map<int, QString>{{10, "Šume dobrog sklopa"},
                                                        {11, "Livade"},
                                                        {12, "Goleti"},
                                                        {14, "Sliv pod šumama i višegodišnjom "
                                                             "vegetacijom"}}));
    EXPECT_EQ(Column(sheet, 7),
              (std::map<int, QString>{{10, "50%"}, {11, "30%"}, {12, "20%"}, {14, "100%"}}));
    EXPECT_EQ(sheet.at({9, 2}), "Tipovi zemljišnih tvorevina i srodne vrste");
}

// hb comes out before Up even though the call lists Up first. 100.126 is written as text "100.13",
// while the return period alone is sent as a number. With comments, each result's interpretation
// goes into column 6 as one text. G has none in column 5 because it has no unit.
TEST(SheetReport, ReturnPeriodIsANumberAndInterpretationsAreOneText) {
    const BasinState s = ReportBasin({{Input::Up, 100}, {Input::hb, 100.126L}},
                                     {{Result::G, 1.2L}, {Result::GgodKm2, 144.0123L}});
    const Sheet sheet = Write(s, {true, true, true});
    EXPECT_EQ(sheet.at({8, 3}), "hb");
    EXPECT_EQ(sheet.at({8, 4}), "100.13");
    EXPECT_EQ(sheet.at({9, 3}), "Up");
    EXPECT_EQ(sheet.at({9, 4}), "#100");
    EXPECT_EQ(sheet.at({9, 5}), "years");
    EXPECT_EQ(sheet.at({9, 2}), "Incidence");
    EXPECT_EQ(sheet.at({15, 3}), "G");
    EXPECT_EQ(sheet.at({15, 6}), "The value of G coefficient of 1.20, indicates there is high "
                                 "density of the hydrographic network.");
    EXPECT_EQ(sheet.at({16, 3}), "Ggod/km²");
    EXPECT_EQ(sheet.at({16, 5}), "m³/km² god");
    EXPECT_EQ(sheet.at({16, 6}),
              "The value of 144.01 m³/km²god indicates, according to Gavrilovic, that the river "
              "basin belongs to V category; region of very weak erosion.");
    EXPECT_EQ(sheet.at({16, 2}), "Real soil losses per km2");
    EXPECT_FALSE(sheet.contains({15, 5})); // G has no unit
}

// FailCall(n, message) makes the n-th logged call fail, counting from 1. If Start fails, nothing
// more is logged, not even Visible. If Workbooks(1) fails, no sheet is touched, but the
// application is still shown.
TEST(SheetReport, FailuresStopTheWritingButTheApplicationIsShown) {
    const BasinState s = ReportBasin({{Input::F, 1}}, {});
    {
        RecordingOffice office;
        office.Log().FailCall(1, "Excel.Application is not registered");
        const OfficeStatus status = WriteSheetReport(s, ReportOptions{}, office);
        EXPECT_EQ(status.message, "Excel.Application is not registered");
        EXPECT_EQ(office.Log().Texts(), QStringList{R"(Start("Excel.Application"))"});
    }
    {
        RecordingOffice office;
        office.Log().FailCall(3, "no workbook");
        const OfficeStatus status = WriteSheetReport(s, ReportOptions{}, office);
        EXPECT_EQ(status.message, "no workbook");
        EXPECT_EQ(office.Log().Texts(),
                  (QStringList{R"(Start("Excel.Application"))", "Workbooks.Add()", "Workbooks(1)",
                               "Visible(true)"}));
    }
    {
        RecordingOffice office;
        // The seventh call is the first Cells of the basin block. The writing stops there and
        // Visible(true) follows it.
        office.Log().FailCall(7, "closed");
        const OfficeStatus status = WriteSheetReport(s, ReportOptions{}, office);
        EXPECT_FALSE(status.ok);
        EXPECT_EQ(status.message, "closed");
        EXPECT_EQ(office.Log().Texts().mid(6),
                  (QStringList{R"(Cells(3, 3, "River basin: "))", "Visible(true)"}));
    }
}

} // namespace
} // namespace korbal
