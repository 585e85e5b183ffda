/*
 * Tests the --set overrides. ParseInputOverride must turn "SYMBOL=VALUE" into an input tag and its
 * text, or return an error naming the bad symbol or value. Results computed with an override must
 * equal those of a file that already holds that value. ApplyOverrides must leave alone any input
 * the selected results do not need, and list it by symbol.
 */
#include "analysis/input_override.h"

#include "analysis_support.h"
#include "results/results_for_file.h"
#include "test_support.h"

namespace korbal {
namespace {

using testing::ExampleWith;
using testing::WriteBasin;

// One accepted argument, the input it must resolve to, and the text that must be stored for it.
struct Accepted {
    const char* argument;
    InputTag tag;
    const char* text;
};

TEST(InputOverride, AcceptsEverySpellingOfASymbolAndAValueTheFieldWouldTake) {
    // Surrounding spaces are trimmed, and a comma decimal is kept as typed. The Greek and ASCII
    // spellings resolve to the same tag, while the return period is stored normalized, so "050"
    // becomes "50".
    const Accepted cases[] = {
        {"Xa=0.3", Input::Xa, "0.3"},     {" fs = 0,8 ", Input::fs, "0,8"},
        {"Δh=50", Input::dh, "50"},       {"dh=50", Input::dh, "50"},
        {"ΣL=7", Input::SumL, "7"},       {"SumL=7", Input::SumL, "7"},
        {"φ=0.4", Input::Phi, "0.4"},     {"phi=0.4", Input::Phi, "0.4"},
        {"Fi=0.4", Input::Phi, "0.4"},    {"Up=050", Input::Up, "50"},
        {"Lm=0", Input::Lm, "0"},         {"t0=0", Input::t0, "0"},
        {"Hgod=1e3", Input::Hgod, "1e3"},
    };
    for (const Accepted& c : cases) {
        const OverrideParse parsed =
            ParseInputOverride(QString::fromUtf8(c.argument), EnglishLanguage);
        // ASSERT because the next lines dereference the parsed value.
        ASSERT_TRUE(parsed.value) << c.argument << ": " << parsed.error.toStdString();
        EXPECT_EQ(parsed.value->tag, c.tag) << c.argument;
        EXPECT_EQ(parsed.value->text, QString::fromUtf8(c.text)) << c.argument;
    }
}

TEST(InputOverride, RefusesWhatTheFieldWouldRefuseNamingSymbolOrValue) {
    // Each message fragment names the symbol or the refused value, and the range it states differs
    // by input, such as above 0 against 0 or more.
    const std::pair<const char*, const char*> cases[] = {
        {"Foo=1", "unknown input 'Foo'"},
        {"xa=0.3", "unknown input 'xa'"}, // f and F differ, so case counts everywhere
        {"Xa", "SYMBOL=VALUE"},
        {"F=0", "--set F: '0' is not a number above 0"},
        {"Hmin=0", "--set Hmin: '0' is not a number above 0"},
        {"Lm=-1", "--set Lm: '-1' is not a number of 0 or more"},
        {"Xa=abc", "--set Xa: 'abc' is not a number of 0 or more"},
        {"hb=inf", "--set hb: 'inf' is not"},
        {"Xa=", "--set Xa: '' is not"},
        {"Up=30", "--set Up: '30' is not a return period"},
        {"Liz=3", "Liz is a contour table"},
    };
    for (const auto& [argument, message] : cases) {
        const OverrideParse parsed =
            ParseInputOverride(QString::fromUtf8(argument), EnglishLanguage);
        EXPECT_FALSE(parsed.value) << argument;
        EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(message)))
            << argument << ": " << parsed.error.toStdString();
    }
    // The error text follows the language passed in.
    EXPECT_TRUE(ParseInputOverride(QStringLiteral("F=0"), SerbianLanguage)
                    .error.contains(QStringLiteral("nije broj veći od 0")));
}

TEST(InputOverride, ResultsWithAnOverrideEqualThoseOfTheFileWithThatValue) {
    QTemporaryDir dir;
    const QString original =
        WriteBasin(dir.path(), QStringLiteral("a.sli"), testing::WorkedExample());
    const QString edited =
        WriteBasin(dir.path(), QStringLiteral("b.sli"), ExampleWith({{Input::Xa, "0.3"}}));
    const ResultsRun overridden =
        ResultsForFile(original, EnglishLanguage, false, {{Input::Xa, QStringLiteral("0.3")}});
    const ResultsRun expected = ResultsForFile(edited, EnglishLanguage, false);
    ASSERT_EQ(overridden.exitCode, 0) << overridden.standardError.toStdString();
    EXPECT_EQ(overridden.standardOutput, expected.standardOutput);
    // Guards against a vacuous pass: the override must actually change the output.
    EXPECT_NE(overridden.standardOutput,
              ResultsForFile(original, EnglishLanguage, false).standardOutput);
}

TEST(InputOverride, AnOverrideTheSelectionDoesNotUseChangesNothingAndIsNoted) {
    BasinSnapshot onlyT = testing::WorkedExample();
    onlyT.selectedOutputs.fill(false);
    onlyT.selectedOutputs[Result::T] = true;
    // Only T is selected, and the inputs T does not need are cleared.
    onlyT.ClearNotRequired();
    const std::vector<InputOverride> overrides{{Input::Xa, QStringLiteral("0.3")},
                                               {Input::t0, QStringLiteral("12")},
                                               {Input::Up, QStringLiteral("50")}};
    BasinSnapshot changed = onlyT;
    // Xa and Up are returned as unused, while t0 is applied because T needs it.
    EXPECT_EQ(ApplyOverrides(changed, overrides),
              (QStringList{QStringLiteral("Xa"), QStringLiteral("Up")}));
    // An unused input is not written into the snapshot.
    EXPECT_TRUE(changed.fields[Input::Xa].isEmpty());
    EXPECT_EQ(changed.fields[Input::t0], QStringLiteral("12"));
    // Up is reported as unused, yet the return period is still set to 50.
    EXPECT_EQ(ReturnPeriods[std::size_t(changed.returnPeriod)], 50); // the list is never disabled

    QTemporaryDir dir;
    const QString path = WriteBasin(dir.path(), QStringLiteral("t.sli"), onlyT);
    // An unused override still lets the run succeed; it only adds a note on stderr.
    const ResultsRun run = ResultsForFile(path, EnglishLanguage, false, {overrides[0]});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.standardError.contains(QStringLiteral("no selected result uses Xa")))
        << run.standardError.toStdString();
}

} // namespace
} // namespace korbal
