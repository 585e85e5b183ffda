#pragma once

#include "automation/office_suite.h"
#include "data/basin_state.h"
#include "data/prompter.h"
#include "report/report_options.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class TDetaljniIzvjestajDlg;
}

namespace korbal {

// The detailed report's options and its two exports. The dialog stays open after an export, so
// one visit can write several reports with different options.
class TDetaljniIzvjestajDlg : public QDialog {
    Q_OBJECT

public:
    // The state, the office suite and the prompter outlive the dialog; the prompter shows what
    // an office application answered when an export failed.
    TDetaljniIzvjestajDlg(const BasinState& state, OfficeSuite& office, Prompter& prompter,
                          QWidget* parent = nullptr);
    ~TDetaljniIzvjestajDlg() override;

    ReportOptions Options() const;

private:
    void FormCreate();
    void CheckBoxClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void SaveAsBtnClick();
    using Writer =
        std::function<OfficeStatus(const BasinState&, const ReportOptions&, OfficeSuite&)>;
    void Export(const Writer& writer);

    std::unique_ptr<Ui::TDetaljniIzvjestajDlg> ui_;
    const BasinState& state_;
    OfficeSuite& office_;
    Prompter& prompter_;
};

} // namespace korbal
