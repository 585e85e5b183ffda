/*
 * Produces the bytes of a basin file in the current layout and saves them. LineWriter appends each
 * line encoded in code page 1250 and ended by CR LF, after checking that it would read back
 * unchanged. The first text it refuses is kept as the failure and every later line is skipped, so
 * Result gives empty bytes and that one message. EncodeBasin writes the lines in the order
 * BasinReader reads them, and the same required-input tests decide which fields, tables and shares
 * appear. SaveBasinFile hands the bytes to an atomic write, and ProposedFileName builds a default
 * file name.
 */
#include "basin_file_writer.h"

#include "basin_file_layout.h"
#include "code_page_1250.h"
#include "data/number_format.h"
#include "data/text_routines.h"
#include "files/atomic_write.h"

namespace korbal {

namespace {

// What the user calls each stored text, for the message that refuses to save it.
QString FieldLabel(InputTag tag) {
    // Labels differ from InputSymbols only for dh, SumL and Phi, which get spelled-out names.
    switch (tag) {
    case Input::dh:
        return QStringLiteral("Delta h");
    case Input::SumL:
        return QStringLiteral("Sigma L");
    case Input::Phi:
        return QStringLiteral("Fi");
    default:
        return InputSymbols[tag];
    }
}

class LineWriter {
public:
    explicit LineWriter(int language) : language_(language) {}

    // Text that fails Check adds nothing. The encoding is dereferenced only after Check has
    // encoded the same text successfully.
    void Line(const QString& text, const QString& label = QString()) {
        if (!Check(text, label)) {
            return;
        }
        bytes_ += *EncodeCodePage1250(text);
        bytes_ += "\r\n";
    }

    // A text that would not come back as it was: a character the code page lacks, a line
    // break, or (in the name line, whose parts a tab separates) a tab.
    bool Check(const QString& text, const QString& label, bool tabSeparates = false) {
        // Once a failure is stored, every check refuses. The message therefore names the first bad
        // text, and all later lines are dropped.
        if (!failure_.ok) {
            return false;
        }
        for (QChar c : text) {
            if (c == u'\r' || c == u'\n' || (tabSeparates && c == u'\t')) {
                // A tab or line break would be invisible in the message, so it is shown by name or
                // by a sign.
                Refuse(label, c == u'\t' ? QStringLiteral("Tab") : QStringLiteral("↵"));
                return false;
            }
        }
        // Line breaks and tabs encode without error, so they need the loop above; this step
        // catches characters the code page lacks.
        if (!EncodeCodePage1250(text)) {
            Refuse(label, FirstUnstorable(text));
            return false;
        }
        return true;
    }

    // The bytes are dropped on failure, so a caller cannot write a partial file from them.
    EncodedBasin Result() const { return {failure_.ok ? bytes_ : QByteArray(), failure_}; }

private:
    // Walks the text one character at a time and takes a surrogate pair together, so a character
    // outside the basic plane is tested and shown whole. Returns empty when every character
    // encodes.
    static QString FirstUnstorable(const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            if (!EncodeCodePage1250(text.mid(i, length))) {
                return text.mid(i, length);
            }
            i += length - 1;
        }
        return QString();
    }

    void Refuse(const QString& label, const QString& character) {
        failure_ = Outcome::Failure(
            PickText(language_,
                     QStringLiteral("Tekst polja \"%1\" sadrzi znak \"%2\" koji se ne moze "
                                    "snimiti u fajl sliva. Ispravite tekst pa snimite ponovo.")
                         .arg(label, character),
                     QStringLiteral("The text of the field \"%1\" holds the character \"%2\", "
                                    "which cannot be stored in a basin file. Correct the text "
                                    "and save again.")
                         .arg(label, character)));
    }

    int language_;
    QByteArray bytes_;
    // Holds the first refusal; Refuse is the only place that changes it.
    Outcome failure_;
};

} // namespace

EncodedBasin EncodeBasin(const BasinSnapshot& basin, int language) {
    LineWriter out(language);
    const Flags27 required = basin.RequiredInputs();

    // The header comes first, so BasinReader reads the file as the current layout.
    out.Line(BasinFileHeader);
    // This count must equal the number of key lines written below, because the reader reads
    // exactly that many.
    int count = 0;
    for (ResultIndex j = 1; j <= ResultCount; ++j) {
        count += basin.selectedOutputs[j] ? 1 : 0;
    }
    out.Line(QString::number(count));
    for (ResultIndex j = 1; j <= ResultCount; ++j) {
        if (basin.selectedOutputs[j]) {
            out.Line(ResultKeys[j]);
        }
    }
    const QString name = TrimSpaces(basin.name);
    const QString year = TrimSpaces(basin.year);
    // Name and year share one line split at a tab, so a tab in either is refused. If either is
    // refused, the name line is skipped, and because the failure is now stored, so is every later
    // line.
    if (out.Check(name,
                  PickText(language, QStringLiteral("Naziv sliva"), QStringLiteral("River basin")),
                  true) &&
        out.Check(year, PickText(language, QStringLiteral("Godina"), QStringLiteral("Year")),
                  true)) {
        out.Line(name + u'\t' + year);
    }

    // Only required fields are written, each trimmed, because the reader reads no line for the
    // others.
    const auto field = [&](InputTag tag) {
        if (required[tag]) {
            out.Line(TrimSpaces(basin.fields[tag]), FieldLabel(tag));
        }
    };
    const auto table = [&](InputTag tag, const QStringList& rows) {
        if (!required[tag]) {
            return;
        }
        // The count includes the entry row. Each row is written untrimmed and, for a refusal, is
        // labelled with its table and its row number counted from 1.
        out.Line(QString::number(rows.size()));
        for (qsizetype row = 0; row < rows.size(); ++row) {
            out.Line(rows[row],
                     PickText(language, QStringLiteral("%1, red %2"), QStringLiteral("%1, row %2"))
                         .arg(tag == Input::Liz ? QStringLiteral("Liz") : QStringLiteral("f"))
                         .arg(row + 1));
        }
    };
    const auto shares = [&](InputTag tag, CoefficientTable coefficients) {
        // Shares follow only a coefficient that holds a value, and the reader decides that
        // from the stored (trimmed) text: test the same text here.
        if (!required[tag] || TrimSpaces(basin.fields[tag]).isEmpty()) {
            return;
        }
        for (int category = 1; category <= CategoryCount(coefficients); ++category) {
            // Shares are written with "." as the decimal separator, the one the reader parses them
            // with.
            out.Line(FormatGeneral(basin.shares.Share(coefficients, category), 15, u'.'));
        }
    };

    for (InputTag tag : FieldsBeforeTables) {
        field(tag);
    }
    table(Input::Liz, basin.lizRows);
    table(Input::f, basin.fRows);
    for (InputTag tag : FieldsAfterTables) {
        field(tag);
    }
    for (CoefficientTable t : CoefficientTables) {
        field(CoefficientField(t));
        shares(CoefficientField(t), t);
    }
    // A return period index outside ReturnPeriods is written as an empty line, so the file still
    // has the line the reader expects there.
    const bool chosen = basin.returnPeriod >= 0 && basin.returnPeriod < ReturnPeriodCount;
    out.Line(chosen ? QString::number(ReturnPeriods[basin.returnPeriod]) : QString());
    return out.Result();
}

Outcome SaveBasinFile(const QString& path, const BasinSnapshot& basin, int language) {
    // An encoding refusal is returned as it stands, before anything touches the file.
    const EncodedBasin encoded = EncodeBasin(basin, language);
    if (!encoded.outcome.ok) {
        return encoded.outcome;
    }
    const Outcome written = WriteFileAtomically(language, path, encoded.bytes);
    if (!written.ok) {
        // The program's sentence first, then which file and why.
        return Outcome::Failure(SaveErrorMessage(language) + u'\n' + written.message);
    }
    return Outcome::Success();
}

// For example, the name " A/B " and the year "X" give "A_B (X)", and a year of only spaces adds
// nothing.
QString ProposedFileName(const QString& name, const QString& year) {
    QString proposed = TrimSpaces(name);
    if (!TrimSpaces(year).isEmpty()) {
        proposed += QStringLiteral(" (") + year + u')';
    }
    for (QChar& c : proposed) {
        // The characters Windows forbids in file names become "_", including any that appear in
        // the year.
        if (QStringLiteral("\\/:*?\"<>|").contains(c)) {
            c = u'_';
        }
    }
    return proposed;
}

} // namespace korbal
