#pragma once

#include "automation/office_suite.h"
#include "data/basin_state.h"
#include "data/prompter.h"
#include "full_report/full_report_file.h"
#include "report/report_options.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class ReportDialog;
}

class QCheckBox;

namespace korbal {

// The detailed report's options and its two exports. The dialog stays open after an export, so
// one visit can write several reports with different options.
class ReportDialog : public QDialog {
    Q_OBJECT

public:
    // The state, the office suite and the prompter outlive the dialog; the prompter shows what
    // an office application answered when an export failed.
    ReportDialog(const BasinState& state, OfficeSuite& office, Prompter& prompter,
                 QWidget* parent = nullptr);
    ~ReportDialog() override;

    ReportOptions Options() const;

    // Where a full report goes to be shown: by default a file in the temporary directory that
    // the desktop opens; tests put a stand-in here.
    using DocumentShower = std::function<OfficeStatus(
        const QString& title, const QString& extension, const QByteArray& bytes)>;
    void UseDocumentShower(DocumentShower shower) { shower_ = std::move(shower); }
    bool FullReport() const;

private:
    void SetUpLook();
    void UpdateExportButtons();
    void ExportToWordProcessor();
    void ExportToSpreadsheet();
    void SaveAs();
    using Writer =
        std::function<OfficeStatus(const BasinState&, const ReportOptions&, OfficeSuite&)>;
    void Export(const Writer& writer);
    void AddFullReportOption();
    void ExportFull(FullReportFormat format);
    void SaveFullAs(const QString& path);

    std::unique_ptr<Ui::ReportDialog> ui_;
    const BasinState& state_;
    OfficeSuite& office_;
    Prompter& prompter_;
    QCheckBox* fullReport_ = nullptr;
    DocumentShower shower_;
};

} // namespace korbal
