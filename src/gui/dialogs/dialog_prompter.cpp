#include "dialog_prompter.h"

#include "potvrda_dlg.h"

#include <QMessageBox>
#include <utility>

DialogPrompter::DialogPrompter(QWidget* parent, std::function<int()> language)
    : parent(parent), language(std::move(language)) {}

korbal::Answer DialogPrompter::Confirm(const QString& message, const QString& caption,
                                       bool offerCancel) {
    return TPotvrdaDlg::Ask(parent, language(), message, caption, offerCancel);
}

void DialogPrompter::ShowWarning(const QString& caption, const QString& message) {
    QMessageBox box(QMessageBox::Warning, caption, message, QMessageBox::Ok, parent);
    // Messages may quote what the user typed; never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
