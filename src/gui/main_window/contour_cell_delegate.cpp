#include "contour_cell_delegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPersistentModelIndex>

namespace korbal {

QWidget* ContourCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // The signal is the delegate's, not the view's: emitting it changes nothing in the delegate.
    auto* self = const_cast<ContourCellDelegate*>(this);
    connect(editor, &QLineEdit::textEdited, self,
            [self, cell = QPersistentModelIndex(index)](const QString& text) {
                if (cell.isValid()) {
                    emit self->TextEdited(cell.row(), text);
                }
            });
    return editor;
}

// Writing the same text again would put the caret at the end while the user types in the middle.
void ContourCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (line->text() != text) {
        line->setText(text);
    }
}

bool ContourCellDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit EnterPressed();
            return true;
        }
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            const bool back = key == Qt::Key_Backtab ||
                              static_cast<QKeyEvent*>(event)->modifiers() & Qt::ShiftModifier;
            emit TabPressed(!back);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

} // namespace korbal
