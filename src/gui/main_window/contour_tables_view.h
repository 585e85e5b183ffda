#pragma once

#include "data/contour_tables.h"

#include <QObject>
#include <QStringList>
#include <optional>

class QLabel;
class QTableWidget;
class QToolButton;
class QWidget;

namespace korbal {

class ContourCellDelegate;

// Binds the window's Liz and f tables, their four move buttons and the marker between them to
// one ContourTables, which decides every edit; the widgets only show it and hand on what the
// user types, pastes and clicks.
class ContourTablesView : public QObject {
    Q_OBJECT
public:
    ContourTablesView(QTableWidget* lizTable, QTableWidget* fTable, QToolButton* lizUp,
                      QToolButton* lizDown, QToolButton* fUp, QToolButton* fDown, QLabel* marker,
                      QObject* parent = nullptr);

    // Loading a basin: the rows as read, the last being the entry row.
    void SetRows(const QStringList& liz, const QStringList& f);
    QStringList LizRows() const { return model_.LizRows(); }
    QStringList FRows() const { return model_.FRows(); }
    // New basin: 1 and 2 empty rows.
    void Reset();
    // A disabled table is emptied to its minimum shape, row 0 selected, and greyed. Returns
    // whether text was thrown away.
    bool SetEnabled(bool liz, bool f);
    // Shows the user the offending cell of a refused table.
    void SelectRow(ContourTable table, int row);
    void RefreshMoveButtons();

    std::optional<ContourTable> ActiveTable() const { return active_; }

signals:
    // After every change the user made to either table.
    void Changed();

protected:
    // Enter in a table whose editor is closed.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* Table(ContourTable table) const;
    std::optional<ContourTable> TableHolding(const QWidget* widget) const;
    void Bind(ContourTable table, ContourCellDelegate* delegate);
    void Show(ContourTable table);
    void ShowAll();
    void Edit(ContourTable table, int row, const QString& text);
    void MoveDown(ContourTable table);
    void Leave(ContourTable table, bool forward);
    void Exchange(ContourTable table, bool up);
    void OnFocusChanged(QWidget* now);
    void OnCurrentRowChanged(ContourTable table);
    void OpenEditorIfFocused(ContourTable table);
    void PlaceMarker();
    void ShowMarker();

    QTableWidget* liz_;
    QTableWidget* f_;
    QToolButton* lizUp_;
    QToolButton* lizDown_;
    QToolButton* fUp_;
    QToolButton* fDown_;
    QLabel* marker_;
    ContourTables model_;
    std::optional<ContourTable> active_;
    bool showing_ = false; // the widgets are being set from the model, not by the user
};

} // namespace korbal
