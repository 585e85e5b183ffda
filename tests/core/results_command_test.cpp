/*
 * Drives RunResultsCommand on a window snapshot built from WorkedExample, with a fresh CommandRun
 * for each case. Each test checks the outcome's status, focus target, caption and message, along
 * with what the command writes into BasinState and back into the snapshot texts. Each case changes
 * one or two texts of an otherwise passing example, so any refusal it sees comes from that change
 * alone. Questions the command asks go to a ScriptedPrompter, whose prepared answers choose
 * between rescaling, keeping and declining; a case that expects no question runs with an empty
 * prompter. Tests that switch the process-wide decimal separator put the point back before they
 * end.
 */
#include "data/decimal_separator.h"
#include "results/results_command.h"
#include "scripted_prompter.h"
#include "worked_example.h"

#include <gtest/gtest.h>

namespace korbal {
namespace {

using namespace Input;
using testing::ScriptedPrompter;
using testing::WorkedExample;
using Status = ResultsOutcome::Status;
using Kind = FocusTarget::Kind;

// Bundles one command run. The window starts as the worked example and the state starts default.
// outcome keeps the last result, so a test can inspect it after Execute even when the returned
// copy is ignored.
struct CommandRun {
    BasinSnapshot window = WorkedExample();
    BasinState state;
    ResultsOutcome outcome;

    ResultsOutcome Execute(ScriptedPrompter& prompter) {
        outcome = RunResultsCommand(window, state, prompter);
        return outcome;
    }
    // Runs with a prompter that holds no answers, for cases that expect the command to ask
    // nothing.
    ResultsOutcome Execute() {
        ScriptedPrompter none;
        return Execute(none);
    }
};

// A focus on an input field. The third member -1 means no table row, as in the whole-table focuses
// used below.
FocusTarget AtField(InputTag tag) {
    return {Kind::Field, tag, -1};
}

TEST(ResultsCommand, WorkedExampleComputesAndCopiesNameAndYear) {
    CommandRun run;
    // The stored name has its ends trimmed and its inner run of spaces collapsed to one, as the
    // expectation two lines down shows.
    run.window.name = QStringLiteral("  Primjer   sliva ");
    EXPECT_EQ(run.Execute().status, Status::Computed);
    EXPECT_EQ(run.state.BasinName, QStringLiteral("Primjer sliva"));
    EXPECT_EQ(run.state.BasinYear, QStringLiteral("2011"));
    EXPECT_EQ(run.state.InputValues[Up], 100);
    EXPECT_EQ(run.state.LizSeries.size(), 3u);
    EXPECT_NEAR(run.state.ResultValues[Result::Hsr], 297, 1e-12L);
    // A run that only reads the texts reports that it rewrote none of them.
    EXPECT_FALSE(run.outcome.rewroteTexts);
}

TEST(ResultsCommand, WorksUnderEitherDecimalSeparator) {
    // "0,2" is accepted and read as 0.2 under both the point and the comma, so the comma is taken
    // as a decimal mark in either setting.
    for (QChar separator : {QChar(u'.'), QChar(u',')}) {
        SetDecimalSeparator(separator);
        CommandRun run;
        run.window.fields[fp] = QStringLiteral("0,2");
        EXPECT_EQ(run.Execute().status, Status::Computed) << separator.toLatin1();
        EXPECT_EQ(run.state.InputValues[fp], 0.2L);
    }
    // The separator is process-wide, so the default point is restored for the tests that follow.
    SetDecimalSeparator(u'.');
}

TEST(ResultsCommand, SimpleFieldRefusalsNameTheFieldAndFocusIt) {
    // One text put into one field of the worked example, together with the field name the refusal
    // message must carry.
    struct Case {
        InputTag tag;
        const char* text;
        const char* name; // nullptr: the text passes
    };
    // The passing rows show that zero is allowed for Lm, hb and t0, and that surrounding spaces
    // and exponent notation are read. A space inside the number, a second point, zero for Lv,
    // empty text and negatives are refused. The messages name dh, SumL and t0 as Delta h, Sigma L
    // and to.
    const Case cases[] = {
        {Lv, "0", "Lv"},         {F, "", "F"},         {O, "abc", "O"},         {Lb, "-1", "Lb"},
        {dh, "0", "Delta h"},    {Hmax, "x", "Hmax"},  {SumL, "-3", "Sigma L"}, {t0, "-0.5", "to"},
        {Hgod, "1 000", "Hgod"}, {fo, "0.5.", "fo"},   {Lm, "0", nullptr},      {hb, "0", nullptr},
        {t0, "0", nullptr},      {Lv, " 6 ", nullptr}, {Lv, "6e0", nullptr},
    };
    for (const Case& c : cases) {
        CommandRun run;
        run.window.fields[c.tag] = QString::fromUtf8(c.text);
        if (c.tag == Lm && QString::fromUtf8(c.text) == QStringLiteral("0")) {
            run.window.fields[Lv] = QStringLiteral("6");
        }
        const ResultsOutcome outcome = run.Execute();
        if (c.name == nullptr) {
            EXPECT_EQ(outcome.status, Status::Computed) << c.tag << " '" << c.text << "'";
            continue;
        }
        // Each refusal focuses the offending field and uses the English caption, which is what the
        // default state's language gives.
        EXPECT_EQ(outcome.status, Status::Refused) << c.tag;
        EXPECT_EQ(outcome.focus, AtField(c.tag));
        EXPECT_EQ(outcome.caption, QStringLiteral("Results"));
        EXPECT_EQ(
            outcome.message,
            QStringLiteral("Data not entered correctly (%1)!").arg(QString::fromUtf8(c.name)));
    }
}

// Only state.Language changes here, and both caption and message follow it, so the language is
// taken from the state rather than from the snapshot.
TEST(ResultsCommand, RefusalsSpeakTheLanguageInForce) {
    CommandRun run;
    run.state.Language = SerbianLanguage;
    run.window.fields[Lv] = QStringLiteral("0");
    run.Execute();
    EXPECT_EQ(run.outcome.caption, QStringLiteral("Rezultati"));
    EXPECT_EQ(run.outcome.message, QStringLiteral("Podatak nije ispravno unesen (Lv)!"));
}

// A Liz value that is text, negative or zero focuses its own row, index 3. An extra f row is
// inserted so that Liz keeps one value fewer than f and the value check is the one reached.
TEST(ResultsCommand, BadContourValueMakesItsRowCurrent) {
    for (const char* bad : {"abc", "-3", "0"}) {
        CommandRun run;
        run.window.lizRows = {QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"),
                              QString::fromLatin1(bad), QString()};
        run.window.fRows.insert(0, QStringLiteral("1"));
        run.Execute();
        EXPECT_EQ(run.outcome.focus, (FocusTarget{Kind::LizTable, 0, 3})) << bad;
        EXPECT_EQ(run.outcome.message, QStringLiteral("Incorrect Liz parameter!"));
    }
    // With the worked example's own tables, a non-number in f row 1 is refused and that row gets
    // the focus.
    CommandRun run;
    run.window.fRows[1] = QStringLiteral("none");
    run.Execute();
    EXPECT_EQ(run.outcome.focus, (FocusTarget{Kind::FTable, 0, 1}));
    EXPECT_EQ(run.outcome.message, QStringLiteral("Incorrect f parameter!"));
}

// Adding an f value alone breaks the rule that Liz holds one value fewer than f. The refusal
// focuses the Liz table as a whole, with no row.
TEST(ResultsCommand, TableLengthsMustMatch) {
    CommandRun run;
    run.window.fRows.insert(0, QStringLiteral("1"));
    run.Execute();
    EXPECT_EQ(run.outcome.focus, (FocusTarget{Kind::LizTable, 0, -1}));
    EXPECT_EQ(run.outcome.message, QStringLiteral("The number of Liz parameters has to be one "
                                                  "less than the number of f parameters!"));

    CommandRun single; // no Liz value, one f value: the Liz check passes, the f check refuses
    // A table's trailing empty row is not counted as a value, so this Liz table holds none.
    single.window.lizRows = {QString()};
    single.window.fRows = {QStringLiteral("10"), QString()};
    single.Execute();
    EXPECT_EQ(single.outcome.focus, (FocusTarget{Kind::FTable, 0, -1}));
    EXPECT_EQ(single.outcome.message,
              QStringLiteral("The number of f parameters has to be more than 1!"));
}

// Two Liz values, and three f values of 2.5 that sum to 7.5 against the basin area F = 10 quoted
// in the question, with Hmax set to 320.
struct FSum : CommandRun {
    FSum() {
        window.lizRows = {QStringLiteral("5"), QStringLiteral("4"), QString()};
        window.fRows = {QStringLiteral("2.5"), QStringLiteral("2.5"), QStringLiteral("2.5"),
                        QString()};
        window.fields[Hmax] = QStringLiteral("320");
    }
};

// Yes scales each f by 10 / 7.5, so 2.5 becomes 3.3333…, written back as 3.333 and flagged as
// rewritten. No keeps the texts and computes with their sum of 7.5. Cancel declines, focuses the f
// table and leaves the results not computed.
TEST(ResultsCommand, FSumQuestionRescalesKeepsOrCancels) {
    {
        FSum run;
        ScriptedPrompter prompter{Answer::Yes};
        EXPECT_EQ(run.Execute(prompter).status, Status::Computed);
        ASSERT_EQ(prompter.questions.size(), 1);
        EXPECT_TRUE(prompter.questions[0].contains(QStringLiteral("contours - f = 7.5)")));
        EXPECT_TRUE(prompter.questions[0].contains(QStringLiteral("basin - F = 10)")));
        EXPECT_EQ(prompter.captions[0], QStringLiteral("Korbal"));
        // This question offers Cancel, unlike the fp, fpp and fo question below.
        EXPECT_TRUE(prompter.cancelOffered[0]);
        EXPECT_EQ(run.window.fRows, (QStringList{QStringLiteral("3.333"), QStringLiteral("3.333"),
                                                 QStringLiteral("3.333"), QString()}));
        EXPECT_TRUE(run.outcome.rewroteTexts);
    }
    {
        FSum run;
        ScriptedPrompter prompter{Answer::No};
        EXPECT_EQ(run.Execute(prompter).status, Status::Computed);
        EXPECT_EQ(run.window.fRows[0], QStringLiteral("2.5"));
        // The series stored in the state still sums to 7.5, so nothing was scaled behind the
        // unchanged texts.
        long double sum = 0;
        for (long double v : run.state.FSeries) {
            sum += v;
        }
        EXPECT_EQ(sum, 7.5L);
    }
    {
        FSum run;
        ScriptedPrompter prompter{Answer::Cancel};
        EXPECT_EQ(run.Execute(prompter).status, Status::Declined);
        EXPECT_EQ(run.outcome.focus, (FocusTarget{Kind::FTable, 0, -1}));
        EXPECT_TRUE(run.outcome.message.isEmpty());
        EXPECT_EQ(run.state.ResultValues[Result::A], NotComputed);
    }
}

TEST(ResultsCommand, FSumToleranceIsThreeThousandths) {
    // The f values sum to 10. An area of 10.004 is off by more than 0.003 and brings the question;
    // 10.002 stays within that and does not.
    for (const auto& [area, asks] : {std::pair{"10.004", true}, std::pair{"10.002", false}}) {
        CommandRun run;
        run.window.fields[F] = QString::fromLatin1(area);
        // The quiet case uses an empty prompter. The case that asks answers No, so the texts are
        // kept and the run still computes.
        ScriptedPrompter prompter;
        if (asks) {
            prompter = ScriptedPrompter{Answer::No};
        }
        EXPECT_EQ(run.Execute(prompter).status, Status::Computed) << area;
        EXPECT_EQ(prompter.questions.size(), asks ? 1 : 0) << area;
    }
}

TEST(ResultsCommand, FractionQuestionRedistributesOrEnds) {
    // fp, fpp and fo set to 0.2 each sum to 0.6 instead of 1.
    const auto make = [] {
        CommandRun run;
        for (InputTag tag : {fp, fpp, fo}) {
            run.window.fields[tag] = QStringLiteral("0.2");
        }
        return run;
    };
    CommandRun yes = make();
    ScriptedPrompter agree{Answer::Yes};
    EXPECT_EQ(yes.Execute(agree).status, Status::Computed);
    EXPECT_EQ(agree.questions[0], QStringLiteral("Sum of fp, fpp and fo is 0.6, and would have to "
                                                 "equal 1! Do you want to do the automatic "
                                                 "redistribution of the values?"));
    EXPECT_EQ(agree.captions[0], QStringLiteral("Results"));
    EXPECT_FALSE(agree.cancelOffered[0]);
    for (InputTag tag : {fp, fpp, fo}) {
        // Yes divides each value by the sum, 0.2 / 0.6 = 0.333…, which is shown to fifteen
        // significant digits in the field and stored in the state as that rounded value.
        EXPECT_EQ(yes.window.fields[tag], QStringLiteral("0.333333333333333"));
        EXPECT_EQ(yes.state.InputValues[tag], 0.333333333333333L);
    }

    CommandRun no = make();
    ScriptedPrompter refuse{Answer::No};
    // No declines the run, focuses the first of the three fields and leaves its text untouched.
    EXPECT_EQ(no.Execute(refuse).status, Status::Declined);
    EXPECT_EQ(no.outcome.focus, AtField(fp));
    EXPECT_EQ(no.window.fields[fp], QStringLiteral("0.2"));

    // With fs, ft and fg all zero there is no sum to divide by, and the command refuses without
    // asking anything.
    CommandRun zero;
    for (InputTag tag : {fs, ft, fg}) {
        zero.window.fields[tag] = QStringLiteral("0");
    }
    zero.Execute();
    EXPECT_EQ(zero.outcome.focus, AtField(fs));
    EXPECT_EQ(zero.outcome.message, QStringLiteral("Value for fs, ft and fg are not correct!"));
}

TEST(ResultsCommand, ElevationChecks) {
    // Contours at 200, 300 and 400 m (three Liz values, h0 = 200, dh = 100).
    struct Case {
        InputTag tag;
        const char* text;
        const char* message; // nullptr: passes
    };
    const char* hmax = "Check data entry for ho, dh, Hmin and Hmax!";
    // Hmax of 400 and 500 are refused while 400.5 and 499 pass. Hmin of 200 passes, 100 is too low
    // and 201 is too high.
    const Case cases[] = {
        {Hmax, "400", hmax},
        {Hmax, "500", hmax},
        {Hmax, "400.5", nullptr},
        {Hmax, "499", nullptr},
        {Hmin, "200", nullptr},
        {Hmin, "100", "Value for Hmin is too low!"},
        {Hmin, "201", "Value for Hmin is too high!"},
    };
    for (const Case& c : cases) {
        CommandRun run;
        run.window.fields[c.tag] = QString::fromLatin1(c.text);
        run.Execute();
        if (c.message == nullptr) {
            EXPECT_EQ(run.outcome.status, Status::Computed) << c.text;
        } else {
            EXPECT_EQ(run.outcome.focus, AtField(c.tag)) << c.text;
            EXPECT_EQ(run.outcome.message, QString::fromLatin1(c.message)) << c.text;
        }
    }
}

TEST(ResultsCommand, RelationsBetweenInputs) {
    struct Case {
        std::vector<std::pair<InputTag, const char*>> texts;
        InputTag focus; // 0: passes
        const char* message;
    };
    // Lm above Lv is refused, and so is Fv below Fm. Fv and Fm must add up to F within a tolerance
    // that 6.005 meets and 6.02 does not. Sum L of 5.9 is refused while 6 passes.
    const Case cases[] = {
        {{{Lm, "7"}}, Lv, "The value for Lv must not be lower than Lm value!"},
        {{{Fv, "4"}, {Fm, "6"}}, Fv, "The value for Fv must not be lower than Fm value!"},
        {{{Fv, "6.02"}}, Fv, "F parameter must equal sum of Fv and Fm parameters!"},
        {{{Fv, "6.005"}}, 0, nullptr},
        {{{SumL, "5.9"}}, SumL, "Sum L must be higher than Lv!"},
        {{{SumL, "6"}}, 0, nullptr},
    };
    for (const Case& c : cases) {
        CommandRun run;
        for (const auto& [tag, text] : c.texts) {
            run.window.fields[tag] = QString::fromLatin1(text);
        }
        run.Execute();
        // A focus of 0 marks a passing case; input tags start at 1, as the loop over InputCount in
        // the text tests shows.
        if (c.focus == 0) {
            EXPECT_EQ(run.outcome.status, Status::Computed);
        } else {
            EXPECT_EQ(run.outcome.focus, AtField(c.focus));
            EXPECT_EQ(run.outcome.message, QString::fromLatin1(c.message));
        }
    }
}

TEST(ResultsCommand, ReturnPeriodIsCheckedEvenWhenNothingNeedsIt) {
    CommandRun run;
    // With no output selected and the not-required fields cleared, the return period is still
    // checked, and -1 counts as none chosen.
    run.window.selectedOutputs = Flags22{};
    run.window.ClearNotRequired();
    run.window.returnPeriod = -1;
    run.Execute();
    EXPECT_EQ(run.outcome.focus, (FocusTarget{Kind::ReturnPeriod, 0, -1}));
    EXPECT_EQ(run.outcome.message, QStringLiteral("Incidence not selected!"));

    // 0 is an accepted choice. An input that no selected output needs is stored as NotRequired.
    run.window.returnPeriod = 0;
    EXPECT_EQ(run.Execute().status, Status::Computed);
    EXPECT_EQ(run.state.InputValues[F], NotRequired);
}

TEST(ResultsCommand, CoefficientsMustBeDefinedAndNumeric) {
    CommandRun empty;
    // Xa holding only spaces counts as an undefined basin structure rather than a badly entered
    // value.
    empty.window.fields[Xa] = QStringLiteral("  ");
    empty.Execute();
    EXPECT_EQ(empty.outcome.focus, AtField(Xa));
    EXPECT_EQ(empty.outcome.message, QStringLiteral("River basin structure not defined!"));

    CommandRun damaged; // only a damaged file brings text into these read-only fields
    damaged.window.fields[Phi] = QStringLiteral("abc");
    damaged.Execute();
    EXPECT_EQ(damaged.outcome.status, Status::Refused);
    EXPECT_EQ(damaged.outcome.focus, AtField(Phi));
    // The message names Phi as Fi.
    EXPECT_EQ(damaged.outcome.message, QStringLiteral("Data not entered correctly (Fi)!"));
}

} // namespace
} // namespace korbal
