#include "comparison_dialog.h"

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
      memo_(new QPlainTextEdit(this)), exportBtn_(new QPushButton(this)) {
    setWindowTitle(PickText(language, QStringLiteral("Poređenje"), QStringLiteral("Comparison")));
    // Columns of numbers line up only in a fixed-pitch font.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(8);
    memo_->setFont(font);
    memo_->setReadOnly(true);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setPlainText(ComparisonTextLines(comparison_, language).join(u'\n'));
    exportBtn_->setText(PickText(language, QStringLiteral("Izvoz…"), QStringLiteral("Export…")));
    auto* okBtn = new QPushButton(QStringLiteral("OK"), this);
    okBtn->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportBtn_);
    buttons->addStretch();
    buttons->addWidget(okBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo_);
    layout->addLayout(buttons);
    resize(640, 520);
    connect(okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(exportBtn_, &QPushButton::clicked, this, &ComparisonDialog::ExportBtnClick);
}

QString ComparisonDialog::Text() const {
    return memo_->toPlainText();
}

void ComparisonDialog::ExportBtnClick() {
    const QString path = prompter_.AskSaveFile(
        {PickText(language_, QStringLiteral("Izvoz poređenja"),
                  QStringLiteral("Exporting the comparison")),
         PickText(language_, QStringLiteral("Tabela (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv"),
                  QStringLiteral("Spreadsheet (*.xlsx)|*.xlsx|CSV (*.csv)|*.csv")),
         QDir::homePath(),
         PickText(language_, QStringLiteral("Poređenje"), QStringLiteral("Comparison")),
         QStringLiteral("xlsx")});
    if (path.isEmpty()) {
        return;
    }
    const QString failure = WriteComparison(path, comparison_, language_);
    if (!failure.isEmpty()) {
        prompter_.ShowWarning(windowTitle(), failure);
    }
}

} // namespace korbal
