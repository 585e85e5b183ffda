#pragma once

#include "data/prompter.h"

#include <QDialog>
#include <memory>

namespace Ui {
class ConfirmationDialog;
} // namespace Ui

namespace korbal {

// The program's own question box: Yes / No, and Cancel when the caller offers it. Yes is the
// default button. Esc and the close box answer Cancel when it is offered, No otherwise, so a
// question without Cancel can never be left unanswered by accident.
class ConfirmationDialog : public QDialog {
    Q_OBJECT

public:
    explicit ConfirmationDialog(int language, QWidget* parent = nullptr);
    ~ConfirmationDialog() override;

    void SetMessage(const QString& message);
    void SetCancelOffered(bool offered);
    // The answer once the dialog has closed; Cancel or No (see above) before that.
    Answer PressedButton() const { return pressed_; }

    // Beeps, asks modally and returns the answer.
    static Answer Ask(QWidget* parent, int language, const QString& message, const QString& caption,
                      bool offerCancel);

public slots:
    void reject() override;

private:
    void Finish(Answer answer);
    Answer EscapeAnswer() const;

    std::unique_ptr<Ui::ConfirmationDialog> ui_;
    bool cancelOffered_ = true;
    Answer pressed_ = Answer::Cancel;
};

} // namespace korbal
