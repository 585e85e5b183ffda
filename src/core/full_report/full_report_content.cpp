/*
 * Turns a BasinState into a ReportDocument for the full report: an ordered list of headings,
 * paragraphs, tables and pictures, together with a running header and a page footer. A private
 * Builder holds the state, a language picker and the input item list, and appends blocks to one
 * document in a fixed order: title, summary, inputs, results, charts, interpretations and method
 * note. Figure numbers come from a counter that the chart section also checks, so that it can
 * write a note when no chart was drawn. MarkedRuns turns the small _{…}/^{…} markup into sub- and
 * superscript runs, and the caption functions give the bilingual figure titles.
 */
#include "full_report_content.h"

#include "charts/category_scale_chart.h"
#include "charts/chart_style.h"
#include "charts/hypsometric_curve_chart.h"
#include "charts/share_bars_chart.h"
#include "data/catalogue.h"
#include "data/number_format.h"
#include "data/text_routines.h"
#include "report/category_names.h"
#include "report/erosion_categories.h"
#include "report/interpretation.h"
#include "report/report_items.h"
#include "report/result_availability.h"

#include <QPainter>
#include <algorithm>

namespace korbal {

namespace {

// Lets the texts below pass Serbian first, as everywhere in the program.
struct Texts {
    // Language code handed to PickText on every call; the Builder sets it once from the state.
    int language;
    // Both literals are converted to QString before PickText chooses between them, so callers can
    // pass u"" literals that hold non-Latin characters directly.
    QString operator()(const char16_t* serbian, const char16_t* english) const {
        return PickText(language, QString::fromUtf16(serbian), QString::fromUtf16(english));
    }
};

// The units of the report items begin with the blank that separates them from a value.
TextRuns TrimmedUnit(TextRuns runs) {
    // Only leading runs in the normal position that are entirely whitespace are dropped; the loop
    // stops at the first sub- or superscript run, so a unit that starts with an index keeps its
    // runs as they are. Example: [" ", "km", "2"(sup)] becomes ["km", "2"(sup)].
    while (!runs.empty() && runs.front().position == RunPosition::Normal &&
           runs.front().text.trimmed().isEmpty()) {
        runs.erase(runs.begin());
    }
    // The first surviving normal run is trimmed on both sides, so " m3/god" becomes "m3/god". A
    // run that is sub- or superscript is left untouched.
    if (!runs.empty() && runs.front().position == RunPosition::Normal) {
        runs.front().text = runs.front().text.trimmed();
    }
    return runs;
}

// Appends the parts in the order given, without merging neighbouring runs; an empty part adds
// nothing.
TextRuns Joined(std::initializer_list<TextRuns> parts) {
    TextRuns joined;
    for (const TextRuns& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// Returns the first item carrying the tag. The tag must be present in items, because the result of
// find_if is dereferenced without being checked against end.
const InputItem& ItemOf(const std::vector<InputItem>& items, InputTag tag) {
    return *std::find_if(items.begin(), items.end(),
                         [tag](const InputItem& item) { return item.tag == tag; });
}

// Collects the whole report in doc_. Build moves doc_ out, so each Builder is meant for a single
// Build call.
class Builder {
public:
    // The input item list is fetched once for the report language and reused by Inputs and Shares.
    Builder(const BasinState& state, const QDate& date)
        : s_(state), t_{state.Language}, inputs_(ReportInputItems(state.Language)) {
        doc_.language = state.Language;
        date_ = date;
    }

    // Sections are appended in call order, so this sequence is the order of the document. The
    // header is "Korbal — subtitle — basin name", and the last part is left out when the name is
    // empty. The footer keeps %1 and %2 as placeholders for the page number and page count.
    ReportDocument Build() {
        doc_.runningHeader =
            QStringLiteral("Korbal — ") + Subtitle() +
            (s_.BasinName.isEmpty() ? QString() : QStringLiteral(" — ") + s_.BasinName);
        doc_.pageFooter = t_(u"Strana %1 od %2", u"Page %1 of %2");
        TitleBlock();
        Summary();
        Inputs();
        Results();
        Charts();
        Interpretations();
        MethodNote();
        return std::move(doc_);
    }

private:
    QString Subtitle() const {
        return t_(u"Izvještaj o eroziji i oticanju sliva",
                  u"Report on the erosion and runoff of a river basin");
    }

    void Heading(int level, const QString& text) {
        doc_.blocks.emplace_back(DocHeading{level, text});
    }
    void Para(ParagraphStyle style, TextRuns runs, bool bold = false) {
        doc_.blocks.emplace_back(DocParagraph{style, std::move(runs), bold});
    }
    // A line that introduces the table after it, kept on its page.
    void Lead(TextRuns runs) {
        doc_.blocks.emplace_back(
            DocParagraph{ParagraphStyle::Normal, std::move(runs), false, true});
    }

    // R reads the stored value without any check, so it is only meaningful after Available has
    // returned true for the same index.
    bool Available(ResultIndex index) const { return ResultAvailable(s_, index); }
    long double R(ResultIndex index) const { return s_.ResultValues[index]; }

    // The unit comes from the result's word unit, with its separating blank removed by
    // TrimmedUnit.
    TextRuns ResultUnit(ResultIndex index) const {
        return TrimmedUnit(ReportResultItems()[index].wordUnit);
    }
    // The value with its unit, or "not computed".
    TextRuns ResultWithUnit(ResultIndex index) const {
        // Values that were not computed get the localized "not computed" text and no unit.
        if (!Available(index)) {
            return Plain(NotComputedText(s_.Language));
        }
        TextRuns runs = Plain(ResultValue(index, R(index)));
        const TextRuns unit = ResultUnit(index);
        if (!unit.empty()) {
            // The single separating blank is added to the end of the value's first run, and the
            // unit runs follow it. Example: "12.5" followed by unit runs gives "12.5 " and then
            // the unit.
            runs.front().text += u' ';
            runs.insert(runs.end(), unit.begin(), unit.end());
        }
        return runs;
    }

    // Two Title paragraphs, then label/value Subtitle lines. The basin line is always written,
    // even when the name is empty, while the year line appears only when a year is set. The date
    // is written in ISO form (yyyy-MM-dd).
    void TitleBlock() {
        Para(ParagraphStyle::Title, Plain(QStringLiteral("Korbal")));
        Para(ParagraphStyle::Title, Plain(Subtitle()));
        const auto line = [&](const QString& label, const QString& value) {
            Para(ParagraphStyle::Subtitle,
                 {TextRun{label, RunPosition::Normal}, TextRun{value, RunPosition::Normal}});
        };
        line(t_(u"Sliv: ", u"River basin: "), s_.BasinName);
        if (!s_.BasinYear.isEmpty()) {
            line(t_(u"Godina: ", u"Year: "), s_.BasinYear);
        }
        line(t_(u"Datum izvještaja: ", u"Date of the report: "), date_.toString(Qt::ISODate));
        line(t_(u"Verzija programa: ", u"Program version: "),
             QStringLiteral("Korbal ") + QStringLiteral(KORBAL_VERSION));
    }

    // A boxed two-column table with relative column widths of 9 and 11. Each row reads
    // "description, symbol" in the first cell and the value with its unit in the second. Z and the
    // specific loss also get their category, and Qmax gets its return period.
    void Summary() {
        Heading(1, t_(u"Sažetak", u"Summary"));
        DocTable table;
        table.box = true;
        table.columnWidths = {9, 11};
        table.alignments = {CellAlignment::Left, CellAlignment::Left};
        // The lambda captures the table by reference and builds its first cell from the
        // description, a ", " and the result's word symbol runs.
        const auto row = [&](ResultIndex index, TextRuns value) {
            const ResultItem& item = ReportResultItems()[index];
            table.rows.push_back(
                {Joined({Plain(ResultDescription(index, s_.Language) + QStringLiteral(", ")),
                         item.wordSymbol}),
                 std::move(value)});
        };
        TextRuns z = ResultWithUnit(Result::Z);
        if (Available(Result::Z)) {
            // The category is looked up from Z against the erosion-coefficient bounds. The Serbian
            // wording places the strength name after "jačina erozionog procesa:", while the
            // English wording places it before "erosion process".
            const int c = CategoryOf(ErosionCoefficientBounds(), R(Result::Z));
            z.push_back({t_(u" — kategorija ", u" — category ") + CategoryNumeral(c) +
                             t_(u" (jačina erozionog procesa: ", u" (") +
                             ErosionStrengthName(c, s_.Language) + t_(u")", u" erosion process)"),
                         RunPosition::Normal});
        }
        row(Result::Z, z);
        row(Result::Wgod, ResultWithUnit(Result::Wgod));
        row(Result::Ggod, ResultWithUnit(Result::Ggod));
        TextRuns specific = ResultWithUnit(Result::GgodKm2);
        if (Available(Result::GgodKm2)) {
            // Specific loss is categorized against its own bounds, and only the strength name is
            // added in parentheses.
            const int c = CategoryOf(SpecificLossBounds(), R(Result::GgodKm2));
            specific.push_back({t_(u" — kategorija ", u" — category ") + CategoryNumeral(c) +
                                    QStringLiteral(" (") +
                                    SpecificLossStrengthName(c, s_.Language) + u')',
                                RunPosition::Normal});
        }
        row(Result::GgodKm2, specific);
        TextRuns q = ResultWithUnit(Result::Qmax);
        // The return period is added only when Qmax was computed and the Up input is available; it
        // is read from InputValues[Input::Up] and rounded.
        if (Available(Result::Qmax) && InputAvailable(s_, Input::Up)) {
            q.push_back({t_(u", povratni period ", u", return period ") +
                             FormatGeneralRounded(s_.InputValues[Input::Up]) +
                             t_(u" godina", u" years"),
                         RunPosition::Normal});
        }
        row(Result::Qmax, q);
        doc_.blocks.emplace_back(std::move(table));
    }

    // A table of symbol, description, value and unit.
    static DocTable ValueTable(const Texts& t) {
        DocTable table;
        table.columnWidths = {3, 11, 4, 3};
        table.alignments = {CellAlignment::Left, CellAlignment::Left, CellAlignment::Right,
                            CellAlignment::Left};
        table.header = {Plain(t(u"Oznaka", u"Symbol")), Plain(t(u"Opis", u"Description")),
                        Plain(t(u"Vrijednost", u"Value")), Plain(t(u"Jedinica", u"Unit"))};
        return table;
    }

    // Each group gets its own value table with rows only for the inputs that are available. A
    // group with no rows is skipped, except the topographic group when a Liz or f series exists,
    // because its series table follows it.
    void Inputs() {
        Heading(1, t_(u"Ulazni podaci", u"Input data"));
        struct Group {
            const char16_t* serbian;
            const char16_t* english;
            std::vector<InputTag> tags;
        };
        const Group groups[] = {
            {u"Geometrijske karakteristike sliva",
             u"Geometric characteristics of the river basin",
             {Input::F, Input::O, Input::Lv, Input::Lb, Input::Fv, Input::Fm}},
            {u"Topografske karakteristike sliva",
             u"Topographic characteristics of the river basin",
             {Input::h0, Input::dh, Input::Hmin, Input::Hmax}},
            {u"Hidrološke karakteristike sliva",
             u"Hydrological characteristics of the river basin",
             {Input::Lm, Input::SumL}},
            {u"Vodopropusnost", u"Water permeability", {Input::fp, Input::fpp, Input::fo}},
            {u"Način korišćenja zemljišta", u"Land use", {Input::fs, Input::ft, Input::fg}},
            {u"Meteorološki podaci",
             u"Meteorological data",
             {Input::hb, Input::Up, Input::t0, Input::Hgod}},
            {u"Koeficijenti erozije", u"Erosion coefficients", {Input::Y, Input::Xa, Input::Phi}},
        };
        // Tracks whether any group heading was written, so that a single note can stand in for the
        // whole section when none was.
        bool any = false;
        for (const Group& group : groups) {
            DocTable table = ValueTable(t_);
            for (InputTag tag : group.tags) {
                if (!InputAvailable(s_, tag)) {
                    continue;
                }
                const InputItem& item = ItemOf(inputs_, tag);
                table.rows.push_back({item.wordSymbol, Plain(InputDescription(tag, s_.Language)),
                                      Plain(WordInputValue(tag, s_.InputValues[tag])),
                                      TrimmedUnit(item.wordUnit)});
            }
            // The topographic group is recognized by h0 being its first tag, so reordering that
            // group's tags would stop the series table from being written.
            const bool topographic = group.tags.front() == Input::h0;
            if (table.rows.empty() && !(topographic && HasSeries())) {
                continue;
            }
            any = true;
            Heading(2, t_(group.serbian, group.english));
            if (!table.rows.empty()) {
                doc_.blocks.emplace_back(std::move(table));
            }
            if (topographic) {
                Series();
            }
            // The share tables follow the erosion-coefficient group only when that group has at
            // least one available row. Shares itself also returns early when its coefficient is
            // unavailable.
            if (group.tags.front() == Input::Y) {
                for (CoefficientTable c : CoefficientTables) {
                    Shares(c);
                }
            }
        }
        if (!any) {
            Para(ParagraphStyle::Note, Plain(t_(u"Nijedan ulazni podatak nije potreban za "
                                                u"izabrane rezultate.",
                                                u"The selected results need no input data.")));
        }
    }

    bool HasSeries() const {
        return InputAvailable(s_, Input::Liz) || InputAvailable(s_, Input::f);
    }

    // Liz of contour line j beside f of the band below it; the f table has one row more.
    void Series() {
        if (!HasSeries()) {
            return;
        }
        const bool liz = InputAvailable(s_, Input::Liz);
        const bool f = InputAvailable(s_, Input::f);
        DocTable table;
        table.columnWidths = {2, 5, 5};
        table.alignments = {CellAlignment::Right, CellAlignment::Right, CellAlignment::Right};
        table.header = {
            Plain(t_(u"Red", u"Row")),
            Joined({MarkedRuns(QStringLiteral("L_{iz}")), Plain(QStringLiteral(" (km)"))}),
            Joined({Plain(QStringLiteral("f (km")),
                    {Sup(QStringLiteral("2"))},
                    Plain(QStringLiteral(")"))})};
        // An unused series counts as length 0, so a stored but unavailable series cannot add rows.
        const std::size_t rows = std::max(liz ? s_.LizSeries.size() : 0, f ? s_.FSeries.size() : 0);
        for (std::size_t r = 0; r < rows; ++r) {
            const auto cell = [&](bool used, const std::vector<long double>& series) {
                return used && r < series.size() ? Plain(FormatGeneralRounded(series[r]))
                                                 : TextRuns{};
            };
            table.rows.push_back(
                {Plain(QString::number(r + 1)), cell(liz, s_.LizSeries), cell(f, s_.FSeries)});
        }
        // The lead line is written before the empty check, so when there are no rows the "tables
        // are empty" note appears under it instead of a table.
        Lead(Plain(t_(u"Dužine izohipsi i površine između susjednih izohipsi:",
                      u"Contour line lengths and the areas between neighbouring contours:")));
        if (rows == 0) {
            Para(ParagraphStyle::Note, Plain(t_(u"Tabele su prazne.", u"The tables are empty.")));
            return;
        }
        doc_.blocks.emplace_back(std::move(table));
    }

    // Coefficient tables other than Y and Xa map to Phi. Nothing is written when that coefficient
    // input is unavailable.
    void Shares(CoefficientTable c) {
        const InputTag tag = c == CoefficientTable::Y    ? Input::Y
                             : c == CoefficientTable::Xa ? Input::Xa
                                                         : Input::Phi;
        if (!InputAvailable(s_, tag)) {
            return;
        }
        const TextRuns symbol = ItemOf(inputs_, tag).wordSymbol;
        Lead(Joined({Plain(t_(u"Udjeli kategorija za ", u"Category shares for ")), symbol,
                     Plain(QStringLiteral(":"))}));
        DocTable table;
        table.columnWidths = {2, 12, 3, 3};
        table.alignments = {CellAlignment::Right, CellAlignment::Left, CellAlignment::Right,
                            CellAlignment::Right};
        table.header = {Plain(t_(u"Kat.", u"Cat.")), Plain(t_(u"Kategorija", u"Category")),
                        Joined({Plain(t_(u"Vrijednost ", u"Value ")), symbol}),
                        Plain(t_(u"Udio", u"Share"))};
        // Categories run from 1 to CategoryCount(c). The test !(share > 0) skips zero, negative
        // and NaN shares alike, so only categories that have a positive share get a row.
        for (int category = 1; category <= CategoryCount(c); ++category) {
            const long double share = s_.CategoryShares.Share(c, category);
            if (!(share > 0)) {
                continue;
            }
            QString name = ReportCategoryName(c, category, s_.Language);
            if (!name.isEmpty()) {
                // Only the first character of the category name is upper-cased, through
                // UpCase1250, and an empty name is left as it is.
                name[0] = UpCase1250(name[0]);
            }
            table.rows.push_back({Plain(QString::number(category)), Plain(name),
                                  Plain(FormatGeneral(CoefficientValues[TableIndex(c)][category])),
                                  Plain(FormatGeneralRounded(share) + u'%')});
        }
        if (table.rows.empty()) {
            Para(ParagraphStyle::Note, Plain(t_(u"Udjeli kategorija nisu uneseni.",
                                                u"No category shares were entered.")));
            return;
        }
        doc_.blocks.emplace_back(std::move(table));
    }

    // Result indices run from 1 to ResultCount inclusive. Only selected results are listed; one
    // that was not computed shows the "not computed" text with an empty unit cell.
    void Results() {
        Heading(1, t_(u"Rezultati", u"Results"));
        DocTable table = ValueTable(t_);
        for (ResultIndex index = 1; index <= ResultCount; ++index) {
            if (!s_.SelectedOutputs[index]) {
                continue;
            }
            const ResultItem& item = ReportResultItems()[index];
            const bool available = Available(index);
            table.rows.push_back(
                {item.wordSymbol, Plain(ResultDescription(index, s_.Language)),
                 Plain(available ? ResultValue(index, R(index)) : NotComputedText(s_.Language)),
                 available ? ResultUnit(index) : TextRuns{}});
        }
        if (table.rows.empty()) {
            Para(ParagraphStyle::Note,
                 Plain(t_(u"Nijedan rezultat nije izabran.", u"No result was selected.")));
            return;
        }
        doc_.blocks.emplace_back(std::move(table));
    }

    // Every picture is 160 mm wide, with the height given by the caller. The counter is
    // incremented first, so figures are numbered from 1, and the caption reads "Figure n.
    // caption".
    void Picture(const charts::ChartPainter& paint, double heightMm, const QString& caption) {
        constexpr double WidthMm = 160;
        ++figures_;
        doc_.blocks.emplace_back(DocPicture{charts::RenderChart(paint, WidthMm, heightMm), WidthMm,
                                            heightMm,
                                            t_(u"Slika ", u"Figure ") + QString::number(figures_) +
                                                QStringLiteral(". ") + caption});
    }

    // Each chart is drawn only when its …For function returns a value. Each painter lambda
    // captures that value by reference, and it lives only inside its if statement, so Picture
    // renders it immediately through RenderChart. Heights are 90 mm for the curve, 42 mm for the
    // scales and 38 mm for the share bars.
    void Charts() {
        Heading(1, t_(u"Grafikoni", u"Charts"));
        const int language = s_.Language;
        if (const auto curve = charts::HypsometricCurveFor(s_, language)) {
            Picture(
                [&](QPainter& p, const QRectF& r) { charts::PaintHypsometricCurve(p, r, *curve); },
                90, HypsometricCaption(language));
        }
        if (const auto scale = charts::ErosionCoefficientScaleFor(s_, language)) {
            Picture([&](QPainter& p, const QRectF& r) { charts::PaintCategoryScale(p, r, *scale); },
                    42, ErosionScaleCaption(language));
        }
        if (const auto scale = charts::SpecificLossScaleFor(s_, language)) {
            Picture([&](QPainter& p, const QRectF& r) { charts::PaintCategoryScale(p, r, *scale); },
                    42, SpecificLossScaleCaption(language));
        }
        if (const auto bars = charts::PermeabilitySharesFor(s_, language)) {
            Picture([&](QPainter& p, const QRectF& r) { charts::PaintShareBars(p, r, *bars); }, 38,
                    PermeabilityCaption(language));
        }
        if (const auto bars = charts::LandUseSharesFor(s_, language)) {
            Picture([&](QPainter& p, const QRectF& r) { charts::PaintShareBars(p, r, *bars); }, 38,
                    LandUseCaption(language));
        }
        // figures_ is still zero only if none of the five charts above was added.
        if (figures_ == 0) {
            Para(ParagraphStyle::Note,
                 Plain(t_(u"Nijedan grafikon: potrebne vrijednosti nisu izračunate.",
                          u"No chart: the values they need were not computed.")));
        }
    }

    // Covers a fixed set of five results, in this order, and skips those that are not selected. A
    // selected result that was not computed gets a one-line "no interpretation" paragraph instead
    // of a reading.
    void Interpretations() {
        Heading(1, t_(u"Tumačenje rezultata", u"Interpretation of the results"));
        bool any = false;
        for (ResultIndex index : {Result::a, Result::G, Result::Isr, Result::Z, Result::GgodKm2}) {
            if (!s_.SelectedOutputs[index]) {
                continue;
            }
            any = true;
            const TextRuns symbol = ReportResultItems()[index].wordSymbol;
            if (!Available(index)) {
                Para(ParagraphStyle::Normal,
                     Joined({symbol, Plain(QStringLiteral(": ") + NotComputedText(s_.Language) +
                                           t_(u", bez tumačenja.", u", no interpretation."))}));
                continue;
            }
            // Interpret splits its text into a head and a tail. When unitAfterHead is set, the
            // runs of the specific-loss unit are placed between them, so the unit can carry
            // superscripts.
            const Interpretation reading = Interpret(index, R(index), s_.Language);
            TextRuns runs = Plain(reading.head);
            if (reading.unitAfterHead) {
                const TextRuns unit = SpecificLossWordUnit();
                runs.insert(runs.end(), unit.begin(), unit.end());
            }
            runs.push_back({reading.tail, RunPosition::Normal});
            Para(ParagraphStyle::Normal, runs);
        }
        if (!any) {
            Para(ParagraphStyle::Note,
                 Plain(t_(u"Nijedan od rezultata a, G, Isr, Z i Ggod/km² nije izabran.",
                          u"None of the results a, G, Isr, Z and Ggod/km² was selected.")));
        }
    }

    void MethodNote() {
        Heading(1, t_(u"Napomena o metodi", u"Method note"));
        Para(ParagraphStyle::Normal,
             Plain(t_(u"Rezultati su izračunati metodom potencijala erozije (Gavrilović) po "
                      u"sljedećim obrascima, redom kojim ih program računa. Površine su u km², "
                      u"dužine u km, visine u m, padavine u mm; u obrascima za Isr, Er, "
                      u"(2gDF)½ i Ru visine Δh i D ulaze u km.",
                      u"The results are computed by the erosion potential method (Gavrilovic) "
                      u"with the formulas below, in the order the program computes them. Areas "
                      u"are in km², lengths in km, elevations in m, precipitation in mm; in the "
                      u"formulas for Isr, Er, (2gDF)½ and Ru the heights Δh and D enter in km.")));
        // Formulas are written in the _{…}/^{…} markup, and each one becomes its own Formula
        // paragraph through MarkedRuns.
        const char16_t* const formulas[] = {
            u"A = 0.195 · O / L_{v}",
            u"m = L_{v} / (2 · √(π · F))",
            u"B = F / L_{b}",
            u"a = 2 · (F_{v} − F_{m}) / (F_{v} + F_{m})",
            u"G = ΣL / F",
            u"K = L_{v} / L_{m}",
            u"H_{sr} = Σ_{j} f_{j} · (z_{j−1} + z_{j}) / 2 / F,   z_{0} = H_{min},  "
            u"z_{j} = h_{0} + (j − 1) · Δh,  z_{k} = H_{max}",
            u"D = H_{sr} − H_{min}",
            u"I_{sr} = Δh · ΣL_{iz} / F · 100",
            u"H_{leb} = H_{max} − H_{min}",
            u"E_{r} = H_{leb} / (π · F^{1/4})",
            u"S_{1} = 0.4 · f_{p} + 0.7 · f_{pp} + 1.0 · f_{o}",
            u"S_{2} = 0.6 · f_{š} + 0.8 · f_{t} + 1.0 · f_{g}",
            u"W = (15 − 22 · p − 0.3 · √L_{v}) · p,   p = u · h_{b} / 1000",
            u"(2gDF)^{1/2} = √(19.62 · D · F)",
            u"Q_{max} = A · S_{1} · S_{2} · W · (2gDF)^{1/2}",
            u"T = √(t_{0} / 10 + 0.1)",
            u"Z = Y · X_{a} · (φ + √(I_{sr} / 100))",
            u"W_{god} = T · H_{god} · π · √(Z^{3}) · F",
            u"R_{u} = √(O · D) / ((L_{v} + 10) · 0.5)",
            u"G_{god} = W_{god} · R_{u}",
            u"G_{god}/km^{2} = G_{god} / F",
        };
        for (const char16_t* formula : formulas) {
            Para(ParagraphStyle::Formula, MarkedRuns(QString::fromUtf16(formula)));
        }
        QString periods;
        static const char* const coefficients[] = {"0.4", "0.5", "0.67", "0.75", "0.85",
                                                   "1.0", "1.5", "1.7",  "1.85"};
        // coefficients holds nine entries indexed by p, so ReturnPeriodCount must not exceed nine.
        // Entries are joined as "period: u" pairs separated by commas.
        for (int p = 0; p < ReturnPeriodCount; ++p) {
            periods += (p ? QStringLiteral(", ") : QString()) + QString::number(ReturnPeriods[p]) +
                       QStringLiteral(": ") + QString::fromLatin1(coefficients[p]);
        }
        Para(ParagraphStyle::Note, Plain(t_(u"Koeficijent u prema povratnom periodu (godina: u): ",
                                            u"Coefficient u by the return period (years: u): ") +
                                         periods + u'.'));
        Para(ParagraphStyle::Note,
             Plain(t_(u"Rezultat čiji uslov nije ispunjen (pozitivni operandi) nije izračunat.",
                      u"A result whose condition (positive operands) does not hold is not "
                      u"computed.")));
        // The bounds table lists categories 1 to 5, with the Z bounds and the specific-loss bounds
        // side by side. The strength names are taken from the erosion scale for both.
        Lead(
            Plain(t_(u"Granice kategorija (vrijednost iznad donje granice pripada kategoriji):",
                     u"Category bounds (a value above the lower bound belongs to the category):")));
        DocTable table;
        table.columnWidths = {3, 6, 5, 6};
        table.alignments = {CellAlignment::Left, CellAlignment::Left, CellAlignment::Left,
                            CellAlignment::Left};
        table.header = {Plain(t_(u"Kategorija", u"Category")), Plain(QStringLiteral("Z")),
                        Joined({MarkedRuns(QStringLiteral("G_{god}/km^{2}")),
                                Plain(QStringLiteral(" (m")),
                                {Sup(QStringLiteral("3"))},
                                Plain(QStringLiteral("/km")),
                                {Sup(QStringLiteral("2"))},
                                Plain(QStringLiteral("god)"))}),
                        Plain(t_(u"Jačina erozije", u"Strength of erosion"))};
        // lower holds four bounds that split the scale into five categories, with category 5 at
        // the low end. Category 5 reads "up to lower[0]", category 1 reads only "above lower[3]",
        // and a middle category such as 3 (i = 2) reads "above lower[1], up to lower[2]".
        const auto range = [&](const CategoryScaleBounds& bounds, int category) {
            const int i = 5 - category; // the bound below category c is lower[4 - c]
            if (category == 5) {
                return t_(u"do ", u"up to ") + FormatGeneral(bounds.lower[0]);
            }
            QString text = t_(u"iznad ", u"above ") + FormatGeneral(bounds.lower[i - 1]);
            if (category > 1) {
                text += t_(u", do ", u", up to ") + FormatGeneral(bounds.lower[i]);
            }
            return text;
        };
        for (int c = 1; c <= 5; ++c) {
            table.rows.push_back({Plain(CategoryNumeral(c)),
                                  Plain(range(ErosionCoefficientBounds(), c)),
                                  Plain(range(SpecificLossBounds(), c)),
                                  Plain(ErosionStrengthName(c, s_.Language))});
        }
        doc_.blocks.emplace_back(std::move(table));
    }

    // A reference, so the BasinState must outlive the Builder. BuildFullReport keeps both within
    // one expression.
    const BasinState& s_;
    Texts t_;
    std::vector<InputItem> inputs_;
    QDate date_;
    ReportDocument doc_;
    // Count of pictures added so far, used both for figure numbers and for the "no chart" note.
    int figures_ = 0;
};

} // namespace

// Builds a temporary Builder and runs its single Build.
ReportDocument BuildFullReport(const BasinState& state, const QDate& date) {
    return Builder(state, date).Build();
}

// Scans the markup one character at a time. An "_" or "^" directly followed by "{" and a later "}"
// becomes a sub- or superscript run holding the text between the braces, and any other character
// is added to the pending normal text. Example: "L_{iz} (km)" gives "L", "iz" as a subscript run,
// then " (km)".
TextRuns MarkedRuns(const QString& markup) {
    TextRuns runs;
    QString plain;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup[i];
        // The closing brace is searched from i + 2, so "_{}" yields an empty index run. Braces do
        // not nest: the first "}" ends the index.
        const qsizetype close = markup.indexOf(u'}', i + 2);
        // When there is no "}" later, indexOf returns -1, and the marker and brace are kept as
        // plain text.
        if ((c == u'_' || c == u'^') && i + 1 < markup.size() && markup[i + 1] == u'{' &&
            close > 0) {
            if (!plain.isEmpty()) {
                runs.push_back({plain, RunPosition::Normal});
                plain.clear();
            }
            runs.push_back({markup.mid(i + 2, close - i - 2),
                            c == u'_' ? RunPosition::Subscript : RunPosition::Superscript});
            // The index jumps to the closing brace, and the loop increment then moves past it.
            i = close;
        } else {
            plain += c;
        }
    }
    if (!plain.isEmpty()) {
        runs.push_back({plain, RunPosition::Normal});
    }
    return runs;
}

// These caption functions are defined outside the anonymous namespace, so they can be called from
// other files. Charts passes their text to Picture, which puts "Figure n. " in front of it.
QString HypsometricCaption(int language) {
    return PickText(language,
                    QStringLiteral("Hipsometrijska kriva sliva (površina iznad kote), sa Hmin, "
                                   "Hsr i Hmax"),
                    QStringLiteral("Hypsometric (area–elevation) curve of the basin, with Hmin, "
                                   "Hsr and Hmax"));
}
QString ErosionScaleCaption(int language) {
    return PickText(language, QStringLiteral("Kategorija razornosti prema koeficijentu erozije Z"),
                    QStringLiteral("Destruction category by the erosion coefficient Z"));
}
QString SpecificLossScaleCaption(int language) {
    return PickText(language,
                    QStringLiteral("Kategorija erozije prema specifičnim gubicima zemljišta"),
                    QStringLiteral("Erosion category by the specific soil loss"));
}
QString PermeabilityCaption(int language) {
    return PickText(language, QStringLiteral("Udjeli vodopropusnosti stijena u površini sliva"),
                    QStringLiteral("Permeability shares of the basin area"));
}
QString LandUseCaption(int language) {
    return PickText(language, QStringLiteral("Udjeli načina korišćenja zemljišta u površini sliva"),
                    QStringLiteral("Land-use shares of the basin area"));
}

} // namespace korbal
