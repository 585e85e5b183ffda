/*
 * Runs the program's own Yes/No/Cancel question box. Every way out goes through Finish: the three
 * buttons, and Esc or the close box through reject. Finish records the answer in pressed_ and
 * closes with Accepted only for Yes. pressed_ starts as EscapeAnswer and is recomputed whenever
 * SetCancelOffered changes the choice. Ask builds, sets up and runs one dialog on the stack.
 */
#include "confirmation_dialog.h"

#include "ui_confirmation_dialog.h"
#include "window_texts.h"

#include "data/basin_state.h"
#include "data/text_routines.h"

#include <QApplication>
#include <QStyle>

namespace korbal {

ConfirmationDialog::ConfirmationDialog(int language, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::ConfirmationDialog>()) {
    ui_->setupUi(this);
    const int iconSize = 32;
    ui_->questionIcon->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize));
    // Built once and shared by every dialog; ApplyWindowTexts picks each caption's text by
    // language.
    static const std::vector<WindowText> texts{
        {"yesButton", WindowText::Kind::Caption, {u"&Da", u"&Yes"}},
        {"noButton", WindowText::Kind::Caption, {u"&Ne", u"&No"}},
        {"cancelButton", WindowText::Kind::Caption, {u"&Odustani", u"&Cancel"}},
    };
    ApplyWindowTexts(*this, texts, language);
    connect(ui_->yesButton, &QPushButton::clicked, this, [this] { Finish(Answer::Yes); });
    connect(ui_->noButton, &QPushButton::clicked, this, [this] { Finish(Answer::No); });
    connect(ui_->cancelButton, &QPushButton::clicked, this, [this] { Finish(Answer::Cancel); });
    // cancelOffered_ starts true, so a new dialog's answer is Cancel.
    pressed_ = EscapeAnswer();
}

ConfirmationDialog::~ConfirmationDialog() = default;

void ConfirmationDialog::SetMessage(const QString& message) {
    ui_->messageLabel->setText(message);
}

void ConfirmationDialog::SetCancelOffered(bool offered) {
    cancelOffered_ = offered;
    // Hidden, not removed: Yes and No keep their places.
    ui_->cancelButton->setVisible(offered);
    pressed_ = EscapeAnswer();
}

Answer ConfirmationDialog::Ask(QWidget* parent, int language, const QString& message,
                               const QString& caption, bool offerCancel) {
    ConfirmationDialog dialog(language, parent);
    dialog.setWindowTitle(caption);
    dialog.SetMessage(message);
    dialog.SetCancelOffered(offerCancel);
    QApplication::beep();
    // The exec result is ignored because Rejected covers both No and Cancel; only pressed_ tells
    // them apart.
    dialog.exec();
    return dialog.PressedButton();
}

// Esc and the close box both end up here.
void ConfirmationDialog::reject() {
    Finish(EscapeAnswer());
}

void ConfirmationDialog::Finish(Answer answer) {
    pressed_ = answer;
    // Yes closes with Accepted; No and Cancel both close with Rejected.
    done(answer == Answer::Yes ? Accepted : Rejected);
}

Answer ConfirmationDialog::EscapeAnswer() const {
    return cancelOffered_ ? Answer::Cancel : Answer::No;
}

} // namespace korbal
