#pragma once

#include <QString>
#include <QStringList>

namespace korbal {

enum class Answer { Yes, No, Cancel };

// A file dialog's texts. The filter lists description and pattern pairs separated by "|":
// "River basins (*.sli)|*.sli|All files (*.*)|*.*".
struct FileRequest {
    QString title;
    QString filter;
    QString directory;
    QString proposedName;  // save only; the default suffix is added when it has none
    QString defaultSuffix; // without the dot
};

// How core code asks the user and tells them things. The window answers with dialogs, tests
// from a script, the command line from its options.
class Prompter {
public:
    virtual ~Prompter() = default;

    // Yes, No, or (only when offered) Cancel. Closing the question counts as Cancel when it is
    // offered, as No otherwise.
    virtual Answer Confirm(const QString& message, const QString& caption, bool offerCancel) = 0;
    virtual void ShowWarning(const QString& caption, const QString& message) = 0;

    // The chosen file, or empty when the user cancelled. Opening asks for an existing file;
    // saving asks before overwriting one.
    virtual QString AskOpenFile(const FileRequest&) { return QString(); }
    virtual QString AskSaveFile(const FileRequest&) { return QString(); }
    // Several existing files at once, or none when the user cancelled.
    virtual QStringList AskOpenFiles(const FileRequest& request) {
        const QString one = AskOpenFile(request);
        return one.isEmpty() ? QStringList() : QStringList{one};
    }
    // An existing folder (the request's filter is not used), or empty when cancelled.
    virtual QString AskFolder(const FileRequest&) { return QString(); }

    bool ConfirmYesNo(const QString& message, const QString& caption) {
        return Confirm(message, caption, false) == Answer::Yes;
    }
};

} // namespace korbal
