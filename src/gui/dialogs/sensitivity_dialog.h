#pragma once

#include "analysis/monte_carlo.h"
#include "analysis/sensitivity_one_at_a_time.h"
#include "analysis/sensitivity_tables.h"
#include "data/basin_state.h"

#include <QDialog>
#include <QPointer>
#include <QProgressDialog>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;

class QPushButton;
class QTabWidget;
class QTableWidget;
class QThread;
class QTimer;

namespace korbal {

// How sure the answer is: the one-at-a-time table and its tornado, and a Monte Carlo run of
// the ranged inputs with its histogram and percentiles. The run goes on a worker thread with
// a progress dialog and Cancel; the window stays usable meanwhile.
class SensitivityDialog : public QDialog {
    Q_OBJECT

public:
    // base: the computed basin of the results dialog.
    explicit SensitivityDialog(const BasinState& base, QWidget* parent = nullptr);
    ~SensitivityDialog() override;

    void ComputeOneAtATime(); // one at a time with the step typed
    void StartMonteCarlo();   // starts the run (nothing when one is running)
    void CopyTables();        // the shown tab's tables to the clipboard
    void AskAndSave();        // asks for a name, then SaveTo
    // .csv or .xlsx: the shown tab's tables; .png: its chart. False with the reason shown.
    bool SaveTo(const QString& path);
    void reject() override; // a running run is cancelled first

    bool Running() const { return worker_ != nullptr; }
    // For tests: the run's progress dialog while it runs.
    QProgressDialog* RunProgress() const { return progressDialog_; }
    const OneAtATimeTable& OneAtATime() const { return oneAtATime_; }
    const std::optional<MonteCarloOutcome>& MonteCarlo() const { return monteCarlo_; }
    QString Status() const;

    QLineEdit* stepField;
    QLineEdit* runsField;
    QLineEdit* seedField;
    QTableWidget* rangeTable; // input, min, mode, max; an empty row is not ranged
    QComboBox* resultList;    // the result the tornado shows
    QTabWidget* tabs;
    QTableWidget* oneAtATimeView;
    QTableWidget* summaryView;
    QPushButton* computeButton;
    QPushButton* monteCarloButton;
    QPushButton* copyButton;
    QPushButton* saveButton;
    QPushButton* closeButton;

signals:
    void MonteCarloFinished();

private:
    struct RunState;
    void BuildForm();
    void FillRanges();
    void ShowOneAtATime();
    void ShowMonteCarlo();
    void RunEnded();
    std::vector<AnalysisTable> ShownTables() const;
    std::function<void(QPainter&, const QRectF&)> ShownChart() const;
    void ShowStatus(const QString& message, bool error);

    BasinState base_;
    int language_;
    OneAtATimeTable oneAtATime_;
    std::optional<MonteCarloOutcome> monteCarlo_;
    QWidget* tornadoView_ = nullptr;
    QWidget* histogramView_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QThread* worker_ = nullptr;
    std::shared_ptr<RunState> run_;
    QPointer<QProgressDialog> progressDialog_;
    QTimer* progressTimer_ = nullptr;
};

} // namespace korbal
