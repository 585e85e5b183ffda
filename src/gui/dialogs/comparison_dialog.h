#pragma once

#include "analysis/basin_comparison.h"
#include "data/prompter.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace korbal {

// The comparison of two computed basins as text, with export of the table to a spreadsheet
// or a CSV file.
class ComparisonDialog : public QDialog {
    Q_OBJECT

public:
    ComparisonDialog(BasinComparison comparison, int language, Prompter& prompter,
                     QWidget* parent = nullptr);

    QString Text() const;
    // Asks for a file and writes the table into it; a failure is shown as a warning.
    void Export();

private:
    BasinComparison comparison_;
    int language_;
    Prompter& prompter_;
    QPlainTextEdit* text_;
    QPushButton* exportButton_;
};

} // namespace korbal
