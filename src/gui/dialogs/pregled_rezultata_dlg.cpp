#include "pregled_rezultata_dlg.h"

#include "analysis/sensitivity_model.h"
#include "automation/desktop_launcher.h"
#include "automation/document_office.h"
#include "charts_panel.h"
#include "data/text_routines.h"
#include "dialogs/dialog_prompter.h"
#include "dialogs/osjetljivost_dlg.h"
#include "report/detaljni_izvjestaj_dlg.h"
#include "results/results_text.h"
#include "ui_pregled_rezultata_dlg.h"

#include <QDir>
#include <QScrollArea>
#include <QTabWidget>

namespace korbal {

TPregledRezultataDlg::TPregledRezultataDlg(const BasinState& state, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TPregledRezultataDlg>()), state_(state) {
    ui_->setupUi(this);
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
    ui_->Memo1->setPlainText(ResultsTextLines(state).join(u'\n'));
    AddChartsTab();
    connect(ui_->OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->ReportBtn, &QPushButton::clicked, this, &TPregledRezultataDlg::ReportBtnClick);
    auto* sensitivity = new QPushButton(
        PickText(language, QStringLiteral("Osjetljivost…"), QStringLiteral("Sensitivity…")), this);
    sensitivity->setObjectName(QStringLiteral("SensitivityBtn"));
    sensitivity->setGeometry(134, 410, 90, 25);
    sensitivity->setEnabled(!AnalysedResults(state).empty());
    connect(sensitivity, &QPushButton::clicked, this,
            [this] { TOsjetljivostDlg(state_, this).exec(); });
}

TPregledRezultataDlg::~TPregledRezultataDlg() = default;

void TPregledRezultataDlg::AddChartsTab() {
    // The text keeps its place as the first tab; the charts of the full report, drawn by the
    // same painters, are the second.
    const int language = state_.Language;
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("ResultTabs"));
    tabs->setGeometry(ui_->Memo1->geometry());
    tabs->addTab(ui_->Memo1, PickText(language, QStringLiteral("Tekst"), QStringLiteral("Text")));
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(new ChartsPanel(state_));
    tabs->addTab(scroll, PickText(language, QStringLiteral("Grafikoni"), QStringLiteral("Charts")));
    setTabOrder(tabs, ui_->ReportBtn);
}

QString TPregledRezultataDlg::Text() const {
    return ui_->Memo1->toPlainText();
}

void TPregledRezultataDlg::UseReportServices(OfficeSuite& office, Prompter& prompter) {
    office_ = &office;
    prompter_ = &prompter;
}

void TPregledRezultataDlg::ReportBtnClick() {
    DesktopLauncher launcher;
    DocumentOffice documents(state_.Language, launcher, QDir::tempPath());
    const int language = state_.Language;
    DialogPrompter dialogs(this, [language] { return language; });
    TDetaljniIzvjestajDlg dialog(state_, office_ ? *office_ : documents,
                                 prompter_ ? *prompter_ : dialogs, this);
    dialog.exec();
}

} // namespace korbal
