#include "detaljni_izvjestaj_dlg.h"

#include "data/text_routines.h"
#include "report/save_document_as.h"
#include "report/sheet_report_writer.h"
#include "report/word_report_writer.h"
#include "ui_detaljni_izvjestaj_dlg.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStyle>

namespace korbal {

namespace {

// The wait cursor for as long as an export runs, restored however it ends.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

TDetaljniIzvjestajDlg::TDetaljniIzvjestajDlg(const BasinState& state, OfficeSuite& office,
                                             Prompter& prompter, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TDetaljniIzvjestajDlg>()), state_(state),
      office_(office), prompter_(prompter) {
    ui_->setupUi(this);
    FormCreate();
    connect(ui_->CheckBox1, &QCheckBox::clicked, this, &TDetaljniIzvjestajDlg::CheckBoxClick);
    connect(ui_->CheckBox2, &QCheckBox::clicked, this, &TDetaljniIzvjestajDlg::CheckBoxClick);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &TDetaljniIzvjestajDlg::BitBtn1Click);
    connect(ui_->BitBtn2, &QPushButton::clicked, this, &TDetaljniIzvjestajDlg::BitBtn2Click);
    connect(ui_->SaveAsBtn, &QPushButton::clicked, this, &TDetaljniIzvjestajDlg::SaveAsBtnClick);
    connect(ui_->CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TDetaljniIzvjestajDlg::~TDetaljniIzvjestajDlg() = default;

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

ReportOptions TDetaljniIzvjestajDlg::Options() const {
    return {ui_->CheckBox1->isChecked(), ui_->CheckBox2->isChecked(), ui_->CheckBox3->isChecked()};
}

void TDetaljniIzvjestajDlg::CheckBoxClick() {
    // Comments keep their tick while disabled, for when a section is ticked again.
    const bool any = Options().HasContent();
    ui_->BitBtn1->setEnabled(any);
    ui_->BitBtn2->setEnabled(any);
    ui_->SaveAsBtn->setEnabled(any);
    ui_->CheckBox3->setEnabled(any);
}

void TDetaljniIzvjestajDlg::BitBtn1Click() {
    Export(WriteWordReport);
}

void TDetaljniIzvjestajDlg::BitBtn2Click() {
    Export(WriteSheetReport);
}

void TDetaljniIzvjestajDlg::SaveAsBtnClick() {
    const int language = state_.Language;
    const QString path = prompter_.AskSaveFile(SaveAsRequest(
        language, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        state_.BasinName.trimmed().isEmpty() ? QStringLiteral("Korbal") : state_.BasinName));
    if (path.isEmpty()) {
        return;
    }
    const ReportOptions options = Options();
    OfficeStatus status;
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

void TDetaljniIzvjestajDlg::Export(const Writer& writer) {
    OfficeStatus status;
    {
        const WaitCursor wait;
        status = writer(state_, Options(), office_);
    }
    if (!status.ok) {
        prompter_.ShowWarning(QStringLiteral("Korbal"), status.message);
    }
}

} // namespace korbal
