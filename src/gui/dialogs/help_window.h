#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace korbal {

// The one window in which the help pages are read. It is reused for every request and only
// hidden when closed; its title is the title of the page it shows.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the help file at the anchor, or at its top when the anchor is empty, and brings the
    // window to the front. A missing file is reported in the window itself.
    void ShowTopic(const QString& helpFile, const QString& anchor);
    // The page and anchor shown; empty when the file was missing.
    QUrl Source() const;
    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

} // namespace korbal
