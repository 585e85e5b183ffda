/*
 * Lets the user choose the detailed report's sections and export it to a word processor or a
 * spreadsheet through the office suite, or to a file picked through the prompter. A full-report
 * box added below the options sends all three actions to the full report instead. That report is
 * built as bytes and passed to the shower set by UseDocumentShower, or, with none set, written
 * under the temporary directory for the desktop to open. UpdateExportButtons recomputes which
 * controls are enabled after each click of a section box or the full-report box. Every export runs
 * under a WaitCursor and reports a failure once through the prompter, and the dialog stays open
 * afterwards.
 */
#include "report_dialog.h"
#include "wait_cursor.h"
#include "window_look.h"

#include "automation/desktop_launcher.h"
#include "automation/document_file.h"
#include "data/text_routines.h"
#include "report/save_document_as.h"
#include "report/sheet_report_writer.h"
#include "report/word_report_writer.h"
#include "ui_report_dialog.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <QStyle>

namespace korbal {

namespace {} // namespace

ReportDialog::ReportDialog(const BasinState& state, OfficeSuite& office, Prompter& prompter,
                           QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ReportDialog>()), state_(state), office_(office),
      prompter_(prompter) {
    ui_->setupUi(this);
    // The full-report box is added before SetUpLook, whose setFixedSize would otherwise freeze the
    // window before it grows to make room.
    AddFullReportOption();
    SetUpLook();
    // The comments box has no handler; only the two section boxes and the full-report box refresh
    // the buttons.
    connect(ui_->inputsCheck, &QCheckBox::clicked, this, &ReportDialog::UpdateExportButtons);
    connect(ui_->resultsCheck, &QCheckBox::clicked, this, &ReportDialog::UpdateExportButtons);
    connect(ui_->wordProcessorButton, &QPushButton::clicked, this,
            &ReportDialog::ExportToWordProcessor);
    connect(ui_->spreadsheetButton, &QPushButton::clicked, this,
            &ReportDialog::ExportToSpreadsheet);
    connect(ui_->saveAsButton, &QPushButton::clicked, this, &ReportDialog::SaveAs);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

ReportDialog::~ReportDialog() = default;

// The window's size is frozen only after the font is set and the full-report room is added.
void ReportDialog::SetUpLook() {
    // DejaVu Sans is wider than the small sans the layout was drawn for; at 11 pixels every
    // caption still fits its box.
    QFont font(FormFontFamily);
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(size());
    ui_->wordProcessorButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ui_->spreadsheetButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui_->cancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Set for every language, ahead of the return that keeps the form's English captions.
    ui_->saveAsButton->setText(SaveAsCaption(state_.Language));
    if (state_.Language != SerbianLanguage) {
        return; // the form's own captions are the English ones
    }
    setWindowTitle(QStringLiteral("Detaljni izvjestaj"));
    ui_->contentGroup->setTitle(QStringLiteral(" Podešavanje detaljnog izvještaja "));
    ui_->inputsCheck->setText(QStringLiteral("Ulazni podaci"));
    ui_->resultsCheck->setText(QStringLiteral("Rezultati"));
    ui_->commentsCheck->setText(QStringLiteral("Komentari"));
    ui_->cancelButton->setText(QStringLiteral("Poništi"));
}

// Read from the boxes at each call, so each export sees the ticks current at its click.
ReportOptions ReportDialog::Options() const {
    return {ui_->inputsCheck->isChecked(), ui_->resultsCheck->isChecked(),
            ui_->commentsCheck->isChecked()};
}

void ReportDialog::UpdateExportButtons() {
    // Comments keep their tick while disabled, for when a section is ticked again. The full
    // report has all its parts whatever the options say.
    const bool full = FullReport();
    // Example: no section ticked but the full report ticked gives any = true, so the buttons stay
    // enabled while the option group is greyed.
    const bool any = Options().HasContent() || full;
    ui_->wordProcessorButton->setEnabled(any);
    ui_->spreadsheetButton->setEnabled(any);
    ui_->saveAsButton->setEnabled(any);
    ui_->contentGroup->setEnabled(!full);
    // The comments box follows only the section ticks, not the full-report box.
    ui_->commentsCheck->setEnabled(Options().HasContent());
}

bool ReportDialog::FullReport() const {
    return fullReport_->isChecked();
}

// Shows the full report as a Word document when that box is ticked; otherwise the office suite
// writes the ticked sections.
void ReportDialog::ExportToWordProcessor() {
    if (FullReport()) {
        ExportFull(FullReportFormat::Word);
        return;
    }
    Export(WriteWordReport);
}

void ReportDialog::ExportToSpreadsheet() {
    if (FullReport()) {
        ExportFull(FullReportFormat::Spreadsheet);
        return;
    }
    Export(WriteSheetReport);
}

// The new box goes 6 pixels under the option group. The four buttons and the window's bottom edge
// move down 26 pixels, enough for its 17-pixel height and the gap.
void ReportDialog::AddFullReportOption() {
    // Below the options, above the buttons, which move down to make room.
    constexpr int Room = 26;
    // Owned by the dialog through Qt parenting; the member pointer only refers to it.
    fullReport_ = new QCheckBox(this);
    fullReport_->setObjectName(QStringLiteral("fullReportCheck"));
    fullReport_->setText(PickText(state_.Language, QStringLiteral("Potpuni izvještaj"),
                                  QStringLiteral("Full report")));
    fullReport_->setGeometry(16, ui_->contentGroup->geometry().bottom() + 6, 225, 17);
    for (QPushButton* button :
         {ui_->wordProcessorButton, ui_->spreadsheetButton, ui_->saveAsButton, ui_->cancelButton}) {
        button->move(button->x(), button->y() + Room);
    }
    resize(width(), height() + Room);
    // Tab order matches the screen: comments box, full-report box, then the first export button.
    setTabOrder(ui_->commentsCheck, fullReport_);
    setTabOrder(fullReport_, ui_->wordProcessorButton);
    connect(fullReport_, &QCheckBox::clicked, this, &ReportDialog::UpdateExportButtons);
}

// Builds the full report in memory dated today and shows it through shower_, or through the
// desktop from the temporary directory when no shower is set. A failed build is reported without
// showing anything.
void ReportDialog::ExportFull(FullReportFormat format) {
    const int language = state_.Language;
    Outcome status;
    {
        // The cursor's scope closes before the warning, so the message box gets the normal cursor.
        const WaitCursor wait;
        const OfficeResult<QByteArray> bytes =
            FullReportBytes(state_, format, QDate::currentDate());
        // Example: basin "Drina" in English gives "Full report Drina"; no basin name gives "Full
        // report".
        const QString title =
            PickText(language, QStringLiteral("Potpuni izvještaj"), QStringLiteral("Full report")) +
            (state_.BasinName.isEmpty() ? QString() : QStringLiteral(" ") + state_.BasinName);
        if (!bytes.status.ok) {
            status = bytes.status;
        } else if (shower_) {
            status = shower_(title, FullReportExtension(format), bytes.value);
        } else {
            DesktopLauncher launcher;
            status = ShowDocument(language, launcher, QDir::tempPath(), title,
                                  FullReportExtension(format), bytes.value);
        }
    }
    if (!status.ok) {
        prompter_.ShowWarning(QStringLiteral("Korbal"), status.message);
    }
}

// The save request and the default name depend on the full-report tick. An empty path from the
// prompter ends the method without writing.
void ReportDialog::SaveAs() {
    const int language = state_.Language;
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A name of only spaces trims to empty, so "Korbal" is proposed; a real name is kept
    // untrimmed.
    const QString name =
        state_.BasinName.trimmed().isEmpty() ? QStringLiteral("Korbal") : state_.BasinName;
    const QString path =
        prompter_.AskSaveFile(FullReport() ? FullReportSaveAsRequest(language, directory, name)
                                           : SaveAsRequest(language, directory, name));
    if (path.isEmpty()) {
        return;
    }
    if (FullReport()) {
        SaveFullAs(path);
        return;
    }
    // A single copy of the options is captured by reference by both writers passed to
    // SaveDocumentAs.
    const ReportOptions options = Options();
    Outcome status;
    {
        const WaitCursor wait;
        status = SaveDocumentAs(
            language, path,
            [&](OfficeSuite& office) { return WriteWordReport(state_, options, office); },
            [&](OfficeSuite& office) { return WriteSheetReport(state_, options, office); });
    }
    if (!status.ok) {
        prompter_.ShowWarning(QStringLiteral("Korbal"), status.message);
    }
}

// The format is derived from the path. A path with no matching format is refused with a message
// naming it, and only an accepted format is written, under the wait cursor.
void ReportDialog::SaveFullAs(const QString& path) {
    Outcome status;
    const std::optional<FullReportFormat> format = FullReportFormatFor(path);
    if (!format) {
        status = Outcome::Failure(FullReportNameRefused(state_.Language, path));
    } else {
        const WaitCursor wait;
        status = WriteFullReport(state_, *format, path, QDate::currentDate());
    }
    if (!status.ok) {
        prompter_.ShowWarning(QStringLiteral("Korbal"), status.message);
    }
}

// Calls the writer with the ticks current at this moment and the shared office suite. A failure is
// reported after the cursor is restored.
void ReportDialog::Export(const Writer& writer) {
    Outcome status;
    {
        const WaitCursor wait;
        status = writer(state_, Options(), office_);
    }
    if (!status.ok) {
        prompter_.ShowWarning(QStringLiteral("Korbal"), status.message);
    }
}

} // namespace korbal
