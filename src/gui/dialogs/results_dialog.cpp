/*
 * Shows the basin results as text in a first tab and as charts in a second tab. It also offers the
 * detailed report, the sensitivity dialog and a comparison with another basin file. The report and
 * the comparison use the office suite and prompter given to UseReportServices when they are set.
 * Without them, the comparison uses a DialogPrompter owned by the dialog, and the report builds
 * local desktop services on each click. PrepareComparison asks for a .sli file, computes it into a
 * fresh BasinState and returns a ComparisonDialog, or null on cancel or failure.
 */
#include "results_dialog.h"
#include "window_look.h"

#include "analysis/sensitivity_model.h"
#include "automation/desktop_launcher.h"
#include "automation/document_office.h"
#include "charts_panel.h"
#include "data/text_routines.h"
#include "dialogs/comparison_dialog.h"
#include "dialogs/dialog_prompter.h"
#include "dialogs/sensitivity_dialog.h"
#include "files/private_folder.h"
#include "report/report_dialog.h"
#include "results/results_text.h"
#include "ui_results_dialog.h"

#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>

namespace korbal {

// Free function that holds the comparison flow, so it can be driven with any prompter; the
// ResultsDialog member only chooses which prompter to pass.
std::unique_ptr<ComparisonDialog> PrepareComparison(const BasinState& state, Prompter& prompter,
                                                    QWidget* parent) {
    const int language = state.Language;
    const QString path = prompter.AskOpenFile(
        {PickText(language, QStringLiteral("Uporedi sa slivom"),
                  QStringLiteral("Compare with a river basin")),
         PickText(language, QStringLiteral("Slivovi (*.sli)|*.sli|Svi fajlovi (*.*)|*.*"),
                  QStringLiteral("River basins (*.sli)|*.sli|All files (*.*)|*.*")),
         QDir::homePath(), QString(), QStringLiteral("sli")});
    // An empty path means the user cancelled the file prompt; no warning is shown.
    if (path.isEmpty()) {
        return nullptr;
    }
    BasinState other;
    // The other basin is computed into a fresh state. A nonzero exit code counts as a refusal, and
    // its trimmed standard error becomes the warning text.
    const ResultsRun run = ComputeBasinFile(path, language, prompter, other);
    if (run.exitCode != 0) {
        prompter.ShowWarning(
            PickText(language, QStringLiteral("Poređenje"), QStringLiteral("Comparison")),
            run.standardError.trimmed());
        return nullptr;
    }
    // This basin is passed first and the chosen file second, so the comparison reads as this basin
    // against the other.
    return std::make_unique<ComparisonDialog>(CompareBasins(state, other, language), language,
                                              prompter, parent);
}

ResultsDialog::ResultsDialog(const BasinState& state, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ResultsDialog>()), state_(state) {
    ui_->setupUi(this);
    // Fixes the form's own size first; the extra row for Compare with… is added to this size
    // further down.
    setFixedSize(size());
    const int language = state.Language;
    setWindowTitle(PickText(language, QStringLiteral("Rezultati"), QStringLiteral("Results")));
    ui_->resultsLabel->setText(
        PickText(language, QStringLiteral("Rezultati:"), QStringLiteral("Results:")));
    ui_->reportButton->setText(PickText(language, QStringLiteral("Detaljni izvjestaj"),
                                        QStringLiteral("Detailed report")));
    // A font that holds ½, ° and ² of the symbols and units.
    const QFont font = LookFont(DialogPointSize);
    ui_->resultsText->setFont(font);
    ui_->resultsText->setPlainText(ResultsTextLines(state).join(u'\n'));
    AddChartsTab();
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui_->reportButton, &QPushButton::clicked, this, &ResultsDialog::OpenReport);
    auto* sensitivity = new QPushButton(
        PickText(language, QStringLiteral("Osjetljivost…"), QStringLiteral("Sensitivity…")), this);
    sensitivity->setObjectName(QStringLiteral("sensitivityButton"));
    sensitivity->setGeometry(134, 410, 90, 25);
    sensitivity->setEnabled(!AnalysedResults(state).empty());
    connect(sensitivity, &QPushButton::clicked, this,
            [this] { SensitivityDialog(state_, this).exec(); });
    // The button row is full: Compare with… gets a row of its own below it.
    setFixedSize(width(), height() + 31);
    auto* compareButton = new QPushButton(
        PickText(language, QStringLiteral("Uporedi sa…"), QStringLiteral("Compare with…")), this);
    compareButton->setObjectName(QStringLiteral("compareButton"));
    // Copies the report button's x, width and height, so the two buttons line up in one column.
    compareButton->setGeometry(ui_->reportButton->x(), ui_->reportButton->y() + 31,
                               ui_->reportButton->width(), ui_->reportButton->height());
    connect(compareButton, &QPushButton::clicked, this, &ResultsDialog::Compare);
    // Fallback prompter for PrepareComparison, owned by the dialog. It must exist before any
    // compare click, because PrepareComparison dereferences it whenever prompter_ is unset.
    dialogs_ = std::make_unique<DialogPrompter>(this, [language] { return language; });
}

ResultsDialog::~ResultsDialog() = default;

// Must run after setupUi and the font setup, because it moves the configured results text widget
// into the tab widget.
void ResultsDialog::AddChartsTab() {
    // The text keeps its place as the first tab; the charts of the full report, drawn by the
    // same painters, are the second.
    const int language = state_.Language;
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("resultTabs"));
    // The tabs take over the exact area the text widget had in the form.
    tabs->setGeometry(ui_->resultsText->geometry());
    // addTab reparents the text widget into the tab widget, so it keeps its font and contents.
    tabs->addTab(ui_->resultsText,
                 PickText(language, QStringLiteral("Tekst"), QStringLiteral("Text")));
    auto* scroll = new QScrollArea;
    // The panel follows the scroll area's width. With the horizontal bar turned off, only vertical
    // scrolling is offered.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(new ChartsPanel(state_));
    tabs->addTab(scroll, PickText(language, QStringLiteral("Grafikoni"), QStringLiteral("Charts")));
    // Keyboard focus moves from the tabs to the report button, because the tab widget was created
    // after the form's widgets.
    setTabOrder(tabs, ui_->reportButton);
}

QString ResultsDialog::Text() const {
    return ui_->resultsText->toPlainText();
}

void ResultsDialog::UseReportServices(OfficeSuite& office, Prompter& prompter) {
    office_ = &office;
    prompter_ = &prompter;
}

std::unique_ptr<ComparisonDialog> ResultsDialog::PrepareComparison() {
    // Chooses the injected prompter when set, otherwise dialogs_, which the constructor always
    // creates.
    return korbal::PrepareComparison(state_, prompter_ ? *prompter_ : *dialogs_, this);
}

void ResultsDialog::Compare() {
    // The comparison dialog is destroyed when this block ends, after its modal exec returns; a
    // null result does nothing.
    if (const std::unique_ptr<ComparisonDialog> dialog = PrepareComparison()) {
        dialog->exec();
    }
}

void ResultsDialog::OpenReport() {
    DesktopLauncher launcher;
    DocumentOffice documents(state_.Language, launcher, ShownDocumentsFolder());
    const int language = state_.Language;
    DialogPrompter dialogs(this, [language] { return language; });
    // Services set by UseReportServices take precedence; otherwise the local desktop launcher and
    // dialog prompter are used, and they live only for this modal call.
    ReportDialog dialog(state_, office_ ? *office_ : documents, prompter_ ? *prompter_ : dialogs,
                        this);
    dialog.exec();
}

} // namespace korbal
