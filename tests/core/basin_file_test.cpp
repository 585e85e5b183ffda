/*
 * Tests for reading and writing basin files. On the writing side, EncodeBasin and SaveBasinFile
 * turn a BasinSnapshot into code page 1250 lines; on the reading side, ReadBasin and LoadBasinFile
 * fill a snapshot back from those bytes. StaleBasin gives a snapshot whose every part a load must
 * overwrite, FullBasin and TAndZBasin give snapshots to save, FileOf builds file bytes from line
 * lists, and ExpectSameBasin compares every part a file carries. The tests cover, in order: round
 * trips against fixtures, what the writer writes or refuses, what the reader accepts and where it
 * stops, failing saves and loads in a temporary folder, and proposed file names.
 */
#include "basin_file/basin_file_layout.h"
#include "basin_file/basin_file_reader.h"
#include "basin_file/basin_file_writer.h"
#include "basin_file/code_page_1250.h"
#include "data/basin_snapshot.h"
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <sys/stat.h>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#endif

namespace korbal {
namespace {

// Each save or load error message starts with one of these, followed by "\n" and the detail; the
// tests check either the start or the whole message.
const QString SaveErrorEnglish = QStringLiteral("Error in saving data on the disk.");
const QString SaveErrorSerbian = QStringLiteral("Greska pri snimanju podataka na disk.");
const QString ReadErrorEnglish = QStringLiteral("Error in reading data from the disk.");
const QString ReadErrorSerbian = QStringLiteral("Greska pri ucitavanju podataka sa diska.");

// Reads a fixture from the folder given by KORBAL_FIXTURES_DIR; a file that fails to open is
// recorded as a test failure, labelled with its name.
QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(KORBAL_FIXTURES_DIR "/basin_file/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// A file's bytes from its lines, each followed by `end`.
QByteArray FileOf(const QStringList& lines, const QString& end = QStringLiteral("\r\n")) {
    QString text;
    for (const QString& line : lines) {
        text += line + end;
    }
    // EncodeCodePage1250 gives no value when a character is outside the code page; that is
    // recorded as a failure and the bytes are empty. For example, FileOf({"a", "b"}) gives
    // "a\r\nb\r\n", and with end "\n" it gives "a\nb\n".
    const auto bytes = EncodeCodePage1250(text);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(QByteArray());
}

// The value-initialised Flags22 starts all false, so only the listed results end up set; the tests
// use it for selectedOutputs.
Flags22 Only(std::initializer_list<ResultIndex> results) {
    Flags22 flags{};
    for (ResultIndex j : results) {
        flags[j] = true;
    }
    return flags;
}

// Records a failure if the path cannot be opened, and returns its whole content.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// ASSERT here only returns from this helper, so a failed write does not stop the calling test by
// itself.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Compares only what a basin file carries: name, year, text fields, both tables, return period,
// selected outputs and the shares of each coefficient table. Input tags are taken from 1 up to
// InputCount inclusive.
void ExpectSameBasin(const BasinSnapshot& actual, const BasinSnapshot& expected) {
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.year, expected.year);
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        EXPECT_EQ(actual.fields[tag], expected.fields[tag]) << "field " << tag;
    }
    EXPECT_EQ(actual.lizRows, expected.lizRows);
    EXPECT_EQ(actual.fRows, expected.fRows);
    EXPECT_EQ(actual.returnPeriod, expected.returnPeriod);
    EXPECT_EQ(actual.selectedOutputs, expected.selectedOutputs);
    for (CoefficientTable t : CoefficientTables) {
        EXPECT_EQ(actual.shares.tables[TableIndex(t)], expected.shares.tables[TableIndex(t)])
            << "shares of table " << TableIndex(t);
    }
}

// A window whose content a load must replace: every field, table, share and the return
// period hold something.
BasinSnapshot StaleBasin() {
    BasinSnapshot b;
    b.name = QStringLiteral("old name");
    b.year = QStringLiteral("1900");
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        // Only tags that have a text field get "old", so a field a load leaves alone still reads
        // "old" afterwards.
        if (HasTextField(tag)) {
            b.fields[tag] = QStringLiteral("old");
        }
    }
    // Both tables end in an empty entry row, the same shape the reader builds.
    b.lizRows = {QStringLiteral("old"), QString()};
    b.fRows = {QStringLiteral("old"), QStringLiteral("old"), QString()};
    // Position 20 is the previous choice that ReturnPeriodLine expects to be kept when the line
    // gives no usable period.
    b.returnPeriod = ReturnPeriodPosition(20);
    for (auto& table : b.shares.tables) {
        // Filling every share with 9 lets a test see when a load has cleared shares to 0.
        std::fill(table.begin(), table.end(), 9.0L);
    }
    return b;
}

// Everything selected, Serbian letters in the name and in fields, shares that need all 15
// digits, one in exponent form.
BasinSnapshot FullBasin() {
    BasinSnapshot b;
    // With every output selected, every input and every table is written, so the round trip covers
    // the whole layout.
    b.selectedOutputs = AllOutputsSelected();
    b.name = QStringLiteral("Žuta Đurđevica");
    b.year = QStringLiteral("2011");
    // Some values use "," and some "."; fields are stored as text exactly as typed, whatever their
    // separator.
    const std::initializer_list<std::pair<InputTag, const char*>> texts{
        {Input::F, "125,5"},  {Input::O, "48.2"},    {Input::Lv, "17.3"},    {Input::Lb, "12"},
        {Input::Fv, "70.5"},  {Input::Fm, "55"},     {Input::h0, "200"},     {Input::dh, "50"},
        {Input::Hmin, "180"}, {Input::Hmax, "1450"}, {Input::SumL, "42.75"}, {Input::Lm, "14.1"},
        {Input::fp, "0.3"},   {Input::fpp, "0.5"},   {Input::fo, "0.2"},     {Input::fs, "0,45"},
        {Input::ft, "0.35"},  {Input::fg, "0.2"},    {Input::Hgod, "950"},   {Input::Y, "0,9"},
        {Input::Xa, "0.55"},  {Input::Phi, "0.6"},
    };
    for (const auto& [tag, text] : texts) {
        b.fields[tag] = QString::fromLatin1(text);
    }
    // Serbian letters and the degree sign are in code page 1250, so these texts are not refused
    // and come back unchanged.
    b.fields[Input::hb] = QStringLiteral("85 (procjena: šđčćž)");
    b.fields[Input::t0] = QStringLiteral("10,5 °C");
    // " 5 " keeps its spaces: FullBasinAsStored expects the row back untrimmed, whereas t0 in
    // SmallFileLayout is trimmed.
    b.lizRows = {QStringLiteral("3.5"), QStringLiteral("4,25"), QStringLiteral(" 5 "), QString()};
    b.fRows = {QStringLiteral("1"), QStringLiteral("2.5"), QStringLiteral("3"),
               QStringLiteral("4,5"), QString()};
    b.returnPeriod = ReturnPeriodPosition(1000);
    b.shares.Share(CoefficientTable::Y, 1) = 12.5L;
    b.shares.Share(CoefficientTable::Y, 2) =
        100.0 / 3; // 33.333333333333336 as the dialog's double gives it
    b.shares.Share(CoefficientTable::Y, 10) = 325.0L / 6; // 54.1666...
    b.shares.Share(CoefficientTable::Xa, 1) = 60;
    // Only 8 significant digits, so it survives the 15-digit storage unchanged; 1e-6 below is the
    // share in exponent form.
    b.shares.Share(CoefficientTable::Xa, 2) = 39.999999L;
    b.shares.Share(CoefficientTable::Xa, 3) = 1e-6L;
    b.shares.Share(CoefficientTable::Phi, 3) = 25;
    b.shares.Share(CoefficientTable::Phi, 4) = 25;
    b.shares.Share(CoefficientTable::Phi, 5) = 50;
    return b;
}

// FullBasin as it comes back: shares keep 15 significant digits.
BasinSnapshot FullBasinAsStored() {
    BasinSnapshot b = FullBasin();
    // 100/3 as a double is 33.333333333333336, which rounds to 33.3333333333333 at 15 significant
    // digits; 325/6 = 54.1666... becomes 54.1666666666667.
    b.shares.Share(CoefficientTable::Y, 2) = 33.3333333333333L;
    b.shares.Share(CoefficientTable::Y, 10) = 54.1666666666667L;
    return b;
}

// ---------------------------------------------------------------------------------------------
// Round trip

class BasinFileRoundTrip : public testing::BothSeparators {};

TEST_P(BasinFileRoundTrip, FullBasinSavesAsFixtureAndLoadsBackUnderSerbianPath) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Both the folder and the file name hold Serbian letters, so the path handling is tested
    // beyond ASCII.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Slivovi čćžšđ")));
    const QString path = dir.filePath(QStringLiteral("Slivovi čćžšđ/Šćepan Polje Đ.sli"));

    const FileOutcome saved = SaveBasinFile(path, FullBasin(), EnglishLanguage);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
    // Shares keep "." whatever the separator; everything else is the hand-written fixture.
    EXPECT_EQ(ReadAll(path), Fixture("full_basin.sli"));

    // The load goes into a stale snapshot, so every part that does not come from the file would
    // show up as "old" or 9.
    BasinSnapshot loaded = StaleBasin();
    const FileOutcome outcome = LoadBasinFile(path, loaded, EnglishLanguage);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    ExpectSameBasin(loaded, FullBasinAsStored());
    // 12.5 is exact in binary, so it comes back without rounding.
    EXPECT_EQ(loaded.shares.Share(CoefficientTable::Y, 1), 12.5L);
}

INSTANTIATE_TEST_SUITE_P(Basin, BasinFileRoundTrip, ::testing::Values('.', ','),
                         testing::SeparatorName);

// ---------------------------------------------------------------------------------------------
// Writer

TEST(BasinFileWriter, SmallFileLayout) {
    BasinSnapshot b = StaleBasin();
    // T needs only t0, so the file holds the header, the output list, the name line, t0 and the
    // return period line.
    b.selectedOutputs = Only({Result::T});
    // Runs of spaces in the name collapse to one, and the ends are trimmed: "  Sava   Drina " is
    // written as "Sava Drina".
    b.name = QStringLiteral("  Sava   Drina ");
    b.year = QStringLiteral("   ");
    b.fields[Input::t0] = QStringLiteral(" 10,5 ");
    // A return period of -1 is written as an empty last line.
    b.returnPeriod = -1;

    const EncodedBasin encoded = EncodeBasin(b, EnglishLanguage);
    ASSERT_TRUE(encoded.outcome.ok);
    // Only t0 is needed by T; the tab stays although the year is empty; no return period.
    EXPECT_EQ(encoded.bytes, QByteArray("\aKorbal\a\r\n1\r\nT\r\nSava Drina\t\r\n10,5\r\n\r\n"));

    BasinSnapshot loaded = StaleBasin();
    ASSERT_TRUE(ReadBasin(encoded.bytes, loaded, EnglishLanguage).ok);
    BasinSnapshot expected; // every field but t0 disabled and empty, tables in their least shape
    expected.selectedOutputs = Only({Result::T});
    expected.name = QStringLiteral("Sava Drina");
    expected.fields[Input::t0] = QStringLiteral("10,5");
    expected.returnPeriod = StaleBasin().returnPeriod; // the empty line keeps the choice
    ExpectSameBasin(loaded, expected);
}

// T and Z need Liz, F, delta h, Y, Xa, phi and t0; phi is empty and so has no shares.
const QStringList TAndZLines{
    QStringLiteral("\aKorbal\a"),
    QStringLiteral("2"),
    QStringLiteral("T"),
    QStringLiteral("Z"),
    QStringLiteral("Lim\t2011"),
    QStringLiteral("80"), // F
    QStringLiteral("2"),  // Liz rows
    QStringLiteral("1,5"),
    QString(),
    QStringLiteral("50"),  // delta h
    QStringLiteral("11"),  // t0
    QStringLiteral("0,9"), // Y, then its 10 shares
    QStringLiteral("12.5"),
    QStringLiteral("87.5"),
    QStringLiteral("0"),
    QStringLiteral("0"),
    QStringLiteral("0"),
    QStringLiteral("0"),
    QStringLiteral("0"),
    QStringLiteral("0"),
    QStringLiteral("0"),
    QStringLiteral("0"),
    QStringLiteral("0.6"), // Xa, then its 7 shares
    QStringLiteral("0"),
    QStringLiteral("0"),
    QStringLiteral("0"),
    QStringLiteral("100"),
    QStringLiteral("0"),
    QStringLiteral("0"),
    QStringLiteral("0"),
    QString(), // phi
    QStringLiteral("100"),
};

// Mirrors TAndZLines line by line. The Xa share 100 is the fourth line after "0.6", so it goes to
// category 4; the final "100" is the return period.
BasinSnapshot TAndZBasin() {
    BasinSnapshot b;
    b.selectedOutputs = Only({Result::T, Result::Z});
    b.name = QStringLiteral("Lim");
    b.year = QStringLiteral("2011");
    b.fields[Input::F] = QStringLiteral("80");
    b.lizRows = {QStringLiteral("1,5"), QString()};
    b.fields[Input::dh] = QStringLiteral("50");
    b.fields[Input::t0] = QStringLiteral("11");
    b.fields[Input::Y] = QStringLiteral("0,9");
    b.shares.Share(CoefficientTable::Y, 1) = 12.5L;
    b.shares.Share(CoefficientTable::Y, 2) = 87.5L;
    b.fields[Input::Xa] = QStringLiteral("0.6");
    b.shares.Share(CoefficientTable::Xa, 4) = 100;
    b.returnPeriod = ReturnPeriodPosition(100);
    return b;
}

TEST(BasinFileWriter, OnlyTAndZWriteTheirInputsAndShares) {
    BasinSnapshot b = TAndZBasin();
    b.fields[Input::O] = QStringLiteral("not needed"); // a text left in a field T and Z do not need
    b.shares.Share(CoefficientTable::Phi, 1) = 40;     // shares of an empty phi are not written

    const EncodedBasin encoded = EncodeBasin(b, EnglishLanguage);
    ASSERT_TRUE(encoded.outcome.ok);
    // O is left out and phi is written as an empty line with no shares, so the bytes match the
    // hand-written lines exactly.
    EXPECT_EQ(encoded.bytes, FileOf(TAndZLines));

    BasinSnapshot loaded = StaleBasin();
    ASSERT_TRUE(ReadBasin(encoded.bytes, loaded, EnglishLanguage).ok);
    ExpectSameBasin(loaded, TAndZBasin());
}

TEST(BasinFileWriter, CoefficientOfSpacesWritesNoSharesAndReadsBackInStep) {
    BasinSnapshot b = TAndZBasin();
    // A coefficient of only spaces is written empty and without shares, even though shares for Y 1
    // and 2 are set.
    b.fields[Input::Y] = QStringLiteral("   ");
    // Phi is trimmed to "0.3" and, being non-empty, has its shares written, including category 10.
    b.fields[Input::Phi] = QStringLiteral(" 0.3 ");
    b.shares.Share(CoefficientTable::Phi, 10) = 100;

    const EncodedBasin encoded = EncodeBasin(b, EnglishLanguage);
    ASSERT_TRUE(encoded.outcome.ok);
    BasinSnapshot loaded = StaleBasin();
    // The reader expects no shares after an empty Y, so the Xa line that follows is read as Xa and
    // not as a Y share; that is what "in step" means here.
    ASSERT_TRUE(ReadBasin(encoded.bytes, loaded, EnglishLanguage).ok);

    BasinSnapshot expected = TAndZBasin();
    expected.fields[Input::Y].clear();
    expected.shares.Share(CoefficientTable::Y, 1) = 0; // not written, so cleared by the load
    expected.shares.Share(CoefficientTable::Y, 2) = 0;
    expected.fields[Input::Phi] = QStringLiteral("0.3");
    expected.shares.Share(CoefficientTable::Phi, 10) = 100;
    ExpectSameBasin(loaded, expected);
}

// One refused case. damage spoils a FullBasin, language picks the message language, and label and
// character are the parts the message must contain.
struct RefusedCase {
    const char* what;
    void (*damage)(BasinSnapshot&);
    int language;
    const char* label;     // UTF-8
    const char* character; // UTF-8, as the message shows it
};

TEST(BasinFileWriter, RefusesTextsThatWouldNotComeBackNamingTheField) {
    const RefusedCase cases[] = {
        {"Cyrillic letter", [](BasinSnapshot& b) { b.fields[Input::Lv] = QStringLiteral("1Ж"); },
         EnglishLanguage, "\"Lv\"", "\"Ж\""},
        {"emoji", [](BasinSnapshot& b) { b.fields[Input::dh] = QStringLiteral("5😀"); },
         EnglishLanguage, "\"Delta h\"", "\"😀\""},
        {"superscript two", [](BasinSnapshot& b) { b.fields[Input::F] = QStringLiteral("3 km²"); },
         EnglishLanguage, "\"F\"", "\"²\""},
        {"Greek phi", [](BasinSnapshot& b) { b.fields[Input::Phi] = QStringLiteral("φ"); },
         SerbianLanguage, "\"Fi\"", "\"φ\""},
        {"line break in a table row",
         [](BasinSnapshot& b) { b.lizRows[2] = QStringLiteral("1\r\n2"); }, EnglishLanguage,
         "\"Liz, row 3\"", "\"↵\""},
        {"line feed in an f row", [](BasinSnapshot& b) { b.fRows[0] = QStringLiteral("1\n"); },
         SerbianLanguage, "\"f, red 1\"", "\"↵\""},
        {"tab in the name", [](BasinSnapshot& b) { b.name = QStringLiteral("Sava\tDrina"); },
         EnglishLanguage, "\"River basin\"", "\"Tab\""},
        {"Cyrillic in the name", [](BasinSnapshot& b) { b.name = QStringLiteral("Дрина"); },
         SerbianLanguage, "\"Naziv sliva\"", "\"Д\""},
        {"tab in the year", [](BasinSnapshot& b) { b.year = QStringLiteral("20\t11"); },
         EnglishLanguage, "\"Year\"", "\"Tab\""},
        {"line break in the year", [](BasinSnapshot& b) { b.year = QStringLiteral("2011\r"); },
         SerbianLanguage, "\"Godina\"", "\"↵\""},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        BasinSnapshot b = FullBasin();
        c.damage(b);
        // FullBasin selects every output, so every spoiled field is one the writer has to check.
        const EncodedBasin encoded = EncodeBasin(b, c.language);
        EXPECT_FALSE(encoded.outcome.ok);
        // A refused encoding gives no bytes at all, not even a partial file.
        EXPECT_TRUE(encoded.bytes.isEmpty());
        // Table rows are numbered from 1 in the message, so lizRows[2] is "row 3" ("red" in
        // Serbian). Line breaks are shown as "↵" and a tab as "Tab".
        EXPECT_TRUE(encoded.outcome.message.contains(QString::fromUtf8(c.label)))
            << encoded.outcome.message.toStdString();
        EXPECT_TRUE(encoded.outcome.message.contains(QString::fromUtf8(c.character)))
            << encoded.outcome.message.toStdString();
        EXPECT_TRUE(encoded.outcome.message.startsWith(c.language == SerbianLanguage
                                                           ? QStringLiteral("Tekst polja")
                                                           : QStringLiteral("The text of")))
            << encoded.outcome.message.toStdString();
    }
}

TEST(BasinFileWriter, TextsNoSelectedOutputNeedsAreNotChecked) {
    BasinSnapshot b = TAndZBasin();
    // Texts are checked only when they would be written, so characters outside the code page in
    // unneeded parts do not refuse the save; the f table is likewise unneeded by T and Z.
    b.fields[Input::O] = QStringLiteral("Ж"); // O is not needed by T or Z: never written
    b.fRows[0] = QStringLiteral("a\nb");
    EXPECT_TRUE(EncodeBasin(b, EnglishLanguage).outcome.ok);
}

TEST(BasinFileWriter, SerbianLettersAndDegreeSignAreStoredAsCodePageBytes) {
    BasinSnapshot b;
    b.selectedOutputs = Only({Result::T});
    b.name = QStringLiteral("šđčćž ŠĐČĆŽ");
    b.fields[Input::t0] = QStringLiteral("9°");
    const EncodedBasin encoded = EncodeBasin(b, SerbianLanguage);
    ASSERT_TRUE(encoded.outcome.ok) << encoded.outcome.message.toStdString();
    // Each of the ten letters becomes a single byte, and so does the degree sign. The return
    // period line is empty here.
    EXPECT_EQ(encoded.bytes, QByteArray("\aKorbal\a\r\n1\r\nT\r\n"
                                        "\x9A\xF0\xE8\xE6\x9E \x8A\xD0\xC8\xC6\x8E\t\r\n"
                                        "9\xB0\r\n\r\n"));
}

// ---------------------------------------------------------------------------------------------
// Reader

TEST(BasinFileReader, AcceptsEveryLineEnd) {
    // CR LF, LF alone and CR alone must all split lines the same way.
    const char* ends[] = {"\r\n", "\n", "\r"};
    for (const char* end : ends) {
        SCOPED_TRACE(QByteArray(end).toHex().toStdString());
        BasinSnapshot loaded = StaleBasin();
        ASSERT_TRUE(
            ReadBasin(FileOf(TAndZLines, QString::fromLatin1(end)), loaded, EnglishLanguage).ok);
        ExpectSameBasin(loaded, TAndZBasin());
    }
    // No line end after the last line either.
    QByteArray bytes = FileOf(TAndZLines, QStringLiteral("\n"));
    // Removes the final "\n", so the last line has no line end at all.
    bytes.chop(1);
    BasinSnapshot loaded = StaleBasin();
    ASSERT_TRUE(ReadBasin(bytes, loaded, EnglishLanguage).ok);
    ExpectSameBasin(loaded, TAndZBasin());
}

TEST(BasinFileReader, OutputKeysMatchInAnyLetterCaseButNotTrimmed) {
    // Count 4 covers the four lines after it. "hsr" and "ggodkm2" match in any case, while " T"
    // with its leading space and "unknown" select nothing; "Tara\t1999" is then the name line.
    const QByteArray bytes =
        FileOf({QStringLiteral("\aKorbal\a"), QStringLiteral("4"), QStringLiteral("hsr"),
                QStringLiteral("ggodkm2"), QStringLiteral(" T"), QStringLiteral("unknown"),
                QStringLiteral("Tara\t1999")});
    BasinSnapshot loaded = StaleBasin();
    ASSERT_TRUE(ReadBasin(bytes, loaded, EnglishLanguage).ok);
    EXPECT_EQ(loaded.selectedOutputs, Only({Result::Hsr, Result::GgodKm2}));
    EXPECT_EQ(loaded.name, QStringLiteral("Tara"));
    EXPECT_EQ(loaded.year, QStringLiteral("1999"));
}

TEST(BasinFileReader, HeaderWithSpacesIsCurrentButOtherLetterCaseIsEarly) {
    const QStringList rest{QStringLiteral("1"), QStringLiteral("T"), QStringLiteral("Tara"),
                           QStringLiteral("12")};

    BasinSnapshot spaced = StaleBasin();
    ASSERT_TRUE(
        ReadBasin(FileOf(QStringList{QStringLiteral("  \aKorbal\a ")} + rest), spaced, 1).ok);
    EXPECT_EQ(spaced.selectedOutputs, Only({Result::T}));
    EXPECT_EQ(spaced.name, QStringLiteral("Tara"));
    EXPECT_EQ(spaced.year, QString()); // no tab: the year is emptied
    EXPECT_EQ(spaced.fields[Input::t0], QStringLiteral("12"));

    BasinSnapshot other = StaleBasin();
    // A header in other letter case is not recognised, so the file is read in the early layout.
    // There is no output list and all outputs are selected, the header line becomes the name, and
    // the following lines fill F, O and Lv in turn.
    ASSERT_TRUE(ReadBasin(FileOf(QStringList{QStringLiteral("\aKORBAL\a")} + rest), other, 1).ok);
    EXPECT_EQ(other.selectedOutputs, AllOutputsSelected());
    EXPECT_EQ(other.name, QStringLiteral("\aKORBAL\a"));
    EXPECT_EQ(other.fields[Input::F], QStringLiteral("1"));
    EXPECT_EQ(other.fields[Input::O], QStringLiteral("T"));
    EXPECT_EQ(other.fields[Input::Lv], QStringLiteral("Tara"));
}

TEST(BasinFileReader, EarlyLayoutSkipsALineAfterEachTable) {
    BasinSnapshot loaded = StaleBasin();
    // Preselecting only T shows that the early layout resets the choice to all outputs.
    loaded.selectedOutputs = Only({Result::T});
    ASSERT_TRUE(ReadBasin(Fixture("early_format.sli"), loaded, EnglishLanguage).ok);

    BasinSnapshot expected;
    expected.selectedOutputs = AllOutputsSelected();
    expected.name = QStringLiteral("Lim");
    expected.year = QStringLiteral("1998");
    const std::initializer_list<std::pair<InputTag, const char*>> texts{
        {Input::F, "10"},     {Input::O, "20"},      {Input::Lv, "30"},   {Input::Lb, "40"},
        {Input::Fv, "50"},    {Input::Fm, "60"},     {Input::h0, "200"},  {Input::dh, "50"},
        {Input::Hmin, "180"}, {Input::Hmax, "1450"}, {Input::SumL, "42"}, {Input::Lm, "14"},
        {Input::fp, "0.3"},   {Input::fpp, "0.5"},   {Input::fo, "0.2"},  {Input::fs, "0.4"},
        {Input::ft, "0.4"},   {Input::fg, "0.2"},    {Input::hb, "85"},   {Input::t0, "11"},
        {Input::Hgod, "900"}, {Input::Y, "1"},       {Input::Xa, "0.6"},
    };
    for (const auto& [tag, text] : texts) {
        expected.fields[tag] = QString::fromLatin1(text);
    }
    // Count 3 gives 3 values and an empty entry row; the line after them is skipped.
    expected.lizRows = {QStringLiteral("1.5"), QStringLiteral("2.5"), QStringLiteral("3.5"),
                        QString()};
    expected.fRows = {QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("1.5"),
                      QStringLiteral("2"), QString()};
    // The fixture's ten Y shares are 10 each.
    for (int category = 1; category <= 10; ++category) {
        expected.shares.Share(CoefficientTable::Y, category) = 10;
    }
    expected.shares.Share(CoefficientTable::Xa, 1) = 100;
    expected.returnPeriod = ReturnPeriodPosition(50);
    ExpectSameBasin(loaded, expected);
}

TEST(BasinFileReader, TableCountOfZeroOrLessReadsNoRow) {
    // Isr needs F, Liz and delta h only.
    for (const char* count : {"0", "-3"}) {
        SCOPED_TRACE(count);
        for (bool current : {true, false}) {
            SCOPED_TRACE(current ? "current layout" : "early layout");
            // Current layout: header, count 1, Isr, name, F, the table count, then delta h.
            QStringList lines{QStringLiteral("\aKorbal\a"), QStringLiteral("1"),
                              QStringLiteral("Isr"),        QStringLiteral("Tara"),
                              QStringLiteral("80"),         QString::fromLatin1(count)};
            if (!current) {
                // The same table in the early layout, with every field in front of it.
                lines = QStringList{QStringLiteral("Tara")};
                // The early layout has no header: the name, then six field lines (F, O, Lv, Lb,
                // Fv, Fm), then the Liz count and its skipped line, the f count 0 and its skipped
                // line, then h0 and delta h.
                for (int i = 0; i < 6; ++i) {
                    lines << QStringLiteral("80");
                }
                lines << QString::fromLatin1(count) << QStringLiteral("skipped");
                lines << QStringLiteral("0") << QStringLiteral("skipped");
                lines << QStringLiteral("200") << QStringLiteral("50");
            } else {
                lines << QStringLiteral("50");
            }
            BasinSnapshot loaded = StaleBasin();
            ASSERT_TRUE(ReadBasin(FileOf(lines), loaded, EnglishLanguage).ok);
            // A count of 0 or less reads no value, leaving only the empty entry row, and the next
            // line is still read as delta h.
            EXPECT_EQ(loaded.lizRows, QStringList{QString()});
            EXPECT_EQ(loaded.fields[Input::dh], QStringLiteral("50"));
        }
    }
}

// A count the rest of the file cannot hold is damage: refused before any row is built (it once
// built millions of empty rows), naming the line.
TEST(BasinFileReader, CountsBeyondTheLinesLeftAreReadErrors) {
    BasinSnapshot outputs = StaleBasin();
    // A huge output count is not an error: the reader takes the one line that is there and selects
    // T.
    ASSERT_TRUE(ReadBasin(FileOf({QStringLiteral("\aKorbal\a"),
                                  QStringLiteral("9223372036854775807"), QStringLiteral("T")}),
                          outputs, EnglishLanguage)
                    .ok);
    EXPECT_EQ(outputs.selectedOutputs, Only({Result::T}));

    for (bool current : {true, false}) {
        SCOPED_TRACE(current ? "current layout" : "early layout");
        QStringList lines;
        if (current) {
            lines << QStringLiteral("\aKorbal\a") << QStringLiteral("1") << QStringLiteral("Isr")
                  << QStringLiteral("Tara") << QStringLiteral("80");
        } else {
            lines << QStringLiteral("Tara");
            for (int i = 0; i < 6; ++i) {
                lines << QStringLiteral("80");
            }
        }
        // lines.size() is the index the count will have, so adding 1 gives its 1-based line
        // number: 6 in the current layout and 8 in the early one.
        const qsizetype countLine = lines.size() + 1;
        // Each line gets its line end from FileOf, so exactly 2 lines follow the count.
        lines << QStringLiteral("2000000000") << QStringLiteral("1") << QStringLiteral("2");
        BasinSnapshot loaded = StaleBasin();
        const FileOutcome outcome = ReadBasin(FileOf(lines), loaded, EnglishLanguage);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message,
                  ReadErrorEnglish + QStringLiteral("\nLine %1 gives the table \"Liz\" "
                                                    "2000000000 rows, but only 2 lines follow.")
                                         .arg(countLine));
        EXPECT_EQ(loaded.fields[Input::dh], QStringLiteral("old")); // never reached

        // As many rows as lines follow is no damage (the current layout may lack its last,
        // empty one).
        lines[countLine - 1] = QString::number(current ? 3 : 2);
        EXPECT_TRUE(ReadBasin(FileOf(lines), loaded, EnglishLanguage).ok);
        EXPECT_EQ(loaded.lizRows.mid(0, 2), (QStringList{"1", "2"}));
    }
}

TEST(BasinFileReader, FileEndingEarlyReadsEmptyTextsZeroSharesAndReturnPeriod100) {
    // The file ends after the first Y share; Z needs F, Liz, delta h and Y.
    const QByteArray bytes = FileOf(
        {QStringLiteral("\aKorbal\a"), QStringLiteral("1"), QStringLiteral("Z"),
         QStringLiteral("Tara\t"), QStringLiteral("80"), QStringLiteral("2"), QStringLiteral("1,5"),
         QString(), QStringLiteral("50"), QStringLiteral("0,9"), QStringLiteral("45.5")});
    BasinSnapshot loaded = StaleBasin();
    ASSERT_TRUE(ReadBasin(bytes, loaded, EnglishLanguage).ok);

    BasinSnapshot expected;
    expected.selectedOutputs = Only({Result::Z});
    expected.name = QStringLiteral("Tara");
    expected.fields[Input::F] = QStringLiteral("80");
    expected.lizRows = {QStringLiteral("1,5"), QString()};
    expected.fields[Input::dh] = QStringLiteral("50");
    expected.fields[Input::Y] = QStringLiteral("0,9");
    // The return period line is missing as well, and a missing line gives 100, not the stale
    // choice.
    expected.shares.Share(CoefficientTable::Y, 1) =
        45.5L; // the other nine are missing: 0, as are the old shares
    expected.returnPeriod = ReturnPeriodPosition(100);
    ExpectSameBasin(loaded, expected);

    BasinSnapshot empty = StaleBasin();
    // Empty bytes are no error: everything is emptied or reset, as in a file that ends at once.
    ASSERT_TRUE(ReadBasin(QByteArray(), empty, EnglishLanguage).ok);
    EXPECT_EQ(empty.selectedOutputs, AllOutputsSelected()); // no header: the early layout
    EXPECT_EQ(empty.fields[Input::F], QString());
    EXPECT_EQ(empty.lizRows, QStringList{QString()});
    EXPECT_EQ(empty.returnPeriod, ReturnPeriodPosition(100));
}

TEST(BasinFileReader, ReturnPeriodLine) {
    // The stale choice, which must survive every line that gives no usable period.
    const int previous = ReturnPeriodPosition(20);
    // "30" keeps the previous choice just as text, negatives, decimals and an overflowing number
    // do, while 5, 500 and 1500 select their positions. " 500 " shows the line is trimmed.
    const std::pair<const char*, int> cases[] = {
        {"30", previous},
        {"", previous},
        {"abc", previous},
        {"-5", previous},
        {"5.0", previous},
        {"99999999999999999999", previous},
        {"5", ReturnPeriodPosition(5)},
        {" 500 ", ReturnPeriodPosition(500)},
        {"1500", ReturnPeriodPosition(1500)},
    };
    for (const auto& [line, position] : cases) {
        SCOPED_TRACE(line);
        BasinSnapshot loaded = StaleBasin();
        ASSERT_EQ(loaded.returnPeriod, previous);
        ASSERT_TRUE(ReadBasin(FileOf({QStringLiteral("\aKorbal\a"), QStringLiteral("1"),
                                      QStringLiteral("T"), QStringLiteral("Tara"),
                                      QStringLiteral("11"), QString::fromLatin1(line)}),
                              loaded, EnglishLanguage)
                        .ok);
        EXPECT_EQ(loaded.returnPeriod, position);
    }
}

// Each stops the reading: what came before stays, what follows keeps the window's old content.
TEST(BasinFileReader, ReadErrorKeepsWhatWasReadBefore) {
    {
        SCOPED_TRACE("output count not a number");
        QStringList lines = TAndZLines;
        lines[1] = QStringLiteral("2x");
        BasinSnapshot loaded = StaleBasin();
        const FileOutcome outcome = ReadBasin(FileOf(lines), loaded, EnglishLanguage);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message,
                  ReadErrorEnglish + QStringLiteral("\nLine 2 should hold the number of selected "
                                                    "results (a whole number)."));
        // The outputs were already cleared when the count failed, and the name after it was never
        // reached.
        EXPECT_EQ(loaded.selectedOutputs, Flags22{});
        EXPECT_EQ(loaded.name, StaleBasin().name);
    }
    {
        SCOPED_TRACE("table count not a number");
        QStringList lines = TAndZLines;
        lines[6] = QStringLiteral("two");
        BasinSnapshot loaded = StaleBasin();
        const FileOutcome outcome = ReadBasin(FileOf(lines), loaded, SerbianLanguage);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message,
                  ReadErrorSerbian + QStringLiteral("\nLinija 7 treba da sadrzi broj redova "
                                                    "tabele \"Liz\" (cijeli broj)."));
        EXPECT_EQ(loaded.selectedOutputs, Only({Result::T, Result::Z}));
        EXPECT_EQ(loaded.name, QStringLiteral("Lim"));
        EXPECT_EQ(loaded.fields[Input::F], QStringLiteral("80"));
        EXPECT_EQ(loaded.fields[Input::O], QString()); // not needed: emptied before reading
        EXPECT_EQ(loaded.fields[Input::dh], QStringLiteral("old"));
        EXPECT_EQ(loaded.shares.Share(CoefficientTable::Y, 1), 0.0L); // cleared before reading
        // The return period line was never reached, so the stale choice stays.
        EXPECT_EQ(loaded.returnPeriod, StaleBasin().returnPeriod);
    }
    {
        SCOPED_TRACE("share with a comma");
        QStringList lines = TAndZLines;
        lines[13] = QStringLiteral("87,5"); // the second Y share
        BasinSnapshot loaded = StaleBasin();
        const FileOutcome outcome = ReadBasin(FileOf(lines), loaded, EnglishLanguage);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message,
                  ReadErrorEnglish + QStringLiteral("\nLine 14 should hold the share of category "
                                                    "2 of the coefficient Y (a number with \".\" "
                                                    "as the decimal separator)."));
        EXPECT_EQ(loaded.fields[Input::t0], QStringLiteral("11"));
        EXPECT_EQ(loaded.fields[Input::Y], QStringLiteral("0,9"));
        EXPECT_EQ(loaded.shares.Share(CoefficientTable::Y, 1), 12.5L);
        // Share 2 keeps the 0 it was cleared to before reading; Xa comes after the error and stays
        // "old".
        EXPECT_EQ(loaded.shares.Share(CoefficientTable::Y, 2), 0.0L);
        EXPECT_EQ(loaded.fields[Input::Xa], QStringLiteral("old"));
        EXPECT_EQ(loaded.returnPeriod, StaleBasin().returnPeriod);
    }
}

class BasinFileShares : public testing::BothSeparators {};

// Shares are read only with "." as the decimal point, whichever separator the test runs with;
// index 12 is the first Y share.
TEST_P(BasinFileShares, ReadWithPointOnlyWhateverTheSeparator) {
    QStringList lines = TAndZLines;
    lines[12] = QStringLiteral("12.5");
    BasinSnapshot loaded = StaleBasin();
    ASSERT_TRUE(ReadBasin(FileOf(lines), loaded, EnglishLanguage).ok);
    EXPECT_EQ(loaded.shares.Share(CoefficientTable::Y, 1), 12.5L);

    lines[12] = QStringLiteral("12,5");
    EXPECT_FALSE(ReadBasin(FileOf(lines), loaded, EnglishLanguage).ok);
}

INSTANTIATE_TEST_SUITE_P(Basin, BasinFileShares, ::testing::Values('.', ','),
                         testing::SeparatorName);

// ---------------------------------------------------------------------------------------------
// Saving and loading files

TEST(BasinFileSave, FailureGivesTheSaveErrorAndLeavesNoFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder in the path does not exist, so opening for writing fails.
    const QString missing = dir.filePath(QStringLiteral("no such folder/basin.sli"));
    const FileOutcome english = SaveBasinFile(missing, FullBasin(), EnglishLanguage);
    EXPECT_FALSE(english.ok);
    EXPECT_TRUE(english.message.startsWith(SaveErrorEnglish + u'\n'))
        << english.message.toStdString();
    // The reason is in the message language, as the Serbian save below shows.
    EXPECT_TRUE(english.message.contains(QStringLiteral("no such file or folder")));
    const FileOutcome serbian = SaveBasinFile(missing, FullBasin(), SerbianLanguage);
    EXPECT_FALSE(serbian.ok);
    EXPECT_TRUE(serbian.message.startsWith(SaveErrorSerbian + u'\n'))
        << serbian.message.toStdString();
    EXPECT_TRUE(serbian.message.contains(QStringLiteral("nema takvog fajla")));
    // No file is left at the path after a failed save.
    EXPECT_FALSE(QFile::exists(missing));

    // A NUL would cut the name: "basin" would be written and success reported.
    const FileOutcome cut =
        SaveBasinFile(dir.filePath(QStringLiteral("basin")) + QChar(0) + QStringLiteral(".sli"),
                      FullBasin(), EnglishLanguage);
    EXPECT_FALSE(cut.ok);
    EXPECT_TRUE(cut.message.endsWith(QStringLiteral("the file name holds a NUL character.")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("basin"))));

    // A folder already has the file's name. The save must fail without removing or replacing the
    // folder.
    const QString folder = dir.filePath(QStringLiteral("basin.sli"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("basin.sli")));
    const FileOutcome onFolder = SaveBasinFile(folder, FullBasin(), EnglishLanguage);
    EXPECT_FALSE(onFolder.ok);
    EXPECT_TRUE(onFolder.message.startsWith(SaveErrorEnglish)) << onFolder.message.toStdString();
    EXPECT_TRUE(onFolder.message.contains(QStringLiteral("it is a folder")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(BasinFileSave, RefusedTextLeavesThePreviousFileIntact) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Drina.sli"));
    // The test's own content, so that it can check the file is left byte for byte as it was.
    const QByteArray previous("previous content\r\nwith two lines\r\n");
    WriteAll(path, previous);

    BasinSnapshot refused = FullBasin();
    refused.fields[Input::Lv] = QStringLiteral("Ж");
    const FileOutcome outcome = SaveBasinFile(path, refused, EnglishLanguage);
    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("\"Lv\"")));
    // The refused save leaves the earlier content unchanged.
    EXPECT_EQ(ReadAll(path), previous);
}

#if defined(Q_OS_UNIX)
// A write that fails half-way (the file size limit here, a full disk for the user).
TEST(BasinFileSave, WriteFailingMidwayLeavesThePreviousFileIntact) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Drina.sli"));
    const QByteArray previous("previous content\r\nwith two lines\r\n");
    WriteAll(path, previous);

    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ would end the process when the write crosses the limit; ignoring it makes the write
    // fail with an error instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 100; // the full basin is several hundred bytes
    // Only the current limit is lowered, to 100 bytes, for this process.
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const FileOutcome outcome = SaveBasinFile(path, FullBasin(), SerbianLanguage);
    // Both the limit and the signal handler are restored at once, so the checks and later tests
    // write normally.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(outcome.ok);
    EXPECT_TRUE(outcome.message.startsWith(SaveErrorSerbian)) << outcome.message.toStdString();
    EXPECT_TRUE(outcome.message.contains(QStringLiteral("Drina.sli")));
    EXPECT_EQ(ReadAll(path), previous);
    // Besides keeping the old content, the failed save leaves no other file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Drina.sli")});
}
#endif

TEST(BasinFileSave, SavingOverALongerFileLeavesNothingOfIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Lim.sli"));
    ASSERT_TRUE(SaveBasinFile(path, FullBasin(), EnglishLanguage).ok);
    // The second, shorter save must replace the whole file, with no tail left over from the longer
    // first one.
    ASSERT_TRUE(SaveBasinFile(path, TAndZBasin(), EnglishLanguage).ok);
    EXPECT_EQ(ReadAll(path), FileOf(TAndZLines));
}

TEST(BasinFileLoad, FailureToOpenOrAnOversizedFileIsAReadErrorThatChangesNothing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString big = dir.filePath(QStringLiteral("big.sli"));
    {
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write(FileOf(TAndZLines)) > 0);
        // One byte over 64 MiB (67108864 bytes), the size at which loading is refused.
        ASSERT_TRUE(file.resize(64LL * 1024 * 1024 + 1)); // sparse: costs no disk
    }
    const QString pipe = dir.filePath(QStringLiteral("pipe.sli"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A pipe or a device once stalled the reading for ever.
    const std::pair<QString, QString> cases[] = {
        {dir.filePath(QStringLiteral("missing.sli")),
         QStringLiteral("nema takvog fajla ili foldera")},
        {dir.path(), QStringLiteral("to je folder, a ne fajl")},
        {big, QStringLiteral("fajl je veci od 64 MiB")},
        {pipe, QStringLiteral("to nije obican fajl nego uredjaj ili cijev")},
        {QStringLiteral("/dev/zero"), QStringLiteral("to nije obican fajl nego uredjaj ili cijev")},
        {QString(), QStringLiteral("naziv fajla je prazan")},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.toStdString());
        BasinSnapshot loaded = StaleBasin();
        const FileOutcome outcome = LoadBasinFile(path, loaded, SerbianLanguage);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.message, ReadErrorSerbian + QStringLiteral("\nFajl \"%1\" nije moguce "
                                                                     "procitati: %2.")
                                                          .arg(path, reason));
        // A failure to open changes nothing in the snapshot, unlike a read error part way through.
        ExpectSameBasin(loaded, StaleBasin());
    }
}

TEST(BasinFileLoad, FileOfExactlyTheLimitIsRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("padded.sli"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.write(FileOf(TAndZLines)) > 0);
        // Exactly 64 MiB is still accepted, so the limit is inclusive.
        ASSERT_TRUE(file.resize(64LL * 1024 * 1024)); // NUL bytes after the return period
    }
    BasinSnapshot loaded = StaleBasin();
    const FileOutcome outcome = LoadBasinFile(path, loaded, EnglishLanguage);
    ASSERT_TRUE(outcome.ok) << outcome.message.toStdString();
    ExpectSameBasin(loaded, TAndZBasin());
}

// ---------------------------------------------------------------------------------------------
// Proposed file name

TEST(BasinFileProposedName, TrimsAddsTheYearAndReplacesForbiddenCharacters) {
    struct Case {
        const char* name;
        const char* year;
        const char* proposed;
    };
    const Case cases[] = {
        {"Sava/Drina: 2", "2011", "Sava_Drina_ 2 (2011)"},
        {"  Tara   i  Piva ", "", "Tara i Piva"},
        {"Tara", "   ", "Tara"},
        {"a\\b*c?d\"e<f>g|h", "20/1", "a_b_c_d_e_f_g_h (20_1)"},
        {"Ćehotina", "1998", "Ćehotina (1998)"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProposedFileName(QString::fromUtf8(c.name), QString::fromUtf8(c.year)),
                  QString::fromUtf8(c.proposed));
    }
}

} // namespace
} // namespace korbal
