/*
 * Runs the detailed-report dialog: the user ticks which sections to include, then sends the report
 * to a word processor or a spreadsheet through the office suite, or saves it to a file chosen
 * through the prompter. A full-report box, added in code under the option group, switches every
 * action to the full report. That report is built as bytes and either handed to shower_ or written
 * under the temporary directory for the desktop to open. CheckBoxClick keeps buttons and boxes in
 * step with the ticks after each click. Each export runs under a scoped wait cursor, and a failure
 * ends in one warning through the prompter; the dialog stays open either way.
 */
#include "detaljni_izvjestaj_dlg.h"

#include "automation/desktop_launcher.h"
#include "automation/document_file.h"
#include "data/text_routines.h"
#include "report/save_document_as.h"
#include "report/sheet_report_writer.h"
#include "report/word_report_writer.h"
#include "ui_detaljni_izvjestaj_dlg.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QStandardPaths>
#include <QStyle>

namespace korbal {

namespace {

// The wait cursor for as long as an export runs, restored however it ends.
class WaitCursor {
public:
    // Qt keeps a stack of override cursors, so each construction pushes one and the destructor
    // pops that one, also when the scope is left by an exception.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would pop the cursor a second time when it dies, so copying is forbidden.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

TDetaljniIzvjestajDlg::TDetaljniIzvjestajDlg(const BasinState& state, OfficeSuite& office,
                                             Prompter& prompter, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TDetaljniIzvjestajDlg>()), state_(state),
      office_(office), prompter_(prompter) {
    ui_->setupUi(this);
    // The full-report box must be added before FormCreate, because AddFullReportOption grows the
    // window and setFixedSize in FormCreate then freezes the grown size; in the other order the
    // resize would be held at the old size.
    AddFullReportOption();
    FormCreate();
    // Clicking the comments box does not rerun CheckBoxClick; only the two section boxes and the
    // full-report box do.
    connect(ui_->CheckBox1, &QCheckBox::clicked, this, &TDetaljniIzvjestajDlg::CheckBoxClick);
    connect(ui_->CheckBox2, &QCheckBox::clicked, this, &TDetaljniIzvjestajDlg::CheckBoxClick);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &TDetaljniIzvjestajDlg::BitBtn1Click);
    connect(ui_->BitBtn2, &QPushButton::clicked, this, &TDetaljniIzvjestajDlg::BitBtn2Click);
    connect(ui_->SaveAsBtn, &QPushButton::clicked, this, &TDetaljniIzvjestajDlg::SaveAsBtnClick);
    // Cancel only closes the dialog; reports already exported or saved stay as they are.
    connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TDetaljniIzvjestajDlg::~TDetaljniIzvjestajDlg() = default;

// setFixedSize comes after the font change and after the full-report room was added, so the size
// frozen here includes both.
void TDetaljniIzvjestajDlg::FormCreate() {
    // DejaVu Sans is wider than the small sans the layout was drawn for; at 11 pixels every
    // caption still fits its box.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(size());
    ui_->BitBtn1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    ui_->BitBtn2->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui_->CancelBtn->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // The save button's caption is set for every language, so it comes before the early return
    // that keeps the English captions.
    ui_->SaveAsBtn->setText(SaveAsCaption(state_.Language));
    if (state_.Language != SerbianLanguage) {
        return; // the form's own captions are the English ones
    }
    setWindowTitle(QStringLiteral("Detaljni izvjestaj"));
    ui_->GroupBox1->setTitle(QStringLiteral(" Podešavanje detaljnog izvještaja "));
    ui_->CheckBox1->setText(QStringLiteral("Ulazni podaci"));
    ui_->CheckBox2->setText(QStringLiteral("Rezultati"));
    ui_->CheckBox3->setText(QStringLiteral("Komentari"));
    ui_->CancelBtn->setText(QStringLiteral("Poništi"));
}

// Read fresh from the boxes on each call, so an export always uses the ticks at the moment of its
// click.
ReportOptions TDetaljniIzvjestajDlg::Options() const {
    return {ui_->CheckBox1->isChecked(), ui_->CheckBox2->isChecked(), ui_->CheckBox3->isChecked()};
}

void TDetaljniIzvjestajDlg::CheckBoxClick() {
    // Comments keep their tick while disabled, for when a section is ticked again. The full
    // report has all its parts whatever the options say.
    const bool full = FullReport();
    // Example: both sections unticked and the full report ticked gives any = true, so all three
    // buttons stay enabled and only the option group is greyed.
    const bool any = Options().HasContent() || full;
    ui_->BitBtn1->setEnabled(any);
    ui_->BitBtn2->setEnabled(any);
    ui_->SaveAsBtn->setEnabled(any);
    ui_->GroupBox1->setEnabled(!full);
    // The comments box follows the sections alone, not the full-report box.
    ui_->CheckBox3->setEnabled(Options().HasContent());
}

bool TDetaljniIzvjestajDlg::FullReport() const {
    return fullReport_->isChecked();
}

// Word processor button: with the full report ticked it shows the full report as a Word document;
// otherwise the office suite writes the report from the ticked options.
void TDetaljniIzvjestajDlg::BitBtn1Click() {
    if (FullReport()) {
        ExportFull(FullReportFormat::Word);
        return;
    }
    Export(WriteWordReport);
}

// Spreadsheet button, chosen the same way as the word processor one.
void TDetaljniIzvjestajDlg::BitBtn2Click() {
    if (FullReport()) {
        ExportFull(FullReportFormat::Spreadsheet);
        return;
    }
    Export(WriteSheetReport);
}

// Places the box 6 pixels under the option group. It then moves the four buttons and the window's
// bottom edge down by 26 pixels, which covers the box's 17-pixel height and the 6-pixel gap with 3
// to spare.
void TDetaljniIzvjestajDlg::AddFullReportOption() {
    // Below the options, above the buttons, which move down to make room.
    constexpr int Room = 26;
    // Parented to the dialog, so Qt deletes it with the dialog and the raw pointer owns nothing.
    fullReport_ = new QCheckBox(this);
    fullReport_->setObjectName(QStringLiteral("FullReportBox"));
    fullReport_->setText(PickText(state_.Language, QStringLiteral("Potpuni izvještaj"),
                                  QStringLiteral("Full report")));
    fullReport_->setGeometry(16, ui_->GroupBox1->geometry().bottom() + 6, 225, 17);
    for (QPushButton* button : {ui_->BitBtn1, ui_->BitBtn2, ui_->SaveAsBtn, ui_->CancelBtn}) {
        button->move(button->x(), button->y() + Room);
    }
    resize(width(), height() + Room);
    // Tab order puts the new box where it sits on screen, between the comments box and the first
    // export button.
    setTabOrder(ui_->CheckBox3, fullReport_);
    setTabOrder(fullReport_, ui_->BitBtn1);
    connect(fullReport_, &QCheckBox::clicked, this, &TDetaljniIzvjestajDlg::CheckBoxClick);
}

// Builds the full report in memory, dated today, and shows it through shower_ if one is set,
// otherwise as a file under the temporary directory that the desktop opens. A failed build skips
// the showing, and its status becomes the warning.
void TDetaljniIzvjestajDlg::ExportFull(FullReportFormat format) {
    const int language = state_.Language;
    Outcome status;
    {
        const WaitCursor wait;
        const OfficeResult<QByteArray> bytes =
            FullReportBytes(state_, format, QDate::currentDate());
        // With basin name "Drina" in English the title is "Full report Drina"; an empty name gives
        // just "Full report".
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

// Asks for a path in the documents folder, with a request that differs for the full report; an
// empty answer means the user gave none, and nothing is written.
void TDetaljniIzvjestajDlg::SaveAsBtnClick() {
    const int language = state_.Language;
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A name of only spaces trims to empty and gives "Korbal"; a non-blank name is used as it
    // stands, untrimmed.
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
    // Options are copied once, and both writers handed to SaveDocumentAs capture that copy by
    // reference.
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

// The format comes from the path; a path with no format is refused with a message naming it, and
// nothing is written. The wait cursor is shown only while an accepted report is written.
void TDetaljniIzvjestajDlg::SaveFullAs(const QString& path) {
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

// Runs the given writer with the current ticks and the shared office suite, then warns with the
// office's message on failure, after the cursor is restored.
void TDetaljniIzvjestajDlg::Export(const Writer& writer) {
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
