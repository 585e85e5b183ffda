#pragma once

#include <QString>
#include <memory>

namespace korbal {

class HelpWindow;

// Help requests as the windows make them: the command number says what is wanted, the data
// number which topic.
namespace HelpCommand {
enum : int {
    Context = 1,
    Quit = 2,
    Index = 3,
    ContextPopup = 8,
    Key = 257,
};
} // namespace HelpCommand

enum class HelpAction { ContextTopic, Index, DefaultTopic, CloseAll };

// Every help request of the program goes through here and ends in the one help window, showing
// the help file of the language in force (the main window sets it at start and after a
// language change).
class HelpRouter {
public:
    explicit HelpRouter(const QString& helpFile = QString());
    ~HelpRouter();
    HelpRouter(const HelpRouter&) = delete;
    HelpRouter& operator=(const HelpRouter&) = delete;

    void SetHelpFile(const QString& path) { helpFile_ = path; }
    const QString& HelpFile() const { return helpFile_; }

    static HelpAction ActionFor(int command);
    // Carries out the request. Always true: every request is handled here.
    bool Request(int command, int data);

    // Null until help has first been shown; closing it only hides it.
    HelpWindow* Window() const { return window_.get(); }

private:
    HelpWindow& EnsureWindow();

    QString helpFile_;
    std::unique_ptr<HelpWindow> window_;
};

} // namespace korbal
