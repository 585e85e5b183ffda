/*
 * Turns a --set argument of the form SYMBOL=VALUE into an InputOverride, or into a message in the
 * chosen language, and applies such overrides to a basin snapshot. ParseInputOverride finds the
 * input by its catalogue symbol or by one of the extra spellings. It refuses contour tables,
 * checks a return period against the list, and checks other values as non-negative numbers, above
 * 0 for some inputs. ApplyOverrides then writes the accepted texts into the snapshot and reports
 * the inputs the basin does not use.
 */
#include "input_override.h"

#include "data/catalogue.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"

#include <array>

namespace korbal {

namespace {

struct Spelling {
    const char16_t* symbol;
    InputTag tag;
};

// Besides the catalogue's symbols: the results view's and plain ASCII ones for the Greek
// letters, which a shell makes awkward to type.
constexpr std::array<Spelling, 8> OtherSpellings{{
    {u"dh", Input::dh},
    {u"Delta h", Input::dh},
    {u"Suma L", Input::SumL},
    {u"SumL", Input::SumL},
    {u"Sigma L", Input::SumL},
    {u"Fi", Input::Phi},
    {u"phi", Input::Phi},
    {u"to", Input::t0},
}};

// Catalogue symbols, tags 1 to InputCount, are tried before the extra spellings, and matching is
// exact and case-sensitive. 0 means no match, which ParseInputOverride reports as an unknown
// input.
InputTag TagFor(const QString& symbol) {
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        if (InputSymbols[tag] == symbol) {
            return tag;
        }
    }
    for (const Spelling& spelling : OtherSpellings) {
        if (QString::fromUtf16(spelling.symbol) == symbol) {
            return spelling.tag;
        }
    }
    return 0;
}

// For these inputs a value of 0 is refused as well as negative ones.
bool StrictlyPositive(InputTag tag) {
    switch (tag) {
    case Input::F:
    case Input::O:
    case Input::Lv:
    case Input::Lb:
    case Input::Fv:
    case Input::Fm:
    case Input::h0:
    case Input::dh:
    case Input::Hmin:
    case Input::Hmax:
        return true;
    default:
        return false;
    }
}

} // namespace

OverrideParse ParseInputOverride(const QString& argument, int language) {
    // The argument is split at the first "=" and both sides are trimmed, so "F = 12.5" gives the
    // symbol F and the text 12.5.
    const qsizetype equals = argument.indexOf(u'=');
    if (equals < 0) {
        return {std::nullopt,
                PickText(language, QStringLiteral("--set traži SIMBOL=VRIJEDNOST, a ne '%1'"),
                         QStringLiteral("--set takes SYMBOL=VALUE, not '%1'"))
                    .arg(argument)};
    }
    const QString symbol = argument.left(equals).trimmed();
    const QString text = TrimSpaces(argument.mid(equals + 1));
    const InputTag tag = TagFor(symbol);
    if (tag == 0) {
        return {std::nullopt,
                PickText(language, QStringLiteral("--set: nepoznat ulazni podatak '%1'"),
                         QStringLiteral("--set: unknown input '%1'"))
                    .arg(symbol)};
    }
    // Liz and f are contour tables, which cannot be given as a single value.
    if (tag == Input::Liz || tag == Input::f) {
        return {
            std::nullopt,
            PickText(language,
                     QStringLiteral("--set: %1 je tabela izohipsi i mijenja se u fajlu sliva"),
                     QStringLiteral("--set: %1 is a contour table; change it in the basin file"))
                .arg(symbol)};
    }
    const auto refuse = [&](const QString& serbianRule, const QString& englishRule) {
        return OverrideParse{
            std::nullopt, PickText(language, QStringLiteral("--set %1: '%2' nije ") + serbianRule,
                                   QStringLiteral("--set %1: '%2' is not ") + englishRule)
                              .arg(symbol, text)};
    };
    // The value must parse as an integer that is in the return-period list. It is stored as
    // printed back from that integer, not as typed.
    if (tag == Input::Up) {
        const std::optional<long long> years = TryParseInteger(text);
        if (!years || ReturnPeriodPosition(*years) < 0) {
            return refuse(
                QStringLiteral("povratni period (5, 10, 20, 25, 50, 100, 500, 1000, 1500)"),
                QStringLiteral("a return period (5, 10, 20, 25, 50, 100, 500, 1000, 1500)"));
        }
        return {InputOverride{tag, QString::number(*years)}, {}};
    }
    if (!IsNonNegativeNumber(text)) {
        return refuse(QStringLiteral("broj veći ili jednak 0"),
                      QStringLiteral("a number of 0 or more"));
    }
    // The text has already passed IsNonNegativeNumber at this point, so only zero is left to
    // refuse, as in F=0.
    if (StrictlyPositive(tag) && ParseNumber(text) <= 0) {
        return refuse(QStringLiteral("broj veći od 0"), QStringLiteral("a number above 0"));
    }
    return {InputOverride{tag, text}, {}};
}

// Overrides apply in order, so a later one for the same input wins. Each unused symbol is listed
// once, in the order first seen. Up is applied even when the basin does not require it, and it is
// then also listed as unused. Any other input the basin does not require is left unwritten.
QStringList ApplyOverrides(BasinSnapshot& basin, const std::vector<InputOverride>& overrides) {
    const Flags27 required = basin.RequiredInputs();
    QStringList unused;
    for (const InputOverride& item : overrides) {
        if (!required[item.tag] && !unused.contains(InputSymbols[item.tag])) {
            unused << InputSymbols[item.tag];
        }
        // The return-period list is never disabled; a disabled field would be emptied again.
        if (item.tag == Input::Up) {
            // The text was already validated and re-printed by ParseInputOverride, so it parses
            // back to a listed period.
            basin.returnPeriod = ReturnPeriodPosition(item.text.toLongLong());
        } else if (required[item.tag]) {
            basin.fields[item.tag] = item.text;
        }
    }
    return unused;
}

} // namespace korbal
