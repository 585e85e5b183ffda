/*
 * Builds the results dialog's text and the not-computed notes from a BasinState, and lends the
 * same symbol, unit and decimal tables to other views. Two label tables, one indexed by input tag
 * and one by result index, supply every symbol; each has an empty entry 0, so indices starting at
 * 1 address them directly. ResultsTextLines walks the inputs in a fixed print order filtered by
 * RequiredInputs, then the results filtered by SelectedOutputs. NotComputedNotes reads
 * NotComputedCauses and NotComputedFrom to explain each selected result left uncomputed, and falls
 * back to the guard of that result's formula.
 */
#include "results_text.h"

#include "data/bilingual_text.h"
#include "data/number_format.h"

#include <array>

namespace korbal {

namespace {

// The printed symbol and unit of one input; the unit of Up in the table is replaced by a
// language-dependent word wherever Up is printed.
struct InputLabel {
    const char16_t* symbol;
    const char16_t* unit;
};

// By input tag; tags 1, 2 print as headed blocks and tag 25's unit follows the language.
const std::array<InputLabel, InputCount + 1> InputLabels{{
    {u"", u""},        {u"Liz", u"km"}, {u"fiz", u"km2"},   {u"F", u"km2"},  {u"O", u"km"},
    {u"Lv", u"km"},    {u"Lm", u"km"},  {u"Suma L", u"km"}, {u"Lb", u"km"},  {u"Fv", u"km2"},
    {u"Fm", u"km2"},   {u"h0", u"m"},   {u"dh", u"m"},      {u"Hmin", u"m"}, {u"Hmax", u"m"},
    {u"fp", u""},      {u"fpp", u""},   {u"fo", u""},       {u"fs", u""},    {u"ft", u""},
    {u"fg", u""},      {u"Y", u""},     {u"Xa", u""},       {u"Fi", u""},    {u"hb", u"mm"},
    {u"Up", u"years"}, {u"t0", u"°C"},  {u"Hgod", u"mm"},
}};

// decimals is the fixed-format precision used both in the text and by ResultViewDecimals; for
// example W prints with 4 decimals and Z with 3.
struct ResultLabel {
    const char16_t* symbol;
    int decimals;
    const char16_t* unit;
};

// Looked up by result index, so the entries must stay in the order of the Result indices, from 1
// to ResultCount.
const std::array<ResultLabel, ResultCount + 1> ResultLabels{{
    {u"", 0, u""},
    {u"A", 2, u""},
    {u"m", 2, u""},
    {u"B", 2, u"km"},
    {u"a", 2, u""},
    {u"G", 2, u""},
    {u"K", 2, u""},
    {u"Hsr", 2, u"m"},
    {u"D", 2, u"m"},
    {u"Isr", 2, u"%"},
    {u"Hleb", 2, u"m"},
    {u"Er", 2, u""},
    {u"S1", 2, u""},
    {u"S2", 2, u""},
    {u"W", 4, u"m"},
    {u"2gDF^½", 2, u"mkm/s"},
    {u"Qmax", 2, u"m3/s"},
    {u"T", 2, u""},
    {u"Z", 3, u""},
    {u"Wgod", 4, u"m3/god"},
    {u"Ru", 3, u""},
    {u"Ggod", 2, u"m3/god"},
    {u"Ggod/km2", 2, u"m3/km2god"},
}};

// The space before the unit is always written, so a unitless value ends with a trailing space, as
// in "Er = 0.42 ".
QString ValueLine(const QString& symbol, const QString& value, const QString& unit) {
    return symbol + QStringLiteral(" = ") + value + u' ' + unit;
}

} // namespace

QStringList ResultsTextLines(const BasinState& state) {
    const int language = state.Language;
    const auto& required = state.RequiredInputs;
    // Up's unit is chosen here by language instead of the table's "years"; every other tag takes
    // its unit from InputLabels.
    const auto inputLine = [&](InputTag tag, const QString& value) {
        const QString unit = tag == Input::Up ? PickText(language, {u"godina", u"years"})
                                              : QString::fromUtf16(InputLabels[tag].unit);
        return ValueLine(QString::fromUtf16(InputLabels[tag].symbol), value, unit);
    };

    QStringList lines;
    lines << PickText(language, {u"Sliv: ", u"River basin: "}) + state.BasinName;
    if (!state.BasinYear.isEmpty()) {
        lines << PickText(language, {u"Godina: ", u"Year: "}) + state.BasinYear;
    }
    lines << QString() << PickText(language, {u" Ulazni podaci", u"Input data"})
          << QStringLiteral("=========");

    // Every required tag from F to Fm is printed in tag order with the general format; the series
    // inputs Liz and f follow as blocks.
    for (InputTag tag = Input::F; tag <= Input::Fm; ++tag) {
        if (required[tag]) {
            lines << inputLine(tag, FormatGeneral(state.InputValues[tag]));
        }
    }
    // Each series value goes on its own line indented by four spaces, and one blank line closes
    // the block.
    const auto seriesBlock = [&](const QString& heading, const std::vector<long double>& series,
                                 const QString& unit) {
        lines << heading;
        for (long double value : series) {
            lines << QStringLiteral("    ") + FormatGeneral(value) + u' ' + unit;
        }
        lines << QString();
    };
    if (required[Input::Liz]) {
        seriesBlock(QStringLiteral("Liz:"), state.LizSeries, QStringLiteral("km"));
    }
    // The f series is headed "f:" here, not with its label's symbol.
    if (required[Input::f]) {
        seriesBlock(QStringLiteral("f:"), state.FSeries, QStringLiteral("km2"));
    }
    for (InputTag tag :
         {Input::h0, Input::dh, Input::Hmin, Input::Hmax, Input::fp, Input::fpp, Input::fo,
          Input::fs, Input::ft, Input::fg, Input::hb, Input::Up, Input::t0, Input::Hgod}) {
        if (required[tag]) {
            lines << inputLine(tag, FormatGeneral(state.InputValues[tag]));
        }
    }
    // Y is printed with one decimal, Xa and Phi with two, matching InputViewDecimals.
    for (InputTag tag : {Input::Y, Input::Xa, Input::Phi}) {
        if (required[tag]) {
            lines << inputLine(tag, FormatFixed(state.InputValues[tag], tag == Input::Y ? 1 : 2));
        }
    }

    lines << QString() << QString() << PickText(language, {u" Rezultati", u"Results"})
          << QStringLiteral("======");
    // Results appear in index order. A selected but uncomputed result shows the not-computed text
    // without a unit, and an unselected result prints no line.
    for (ResultIndex j = 1; j <= ResultCount; ++j) {
        if (state.SelectedOutputs[j] && !state.IsComputed(j)) {
            lines << QString::fromUtf16(ResultLabels[j].symbol) + QStringLiteral(" = ") +
                         NotComputedText(language);
        } else if (state.SelectedOutputs[j]) {
            const ResultLabel& label = ResultLabels[j];
            lines << ValueLine(QString::fromUtf16(label.symbol),
                               FormatFixed(state.ResultValues[j], label.decimals),
                               QString::fromUtf16(label.unit));
        }
    }
    return lines;
}

QString InputViewSymbol(InputTag tag) {
    // The view heads the f series "f:"; its label's symbol is not printed.
    return tag == Input::f ? QStringLiteral("f") : QString::fromUtf16(InputLabels[tag].symbol);
}

QString InputViewUnit(InputTag tag, int language) {
    if (tag == Input::Up && language == SerbianLanguage) {
        return QStringLiteral("godina");
    }
    return QString::fromUtf16(InputLabels[tag].unit);
}

// -1 tells callers to use the general format; only Y, Xa and Phi have fixed decimals.
int InputViewDecimals(InputTag tag) {
    return tag == Input::Y ? 1 : tag == Input::Xa || tag == Input::Phi ? 2 : -1;
}

QString ResultViewSymbol(ResultIndex index) {
    return QString::fromUtf16(ResultLabels[index].symbol);
}

QString ResultViewUnit(ResultIndex index) {
    return QString::fromUtf16(ResultLabels[index].unit);
}

int ResultViewDecimals(ResultIndex index) {
    return ResultLabels[index].decimals;
}

// Gives the same text as ResultViewSymbol; both read ResultLabels.
QString ResultSymbolText(ResultIndex j) {
    return QString::fromUtf16(ResultLabels[j].symbol);
}

QStringList NotComputedNotes(const BasinState& state) {
    const bool serbian = state.Language == SerbianLanguage;
    const auto pick = [serbian](const char16_t* sr, const char16_t* en) {
        return QString::fromUtf16(serbian ? sr : en);
    };
    // What each formula's guard asks of its inputs.
    const auto guardText = [&](ResultIndex j) -> QString {
        namespace R = Result;
        // Results without a case here, such as Hsr or D, get the generic missing-inputs text.
        switch (j) {
        case R::A:
        case R::W:
            return pick(u"Lv nije veće od 0", u"Lv is not greater than 0");
        case R::m:
        case R::Er:
        case R::G:
        case R::GgodKm2:
            return pick(u"F nije veće od 0", u"F is not greater than 0");
        case R::B:
            return pick(u"Lb nije veće od 0", u"Lb is not greater than 0");
        case R::a:
            return pick(u"Fv ili Fm nije veće od 0", u"Fv or Fm is not greater than 0");
        case R::K:
            return pick(u"Lm nije veće od 0", u"Lm is not greater than 0");
        case R::T:
            return pick(u"t0 je negativno", u"t0 is negative");
        case R::Z:
            return pick(u"Isr je negativno", u"Isr is negative");
        case R::Wgod:
            return pick(u"Z nije veće od 0", u"Z is not greater than 0");
        case R::Ru:
            return pick(u"O, D ili Lv nije veće od 0", u"O, D or Lv is not greater than 0");
        default:
            return pick(u"nedostaju ulazni podaci", u"its inputs are missing");
        }
    };
    QStringList notes;
    for (ResultIndex j = 1; j <= ResultCount; ++j) {
        if (!state.SelectedOutputs[j] || state.IsComputed(j)) {
            continue;
        }
        QString reason;
        // For MissingResult, NotComputedFrom names the earlier result. For example, Wgod left
        // uncomputed because Z was gives "Wgod = <not-computed text>: it uses Z, which was not
        // computed".
        switch (state.NotComputedCauses[j]) {
        case NotComputedCause::MissingResult:
            reason = pick(u"koristi ", u"it uses ") + ResultSymbolText(state.NotComputedFrom[j]) +
                     pick(u", koje nije izračunato", u", which was not computed");
            break;
        case NotComputedCause::ProductNotPositive:
            reason = pick(u"proizvod 2g·D·F nije pozitivan (provjerite Hmin i površine f)",
                          u"the product 2g·D·F is not positive (check Hmin and the f areas)");
            break;
        case NotComputedCause::NotFinite:
            reason = pick(u"vrijednost je izvan opsega brojeva",
                          u"the value is beyond the range of numbers");
            break;
        // Both an out-of-range input and an unrecorded cause fall back to the guard text of the
        // result's formula.
        case NotComputedCause::InputOutOfRange:
        case NotComputedCause::None:
            reason = guardText(j);
            break;
        }
        // Each note reads "SYMBOL = <not-computed text>: reason", in the state's language.
        notes << ResultSymbolText(j) + QStringLiteral(" = ") + NotComputedText(state.Language) +
                     QStringLiteral(": ") + reason;
    }
    return notes;
}

} // namespace korbal
