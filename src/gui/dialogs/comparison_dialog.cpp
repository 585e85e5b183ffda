/*
 * Shows a BasinComparison as read-only fixed-pitch text and lets the user export it. The dialog
 * keeps its own copy of the comparison. The text is built once, from ComparisonTextLines. Export
 * writes the stored comparison, not the text, through WriteComparison to a path the Prompter asks
 * for. Text returns whatever the text box currently holds.
 */
#include "comparison_dialog.h"
#include "window_look.h"

#include "data/text_routines.h"

#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korbal {

ComparisonDialog::ComparisonDialog(BasinComparison comparison, int language, Prompter& prompter,
                                   QWidget* parent)
    : QDialog(parent), comparison_(std::move(comparison)), language_(language), prompter_(prompter),
      text_(new QPlainTextEdit(this)), exportButton_(new QPushButton(this)) {
    setWindowTitle(PickText(language, QStringLiteral("Poređenje"), QStringLiteral("Comparison")));
    // Columns of numbers line up only in a fixed-pitch font.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(DialogPointSize);
    text_->setFont(font);
    text_->setReadOnly(true);
    // Without wrapping, long lines scroll sideways instead of breaking the columns.
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setPlainText(ComparisonTextLines(comparison_, language).join(u'\n'));
    exportButton_->setText(PickText(language, QStringLiteral("Izvoz…"), QStringLiteral("Export…")));
    auto* okButton = new QPushButton(QStringLiteral("OK"), this);
    // As the default button, OK takes Enter and closes the dialog.
    okButton->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportButton_);
    buttons->addStretch();
    buttons->addWidget(okButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    resize(640, 520);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(exportButton_, &QPushButton::clicked, this, &ComparisonDialog::Export);
}

QString ComparisonDialog::Text() const {
    return text_->toPlainText();
}

void ComparisonDialog::Export() {
    // The save dialog starts in the user's home folder, proposes "Comparison", and adds .xlsx when
    // the user types no extension.
    const QString path = prompter_.AskSaveFile(
        {PickText(language_, QStringLiteral("Izvoz poređenja"),
                  QStringLiteral("Exporting the comparison")),
         PickText(language_, QStringLiteral("Tabela (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv"),
                  QStringLiteral("Spreadsheet (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv")),
         QDir::homePath(),
         PickText(language_, QStringLiteral("Poređenje"), QStringLiteral("Comparison")),
         QStringLiteral("xlsx")});
    // An empty path means the user cancelled, and nothing is written.
    if (path.isEmpty()) {
        return;
    }
    // WriteComparison returns an empty string on success, or the reason for the failure.
    const QString failure = WriteComparison(path, comparison_, language_);
    if (!failure.isEmpty()) {
        prompter_.ShowWarning(windowTitle(), failure);
    }
}

} // namespace korbal
