/*
 * Types the report into a word processor document through a WordTypist. The typist gathers plain
 * text, sends formatting commands in order, and stops silently at the first failure. Because of
 * this, WordReport never checks a status itself and writes the whole sequence every time.
 * WriteWordReport reads the outcome from the typist afterwards. The order is heading, then inputs,
 * then results, with each section gated by the options. Line breaks and periods differ depending
 * on whether comments are on.
 */
#include "word_report_writer.h"

#include "category_list.h"
#include "data/catalogue.h"
#include "interpretation.h"
#include "land_use_sentence.h"
#include "report_items.h"
#include "report_text_check.h"
#include "report_texts.h"
#include "word_typist.h"

namespace korbal {

namespace {

class WordReport {
public:
    WordReport(const BasinState& state, const ReportOptions& options, WordTypist& type)
        : state_(state), options_(options), type_(type),
          separator_(ValueSeparator(state.Language, options.comments)) {}

    void Write();

private:
    void Heading();
    void Inputs();
    void Results();
    void Description(const QString& description);
    void Input(const InputItem& item);
    void Series(const InputItem& item, const std::vector<long double>& values);
    void CategoryList(CoefficientTable table);
    void Result(const ResultItem& item);

    const BasinState& state_;
    const ReportOptions& options_;
    WordTypist& type_;
    const QString separator_;
};

void WordReport::Write() {
    Heading();
    if (options_.inputData) {
        Inputs();
    }
    if (options_.results) {
        Results();
    }
    // Returns the cursor to the top as the final command. Like every command, it first types any
    // text still gathered.
    type_.StartOfDocument();
}

void WordReport::Heading() {
    const int language = state_.Language;
    // The new document must come first, because every later command and all text go into it.
    type_.FileNew();
    type_.NewLine();
    type_.CenterPara();
    type_.FontSize(14);
    type_.Font(QStringLiteral("Arial"));
    type_.Bold(true);
    type_.Text(ReportTitle(language));
    type_.NewLine();
    type_.Bold(false);
    // The empty line typed at 6 points is a narrow spacer between the title and the basin lines.
    type_.FontSize(6);
    type_.NewLine();
    type_.FontSize(12);
    type_.Bold(true);
    type_.Text(BasinLabel(language) + state_.BasinName);
    type_.NewLine();
    if (!state_.BasinYear.isEmpty()) {
        type_.Text(YearLabel(language) + state_.BasinYear);
        type_.NewLine();
    }
    type_.Bold(false);
    type_.FontSize(10);
    type_.LeftPara();
    // Body text from here on is 10-point, left-aligned and not bold.
    type_.NewLine();
}

void WordReport::Inputs() {
    type_.Bold(true);
    type_.Text(InputDataHeader(state_.Language));
    type_.NewLine();
    type_.Bold(false);
    type_.NewLine();
    for (const InputItem& item : ReportInputItems(state_.Language)) {
        if (state_.RequiredInputs[item.tag]) {
            Input(item);
        }
    }
    type_.NewLine();
    type_.NewLine();
}

void WordReport::Results() {
    type_.Bold(true);
    type_.Text(ResultsHeader(state_.Language));
    type_.NewLine();
    type_.Bold(false);
    type_.NewLine();
    const std::vector<ResultItem>& items = ReportResultItems();
    for (ResultIndex j = 1; j <= ResultCount; ++j) {
        if (state_.SelectedOutputs[j]) {
            Result(items[j]);
        }
    }
}

// Puts the description before the symbol only when comments are on, and always ends it with a
// comma and a blank.
void WordReport::Description(const QString& description) {
    if (options_.comments) {
        type_.Text(description + QStringLiteral(", "));
    }
}

// Each item is typed as its symbol, then the separator and value, then the unit. With comments,
// the line closes with a period, a colon list, or the land-use sentence, and a further break
// follows. Without comments, the item ends with a single line break.
void WordReport::Input(const InputItem& item) {
    if (item.tag == Input::Liz || item.tag == Input::f) {
        Series(item, item.tag == Input::Liz ? state_.LizSeries : state_.FSeries);
        return;
    }
    Description(InputDescription(item.tag, state_.Language));
    type_.Runs(item.wordSymbol);
    type_.Text(separator_ + WordInputValue(item.tag, state_.InputValues[item.tag]));
    type_.Runs(item.wordUnit);
    switch (item.tag) {
    // Y and Phi end in a colon list of categories, but only when comments are on. Without
    // comments, CategoryList returns at once and no period is typed.
    case Input::Y:
        CategoryList(CoefficientTable::Y);
        break;
    case Input::Phi:
        CategoryList(CoefficientTable::Phi);
        break;
    case Input::Xa:
        if (options_.comments) {
            type_.Runs(LandUseSentence(state_, separator_));
            type_.NewLine();
        }
        break;
    default:
        if (options_.comments) {
            type_.Text(QStringLiteral("."));
            type_.NewLine();
        }
        break;
    }
    // With comments, this is the empty line after the item. Without comments, it is the item's
    // only line break.
    type_.NewLine();
}

void WordReport::Series(const InputItem& item, const std::vector<long double>& values) {
    // Only Liz gets a leading empty line. An f series that follows Liz starts after the empty line
    // that closes the Liz list.
    if (item.tag == Input::Liz) {
        type_.NewLine();
    }
    Description(InputDescription(item.tag, state_.Language));
    type_.Runs(item.wordSymbol);
    // Without comments, the first tab-prefixed value stays on the symbol's line.
    if (options_.comments) {
        type_.NewLine();
    }
    for (long double value : values) {
        type_.Text(QStringLiteral("\t") + WordInputValue(item.tag, value));
        type_.Runs(item.wordUnit);
        type_.NewLine();
    }
    type_.NewLine();
}

// Typed with a 1 cm left indent that is reset to 0 cm afterwards, so paragraphs after the list
// start at the margin again.
void WordReport::CategoryList(CoefficientTable table) {
    if (!options_.comments) {
        return;
    }
    type_.Text(QStringLiteral(":"));
    type_.NewLine();
    type_.FormatParagraph(QStringLiteral("1cm"));
    // Qualified with the namespace, because the unqualified name inside this class would find this
    // member function instead of the free function.
    const std::vector<CategoryEntry> entries = korbal::CategoryList(state_, table);
    for (size_t i = 0; i < entries.size(); ++i) {
        type_.Text(QStringLiteral("-\t") + entries[i].name + QStringLiteral(": ") +
                   entries[i].share);
        // The list holds only shares above 0, so every entry but the last has a listed successor.
        type_.Text(i + 1 < entries.size() ? QStringLiteral(",") : QStringLiteral("."));
        type_.NewLine();
    }
    type_.FormatParagraph(QStringLiteral("0cm"));
}

// Returns after any of three paths. Each path ends with the same blank line when comments are on.
void WordReport::Result(const ResultItem& item) {
    const long double value = state_.ResultValues[item.index];
    Description(ResultDescription(item.index, state_.Language));
    type_.Runs(item.wordSymbol);
    if (!state_.IsComputed(item.index)) {
        // No value, no unit and no reading drawn from a value that does not exist.
        type_.Text(separator_ + NotComputedText(state_.Language) + QStringLiteral("."));
        type_.NewLine();
        type_.NewLine();
        return;
    }
    type_.Text(separator_ + ResultValue(item.index, value));
    type_.Runs(item.wordUnit);
    // With an interpretation, the value line closes with a period. The reading follows on its own
    // line, with the unit typed between the head and the tail when unitAfterHead is set.
    if (options_.comments && HasInterpretation(item.index)) {
        const Interpretation sentence = Interpret(item.index, value, state_.Language);
        type_.Text(QStringLiteral("."));
        type_.NewLine();
        type_.Text(sentence.head);
        if (sentence.unitAfterHead) {
            type_.Runs(item.wordUnit);
        }
        type_.Text(sentence.tail);
        type_.NewLine();
        type_.NewLine();
        return;
    }
    if (options_.comments) {
        type_.Text(QStringLiteral("."));
        type_.NewLine();
    }
    type_.NewLine();
}

} // namespace

OfficeStatus WriteWordReport(const BasinState& state, const ReportOptions& options,
                             OfficeSuite& office) {
    if (OfficeStatus texts = CheckReportTexts(state); !texts.ok) {
        return texts;
    }
    OfficeResult<std::unique_ptr<WordProcessor>> started = office.StartWordProcessor();
    if (!started.status.ok) {
        return started.status;
    }
    WordProcessor& word = *started.value;
    WordTypist type(word);
    WordReport(state, options, type).Write();
    // Types any text still gathered. Write's last command already flushed, so this keeps the
    // result independent of how Write ends.
    type.Flush();
    // Shown also after a failure, so that what was written is not lost from sight.
    const OfficeStatus shown = word.AppShow();
    return type.Status().ok ? shown : type.Status();
}

} // namespace korbal
