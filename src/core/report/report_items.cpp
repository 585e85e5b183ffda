/*
 * Holds the display tables for the two report writers: how each input and each result is named,
 * which unit follows it, and how many decimals its value gets. Word-processor symbols and units
 * are built from normal, subscript and superscript runs; spreadsheet ones are plain strings. The
 * value formatters apply fixed rules per tag, and ResultValue looks up a result's decimals by
 * indexing the result table directly.
 */
#include "report_items.h"

#include "data/number_format.h"
#include "data/text_routines.h"

namespace korbal {

namespace {

// Shorthand for a run on the base line.
TextRun N(const QString& text) {
    return {text, RunPosition::Normal};
}

// The leading space separates the unit from the value it follows.
const QString Km = QStringLiteral(" km");
const QString M = QStringLiteral(" m");

// " km" followed by a superscript 2.
TextRuns Km2() {
    return {N(Km), Sup(QStringLiteral("2"))};
}

} // namespace

// Built anew on each call because the unit of Up is a translated word.
std::vector<InputItem> ReportInputItems(int language) {
    const QString years = PickText(language, QStringLiteral("godina"), QStringLiteral("years"));
    const QString km = QStringLiteral("km");
    const QString km2 = QStringLiteral("km²");
    const QString m = QStringLiteral("m");
    const QString mm = QStringLiteral("mm");
    // L with a subscript; Sym does the same for any base letter.
    const auto L = [](const char16_t* sub) {
        return TextRuns{N(QStringLiteral("L")), Sub(QString::fromUtf16(sub))};
    };
    const auto Sym = [](const char16_t* main, const char16_t* sub) {
        return TextRuns{N(QString::fromUtf16(main)), Sub(QString::fromUtf16(sub))};
    };
    // The word symbols of Liz and f end with a colon because a list of values follows them, and
    // the spreadsheet symbol of f is fiz. The word unit of Up is a space run followed by the word,
    // while its spreadsheet unit is the bare word, like the other spreadsheet units.
    return {
        {Input::F, {N(QStringLiteral("F"))}, Km2(), QStringLiteral("F"), km2},
        {Input::O, {N(QStringLiteral("O"))}, {N(Km)}, QStringLiteral("O"), km},
        {Input::Lv, L(u"v"), {N(Km)}, QStringLiteral("Lv"), km},
        {Input::Lm, L(u"m"), {N(Km)}, QStringLiteral("Lm"), km},
        {Input::SumL, {N(QStringLiteral("ΣL"))}, {N(Km)}, QStringLiteral("ΣL"), km},
        {Input::Lb, L(u"b"), {N(Km)}, QStringLiteral("Lb"), km},
        {Input::Fv, Sym(u"F", u"v"), Km2(), QStringLiteral("Fv"), km2},
        {Input::Fm, Sym(u"F", u"m"), Km2(), QStringLiteral("Fm"), km2},
        {Input::Liz,
         {N(QStringLiteral("L")), Sub(QStringLiteral("iz")), N(QStringLiteral(":"))},
         {N(Km)},
         QStringLiteral("Liz"),
         km},
        {Input::f, {N(QStringLiteral("f:"))}, Km2(), QStringLiteral("fiz"), km2},
        {Input::h0, Sym(u"h", u"0"), {N(M)}, QStringLiteral("h0"), m},
        {Input::dh, {N(QStringLiteral("Δh"))}, {N(M)}, QStringLiteral("Δh"), m},
        {Input::Hmin, Sym(u"H", u"min"), {N(M)}, QStringLiteral("Hmin"), m},
        {Input::Hmax, Sym(u"H", u"max"), {N(M)}, QStringLiteral("Hmax"), m},
        {Input::fp, Sym(u"f", u"p"), {}, QStringLiteral("fp"), {}},
        {Input::fpp, Sym(u"f", u"pp"), {}, QStringLiteral("fpp"), {}},
        {Input::fo, Sym(u"f", u"o"), {}, QStringLiteral("fo"), {}},
        {Input::fs, Sym(u"f", u"š"), {}, QStringLiteral("fš"), {}},
        {Input::ft, Sym(u"f", u"t"), {}, QStringLiteral("ft"), {}},
        {Input::fg, Sym(u"f", u"g"), {}, QStringLiteral("fg"), {}},
        {Input::hb, Sym(u"h", u"b"), {N(QStringLiteral(" mm"))}, QStringLiteral("hb"), mm},
        {Input::Up,
         Sym(u"U", u"p"),
         {N(QStringLiteral(" ")), N(years)},
         QStringLiteral("Up"),
         years},
        {Input::t0,
         Sym(u"t", u"0"),
         {N(QStringLiteral(" °C"))},
         QStringLiteral("t0"),
         QStringLiteral("°C")},
        {Input::Hgod, Sym(u"H", u"god"), {N(QStringLiteral(" mm"))}, QStringLiteral("Hgod"), mm},
        {Input::Y, {N(QStringLiteral("Y"))}, {}, QStringLiteral("Y"), {}},
        {Input::Xa, Sym(u"X", u"a"), {}, QStringLiteral("Xa"), {}},
        {Input::Phi, {N(QStringLiteral("φ"))}, {}, QStringLiteral("φ"), {}},
    };
}

const std::vector<ResultItem>& ReportResultItems() {
    // Built once, on the first call, and then shared; the lambda runs inside the static's
    // initialisation.
    static const std::vector<ResultItem> items = [] {
        const auto Sym = [](const char16_t* main, const char16_t* sub) {
            return TextRuns{N(QString::fromUtf16(main)), Sub(QString::fromUtf16(sub))};
        };
        const auto Plain = [](const char16_t* text) {
            return TextRuns{N(QString::fromUtf16(text))};
        };
        // m³ god⁻¹, shared by Wgod and Ggod.
        const TextRuns perYear{N(M), Sup(QStringLiteral("3")), N(QStringLiteral(" god")),
                               Sup(QStringLiteral("-1"))};
        const QString cubicPerYear = QStringLiteral("m³/god");
        // Entry 0 is a blank placeholder, so a result index can be used directly as the position;
        // the entries must stay in the order of the Result indices. Most results print with 2
        // decimals; W and Wgod get 4, and Z and Ru get 3.
        return std::vector<ResultItem>{
            {0, {}, {}, {}, {}, 0},
            {Result::A, Plain(u"A"), {}, QStringLiteral("A"), {}, 2},
            {Result::m, Plain(u"m"), {}, QStringLiteral("m"), {}, 2},
            {Result::B, Plain(u"B"), {N(Km)}, QStringLiteral("B"), QStringLiteral("km"), 2},
            {Result::a, Plain(u"a"), {}, QStringLiteral("a"), {}, 2},
            {Result::G, Plain(u"G"), {}, QStringLiteral("G"), {}, 2},
            {Result::K, Plain(u"K"), {}, QStringLiteral("K"), {}, 2},
            {Result::Hsr, Sym(u"H", u"sr"), {N(M)}, QStringLiteral("Hsr"), QStringLiteral("m"), 2},
            {Result::D, Plain(u"D"), {N(M)}, QStringLiteral("D"), QStringLiteral("m"), 2},
            {Result::Isr, Sym(u"I", u"sr"), Plain(u"%"), QStringLiteral("Isr"), QStringLiteral("%"),
             2},
            {Result::Hleb,
             Sym(u"H", u"leb"),
             {N(M)},
             QStringLiteral("Hleb"),
             QStringLiteral("m"),
             2},
            {Result::Er, Sym(u"E", u"r"), {}, QStringLiteral("Er"), {}, 2},
            {Result::S1, Sym(u"S", u"1"), {}, QStringLiteral("S1"), {}, 2},
            {Result::S2, Sym(u"S", u"2"), {}, QStringLiteral("S2"), {}, 2},
            {Result::W, Plain(u"W"), {N(M)}, QStringLiteral("W"), QStringLiteral("m"), 4},
            {Result::TwoGDF,
             {N(QStringLiteral("(2gDF)")), Sup(QStringLiteral("1/2"))},
             {N(QStringLiteral(" m km s")), Sup(QStringLiteral("-1"))},
             QStringLiteral("2gDF^½"),
             QStringLiteral("m km s"),
             2},
            {Result::Qmax,
             Sym(u"Q", u"max"),
             {N(M), Sup(QStringLiteral("3")), N(QStringLiteral(" s")), Sup(QStringLiteral("-1"))},
             QStringLiteral("Qmax"),
             QStringLiteral("m³/s"),
             2},
            {Result::T, Plain(u"T"), {}, QStringLiteral("T"), {}, 2},
            {Result::Z, Plain(u"Z"), {}, QStringLiteral("Z"), {}, 3},
            {Result::Wgod, Sym(u"W", u"god"), perYear, QStringLiteral("Wgod"), cubicPerYear, 4},
            {Result::Ru, Sym(u"R", u"u"), {}, QStringLiteral("Ru"), {}, 3},
            {Result::Ggod, Sym(u"G", u"god"), perYear, QStringLiteral("Ggod"), cubicPerYear, 2},
            {Result::GgodKm2,
             {N(QStringLiteral("G")), Sub(QStringLiteral("god")), N(Km), Sup(QStringLiteral("-2"))},
             SpecificLossWordUnit(),
             QStringLiteral("Ggod/km²"),
             QStringLiteral("m³/km² god"),
             2},
        };
    }();
    return items;
}

// Declared in the header, so the result table above can use it for GgodKm2.
TextRuns SpecificLossWordUnit() {
    return {N(M),
            Sup(QStringLiteral("3")),
            N(Km),
            Sup(QStringLiteral("-2")),
            N(QStringLiteral(" god")),
            Sup(QStringLiteral("-1"))};
}

// Y gets a fixed one decimal, Xa and φ a fixed two; every other input goes through
// FormatGeneralRounded.
QString WordInputValue(InputTag tag, long double value) {
    switch (tag) {
    case Input::Y:
        return FormatFixed(value, 1);
    case Input::Xa:
    case Input::Phi:
        return FormatFixed(value, 2);
    default:
        return FormatGeneralRounded(value);
    }
}

// The f list is always fixed to two decimals. Y and Xa take the word processor's fixed format only
// when comments are on, and otherwise the general rounded one, like the rest.
QString SheetInputValue(InputTag tag, long double value, bool comments) {
    switch (tag) {
    case Input::f:
        return FormatFixed(value, 2);
    case Input::Y:
        return comments ? FormatFixed(value, 1) : FormatGeneralRounded(value);
    case Input::Xa:
        return comments ? FormatFixed(value, 2) : FormatGeneralRounded(value);
    default:
        return FormatGeneralRounded(value);
    }
}

// The decimals come from ReportResultItems at the same index, so Z prints with 3 and W with 4.
QString ResultValue(ResultIndex index, long double value) {
    return FormatFixed(value, ReportResultItems()[index].decimals);
}

} // namespace korbal
