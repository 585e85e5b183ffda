/*
 * Answers the Prompter's questions with Qt dialogs parented to parent_. Confirm asks the language
 * callback on every call, so a language change after construction is followed. The file questions
 * turn the pipe-separated filter into Qt's ";;" form. They return the first chosen path, or an
 * empty string when the dialog is cancelled.
 */
#include "dialog_prompter.h"

#include "confirmation_dialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <utility>

namespace korbal {

DialogPrompter::DialogPrompter(QWidget* parent, std::function<int()> language)
    : parent_(parent), language_(std::move(language)) {}

Answer DialogPrompter::Confirm(const QString& message, const QString& caption, bool offerCancel) {
    return ConfirmationDialog::Ask(parent_, language_(), message, caption, offerCancel);
}

void DialogPrompter::ShowWarning(const QString& caption, const QString& message) {
    QMessageBox box(QMessageBox::Warning, caption, message, QMessageBox::Ok, parent_);
    // Messages may quote what the user typed; never let it be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

namespace {

// "River basins (*.sli)|*.sli|All files (*.*)|*.*": every description already names its
// patterns, which is the form the file dialog wants.
QString DialogFilter(const QString& filter) {
    // Only the even-indexed parts, the descriptions, are kept: "River basins (*.sli)|*.sli|All
    // files (*.*)|*.*" becomes "River basins (*.sli);;All files (*.*)".
    const QStringList parts = filter.split(u'|');
    QStringList descriptions;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        descriptions << parts[i];
    }
    return descriptions.join(QStringLiteral(";;"));
}

} // namespace

QString DialogPrompter::AskOpenFile(const FileRequest& request) {
    QFileDialog dialog(parent_, request.title, request.directory, DialogFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // value(0) returns an empty string if the selection is somehow empty, so the caller never
    // indexes past the end.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString DialogPrompter::AskSaveFile(const FileRequest& request) {
    QFileDialog dialog(parent_, request.title, request.directory, DialogFilter(request.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The proposed name is pre-filled in the name box; the default suffix is added when the user
    // types a name without one.
    dialog.selectFile(request.proposedName);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace korbal
