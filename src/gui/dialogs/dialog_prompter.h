#pragma once

#include "data/prompter.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace korbal {

// Answers the core's questions with the program's question box and shows its warnings in a
// message box, both over the given window and in the language in force when they are asked.
class DialogPrompter : public Prompter {
public:
    DialogPrompter(QWidget* parent, std::function<int()> language);

    Answer Confirm(const QString& message, const QString& caption, bool offerCancel) override;
    void ShowWarning(const QString& caption, const QString& message) override;
    QString AskOpenFile(const FileRequest& request) override;
    QString AskSaveFile(const FileRequest& request) override;

private:
    QPointer<QWidget> parent_;
    std::function<int()> language_;
};

} // namespace korbal
