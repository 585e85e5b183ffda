#include "main_window_keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace korbal {

MainWindowKeys::MainWindowKeys(QWidget* window, QWidget* yearField, Actions actions)
    : QObject(window), window_(window), yearField_(yearField), actions_(std::move(actions)) {
    // At the application, so that the window sees a key before the focused control does.
    qApp->installEventFilter(this);
}

const std::function<void()>* MainWindowKeys::ShortcutAction(const QKeyEvent* key) const {
    if (key->key() == Qt::Key_F1) {
        return &actions_.about;
    }
    const auto modifiers =
        key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (modifiers != Qt::ControlModifier) {
        return nullptr;
    }
    switch (key->key()) {
    case Qt::Key_N:
        return &actions_.newBasin;
    case Qt::Key_O:
    case Qt::Key_U:
    case Qt::Key_F3:
        return &actions_.open;
    case Qt::Key_S:
        return &actions_.save;
    default:
        return nullptr;
    }
}

bool MainWindowKeys::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    auto* widget = qobject_cast<QWidget*>(watched);
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || widget == nullptr ||
        widget->window() != window_) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (const auto* action = ShortcutAction(key)) {
        event->accept(); // as an override: the field's own bindings must not take the key
        if (type == QEvent::KeyPress) {
            (*action)();
        }
        return true;
    }
    if (type != QEvent::KeyPress) {
        return false;
    }
    // A contour table's cell editor is a line edit too, but Enter there is the table's own.
    const bool inTable = widget->parentWidget() &&
                         qobject_cast<QAbstractItemView*>(widget->parentWidget()->parentWidget());
    const bool field =
        !inTable && (qobject_cast<QLineEdit*>(watched) || qobject_cast<QComboBox*>(watched));
    if (field && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        actions_.moveOn();
        return true;
    }
    if (watched == yearField_) {
        const QString text = key->text();
        return !text.isEmpty() && text[0].isPrint() && !text[0].isDigit();
    }
    return false;
}

} // namespace korbal
