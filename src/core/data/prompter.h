#pragma once

#include <QString>

namespace korbal {

enum class Answer { Yes, No, Cancel };

// How core code asks the user and tells them things. The window answers with dialogs, tests
// from a script, the command line from its options.
class Prompter {
public:
    virtual ~Prompter() = default;

    // Yes, No, or (only when offered) Cancel. Closing the question counts as Cancel when it is
    // offered, as No otherwise.
    virtual Answer Confirm(const QString& message, const QString& caption, bool offerCancel) = 0;
    virtual void ShowWarning(const QString& caption, const QString& message) = 0;

    bool ConfirmYesNo(const QString& message, const QString& caption) {
        return Confirm(message, caption, false) == Answer::Yes;
    }
};

} // namespace korbal
