#pragma once

#include "data/basin_state.h"
#include "data/prompter.h"

#include <QDialog>
#include <memory>

namespace Ui {
class ResultsDialog;
}

namespace korbal {

class OfficeSuite;
class ComparisonDialog;

// The results as text, built once from the basin state when the dialog is created.
class ResultsDialog : public QDialog {
    Q_OBJECT

public:
    explicit ResultsDialog(const BasinState& state, QWidget* parent = nullptr);
    ~ResultsDialog() override;

    QString Text() const;
    // The office applications and prompter the detailed report uses; without them it writes
    // documents for the desktop to open and asks with dialogs.
    void UseReportServices(OfficeSuite& office, Prompter& prompter);

    // "Compare with…": asks for another basin file, computes it and builds the comparison
    // with this basin as before; none when the user cancelled or the file was refused (then
    // a warning says why).
    std::unique_ptr<ComparisonDialog> PrepareComparison();

private:
    void AddChartsTab();
    void OpenReport();
    void Compare();

    std::unique_ptr<Ui::ResultsDialog> ui_;
    const BasinState& state_;
    OfficeSuite* office_ = nullptr;
    Prompter* prompter_ = nullptr;
    std::unique_ptr<Prompter> dialogs_;
};

} // namespace korbal
