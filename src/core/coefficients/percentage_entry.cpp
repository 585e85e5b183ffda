/*
 * Decides the coefficient dialog's OK. It checks each row's percentage, refuses bad or missing
 * input by staying open on a row, and offers to redistribute when the sum is not 100. It then has
 * the shares normalised to hundredths. For the Xa table with seven rows, it compares groups of
 * land-use rows with fg, ft and fs. Where a group disagrees with its field, it asks whether to
 * overwrite that field. A Cancel on any of these questions keeps the dialog open with nothing
 * stored.
 */
#include "percentage_entry.h"

#include "category_texts.h"
#include "computation/share_normalisation.h"
#include "data/number_format.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"

#include <cmath>

namespace korbal {

namespace {

// Sums typed to hundredths may miss 100 by a rounding; the check leaves them that much room.
constexpr long double Tolerance = 0.03L;

// Both language versions of one land-use question. PickText chooses one when asking.
struct LandUseQuestion {
    QString serbian;
    QString english;
};

// Asked about rows 1 and 2 against fg.
LandUseQuestion FgQuestion() {
    return {QStringLiteral("Uneseni podaci za (goleti) i (oranice) ne odgovaraju vrijednosti "
                           "koeficijenta (fg). Da li zelite da automatski azurirate (fg), "
                           "prihvatajuci da je zbir (goleti) i (oranica) jednak koeficijentu "
                           "(fg)?"),
            QStringLiteral("Inputs for the (Bare land) and (Arable land) do not fit coefficient "
                           "(fg). Do you want to automatically update (fg), allowing that the sum "
                           "of (Bare land) and (Arable land) equals the coefficient (fg)?")};
}

// Asked about rows 3 to 5 against ft.
LandUseQuestion FtQuestion() {
    return {QStringLiteral("Uneseni podaci za (vocnjaci i vinogradi), (planinski pasnjaci) i "
                           "(livade) ne odgovaraju vrijednosti koeficijenta (ft). Da li zelite da "
                           "automatski azurirate (ft), prihvatajuci da je zbir (vocnjaci i "
                           "vinogradi), (planinski pasnjaci) i (livade) jednak koeficijentu (ft)?"),
            QStringLiteral("Inputs for the (Orchards and Vineyards), (Mountain pastures) and "
                           "(Meadows) do not fit coefficient (ft). Do you want to automatically "
                           "update (ft), allowing that the sum of (Orchards and Vineyards), "
                           "(Mountain pastures) and (Meadows) equals the coefficient (ft)?")};
}

// Asked about rows 6 and 7 against fs.
LandUseQuestion FsQuestion() {
    return {QStringLiteral("Uneseni podaci za (degradirane sume) i (sume dobrog sklopa) ne "
                           "odgovaraju vrijednosti koeficijenta (fs). Da li zelite da automatski "
                           "azurirate (fs), prihvatajuci da je zbir (degradirane sume) i (sume "
                           "dobrog sklopa) jednak koeficijentu (fs)?"),
            QStringLiteral("Inputs for the (degraded forests) and (dense forests) do not fit "
                           "coefficient (fs). Do you want to automatically update (fs), allowing "
                           "that the sum of (Degraded forests) and (Dense forests) equals the "
                           "coefficient (fs)?")};
}

// Builds a not-accepted outcome. With no message given, no warning is attached, for example after
// the user declines redistribution.
PercentageEntryOutcome StayOpen(int focusRow, const QString& caption = {},
                                const QString& message = {}) {
    PercentageEntryOutcome outcome;
    outcome.focusRow = focusRow;
    outcome.caption = caption;
    outcome.message = message;
    return outcome;
}

} // namespace

PercentageEntryOutcome AcceptPercentages(CoefficientTable table, const QStringList& texts,
                                         const LandUseExchange& fields, int language,
                                         Prompter& prompter) {
    const QString caption = CoefficientEntryCaption(language);
    std::vector<long double> values;
    long double sum = 0;
    for (int row = 1; row <= texts.size(); ++row) {
        const QString text = TrimSpaces(texts[row - 1]);
        // An empty row counts as 0 and leaves the sum unchanged.
        if (text.isEmpty()) {
            values.push_back(0);
            continue;
        }
        if (!IsNonNegativeNumber(text)) {
            return StayOpen(row, caption,
                            PickText(language, QStringLiteral("Procenat nije ispravno unesen."),
                                     QStringLiteral("Percentage incorrectly entered.")));
        }
        values.push_back(ParseNumber(text));
        sum += values.back();
        // A percentage (or a total) beyond the range of numbers cannot be scaled to 100.
        if (!std::isfinite(sum)) {
            // Checked after each row, so focus lands on the row that made the total overflow.
            return StayOpen(row, caption,
                            PickText(language, QStringLiteral("Procenat nije ispravno unesen."),
                                     QStringLiteral("Percentage incorrectly entered.")));
        }
    }
    // All rows empty or zero: there is nothing to scale, so focus goes to row 1.
    if (sum == 0) {
        return StayOpen(1, caption,
                        PickText(language, QStringLiteral("Nije unesen nijedan procenat!"),
                                 QStringLiteral("No percentage entered!")));
    }
    // For example, 60 + 39.98 = 99.98 is within 0.03 of 100 and passes silently, while 60 + 30 =
    // 90 asks. A No keeps the dialog open on row 1 with no warning.
    if (std::fabs(sum - 100) > Tolerance) {
        const QString total = FormatGeneral(sum);
        const QString question = PickText(
            language,
            QStringLiteral("Zbir procenata iznosi ") + total +
                QStringLiteral(", a mora biti 100! Da li želite da napravim automatsku "
                               "preraspodjelu procenata?"),
            QStringLiteral("Percentage sum is ") + total +
                QStringLiteral(", and must be 100! Do you want to do automatic redistribution "
                               "of percentage?"));
        if (!prompter.ConfirmYesNo(question, caption)) {
            return StayOpen(1);
        }
    }
    PercentageEntryOutcome outcome;
    // The raw sum goes with the values, so a total other than 100 reaches the normalisation as
    // entered.
    outcome.shares = NormaliseToHundredths(values, sum);
    // Shares are percentages and the fields are fractions, hence 100 * field below. For example,
    // p[0] + p[1] = 35 matches fg = 0.35 and asks nothing, while fg = 0.30 asks.
    if (table == CoefficientTable::Xa && outcome.shares.size() == 7) {
        const auto& p = outcome.shares;
        // Each question is asked only where the rows and the field disagree; one not asked
        // leaves its field alone.
        const auto ask = [&](long double rows, long double field, const LandUseQuestion& q) {
            // A question not asked counts as No, which leaves that field at -1.
            if (std::fabs(rows - 100 * field) <= Tolerance) {
                return Answer::No;
            }
            return prompter.Confirm(PickText(language, q.serbian, q.english), caption, true);
        };
        const Answer fg = ask(p[0] + p[1], fields.fg, FgQuestion());
        // The questions go in the order fg, ft, fs. A Cancel stops before the later ones are
        // asked.
        if (fg == Answer::Cancel) {
            return StayOpen(0);
        }
        const Answer ft = ask(p[2] + p[3] + p[4], fields.ft, FtQuestion());
        if (ft == Answer::Cancel) {
            return StayOpen(0);
        }
        const Answer fs = ask(p[5] + p[6], fields.fs, FsQuestion());
        if (fs == Answer::Cancel) {
            return StayOpen(0);
        }
        // A Yes writes the group's sum as a fraction, for example 35 becoming 0.35. Fields not
        // answered Yes keep the default -1.
        if (fg == Answer::Yes) {
            outcome.exchange.fg = (p[0] + p[1]) / 100;
        }
        if (ft == Answer::Yes) {
            outcome.exchange.ft = (p[2] + p[3] + p[4]) / 100;
        }
        if (fs == Answer::Yes) {
            outcome.exchange.fs = (p[5] + p[6]) / 100;
        }
    }
    // Only reached after every check and question passed.
    outcome.accepted = true;
    return outcome;
}

} // namespace korbal
