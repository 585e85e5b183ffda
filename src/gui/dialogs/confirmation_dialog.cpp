#include "confirmation_dialog.h"

#include "ui_confirmation_dialog.h"

#include "data/basin_state.h"
#include "data/text_routines.h"

#include <QApplication>
#include <QStyle>

namespace korbal {

ConfirmationDialog::ConfirmationDialog(int language, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::ConfirmationDialog>()) {
    ui->setupUi(this);
    const int iconSize = 32;
    ui->Image1->setPixmap(
        style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(iconSize));
    if (language == SerbianLanguage) {
        ui->YesBtn->setText(QStringLiteral("&Da"));
        ui->NoBtn->setText(QStringLiteral("&Ne"));
        ui->CancelBtn->setText(QStringLiteral("&Odustani"));
    }
    connect(ui->YesBtn, &QPushButton::clicked, this, [this] { Finish(Answer::Yes); });
    connect(ui->NoBtn, &QPushButton::clicked, this, [this] { Finish(Answer::No); });
    connect(ui->CancelBtn, &QPushButton::clicked, this, [this] { Finish(Answer::Cancel); });
    pressed = EscapeAnswer();
}

ConfirmationDialog::~ConfirmationDialog() = default;

void ConfirmationDialog::SetMessage(const QString& message) {
    ui->Label1->setText(message);
}

void ConfirmationDialog::SetCancelOffered(bool offered) {
    cancelOffered = offered;
    // Hidden, not removed: Yes and No keep their places.
    ui->CancelBtn->setVisible(offered);
    pressed = EscapeAnswer();
}

Answer ConfirmationDialog::Ask(QWidget* parent, int language, const QString& message,
                        const QString& caption, bool offerCancel) {
    ConfirmationDialog dialog(language, parent);
    dialog.setWindowTitle(caption);
    dialog.SetMessage(message);
    dialog.SetCancelOffered(offerCancel);
    QApplication::beep();
    dialog.exec();
    return dialog.PressedButton();
}

// Esc and the close box both end up here.
void ConfirmationDialog::reject() {
    Finish(EscapeAnswer());
}

void ConfirmationDialog::Finish(Answer answer) {
    pressed = answer;
    done(answer == Answer::Yes ? Accepted : Rejected);
}

Answer ConfirmationDialog::EscapeAnswer() const {
    return cancelOffered ? Answer::Cancel : Answer::No;
}

} // namespace korbal
