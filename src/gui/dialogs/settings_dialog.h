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

// Which of the 22 results to compute, and the language of the program. The dialog speaks the
// language in force when it was opened; a newly chosen one takes effect after OK, in the
// windows that are (re)labelled or created afterwards.
class SettingsDialog : public QDialog {
    Q_OBJECT

public:
    SettingsDialog(const Flags22& initialOutputs, int initialLanguage, QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // What OK stored; the values the dialog was opened with until then, and after Cancel.
    const Flags22& SelectedOutputs() const { return selectedOutputs; }
    int Language() const { return language; }

private:
    void ApplySerbianTexts();
    void UpdateOkButton();
    void SetAllClick();
    void OKBtnClick();

    std::unique_ptr<Ui::SettingsDialog> ui;
    std::array<QCheckBox*, ResultCount + 1> checkBoxes{}; // by result index
    Flags22 selectedOutputs;
    int language;
};

} // namespace korbal
