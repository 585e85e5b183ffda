#include "help_router.h"

#include "help_topics.h"
#include "help_window.h"

namespace korbal {

HelpRouter::HelpRouter(const QString& helpFile) : helpFile_(helpFile) {}

HelpRouter::~HelpRouter() = default;

HelpAction HelpRouter::ActionFor(int command) {
    switch (command) {
    case HelpCommand::Context:
    case HelpCommand::ContextPopup:
        return HelpAction::ContextTopic;
    case HelpCommand::Quit:
        return HelpAction::CloseAll;
    case HelpCommand::Key:
        return HelpAction::Index;
    default: // the index request among them: the pages open at their contents
        return HelpAction::DefaultTopic;
    }
}

bool HelpRouter::Request(int command, int data) {
    switch (ActionFor(command)) {
    case HelpAction::ContextTopic:
        // A number no page knows still shows help: the contents, rather than nothing.
        EnsureWindow().ShowTopic(helpFile_, HelpAnchor(data));
        break;
    case HelpAction::Index:
        EnsureWindow().ShowTopic(helpFile_, HelpIndexAnchor);
        break;
    case HelpAction::DefaultTopic:
        EnsureWindow().ShowTopic(helpFile_, QString());
        break;
    case HelpAction::CloseAll:
        if (window_)
            window_->close();
        break;
    }
    return true;
}

HelpWindow& HelpRouter::EnsureWindow() {
    if (!window_)
        window_ = std::make_unique<HelpWindow>();
    return *window_;
}

} // namespace korbal
