#include "pregled_rezultata_dlg.h"

#include "data/text_routines.h"
#include "results/results_text.h"
#include "ui_pregled_rezultata_dlg.h"

namespace korbal {

TPregledRezultataDlg::TPregledRezultataDlg(const BasinState& state, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TPregledRezultataDlg>()) {
    ui_->setupUi(this);
    setFixedSize(size());
    const int language = state.Language;
    setWindowTitle(PickText(language, QStringLiteral("Rezultati"), QStringLiteral("Results")));
    ui_->Label1->setText(
        PickText(language, QStringLiteral("Rezultati:"), QStringLiteral("Results:")));
    ui_->ReportBtn->setText(PickText(language, QStringLiteral("Detaljni izvjestaj"),
                                     QStringLiteral("Detailed report")));
    // The report dialog comes with the report writers.
    ui_->ReportBtn->setEnabled(false);
    // A font that holds ½, ° and ² of the symbols and units.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    ui_->Memo1->setFont(font);
    ui_->Memo1->setPlainText(ResultsTextLines(state).join(u'\n'));
    connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

TPregledRezultataDlg::~TPregledRezultataDlg() = default;

QString TPregledRezultataDlg::Text() const { return ui_->Memo1->toPlainText(); }

} // namespace korbal
