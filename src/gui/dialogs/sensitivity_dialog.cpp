/*
 * Lets the user vary a basin's inputs and see how its results move, in two modes. The
 * one-at-a-time mode applies ±p percent steps and shows a tornado chart over a table; it runs
 * synchronously at construction and on Compute. The Monte Carlo mode samples ranges typed into the
 * range table and shows a histogram over summary tables; it runs on a QThread. The thread shares a
 * RunState with the window, while a timer copies its progress into a window-modal progress dialog.
 * RunEnded tears down the thread, timer and progress dialog and shows the outcome unless the run
 * was cancelled. Copy and Save act on the current tab.
 */
#include "sensitivity_dialog.h"

#include "window_look.h"

#include "analysis/sensitivity_charts.h"
#include "analysis/sensitivity_model.h"
#include "data/bilingual_text.h"
#include "data/number_format.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace korbal {

namespace {

// Pixel size of the picture written when saving as PNG.
const QSize PictureSize(900, 560);

// A chart painter shown in a widget.
class ChartView : public QWidget {
public:
    using QWidget::QWidget;
    // Painter closure set by ShowOneAtATime or ShowMonteCarlo. Until one is set, the view paints
    // plain white.
    std::function<void(QPainter&, const QRectF&)> paint;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (paint) {
            paint(painter, QRectF(rect()));
        } else {
            painter.fillRect(rect(), Qt::white);
        }
    }
};

// Numbers go through FormatGeneral with 6 as its precision argument. Any other cell must hold a
// QString, otherwise std::get throws std::bad_variant_access.
QString CellText(const CellValue& cell) {
    if (const auto* number = std::get_if<double>(&cell)) {
        return FormatGeneral(*number, 6);
    }
    return std::get<QString>(cell);
}

// Items can be selected and copied but not edited. Numbers are right-aligned so that columns of
// figures line up. The table that receives the item through setItem takes ownership of it.
QTableWidgetItem* ReadOnlyItem(const QString& text, bool number) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (number) {
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    return item;
}

} // namespace

// What the worker thread and the window share: the worker writes, the window reads after
// the thread has finished (fraction and cancelled are read and written meanwhile).
struct SensitivityDialog::RunState : Progress {
    // Progress from 0 to 1, written by the worker and polled every 50 ms by the window's timer.
    std::atomic<double> fraction{0};
    // Set by the window from the cancel button, reject or the destructor, and read by the worker
    // through Report.
    std::atomic<bool> cancelled{false};
    // Written only by the worker; the window reads it in RunEnded, after the thread has finished.
    MonteCarloOutcome outcome;

    // Records the progress and returns false once cancelled is set. This is how a cancel request
    // reaches the running Monte Carlo.
    bool Report(double done, const QString&) override {
        fraction = done;
        return !cancelled;
    }
};

// The order matters. BuildForm creates every widget, FillRanges fills the result list and range
// table, and ComputeOneAtATime reads the step field. Only then is the default tornado column
// selected.
SensitivityDialog::SensitivityDialog(const BasinState& base, QWidget* parent)
    : QDialog(parent), base_(base), language_(base.Language) {
    BuildForm();
    FillRanges();
    ComputeOneAtATime();
    resultList->setCurrentIndex(DefaultTornadoColumn(oneAtATime_));
}

// A still-running worker is cancelled and waited for before it is deleted. The worker holds its
// own shared_ptr to RunState, so the state outlives this dialog.
SensitivityDialog::~SensitivityDialog() {
    if (worker_) {
        run_->cancelled = true;
        worker_->wait();
        delete worker_;
    }
}

void SensitivityDialog::BuildForm() {
    setWindowTitle(PickText(language_, {u"Osjetljivost", u"Sensitivity"}));
    const QFont font = LookFont(DialogPointSize);
    setFont(font);
    resize(900, 720);

    auto* settings = new QGroupBox(PickText(language_, {u"Postavke", u"Settings"}), this);
    auto* grid = new QGridLayout(settings);
    // Pre-filled with the default step, so the first one-at-a-time run at construction has a valid
    // percent.
    stepField = new QLineEdit(FormatGeneral(DefaultSensitivityPercent), settings);
    resultList = new QComboBox(settings);
    computeButton = new QPushButton(PickText(language_, {u"Izracunaj", u"Compute"}), settings);
    runsField = new QLineEdit(QString::number(DefaultMonteCarloRuns), settings);
    seedField = new QLineEdit(QString::number(DefaultMonteCarloSeed), settings);
    monteCarloButton =
        new QPushButton(PickText(language_, {u"Monte Karlo", u"Monte Carlo"}), settings);
    grid->addWidget(new QLabel(PickText(language_, {u"Korak ±p (%):", u"Step ±p (%):"}), settings),
                    0, 0);
    grid->addWidget(stepField, 0, 1);
    grid->addWidget(new QLabel(PickText(language_, {u"Grafik za:", u"Chart of:"}), settings), 0, 2);
    grid->addWidget(resultList, 0, 3);
    grid->addWidget(computeButton, 0, 4);
    grid->addWidget(new QLabel(PickText(language_, {u"Broj izvlacenja:", u"Runs:"}), settings), 1,
                    0);
    grid->addWidget(runsField, 1, 1);
    grid->addWidget(new QLabel(PickText(language_, {u"Sjeme:", u"Seed:"}), settings), 1, 2);
    grid->addWidget(seedField, 1, 3);
    grid->addWidget(monteCarloButton, 1, 4);
    // Columns are input, Min, Mode and Max; column 0 also carries each row's InputTag in
    // Qt::UserRole.
    rangeTable = new QTableWidget(0, 4, settings);
    rangeTable->setHorizontalHeaderLabels(
        {PickText(language_, {u"Ulazni podatak", u"Input"}), QStringLiteral("Min"),
         PickText(language_, {u"Mod", u"Mode"}), QStringLiteral("Max")});
    rangeTable->verticalHeader()->hide();
    rangeTable->verticalHeader()->setDefaultSectionSize(20);
    rangeTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    rangeTable->setMaximumHeight(130);
    rangeTable->setToolTip(
        PickText(language_, {u"Prazan Mod: uniformna raspodjela; prazan red: ulaz se ne mijenja.",
                             u"Empty mode: uniform; empty row: the input stays at its value."}));
    // The range table spans all five grid columns under the two settings rows.
    grid->addWidget(rangeTable, 2, 0, 1, 5);

    tabs = new QTabWidget(this);
    // Tab 0 stacks the tornado chart over its table. ShownTables and ShownChart rely on this tab
    // being index 0 and Monte Carlo being index 1.
    auto* oneAtATime = new QSplitter(Qt::Vertical, tabs);
    tornadoView_ = new ChartView(oneAtATime);
    tornadoView_->setMinimumHeight(220);
    oneAtATimeView = new QTableWidget(oneAtATime);
    oneAtATimeView->verticalHeader()->hide();
    oneAtATimeView->verticalHeader()->setDefaultSectionSize(20);
    tabs->addTab(oneAtATime, PickText(language_, {u"Jedan po jedan", u"One at a time"}));
    auto* monteCarlo = new QSplitter(Qt::Vertical, tabs);
    histogramView_ = new ChartView(monteCarlo);
    histogramView_->setMinimumHeight(220);
    summaryView = new QTableWidget(monteCarlo);
    summaryView->verticalHeader()->hide();
    summaryView->verticalHeader()->setDefaultSectionSize(20);
    summaryView->horizontalHeader()->hide();
    tabs->addTab(monteCarlo, PickText(language_, {u"Monte Karlo", u"Monte Carlo"}));

    statusLabel_ = new QLabel(this);
    statusLabel_->setWordWrap(true);
    copyButton = new QPushButton(PickText(language_, {u"Kopiraj", u"Copy"}), this);
    saveButton = new QPushButton(PickText(language_, {u"Snimi kao…", u"Save as…"}), this);
    closeButton = new QPushButton(PickText(language_, {u"Zatvori", u"Close"}), this);
    auto* buttons = new QHBoxLayout;
    // The status label takes the spare width, so messages wrap beside the buttons.
    buttons->addWidget(statusLabel_, 1);
    buttons->addWidget(copyButton);
    buttons->addWidget(saveButton);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(tabs, 1);
    layout->addLayout(buttons);

    connect(computeButton, &QPushButton::clicked, this, &SensitivityDialog::ComputeOneAtATime);
    connect(stepField, &QLineEdit::returnPressed, this, &SensitivityDialog::ComputeOneAtATime);
    connect(monteCarloButton, &QPushButton::clicked, this, &SensitivityDialog::StartMonteCarlo);
    connect(copyButton, &QPushButton::clicked, this, &SensitivityDialog::CopyTables);
    connect(saveButton, &QPushButton::clicked, this, &SensitivityDialog::AskAndSave);
    connect(closeButton, &QPushButton::clicked, this, &SensitivityDialog::reject);
    // Picking another result only redraws from the stored oneAtATime_; nothing is recomputed.
    connect(resultList, &QComboBox::currentIndexChanged, this, [this] { ShowOneAtATime(); });
}

void SensitivityDialog::FillRanges() {
    // The combo entries follow AnalysedResults order, so a combo index is the result column passed
    // to TornadoChartFor.
    const std::vector<ResultIndex> results = AnalysedResults(base_);
    for (ResultIndex index : results) {
        resultList->addItem(SensitivityResultSymbol(index));
    }
    const std::vector<InputRange> defaults = DefaultRanges(base_);
    // The ranged inputs first, then the others in tag order.
    std::vector<InputTag> tags;
    for (const InputRange& range : defaults) {
        tags.push_back(range.tag);
    }
    for (InputTag tag : SensitiveInputs(base_, results)) {
        // Series inputs never get a row, and an input that already has a default range is not
        // listed twice.
        if (!IsSeriesInput(tag) && std::find(tags.begin(), tags.end(), tag) == tags.end()) {
            tags.push_back(tag);
        }
    }
    for (InputTag tag : tags) {
        const int row = rangeTable->rowCount();
        rangeTable->insertRow(row);
        auto* name = ReadOnlyItem(SensitivitySymbol(tag), false);
        // The tag is kept on the name cell so StartMonteCarlo can map the row back to its input.
        name->setData(Qt::UserRole, tag);
        rangeTable->setItem(row, 0, name);
        for (int c = 1; c <= 3; ++c) {
            // Every row gets empty editable cells for Min, Mode and Max, so item(row, c) is never
            // null when the ranges are read.
            rangeTable->setItem(row, c, new QTableWidgetItem);
        }
        for (const InputRange& range : defaults) {
            if (range.tag == tag) {
                rangeTable->item(row, 1)->setText(FormatGeneral(range.min));
                // Mode is filled only for triangular defaults. An empty Mode means uniform, for
                // example defaults 1, 2, 3 triangular show "1", "2", "3", while a uniform 1 to 3
                // shows "1", "", "3".
                rangeTable->item(row, 2)->setText(range.triangular ? FormatGeneral(range.mode)
                                                                   : QString());
                rangeTable->item(row, 3)->setText(FormatGeneral(range.max));
            }
        }
    }
}

void SensitivityDialog::ShowStatus(const QString& message, bool error) {
    // Errors are shown in dark red; an empty style sheet returns the label to the normal colour.
    statusLabel_->setStyleSheet(error ? QStringLiteral("color: #b00000") : QString());
    statusLabel_->setText(message);
}

QString SensitivityDialog::Status() const {
    return statusLabel_->text();
}

void SensitivityDialog::ComputeOneAtATime() {
    const std::optional<long double> percent = TryParseNumber(stepField->text());
    // The negated comparisons also reject NaN. The range is open, so "5" is accepted but "0" and
    // "100" are refused, and the previous results stay shown.
    if (!percent || !(*percent > 0) || !(*percent < 100)) {
        ShowStatus(PickText(language_, QStringLiteral("Korak mora biti broj izmedju 0 i 100."),
                            QStringLiteral("The step must be a number between 0 and 100.")),
                   true);
        return;
    }
    oneAtATime_ = RunOneAtATime(base_, *percent);
    ShowStatus(QString(), false);
    ShowOneAtATime();
}

void SensitivityDialog::ShowOneAtATime() {
    const int column = resultList->currentIndex();
    // The chart data is captured by value, so the painter keeps drawing this snapshot until the
    // next call replaces it.
    static_cast<ChartView*>(tornadoView_)->paint =
        [data = TornadoChartFor(oneAtATime_, column, language_)](QPainter& p, const QRectF& r) {
            PaintTornadoChart(p, r, data);
        };
    tornadoView_->update();
    const AnalysisTable sheet = OneAtATimeSheet(oneAtATime_, language_);
    // clear() drops the old items and headers before the table is resized to the new sheet.
    oneAtATimeView->clear();
    oneAtATimeView->setColumnCount(static_cast<int>(sheet.header.size()));
    oneAtATimeView->setRowCount(static_cast<int>(sheet.rows.size()));
    oneAtATimeView->setHorizontalHeaderLabels(sheet.header);
    for (int r = 0; r < static_cast<int>(sheet.rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(sheet.rows[r].size()); ++c) {
            const CellValue& cell = sheet.rows[r][c];
            oneAtATimeView->setItem(
                r, c, ReadOnlyItem(CellText(cell), std::holds_alternative<double>(cell)));
        }
    }
    oneAtATimeView->resizeColumnsToContents();
}

void SensitivityDialog::StartMonteCarlo() {
    // Only one Monte Carlo run at a time; a click while a worker exists is ignored.
    if (worker_) {
        return;
    }
    const auto refuse = [this](const QString& message) { ShowStatus(message, true); };
    MonteCarloSettings settings;
    const std::optional<long long> runs = TryParseInteger(runsField->text());
    // Runs must lie from 1 to MostMonteCarloRuns inclusive.
    if (!runs || *runs < 1 || *runs > MostMonteCarloRuns) {
        return refuse(PickText(language_,
                               QStringLiteral("Broj izvlacenja mora biti cijeli broj od 1 do %1."),
                               QStringLiteral("Runs must be a whole number from 1 to %1."))
                          .arg(MostMonteCarloRuns));
    }
    settings.runs = *runs;
    bool seedOk = false;
    // Text that is not an unsigned whole number leaves seedOk false, and the run is refused.
    settings.seed = seedField->text().trimmed().toULongLong(&seedOk);
    if (!seedOk) {
        return refuse(PickText(language_,
                               QStringLiteral("Sjeme mora biti cijeli broj od 0 navise."),
                               QStringLiteral("The seed must be a whole number from 0 up.")));
    }
    for (int row = 0; row < rangeTable->rowCount(); ++row) {
        QStringList texts;
        for (int c = 1; c <= 3; ++c) {
            texts << rangeTable->item(row, c)->text().trimmed();
        }
        // A row with all three cells blank is left out, so that input stays at its basin value.
        if (texts.join(QString()).isEmpty()) {
            continue;
        }
        const auto tag =
            static_cast<InputTag>(rangeTable->item(row, 0)->data(Qt::UserRole).toInt());
        // With an empty Mode, the text is sent as "min:max", so Min 2 and Max 5 give "2:5". With a
        // Mode of 3, it is "2:3:5".
        const QString values = texts[1].isEmpty() ? texts[0] + u':' + texts[2] : texts.join(u':');
        const std::optional<InputRange> range = ParseRangeValues(tag, values);
        if (!range) {
            // Selects the faulty row's Min cell, so the user can see which range was refused.
            rangeTable->setCurrentCell(row, 1);
            return refuse(PickText(language_,
                                   QStringLiteral("Opseg za %1 mora biti Min ≤ Mod ≤ Max "
                                                  "(Mod moze biti prazan)."),
                                   QStringLiteral("The range of %1 must be Min ≤ Mode ≤ Max "
                                                  "(Mode may be empty)."))
                              .arg(SensitivitySymbol(tag)));
        }
        settings.ranges.push_back(*range);
    }

    run_ = std::make_shared<RunState>();
    std::shared_ptr<RunState> run = run_;
    worker_ = QThread::create(
        [run, base = base_, settings] { run->outcome = RunMonteCarlo(base, settings, *run); });
    // finished is delivered to this dialog on the GUI thread, where RunEnded can safely touch
    // widgets.
    connect(worker_, &QThread::finished, this, &SensitivityDialog::RunEnded);
    progressDialog_ = new QProgressDialog(
        PickText(language_, QStringLiteral("Monte Karlo: %1 izvlacenja..."),
                 QStringLiteral("Monte Carlo: %1 runs..."))
            .arg(settings.runs),
        PickText(language_, QStringLiteral("Ponisti"), QStringLiteral("Cancel")), 0, 1000, this);
    progressDialog_->setWindowModality(Qt::WindowModal);
    // Auto close and auto reset are off, so reaching the maximum does not hide the dialog;
    // RunEnded closes it.
    progressDialog_->setAutoClose(false);
    progressDialog_->setAutoReset(false);
    progressDialog_->setMinimumDuration(0);
    // Cancel only sets the flag; the worker stops at its next Report, and finished then leads to
    // RunEnded.
    connect(progressDialog_, &QProgressDialog::canceled, this, [run] { run->cancelled = true; });
    progressTimer_ = new QTimer(this);
    // Polls the shared fraction every 50 ms, rather than having the worker touch widgets from its
    // own thread.
    connect(progressTimer_, &QTimer::timeout, this, [this, run] {
        if (progressDialog_) {
            progressDialog_->setValue(static_cast<int>(run->fraction * 1000));
        }
    });
    progressTimer_->start(50);
    // Stays disabled until RunEnded, matching the worker_ guard above.
    monteCarloButton->setEnabled(false);
    ShowStatus(QString(), false);
    progressDialog_->show();
    worker_->start();
}

void SensitivityDialog::RunEnded() {
    if (!worker_) { // already ended by reject(); this is the thread's late finished signal
        return;
    }
    // Waiting makes sure the thread has fully stopped before it is scheduled for deletion.
    worker_->wait();
    worker_->deleteLater();
    worker_ = nullptr;
    progressTimer_->stop();
    progressTimer_->deleteLater();
    progressTimer_ = nullptr;
    if (progressDialog_) {
        disconnect(progressDialog_, nullptr, this, nullptr); // closing it signals canceled
        progressDialog_->close();
        progressDialog_->deleteLater();
    }
    monteCarloButton->setEnabled(true);
    // A cancelled run keeps the previous Monte Carlo results, if any, on screen.
    if (run_->outcome.cancelled) {
        ShowStatus(PickText(language_, QStringLiteral("Monte Karlo je prekinut."),
                            QStringLiteral("Monte Carlo was cancelled.")),
                   false);
    } else {
        // The outcome is moved out of the shared state, which is released just below.
        monteCarlo_ = std::move(run_->outcome);
        ShowMonteCarlo();
        // Switches to the Monte Carlo tab, so Copy and Save act on the new tables.
        tabs->setCurrentIndex(1);
    }
    run_.reset();
    // Emitted after every ended run, including a cancelled one.
    emit MonteCarloFinished();
}

void SensitivityDialog::ShowMonteCarlo() {
    // Must only be called once monteCarlo_ holds an outcome, because it is dereferenced here.
    static_cast<ChartView*>(histogramView_)->paint =
        [data = HistogramChartFor(*monteCarlo_, language_)](QPainter& p, const QRectF& r) {
            PaintHistogramChart(p, r, data);
        };
    histogramView_->update();
    const std::vector<AnalysisTable> sheets = MonteCarloSheets(*monteCarlo_, language_);
    summaryView->clear();
    int rows = 0;
    int columns = 0;
    for (const AnalysisTable& sheet : sheets) {
        // Each sheet takes a header row, its data rows and one blank separator row. Two sheets of
        // 3 and 5 rows give 5 + 7 = 12 rows, and the column count is the widest header.
        rows += 2 + static_cast<int>(sheet.rows.size());
        columns = std::max(columns, static_cast<int>(sheet.header.size()));
    }
    summaryView->setRowCount(rows);
    summaryView->setColumnCount(columns);
    int row = 0;
    for (const AnalysisTable& sheet : sheets) {
        for (int c = 0; c < sheet.header.size(); ++c) {
            auto* item = ReadOnlyItem(sheet.header[c], false);
            QFont bold = item->font();
            bold.setBold(true);
            // Bold headers set each sheet apart, since all sheets share one table whose own header
            // is hidden.
            item->setFont(bold);
            summaryView->setItem(row, c, item);
        }
        ++row;
        for (const auto& cells : sheet.rows) {
            for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
                summaryView->setItem(
                    row, c,
                    ReadOnlyItem(CellText(cells[c]), std::holds_alternative<double>(cells[c])));
            }
            ++row;
        }
        ++row;
    }
    summaryView->resizeColumnsToContents();
}

std::vector<AnalysisTable> SensitivityDialog::ShownTables() const {
    // On the Monte Carlo tab this is empty until a run has completed; the one-at-a-time tab always
    // yields its single sheet.
    if (tabs->currentIndex() == 1) {
        return monteCarlo_ ? MonteCarloSheets(*monteCarlo_, language_)
                           : std::vector<AnalysisTable>{};
    }
    return {OneAtATimeSheet(oneAtATime_, language_)};
}

std::function<void(QPainter&, const QRectF&)> SensitivityDialog::ShownChart() const {
    // Returns a copy of the current tab's painter closure. On the Monte Carlo tab it stays empty
    // until a run has been shown.
    return static_cast<ChartView*>(tabs->currentIndex() == 1 ? histogramView_ : tornadoView_)
        ->paint;
}

void SensitivityDialog::CopyTables() {
    const std::vector<AnalysisTable> tables = ShownTables();
    // Nothing to copy before a Monte Carlo run on that tab; no message is shown.
    if (tables.empty()) {
        return;
    }
    QApplication::clipboard()->setText(TablesTabText(tables));
    ShowStatus(PickText(language_, QStringLiteral("Tabela je kopirana."),
                        QStringLiteral("The table was copied.")),
               false);
}

void SensitivityDialog::AskAndSave() {
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        this, PickText(language_, QStringLiteral("Snimi kao"), QStringLiteral("Save as")),
        QString(), QStringLiteral("CSV (*.csv);;Excel (*.xlsx);;PNG (*.png)"), &filter);
    if (path.isEmpty()) {
        return;
    }
    // Adds the extension of the chosen filter when the name has none. For example, "results" with
    // the Excel filter becomes "results.xlsx", and an unmatched filter falls back to ".csv".
    if (QFileInfo(path).suffix().isEmpty()) {
        path += filter.startsWith(QStringLiteral("Excel")) ? QStringLiteral(".xlsx")
                : filter.startsWith(QStringLiteral("PNG")) ? QStringLiteral(".png")
                                                           : QStringLiteral(".csv");
    }
    SaveTo(path);
}

bool SensitivityDialog::SaveTo(const QString& path) {
    // The suffix test ignores case, so ".PNG" also writes a picture.
    const bool picture =
        QFileInfo(path).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
    const std::vector<AnalysisTable> tables = ShownTables();
    // The empty-table check also applies to PNG, so a picture is never drawn from an empty Monte
    // Carlo painter. Other files need a suffix that TableFormatFor accepts.
    if (tables.empty() || (!picture && !TableFormatFor(path))) {
        ShowStatus(tables.empty()
                       ? PickText(language_, QStringLiteral("Prvo pokrenite Monte Karlo."),
                                  QStringLiteral("Run Monte Carlo first."))
                       : PickText(language_, QStringLiteral("Snima se u .csv, .xlsx ili .png."),
                                  QStringLiteral("Files are saved as .csv, .xlsx or .png.")),
                   true);
        return false;
    }
    const Outcome written =
        picture ? WriteAnalysisFile(path, ChartPng(PictureSize, ShownChart()), language_)
                : WriteTables(path, tables, language_);
    // Success shows only the file name; failure shows the writer's own message in red.
    ShowStatus(written.ok ? PickText(language_, QStringLiteral("Snimljeno: %1"),
                                     QStringLiteral("Saved: %1"))
                                .arg(QFileInfo(path).fileName())
                          : written.message,
               !written.ok);
    return written.ok;
}

void SensitivityDialog::reject() {
    if (worker_) {
        run_->cancelled = true;
        worker_->wait();
        // RunEnded is called directly, so the progress dialog and timer go before the window
        // closes. The thread's queued finished signal then finds worker_ null and returns early.
        RunEnded();
    }
    QDialog::reject();
}

} // namespace korbal
