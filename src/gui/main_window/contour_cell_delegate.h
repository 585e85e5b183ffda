#pragma once

#include <QStyledItemDelegate>

namespace korbal {

// The cell editor of a contour table. Every change of the text being edited, a paste included,
// is reported at once, so that the tables grow with the first character typed into the entry
// row; Enter and Tab are left to the table: Enter moves down a row instead of closing the
// editor, Tab leaves the table instead of moving to the next cell.
class ContourCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

signals:
    void TextEdited(int row, const QString& text);
    void EnterPressed();
    void TabPressed(bool forward);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
};

} // namespace korbal
