#pragma once

#include "analysis/basin_table.h"
#include "data/prompter.h"

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace korbal {

// "Table of basins…": the basins chosen (files or a folder's .sli files) computed into one
// table with a total row, shown, and saved as CSV, XLSX or JSON. The core computes and writes;
// this only asks and shows.
class BasinTableDialog : public QDialog {
    Q_OBJECT

public:
    BasinTableDialog(int language, Prompter& prompter, const QString& directory,
                     QWidget* parent = nullptr);

    // Ask for basin files or a folder and recompute the table with them added; false when the
    // user cancelled the choice or the computation (the table stays as it was).
    bool AddFiles();
    bool AddFolder();
    bool AddBasins(const QStringList& basins);
    // Asks where and writes the table there; false when cancelled or not written (a warning
    // says why).
    bool SaveTable();

    const QStringList& Basins() const { return basins_; }
    const BasinTable& Table() const { return table_; }

private:
    void ShowTable();

    int language_;
    Prompter& prompter_;
    QString directory_;
    QStringList basins_;
    BasinTable table_;
    QTableWidget* view_;
    QPlainTextEdit* messages_;
    QPushButton* saveButton_;
};

} // namespace korbal
