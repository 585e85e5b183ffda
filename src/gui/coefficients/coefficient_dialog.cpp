/*
 * Builds and runs the coefficient entry dialog. Each category of the chosen table gets a row
 * holding a right-aligned label, a percentage field and a % sign; the transfer buttons and
 * OK/Cancel sit below, each group under a bevel. BuildForm lays everything out by hand from the
 * measured label and button widths, and widens the dialog and shifts the rows when the buttons
 * need more room. The copy, paste, export and save helpers read the field texts through FieldTexts
 * when they run. Only OK, through AcceptPercentages, fills shares_ and exchange_, and
 * EditCoefficients copies them back to the caller once exec returns Accepted.
 */
#include "coefficient_dialog.h"
#include "wait_cursor.h"
#include "window_look.h"

#include "automation/desktop_launcher.h"
#include "automation/document_office.h"
#include "coefficients/category_texts.h"
#include "coefficients/coefficient_table_export.h"
#include "coefficients/copy_text.h"
#include "coefficients/dialog_layout.h"
#include "coefficients/pasted_column.h"
#include "coefficients/percentage_entry.h"
#include "data/number_format.h"
#include "data/text_routines.h"
#include "files/private_folder.h"
#include "main_window/field_text.h"
#include "report/save_document_as.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>

namespace korbal {

namespace {

// Vertical distance between rows; within each pitch a label sits at y offset 11 and a field at 8,
// so the third row's field is at y 64.
constexpr int RowPitch = 28;
constexpr int EditWidth = 77;
constexpr int EditHeight = 21;
constexpr int Margin = 8;

// Every button is 25 high; only its y is set in BuildForm's first pass, and its x once the dialog
// width is known.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, int width) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->resize(width, 25);
    // Enter moves between the fields; no button may take it as a press.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// A 2-pixel sunken line; BuildForm sets its width after the dialog width is fixed.
QFrame* MakeBevel(QWidget* parent, const char* name) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setFixedHeight(2);
    return bevel;
}

int Right(const QWidget* widget) {
    return widget->x() + widget->width();
}
int Bottom(const QWidget* widget) {
    return widget->y() + widget->height();
}

} // namespace

CoefficientDialog::CoefficientDialog(CoefficientTable table, const CategoryShareTables& shares,
                                     const LandUseExchange& exchange, int language,
                                     Prompter& prompter, QWidget* parent)
    : QDialog(parent), table_(table), language_(language), prompter_(prompter),
      exchange_(exchange) {
    // The style sheet sets the font for every child widget and colours the focused field.
    setObjectName(QStringLiteral("CoefficientDialog"));
    // Its own rules, so that the main window's (which reach a dialog it owns) do not decide the
    // font the layout is measured with.
    setStyleSheet(QStringLiteral("QWidget { font-family: \"%1\"; font-size: %2pt; }"
                                 "QLineEdit { background: white; }"
                                 "QLineEdit:focus { background: %3; }")
                      .arg(FormFontFamily)
                      .arg(DialogPointSize)
                      .arg(FocusedFieldColour.name()));
    // The buttons are created before BuildForm because BuildForm positions them and measures their
    // widths.
    okButton_ = MakeButton(this, "okButton", QStringLiteral("OK"), 75);
    cancelButton_ = MakeButton(this, "cancelButton", QStringLiteral("Cancel"), 75);
    wordProcessorButton_ = MakeButton(this, "wordProcessorButton", QStringLiteral("Word"), 81);
    spreadsheetButton_ = MakeButton(this, "spreadsheetButton", QStringLiteral("Excel"), 81);
    copyButton_ = MakeButton(this, "copyButton", QStringLiteral("&Copy"), 81);
    pasteButton_ = MakeButton(this, "pasteButton", QStringLiteral("&Paste"), 81);
    saveAsButton_ = MakeButton(this, "saveAsButton", SaveAsCaption(language_), 96);
    fieldsBevel_ = MakeBevel(this, "fieldsBevel");
    buttonsBevel_ = MakeBevel(this, "buttonsBevel");
    // OK does not accept directly: StoreShares accepts only when the percentages pass their
    // checks.
    connect(okButton_, &QPushButton::clicked, this, &CoefficientDialog::StoreShares);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(wordProcessorButton_, &QPushButton::clicked, this,
            &CoefficientDialog::ExportToWordProcessor);
    connect(spreadsheetButton_, &QPushButton::clicked, this,
            &CoefficientDialog::ExportToSpreadsheet);
    connect(copyButton_, &QPushButton::clicked, this, &CoefficientDialog::CopyTable);
    connect(pasteButton_, &QPushButton::clicked, this, &CoefficientDialog::PasteTable);
    connect(saveAsButton_, &QPushButton::clicked, this, &CoefficientDialog::SaveAs);
    BuildForm(shares);
}

CoefficientDialog::~CoefficientDialog() = default;

void CoefficientDialog::BuildForm(const CategoryShareTables& shares) {
    setWindowTitle(CoefficientEntryCaption(language_));
    // Only Cancel's caption and Save as, through SaveAsCaption, follow the language; the other
    // captions stay as created.
    if (language_ == SerbianLanguage) {
        cancelButton_->setText(QStringLiteral("Poništi"));
    }
    // All labels are created and sized first, so the widest is known before any row is placed.
    const int rows = CategoryCount(table_);
    int widest = 0;
    for (int row = 1; row <= rows; ++row) {
        auto* label = new QLabel(CategoryLabel(language_, table_, row), this);
        label->setObjectName(QStringLiteral("categoryLabel%1").arg(row));
        label->setTextFormat(Qt::PlainText);
        label->adjustSize();
        widest = std::max(widest, label->width());
        categoryLabels_.push_back(label);
    }
    for (int row = 1; row <= rows; ++row) {
        QLabel* label = categoryLabels_[row - 1];
        // Right-aligns every label on the column ending at widest + Margin. With widest 120, a
        // label 80 wide moves to x 48, and its field starts 4 pixels further right, at 132.
        label->move(widest + Margin - label->width(), (row - 1) * RowPitch + 11);

        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("percentField%1").arg(row));
        edit->setGeometry(widest + 12, (row - 1) * RowPitch + 8, EditWidth, EditHeight);
        const long double share = shares.Share(table_, row);
        // A share of zero or less shows an empty field instead of 0.
        ShowFromStart(edit, share > 0 ? FormatGeneral(share) : QString());
        // The dialog filters each field's keys so that Enter moves the focus (see eventFilter).
        edit->installEventFilter(this);
        fields_.push_back(edit);
    }
    // The fields bevel sits 8 pixels below the last field, and the transfer buttons 8 pixels below
    // that.
    fieldsBevel_->move(Margin, Bottom(fields_.back()) + 8);
    const int buttonsTop = fieldsBevel_->y() + 8;
    // Save as stands beside Word and Excel: it keeps the document they send.
    const std::array<QPushButton*, 5> transfer{wordProcessorButton_, spreadsheetButton_,
                                               saveAsButton_, copyButton_, pasteButton_};
    // This pass sets only the y of the buttons; their x is placed after the width is settled.
    for (QPushButton* button : transfer) {
        button->move(button->x(), buttonsTop);
    }
    buttonsBevel_->move(Margin, Bottom(wordProcessorButton_) + 8);
    okButton_->move(okButton_->x(), buttonsBevel_->y() + 8);
    cancelButton_->move(cancelButton_->x(), buttonsBevel_->y() + 8);
    for (int row = 1; row <= rows; ++row) {
        auto* percent = new QLabel(QStringLiteral("%"), this);
        percent->setObjectName(QStringLiteral("percentSign%1").arg(row));
        percent->adjustSize();
        // Every % sign uses the x of the first field's right edge, since all the fields have the
        // same geometry.
        percent->move(Right(fields_[0]) + 4, (row - 1) * RowPitch + 11);
        percentLabels_.push_back(percent);
    }

    // The form's own width: the right edge of the % column plus 8.
    int width = Right(percentLabels_[0]) + 8;
    std::array<int, 5> buttonWidths{};
    int buttonsWidth = 0;
    for (std::size_t k = 0; k < transfer.size(); ++k) {
        buttonWidths[k] = transfer[k]->width();
        buttonsWidth += buttonWidths[k];
    }
    // Each transfer button is allowed 16 extra pixels. With widths 81, 81, 96, 81 and 81 plus 80
    // the buttons need 500; a form 300 wide grows by 200, and the rows move right by 100 to stay
    // centred.
    const int excess = buttonsWidth + 16 * int(transfer.size()) - width;
    if (excess > 0) {
        width += excess;
        for (int row = 0; row < rows; ++row) {
            for (QWidget* w : std::initializer_list<QWidget*>{categoryLabels_[row], fields_[row],
                                                              percentLabels_[row]}) {
                w->move(w->x() + excess / 2, w->y());
            }
        }
    }
    // The bevels span the width minus the left margin on each side.
    fieldsBevel_->resize(width - 2 * fieldsBevel_->x(), fieldsBevel_->height());
    buttonsBevel_->resize(fieldsBevel_->width(), buttonsBevel_->height());
    // The height ends 8 pixels below OK, and the fixed size keeps the hand-made layout from being
    // resized.
    setFixedSize(width, Bottom(okButton_) + 8);

    // With the width final, the transfer buttons and OK/Cancel get their x positions from the
    // layout helpers.
    const std::array<int, 5> lefts = TransferButtonLefts(width, buttonWidths);
    for (std::size_t k = 0; k < transfer.size(); ++k) {
        transfer[k]->move(lefts[k], buttonsTop);
    }
    const std::array<int, 2> okCancel =
        OkCancelLefts(width, okButton_->width(), cancelButton_->width());
    okButton_->move(okCancel[0], okButton_->y());
    cancelButton_->move(okCancel[1], cancelButton_->y());

    // Tab order: the fields from the top, then the buttons left to right.
    QWidget* previous = fields_[0];
    // The first field is skipped because it is the start of the chain.
    for (QWidget* next : fields_) {
        if (next != previous) {
            setTabOrder(previous, next);
            previous = next;
        }
    }
    for (QWidget* next :
         std::initializer_list<QWidget*>{wordProcessorButton_, spreadsheetButton_, saveAsButton_,
                                         copyButton_, pasteButton_, okButton_, cancelButton_}) {
        setTabOrder(previous, next);
        previous = next;
    }
    fields_[0]->setFocus();
}

void CoefficientDialog::showEvent(QShowEvent* event) {
    // Centres the dialog on the available area of its screen before it is shown; without a screen,
    // Qt's own placement stands.
    if (QScreen* shown = screen()) {
        move(shown->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

bool CoefficientDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on line edits are intercepted. Return and keypad Enter both move to the
    // next child and are consumed, so no button or dialog default handling receives them.
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The field texts as typed, in row order and unparsed.
QStringList CoefficientDialog::FieldTexts() const {
    QStringList texts;
    for (const QLineEdit* field : fields_) {
        texts << field->text();
    }
    return texts;
}

void CoefficientDialog::StoreShares() {
    // AcceptPercentages checks and normalises the texts and may put questions through the
    // prompter.
    const PercentageEntryOutcome outcome =
        AcceptPercentages(table_, FieldTexts(), exchange_, language_, prompter_);
    if (!outcome.accepted) {
        ShowRefusal(outcome.refusal);
        return;
    }
    // shares_ and exchange_ change only when the percentages are accepted, so Shares() and
    // Exchange() hold results only after OK.
    shares_ = outcome.shares;
    exchange_ = outcome.exchange;
    accept();
}

void CoefficientDialog::ShowRefusal(const Refusal& refusal) {
    // The focus moves to the refused row before the warning, so the user lands on the field to
    // correct.
    if (refusal.focus.kind == FocusTarget::Kind::DialogRow) {
        PercentField(refusal.focus.row)->setFocus();
    }
    // A refusal with an empty message only moves the focus.
    if (!refusal.message.isEmpty()) {
        prompter_.ShowWarning(refusal.caption, refusal.message);
    }
}

void CoefficientDialog::ShowError(const QString& message) {
    // As the program reports every error it did not foresee.
    prompter_.ShowWarning(QStringLiteral("Korbal"), message);
}

void CoefficientDialog::CopyTable() {
    const CopyText copy = BuildCopyText(language_, table_, FieldTexts());
    // BuildCopyText signals a refusal with a non-empty message; the clipboard is then left
    // unchanged.
    if (!copy.refusal.message.isEmpty()) {
        ShowRefusal(copy.refusal);
        return;
    }
    QGuiApplication::clipboard()->setText(copy.text);
}

void CoefficientDialog::PasteTable() {
    const std::optional<QStringList> texts =
        PasteColumn(QGuiApplication::clipboard()->text(), RowCount(), language_, prompter_);
    // Without a column the fields stay as they were.
    if (!texts) {
        return;
    }
    // Rows are filled from 1 up to the pasted count; any fields below that keep their texts.
    for (int row = 1; row <= texts->size(); ++row) {
        ShowFromStart(PercentField(row), (*texts)[row - 1]);
    }
}

void CoefficientDialog::ExportToWordProcessor() {
    ExportTable(ExportTableToWordProcessor);
}

void CoefficientDialog::ExportToSpreadsheet() {
    ExportTable(ExportTableToSpreadsheet);
}

void CoefficientDialog::ExportTable(TableExport exportTable) {
    const WaitCursor wait;
    DesktopLauncher launcher;
    DocumentOffice documents(language_, launcher, ShownDocumentsFolder());
    // An office set through SetOffice receives the export. Otherwise the local DocumentOffice,
    // over a desktop launcher and ShownDocumentsFolder, writes a document the desktop opens.
    const Outcome status =
        exportTable(office_ ? *office_ : documents, language_, table_, FieldTexts());
    if (!status.ok) {
        ShowError(status.message);
    }
}

void CoefficientDialog::SaveAs() {
    const QString path = prompter_.AskSaveFile(SaveAsRequest(
        language_, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        CoefficientEntryCaption(language_)));
    // An empty path means the user cancelled the save.
    if (path.isEmpty()) {
        return;
    }
    // The texts are read once, so both exporters work from the same values.
    const QStringList texts = FieldTexts();
    Outcome status;
    {
        // The inner scope ends the wait cursor before any error warning is shown.
        const WaitCursor wait;
        // SaveDocumentAs is given both exporters and decides which one writes the file at path.
        status = SaveDocumentAs(
            language_, path,
            [&](OfficeSuite& office) {
                return ExportTableToWordProcessor(office, language_, table_, texts);
            },
            [&](OfficeSuite& office) {
                return ExportTableToSpreadsheet(office, language_, table_, texts);
            });
    }
    if (!status.ok) {
        ShowError(status.message);
    }
}

bool CoefficientDialog::EditCoefficients(CoefficientTable table, CategoryShareTables& shares,
                                         LandUseExchange& exchange, int language,
                                         Prompter& prompter, QWidget* parent, OfficeSuite* office) {
    CoefficientDialog dialog(table, shares, exchange, language, prompter, parent);
    dialog.SetOffice(office);
    // Cancel or closing the dialog returns false with shares and exchange untouched.
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Copies the normalised percentages into the caller's rows 1 to RowCount of the table, then
    // replaces exchange.
    for (int row = 1; row <= dialog.RowCount(); ++row) {
        shares.Share(table, row) = dialog.Shares()[row - 1];
    }
    exchange = dialog.Exchange();
    return true;
}

} // namespace korbal
