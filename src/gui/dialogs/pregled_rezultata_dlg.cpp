/*
 * Shows the basin results as read-only text, built once from the state when the dialog is
 * constructed. A Detailed report button opens the report dialog. A Sensitivity button opens the
 * sensitivity dialog and is enabled only when the state has analysed results. The report uses the
 * office suite and prompter given to UseReportServices when they are set. Otherwise, on each
 * click, it builds a document office that writes to the shown documents folder and dialog prompts
 * in the state's language.
 */
#include "pregled_rezultata_dlg.h"

#include "analysis/sensitivity_model.h"
#include "automation/desktop_launcher.h"
#include "automation/document_office.h"
#include "data/text_routines.h"
#include "dialogs/dialog_prompter.h"
#include "dialogs/osjetljivost_dlg.h"
#include "files/private_folder.h"
#include "report/detaljni_izvjestaj_dlg.h"
#include "results/results_text.h"
#include "ui_pregled_rezultata_dlg.h"

#include <QDir>

namespace korbal {

TPregledRezultataDlg::TPregledRezultataDlg(const BasinState& state, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TPregledRezultataDlg>()), state_(state) {
    ui_->setupUi(this);
    // Locks the dialog to the size the form was laid out with, so the user cannot resize it.
    setFixedSize(size());
    const int language = state.Language;
    setWindowTitle(PickText(language, QStringLiteral("Rezultati"), QStringLiteral("Results")));
    ui_->Label1->setText(
        PickText(language, QStringLiteral("Rezultati:"), QStringLiteral("Results:")));
    ui_->ReportBtn->setText(PickText(language, QStringLiteral("Detaljni izvjestaj"),
                                     QStringLiteral("Detailed report")));
    // A font that holds ½, ° and ² of the symbols and units.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    ui_->Memo1->setFont(font);
    // One result line per text line; the text is not rebuilt if the state changes later.
    ui_->Memo1->setPlainText(ResultsTextLines(state).join(u'\n'));
    connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->ReportBtn, &QPushButton::clicked, this, &TPregledRezultataDlg::ReportBtnClick);
    auto* sensitivity = new QPushButton(
        PickText(language, QStringLiteral("Osjetljivost…"), QStringLiteral("Sensitivity…")), this);
    sensitivity->setObjectName(QStringLiteral("SensitivityBtn"));
    // This button is not part of the form, so it is placed by hand in pixels among the form's
    // buttons.
    sensitivity->setGeometry(134, 410, 90, 25);
    // Disabled when there are no analysed results, so the sensitivity dialog is never opened with
    // nothing to chart.
    sensitivity->setEnabled(!AnalysedResults(state).empty());
    connect(sensitivity, &QPushButton::clicked, this,
            [this] { TOsjetljivostDlg(state_, this).exec(); });
}

TPregledRezultataDlg::~TPregledRezultataDlg() = default;

QString TPregledRezultataDlg::Text() const {
    return ui_->Memo1->toPlainText();
}

void TPregledRezultataDlg::UseReportServices(OfficeSuite& office, Prompter& prompter) {
    office_ = &office;
    prompter_ = &prompter;
}

void TPregledRezultataDlg::ReportBtnClick() {
    DesktopLauncher launcher;
    // These fallback services are locals; they outlive the report dialog only because exec()
    // blocks until it closes.
    DocumentOffice documents(state_.Language, launcher, ShownDocumentsFolder());
    const int language = state_.Language;
    DialogPrompter dialogs(this, [language] { return language; });
    // Services set by UseReportServices take precedence over the local fallbacks; each is chosen
    // on its own.
    TDetaljniIzvjestajDlg dialog(state_, office_ ? *office_ : documents,
                                 prompter_ ? *prompter_ : dialogs, this);
    dialog.exec();
}

} // namespace korbal
