/*
 * Returns the fixed labels of the reports, each chosen between a Serbian and an English text with
 * PickText.
 */
#include "report_texts.h"

#include "data/basin_state.h"
#include "data/text_routines.h"

namespace korbal {

QString ReportTitle(int language) {
    return PickText(language, QStringLiteral("Korbal izvještaj"), QStringLiteral("Korbal report"));
}

QString BasinLabel(int language) {
    return PickText(language, QStringLiteral("Sliv: "), QStringLiteral("River basin: "));
}

QString YearLabel(int language) {
    return PickText(language, QStringLiteral("Godina: "), QStringLiteral("Year: "));
}

QString InputDataHeader(int language) {
    return PickText(language, QStringLiteral("Ulazni podaci:"), QStringLiteral("Input data"));
}

QString ResultsHeader(int language) {
    return PickText(language, QStringLiteral("Rezultati:"), QStringLiteral("Results:"));
}

// Any language other than SerbianLanguage counts as English here. With comments off, or in
// Serbian, the separator is an equals sign with spaces around it.
QString ValueSeparator(int language, bool comments) {
    if (language != SerbianLanguage && comments) {
        return QStringLiteral(", is ");
    }
    return QStringLiteral(" = ");
}

} // namespace korbal
