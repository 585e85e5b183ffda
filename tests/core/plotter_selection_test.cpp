/*
 * Checks MeasureSelection, which turns a chosen reference line and object line of a PlotterDrawing
 * into scaled texts from a typed real length of the reference. The scale is the typed length over
 * the reference's plotter length. Lengths are multiplied by it, areas by its square, and the
 * centre length is multiplied too but only given when requested. Each parametrised case runs once
 * per decimal separator. The counters show each chosen line's position over the line count.
 */
#include "plotter/measure_selection.h"
#include "plotter_test_support.h"
#include "test_support.h"

namespace korbal {
namespace {

using testing::BothSeparators;

// A reference of plotter length 500 and an object of length 1250, area 40000 and centre
// length 300.
PlotterDrawing ReferenceAndObject() {
    PlotterDrawing d;
    d.Lines.resize(2);
    d.Lines[0].Points = {{0, 0}, {500, 0}};
    d.Lines[0].Length = 500;
    d.Lines[1].Points = {{0, 0}, {0, 0}};
    d.Lines[1].Length = 1250;
    d.Lines[1].Area = 40000;
    d.Lines[1].CentreLength = 300;
    return d;
}

class PlotterSelection : public BothSeparators {};

TEST_P(PlotterSelection, ScalesByTheTypedReferenceLength) {
    struct Row {
        const char* typed;
        const char* length;
        const char* area;
        const char* centre;
    };
    // With typed 2 the scale is 2/500 = 0.004, so length 1250·0.004 = 5, area 40000·0.004² = 0.64
    // and centre 300·0.004 = 1.2. A negative length flips the signs of length and centre but not
    // of the squared area. Text that is not a plain number, or is blank, gives three empty texts.
    const Row rows[] = {
        {"2", "5.00000", "0.64000", "1.20000"},
        {"2,0", "5.00000", "0.64000", "1.20000"},
        {"2.0", "5.00000", "0.64000", "1.20000"},
        {" 2 ", "5.00000", "0.64000", "1.20000"},
        {"2 km", "", "", ""},
        {"0", "0.00000", "0.00000", "0.00000"},
        {"-2", "-5.00000", "0.64000", "-1.20000"},
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"1e4900", "2.5E4900", "", "6E4899"}, // the area is beyond range
    };
    const PlotterDrawing d = ReferenceAndObject();
    for (const Row& row : rows) {
        const SelectionTexts texts =
            MeasureSelection(d, 1, 2, true, QString::fromLatin1(row.typed));
        EXPECT_EQ(texts.length, Local(row.length)) << row.typed;
        EXPECT_EQ(texts.area, Local(row.area)) << row.typed;
        EXPECT_EQ(texts.centreLength, Local(row.centre)) << row.typed;
        EXPECT_EQ(texts.referenceCounter, QStringLiteral("1/2"));
        EXPECT_EQ(texts.objectCounter, QStringLiteral("2/2"));
    }
}

TEST_P(PlotterSelection, CentreLengthOnlyOnRequestAndAreaOnlyForAnOutline) {
    const PlotterDrawing d = ReferenceAndObject();
    const SelectionTexts unticked = MeasureSelection(d, 1, 2, false, QStringLiteral("2"));
    EXPECT_EQ(unticked.area, Local("0.64000"));
    EXPECT_EQ(unticked.centreLength, QString());

    // The reference as the object shows the typed length; an open line has no area.
    const SelectionTexts itself = MeasureSelection(d, 1, 1, true, Local("3.123456"));
    // Object and reference are the same line, so the length is the typed value itself, rounded to
    // five decimals.
    EXPECT_EQ(itself.length, Local("3.12346"));
    EXPECT_EQ(itself.area, QString());
    EXPECT_EQ(itself.centreLength, QString());
}

TEST_P(PlotterSelection, ReferenceOfLengthZeroGivesNoScale) {
    PlotterDrawing d = ReferenceAndObject();
    // With nothing to divide by, no text is produced, not even for the area or the centre length.
    d.Lines[0].Length = 0;
    const SelectionTexts texts = MeasureSelection(d, 1, 2, true, QStringLiteral("2"));
    EXPECT_EQ(texts.length, QString());
    EXPECT_EQ(texts.area, QString());
    EXPECT_EQ(texts.centreLength, QString());
}

TEST_P(PlotterSelection, LargeValuesTurnToExponentFormBeyondTwelveIntegerDigits) {
    const PlotterDrawing d = ReferenceAndObject();
    // Twelve integer digits still print in fixed form with five decimals; a thirteenth switches to
    // a mantissa with an E exponent.
    EXPECT_EQ(MeasureSelection(d, 1, 1, false, QStringLiteral("123456789012")).length,
              Local("123456789012.00000"));
    EXPECT_EQ(MeasureSelection(d, 1, 1, false, QStringLiteral("1234567890123")).length,
              Local("1.23456789012E12"));
}

INSTANTIATE_TEST_SUITE_P(Separators, PlotterSelection, ::testing::Values('.', ','),
                         testing::SeparatorName);

TEST(PlotterSelectionCounters, ReadPositionOverCount) {
    PlotterDrawing d;
    // An empty drawing counts zero lines, so the counters read 0/0 whatever positions are passed.
    EXPECT_EQ(MeasureSelection(d, 1, 1, true, QStringLiteral("2")).referenceCounter,
              QStringLiteral("0/0"));
    d.Lines.resize(17);
    const SelectionTexts texts = MeasureSelection(d, 1, 17, true, QStringLiteral("2"));
    EXPECT_EQ(texts.referenceCounter, QStringLiteral("1/17"));
    EXPECT_EQ(texts.objectCounter, QStringLiteral("17/17"));
    EXPECT_EQ(texts.length, QString()); // lines without length give no scale
}

} // namespace
} // namespace korbal
