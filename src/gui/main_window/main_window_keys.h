#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace korbal {

// The keys the main window takes before its controls see them: Ctrl+N, Ctrl+O/U/F3, Ctrl+S
// (with neither Shift nor Alt), F1 with any modifier; Enter moving on like Tab in fields and
// the return-period list; the year field taking digits only (pasted text is not filtered).
class MainWindowKeys : public QObject {
public:
    struct Actions {
        std::function<void()> newBasin;
        std::function<void()> open;
        std::function<void()> save;
        std::function<void()> about;
        std::function<void()> moveOn; // to the next control in the tab order
    };

    MainWindowKeys(QWidget* window, QWidget* yearField, Actions actions);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const std::function<void()>* ShortcutAction(const QKeyEvent* key) const;

    QWidget* window_;
    QWidget* yearField_;
    Actions actions_;
};

} // namespace korbal
