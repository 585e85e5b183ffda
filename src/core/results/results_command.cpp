/*
 * Validates the basin window's texts and, when every check passes, computes the results into the
 * basin state. Run chains the checks with short-circuiting, so the first failing check ends the
 * command. That check has already filled outcome_ with a Refused or Declined status, the focus to
 * move to and the message or question. Some checks can rewrite window texts after the user agrees,
 * and they set rewroteTexts. Later steps then read the rewritten texts. The required flags are
 * read once and shared by all checks, and the state's result values are reset before any check.
 */
#include "results_command.h"

#include "computation/erosion_computation.h"
#include "data/number_format.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"

#include <cmath>

namespace korbal {

namespace {

using Kind = FocusTarget::Kind;

class ResultsCommand {
public:
    // required_ is taken once here, so every check, and the flags copied into the state, use the
    // same set.
    ResultsCommand(BasinSnapshot& window, BasinState& state, Prompter& prompter)
        : window_(window), state_(state), prompter_(prompter), required_(window.RequiredInputs()) {
        outcome_.caption = Pick(u"Rezultati", u"Results");
    }

    ResultsOutcome Run() {
        state_.SelectedOutputs = window_.selectedOutputs;
        state_.RequiredInputs = required_;
        // Resetting before the checks means that a refused or declined run leaves no stale results
        // behind.
        state_.ResetResults();
        // The order of the checks decides which error is reported first. F to Lb, and h0 to Hmax,
        // must be above 0. The fractions, lengths, to and Hgod may be 0. The coefficients are
        // checked only for non-empty text, and parsing and the relations between fields come last.
        if (!CheckFields({{Input::F, u"F"},
                          {Input::O, u"O"},
                          {Input::Fv, u"Fv"},
                          {Input::Fm, u"Fm"},
                          {Input::Lv, u"Lv"},
                          {Input::Lb, u"Lb"}},
                         false) ||
            !CheckLizTable() || !CheckFTable() ||
            !CheckFields({{Input::h0, u"h0"},
                          {Input::dh, u"Delta h"},
                          {Input::Hmin, u"Hmin"},
                          {Input::Hmax, u"Hmax"}},
                         false) ||
            !CheckFields({{Input::fp, u"fp"},
                          {Input::fpp, u"fpp"},
                          {Input::fo, u"fo"},
                          {Input::fs, u"fs"},
                          {Input::ft, u"ft"},
                          {Input::fg, u"fg"},
                          {Input::SumL, u"Sigma L"},
                          {Input::Lm, u"Lm"},
                          {Input::hb, u"hb"}},
                         true) ||
            !CheckReturnPeriod() ||
            !CheckFields({{Input::t0, u"to"}, {Input::Hgod, u"Hgod"}}, true) ||
            !CheckCoefficients() || !ReadFields() || !CheckRelations()) {
            return outcome_;
        }
        // Uses the tables as they stand after CheckFTable, so any rescaled f values are the ones
        // computed with.
        ComputeResults(state_, window_.lizRows, window_.fRows, window_.returnPeriod);
        // The name and year reach the state only after a successful computation.
        state_.BasinName = TrimSpaces(window_.name);
        state_.BasinYear = TrimSpaces(window_.year);
        outcome_.status = ResultsOutcome::Status::Computed;
        return outcome_;
    }

private:
    struct NamedField {
        InputTag tag;
        const char16_t* name;
    };

    // Picks the Serbian text only for SerbianLanguage. Any other language gets English.
    QString Pick(const char16_t* serbian, const char16_t* english) const {
        return state_.Language == SerbianLanguage ? QString::fromUtf16(serbian)
                                                  : QString::fromUtf16(english);
    }

    // Returns false so that a check can end with return Refuse(...) and so stop the chain in Run.
    bool Refuse(FocusTarget focus, const QString& message) {
        outcome_.status = ResultsOutcome::Status::Refused;
        outcome_.focus = focus;
        outcome_.message = message;
        return false;
    }
    bool RefuseAt(InputTag tag, const QString& message) {
        // Row -1 in a focus marks that no single table row is pointed at.
        return Refuse({Kind::Field, tag, -1}, message);
    }
    bool Decline(FocusTarget focus, const QString& question) {
        outcome_.status = ResultsOutcome::Status::Declined;
        outcome_.focus = focus;
        outcome_.declinedQuestion = question;
        return false;
    }

    long double FieldValue(InputTag tag) const {
        return ParseNumber(TrimSpaces(window_.fields[tag]));
    }

    bool CheckFields(std::initializer_list<NamedField> fields, bool zeroAllowed) {
        for (const NamedField& field : fields) {
            if (!required_[field.tag]) {
                continue;
            }
            const QString& text = window_.fields[field.tag];
            // Both tests are needed: the text must look like a non-negative number, and its parsed
            // value must pass the sign rule for this group.
            const bool ok = IsNonNegativeNumber(text) &&
                            (zeroAllowed ? FieldValue(field.tag) >= 0 : FieldValue(field.tag) > 0);
            if (!ok) {
                const QString name = QString::fromUtf16(field.name);
                return RefuseAt(field.tag, Pick(u"Podatak nije ispravno unesen (",
                                                u"Data not entered correctly (") +
                                               name + QStringLiteral(")!"));
            }
        }
        return true;
    }

    // The first value row (all rows but the entry row) that is not a number above 0, or -1.
    static int FirstBadRow(const QStringList& rows) {
        // Example: for rows "5", "0" and an empty entry row, rows 0 and 1 are tested, and 1 is
        // returned for the 0.
        for (qsizetype row = 0; row + 1 < rows.size(); ++row) {
            if (!IsNonNegativeNumber(rows[row]) || ParseNumber(TrimSpaces(rows[row])) <= 0) {
                return static_cast<int>(row);
            }
        }
        return -1;
    }

    bool CheckLizTable() {
        if (!required_[Input::Liz]) {
            return true;
        }
        if (const int row = FirstBadRow(window_.lizRows); row >= 0) {
            return Refuse({Kind::LizTable, 0, row},
                          Pick(u"Neispravan Liz parametar!", u"Incorrect Liz parameter!"));
        }
        // Both lists end with an entry row. For example, 3 Liz values give 4 rows, and the f list
        // then needs 5 rows, which is 4 values. f's own values are checked only after this count.
        if (required_[Input::f] && window_.lizRows.size() != window_.fRows.size() - 1) {
            return Refuse(
                {Kind::LizTable, 0, -1},
                Pick(u"Broj Liz parametara mora biti za jedan manji od broja f parametara!",
                     u"The number of Liz parameters has to be one less than the number "
                     u"of f parameters!"));
        }
        return true;
    }

    bool CheckFTable() {
        if (!required_[Input::f]) {
            return true;
        }
        QStringList& rows = window_.fRows;
        if (const int row = FirstBadRow(rows); row >= 0) {
            return Refuse({Kind::FTable, 0, row},
                          Pick(u"Neispravan f parametar!", u"Incorrect f parameter!"));
        }
        // Fewer than 3 rows means fewer than 2 f values.
        if (required_[Input::Liz] && rows.size() < 3) {
            return Refuse({Kind::FTable, 0, -1}, Pick(u"Broj f parametara mora biti veci od 1!",
                                                      u"The number of f parameters has to be "
                                                      u"more than 1!"));
        }
        long double sum = 0;
        for (qsizetype row = 0; row + 1 < rows.size(); ++row) {
            sum += ParseNumber(TrimSpaces(rows[row]));
        }
        // When F is not required, the sum is compared with -1.
        const long double area = required_[Input::F] ? FieldValue(Input::F) : -1;
        // The sum must match F within 0.003, or the user is asked whether to rescale.
        if (std::fabs(sum - area) <= 0.003L) {
            return true;
        }
        const QString s = FormatGeneral(sum);
        const QString f = FormatGeneral(area);
        const QString question =
            state_.Language == SerbianLanguage
                ? QStringLiteral("Zbir unesenih podataka za (Povrsine izmedju susjednih izohipsi - "
                                 "f = %1) ne odgovara vrijednosti (Povrsina sliva - F = %2). Da li "
                                 "zelite da automatski azurirate (Povrsine izmedju susjednih "
                                 "izohipsi - f), prihvatajuci preraspodjelu jednaku (Povrsini "
                                 "sliva - F)?")
                      .arg(s, f)
                : QStringLiteral("The sum of the input data for the (Surface between the two "
                                 "neighboring contours - f = %1) does not match the value "
                                 "(Surface area of the drainage basin - F = %2). Do you want to "
                                 "redistribute (Surface between the two neighboring contours - f), "
                                 "accepting the redistribution that is equal to the (Surface area "
                                 "of the drainage basin - F)?")
                      .arg(s, f);
        const FocusTarget focus{Kind::FTable, 0, -1};
        // Cancel declines and keeps the focus on the f table. No accepts the values as entered,
        // and Yes rescales them.
        switch (prompter_.Confirm(question, QStringLiteral("Korbal"), true)) {
        case Answer::Cancel:
            return Decline(focus, question);
        case Answer::No:
            return true;
        case Answer::Yes:
            break;
        }
        if (sum == 0) {
            return true; // no value to rescale
        }
        // Each value v becomes Round2(v·k·10)/10 with k = F/sum. For example, values 4.9 and 4.9
        // with F = 10 give k ≈ 1.0204 and v·k = 5 each. The texts are written back into the
        // window's rows.
        const long double k = area / sum;
        for (qsizetype row = 0; row + 1 < rows.size(); ++row) {
            const long double v = ParseNumber(TrimSpaces(rows[row]));
            rows[row] = FormatGeneral(Round2(v * k * 10) / 10);
        }
        outcome_.rewroteTexts = true;
        return true;
    }

    bool CheckReturnPeriod() {
        // The return period is an index into ReturnPeriods, so it must lie in 0 to
        // ReturnPeriodCount − 1. ReadFields reads it through that table.
        if (window_.returnPeriod < 0 || window_.returnPeriod >= ReturnPeriodCount) {
            return Refuse({Kind::ReturnPeriod, 0, -1},
                          Pick(u"Povratni period nije izabran!", u"Incidence not selected!"));
        }
        return true;
    }

    bool CheckCoefficients() {
        // tags and texts are parallel, and the first empty required coefficient is refused with
        // its own message.
        const InputTag tags[] = {Input::Y, Input::Xa, Input::Phi};
        const QString texts[] = {
            Pick(u"Tipovi zemljisnih tvorevina i srodne vrste nijesu definisani!",
                 u"Types of soil products and related types not defined!"),
            Pick(u"Uredjenje sliva nije definisano!", u"River basin structure not defined!"),
            Pick(u"Brojni ekvivalent vidljivih i jasno izrazenih procesa erozije zemljista nije "
                 u"definisan!",
                 u"Numeral equivalents of visible and clearly exposed process of soil erosion not "
                 u"defined!")};
        for (int i = 0; i < 3; ++i) {
            const InputTag tag = tags[i];
            if (required_[tag] && TrimSpaces(window_.fields[tag]).isEmpty()) {
                return RefuseAt(tag, texts[i]);
            }
        }
        return true;
    }

    bool ReadFields() {
        // Reads every tag from F to InputCount inclusive. Tags that are not required get
        // NotRequired, so the computation can tell them apart.
        for (InputTag tag = Input::F; tag <= InputCount; ++tag) {
            if (tag == Input::Up) {
                continue;
            }
            if (!required_[tag]) {
                state_.InputValues[tag] = NotRequired;
                continue;
            }
            const auto value = TryParseNumber(TrimSpaces(window_.fields[tag]));
            if (!value) {
                // Only the coefficients are not tested before; a damaged file can bring text.
                const QString name = tag == Input::Phi ? QStringLiteral("Fi") : InputSymbols[tag];
                return RefuseAt(
                    tag, Pick(u"Podatak nije ispravno unesen (", u"Data not entered correctly (") +
                             name + QStringLiteral(")!"));
            }
            state_.InputValues[tag] = *value;
        }
        // Up comes from the chosen return period, not from a text field, which is why the loop
        // skips it.
        state_.InputValues[Input::Up] = ReturnPeriods[window_.returnPeriod];
        return true;
    }

    // Takes the three tags first, first + 1 and first + 2 together, and gates them only on whether
    // first is required. Their sum must be 1 within 0.003.
    bool CheckFractions(InputTag first, const char16_t* serbianNames, const char16_t* englishNames,
                        const char16_t* serbianInvalid, const char16_t* englishInvalid) {
        if (!required_[first]) {
            return true;
        }
        auto& in = state_.InputValues;
        const long double s = in[first] + in[first + 1] + in[first + 2];
        // A zero sum cannot be rescaled, so it is refused outright.
        if (s == 0) {
            return RefuseAt(first, Pick(serbianInvalid, englishInvalid));
        }
        if (std::fabs(s - 1) <= 0.003L) {
            return true;
        }
        const QString sum = FormatGeneral(s);
        const QString question =
            state_.Language == SerbianLanguage
                ? QStringLiteral("Zbir %1 iznosi %2, a morao bi biti jednak 1! Da li zelite da "
                                 "napravim automatsku preraspodjelu vrijednosti?")
                      .arg(QString::fromUtf16(serbianNames), sum)
                : QStringLiteral("Sum of %1 is %2, and would have to equal 1! Do you want to do "
                                 "the automatic redistribution of the values?")
                      .arg(QString::fromUtf16(englishNames), sum);
        // Answering no declines the run and focuses the first of the three fields.
        if (!prompter_.ConfirmYesNo(question, outcome_.caption)) {
            return Decline({Kind::Field, first, -1}, question);
        }
        // Divides each field by s and writes the result back as text. The second loop parses that
        // text back, so the values computed with match the text shown. For example, 0.5, 0.3 and
        // 0.4 give s = 1.2 and become about 0.4167, 0.25 and 0.3333.
        for (InputTag tag = first; tag < first + 3; ++tag) {
            window_.fields[tag] = FormatGeneral(FieldValue(tag) / s);
        }
        for (InputTag tag = first; tag < first + 3; ++tag) {
            in[tag] = FieldValue(tag);
        }
        outcome_.rewroteTexts = true;
        return true;
    }

    bool CheckRelations() {
        const auto& in = state_.InputValues;
        const auto req = [this](std::initializer_list<InputTag> tags) {
            for (InputTag tag : tags) {
                if (!required_[tag]) {
                    return false;
                }
            }
            return true;
        };
        using namespace Input;
        // Each relation is tested only when all the fields it uses are required.
        if (req({Lv, Lm}) && in[Lv] < in[Lm]) {
            return RefuseAt(Lv, Pick(u"Vrijednost za Lv ne smije biti manja od vrijednosti Lm!",
                                     u"The value for Lv must not be lower than Lm value!"));
        }
        if (req({Fv, Fm}) && in[Fv] < in[Fm]) {
            return RefuseAt(Fv, Pick(u"Vrijednost za Fv ne smije biti manja od vrijednosti Fm!",
                                     u"The value for Fv must not be lower than Fm value!"));
        }
        // F must equal Fv + Fm within 0.01, and the refusal focuses Fv.
        if (req({F, Fv, Fm}) && std::fabs(in[F] - (in[Fv] + in[Fm])) > 0.01L) {
            return RefuseAt(Fv, Pick(u"Parametar F mora biti jednak zbiru parametara Fv i Fm!",
                                     u"F parameter must equal sum of Fv and Fm parameters!"));
        }
        if (!CheckFractions(fp, u"fp, fpp i fo", u"fp, fpp and fo",
                            u"Vrijednost za fp, fpp i fo nijesu ispravne!",
                            u"Values for fp, fpp and fo are not correct!") ||
            !CheckFractions(fs, u"fs, ft i fg", u"fs, ft and fg",
                            u"Vrijednost za fs, ft i fg nijesu ispravne!",
                            u"Value for fs, ft and fg are not correct!")) {
            return false;
        }
        if (req({Hmax, h0, Liz, dh})) {
            // The highest point lies above the highest contour and below the next one.
            const long double n = window_.lizRows.size() - 1;
            const long double below = (in[h0] + (n - 1) * in[dh]) / 1000;
            const long double above = (in[h0] + n * in[dh]) / 1000;
            const long double top = in[Hmax] / 1000;
            if (!(below < top && top < above)) {
                return RefuseAt(Hmax, Pick(u"Provjeriti unos podataka kod ho, dh, Hmin i Hmax!",
                                           u"Check data entry for ho, dh, Hmin and Hmax!"));
            }
        }
        if (req({Hmin, h0}) && in[h0] < in[Hmin]) {
            return RefuseAt(
                Hmin, Pick(u"Vrijednost za Hmin je prevelika!", u"Value for Hmin is too high!"));
        }
        // Together with the check above, this keeps Hmin in the range from above h0 − dh up to h0.
        // For example, with h0 = 200 and dh = 100, Hmin must be above 100 and at most 200.
        if (req({Hmin, h0, dh}) && in[Hmin] <= in[h0] - in[dh]) {
            return RefuseAt(Hmin,
                            Pick(u"Vrijednost za Hmin je premala!", u"Value for Hmin is too low!"));
        }
        // SumL equal to Lv passes. Only a smaller value is refused.
        if (req({SumL, Lv}) && in[SumL] < in[Lv]) {
            return RefuseAt(
                SumL, Pick(u"Suma L mora biti vece od Lv!", u"Sum L must be higher than Lv!"));
        }
        return true;
    }

    BasinSnapshot& window_;
    BasinState& state_;
    Prompter& prompter_;
    const Flags27 required_;
    ResultsOutcome outcome_;
};

} // namespace

// Each call builds a fresh command, so no outcome carries over from an earlier run.
ResultsOutcome RunResultsCommand(BasinSnapshot& window, BasinState& state, Prompter& prompter) {
    return ResultsCommand(window, state, prompter).Run();
}

} // namespace korbal
