#pragma once

#include "data/basin_state.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;

namespace Ui {
class SettingsDialog;
} // namespace Ui

namespace korbal {

// Which of the 22 results to compute, and the language_ of the program. The dialog speaks the
// language_ in force when it was opened; a newly chosen one takes effect after OK, in the
// windows that are (re)labelled or created afterwards.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(const Flags22& initialOutputs, int initialLanguage, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // What OK stored; the values the dialog was opened with until then, and after Cancel.
    const Flags22& SelectedOutputs() const { return selectedOutputs_; }
    int Language() const { return language_; }

private:
    void UpdateOkButton();
    void TickAll();
    void StoreChoices();

    std::unique_ptr<Ui::SettingsDialog> ui_;
    std::array<QCheckBox*, ResultCount + 1> outputChecks_{}; // by result index
    Flags22 selectedOutputs_;
    int language_;
};

} // namespace korbal
