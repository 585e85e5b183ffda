/*
 * Runs a sensitivity analysis on a copy of the basin. The one-at-a-time analysis is computed on
 * this thread, at opening and on Compute, and shown as a tornado chart and a table for the result
 * chosen in the combo box. Monte Carlo runs on a QThread that shares only a RunState with the
 * dialog; a timer copies its progress into a modal box. RunEnded, reached from the thread's
 * finished signal or from reject, tears the run down and shows its outcome. Copy and Save export
 * what the front tab shows.
 */
#include "osjetljivost_dlg.h"

#include "analysis/sensitivity_charts.h"
#include "analysis/sensitivity_model.h"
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

// Pixel size of the chart picture saved as PNG.
const QSize PictureSize(900, 560);

// A chart painter shown in a widget.
class ChartView : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void(QPainter&, const QRectF&)> paint;

protected:
    // Until paint is set, the view is plain white.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (paint) {
            paint(painter, QRectF(rect()));
        } else {
            painter.fillRect(rect(), Qt::white);
        }
    }
};

// A number is formatted with 6 significant digits by FormatGeneral, and a text cell is shown as it
// stands.
QString CellText(const CellValue& cell) {
    if (const auto* number = std::get_if<double>(&cell)) {
        return FormatGeneral(*number, 6);
    }
    return std::get<QString>(cell);
}

// Without ItemIsEditable the cell cannot be edited. Numbers are right-aligned so their digits line
// up.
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
struct TOsjetljivostDlg::RunState : Progress {
    // The thread stores a value from 0 to 1 here, and the progress timer reads it every 50 ms.
    std::atomic<double> fraction{0};
    std::atomic<bool> cancelled{false};
    // Not atomic: it is read only after the thread has finished.
    MonteCarloOutcome outcome;

    // Once the window sets cancelled, Report answers false, which asks the run to stop.
    bool Report(double done, const QString&) override {
        fraction = done;
        return !cancelled;
    }
};

TOsjetljivostDlg::TOsjetljivostDlg(const BasinState& base, QWidget* parent)
    : QDialog(parent), base_(base), language_(base.Language) {
    // FormCreate must come first, because FillRanges fills its combo box and grid and
    // ComputeBtnClick draws into its views.
    FormCreate();
    FillRanges();
    ComputeBtnClick();
    // Picks the result the tornado chart opens with. If that is not the current entry, the combo
    // box's signal redraws the view.
    ResultBox->setCurrentIndex(DefaultTornadoColumn(oneAtATime_));
}

// A run still going is cancelled and waited for, so the thread has finished before the dialog's
// members go away.
TOsjetljivostDlg::~TOsjetljivostDlg() {
    if (worker_) {
        run_->cancelled = true;
        worker_->wait();
        delete worker_;
    }
}

void TOsjetljivostDlg::FormCreate() {
    // Each text is given in both languages and the one for language_ is chosen.
    const auto t = [this](const char* serbian, const char* english) {
        return PickText(language_, QString::fromUtf8(serbian), QString::fromUtf8(english));
    };
    setWindowTitle(t("Osjetljivost", "Sensitivity"));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(8);
    setFont(font);
    resize(900, 720);

    auto* settings = new QGroupBox(t("Postavke", "Settings"), this);
    auto* grid = new QGridLayout(settings);
    PercentEdit = new QLineEdit(FormatGeneral(DefaultSensitivityPercent), settings);
    ResultBox = new QComboBox(settings);
    ComputeBtn = new QPushButton(t("Izracunaj", "Compute"), settings);
    RunsEdit = new QLineEdit(QString::number(DefaultMonteCarloRuns), settings);
    SeedEdit = new QLineEdit(QString::number(DefaultMonteCarloSeed), settings);
    MonteCarloBtn = new QPushButton(t("Monte Karlo", "Monte Carlo"), settings);
    grid->addWidget(new QLabel(t("Korak ±p (%):", "Step ±p (%):"), settings), 0, 0);
    grid->addWidget(PercentEdit, 0, 1);
    grid->addWidget(new QLabel(t("Grafik za:", "Chart of:"), settings), 0, 2);
    grid->addWidget(ResultBox, 0, 3);
    grid->addWidget(ComputeBtn, 0, 4);
    grid->addWidget(new QLabel(t("Broj izvlacenja:", "Runs:"), settings), 1, 0);
    grid->addWidget(RunsEdit, 1, 1);
    grid->addWidget(new QLabel(t("Sjeme:", "Seed:"), settings), 1, 2);
    grid->addWidget(SeedEdit, 1, 3);
    grid->addWidget(MonteCarloBtn, 1, 4);
    RangeGrid = new QTableWidget(0, 4, settings);
    RangeGrid->setHorizontalHeaderLabels({t("Ulazni podatak", "Input"), QStringLiteral("Min"),
                                          t("Mod", "Mode"), QStringLiteral("Max")});
    RangeGrid->verticalHeader()->hide();
    RangeGrid->verticalHeader()->setDefaultSectionSize(20);
    RangeGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    RangeGrid->setMaximumHeight(130);
    RangeGrid->setToolTip(t("Prazan Mod: uniformna raspodjela; prazan red: ulaz se ne mijenja.",
                            "Empty mode: uniform; empty row: the input stays at its value."));
    grid->addWidget(RangeGrid, 2, 0, 1, 5);

    Tabs = new QTabWidget(this);
    auto* oneAtATime = new QSplitter(Qt::Vertical, Tabs);
    tornadoView_ = new ChartView(oneAtATime);
    tornadoView_->setMinimumHeight(220);
    OneAtATimeGrid = new QTableWidget(oneAtATime);
    OneAtATimeGrid->verticalHeader()->hide();
    OneAtATimeGrid->verticalHeader()->setDefaultSectionSize(20);
    Tabs->addTab(oneAtATime, t("Jedan po jedan", "One at a time"));
    auto* monteCarlo = new QSplitter(Qt::Vertical, Tabs);
    histogramView_ = new ChartView(monteCarlo);
    histogramView_->setMinimumHeight(220);
    SummaryGrid = new QTableWidget(monteCarlo);
    SummaryGrid->verticalHeader()->hide();
    SummaryGrid->verticalHeader()->setDefaultSectionSize(20);
    SummaryGrid->horizontalHeader()->hide();
    Tabs->addTab(monteCarlo, t("Monte Karlo", "Monte Carlo"));

    statusLabel_ = new QLabel(this);
    statusLabel_->setWordWrap(true);
    CopyBtn = new QPushButton(t("Kopiraj", "Copy"), this);
    SaveBtn = new QPushButton(t("Snimi kao…", "Save as…"), this);
    CloseBtn = new QPushButton(t("Zatvori", "Close"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(statusLabel_, 1);
    buttons->addWidget(CopyBtn);
    buttons->addWidget(SaveBtn);
    buttons->addWidget(CloseBtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(Tabs, 1);
    layout->addLayout(buttons);

    connect(ComputeBtn, &QPushButton::clicked, this, &TOsjetljivostDlg::ComputeBtnClick);
    connect(PercentEdit, &QLineEdit::returnPressed, this, &TOsjetljivostDlg::ComputeBtnClick);
    connect(MonteCarloBtn, &QPushButton::clicked, this, &TOsjetljivostDlg::MonteCarloBtnClick);
    connect(CopyBtn, &QPushButton::clicked, this, &TOsjetljivostDlg::CopyBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &TOsjetljivostDlg::SaveBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TOsjetljivostDlg::reject);
    // Switching the result redraws from the stored oneAtATime_ without computing again.
    connect(ResultBox, &QComboBox::currentIndexChanged, this, [this] { ShowOneAtATime(); });
}

// Lists the analysed results in the combo box and builds one range row per input. Inputs with a
// default range come first, in the order DefaultRanges gives them, followed by the other sensitive
// inputs that are not series and not already listed. For example, defaults A and B with sensitive
// inputs B, C and a series S give rows A, B, C.
void TOsjetljivostDlg::FillRanges() {
    const std::vector<ResultIndex> results = AnalysedResults(base_);
    for (ResultIndex index : results) {
        ResultBox->addItem(SensitivityResultSymbol(index));
    }
    const std::vector<InputRange> defaults = DefaultRanges(base_);
    // The ranged inputs first, then the others in tag order.
    std::vector<InputTag> tags;
    for (const InputRange& range : defaults) {
        tags.push_back(range.tag);
    }
    for (InputTag tag : SensitiveInputs(base_, results)) {
        if (!IsSeriesInput(tag) && std::find(tags.begin(), tags.end(), tag) == tags.end()) {
            tags.push_back(tag);
        }
    }
    for (InputTag tag : tags) {
        const int row = RangeGrid->rowCount();
        RangeGrid->insertRow(row);
        auto* name = ReadOnlyItem(SensitivitySymbol(tag), false);
        // The tag kept in the name cell is how MonteCarloBtnClick knows which input a row belongs
        // to.
        name->setData(Qt::UserRole, tag);
        RangeGrid->setItem(row, 0, name);
        for (int c = 1; c <= 3; ++c) {
            RangeGrid->setItem(row, c, new QTableWidgetItem);
        }
        for (const InputRange& range : defaults) {
            if (range.tag == tag) {
                RangeGrid->item(row, 1)->setText(FormatGeneral(range.min));
                // The mode is shown only for a triangular range. An empty mode means a uniform
                // one.
                RangeGrid->item(row, 2)->setText(range.triangular ? FormatGeneral(range.mode)
                                                                  : QString());
                RangeGrid->item(row, 3)->setText(FormatGeneral(range.max));
            }
        }
    }
}

// Error messages are shown in red, and other messages in the default colour.
void TOsjetljivostDlg::ShowStatus(const QString& message, bool error) {
    statusLabel_->setStyleSheet(error ? QStringLiteral("color: #b00000") : QString());
    statusLabel_->setText(message);
}

QString TOsjetljivostDlg::Status() const {
    return statusLabel_->text();
}

// The step must lie strictly between 0 and 100, so 0 and 100 are refused and 10 is accepted. A NaN
// also fails, because its comparisons are false.
void TOsjetljivostDlg::ComputeBtnClick() {
    const std::optional<long double> percent = TryParseNumber(PercentEdit->text());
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

// The chart data is computed once and captured by value, so each repaint only paints it.
void TOsjetljivostDlg::ShowOneAtATime() {
    const int column = ResultBox->currentIndex();
    static_cast<ChartView*>(tornadoView_)->paint =
        [data = TornadoChartFor(oneAtATime_, column, language_)](QPainter& p, const QRectF& r) {
            PaintTornadoChart(p, r, data);
        };
    tornadoView_->update();
    const AnalysisTable sheet = OneAtATimeSheet(oneAtATime_, language_);
    // clear() removes the items and the header, and the counts are set again from the new sheet.
    OneAtATimeGrid->clear();
    OneAtATimeGrid->setColumnCount(static_cast<int>(sheet.header.size()));
    OneAtATimeGrid->setRowCount(static_cast<int>(sheet.rows.size()));
    OneAtATimeGrid->setHorizontalHeaderLabels(sheet.header);
    for (int r = 0; r < static_cast<int>(sheet.rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(sheet.rows[r].size()); ++c) {
            const CellValue& cell = sheet.rows[r][c];
            OneAtATimeGrid->setItem(
                r, c, ReadOnlyItem(CellText(cell), std::holds_alternative<double>(cell)));
        }
    }
    OneAtATimeGrid->resizeColumnsToContents();
}

// Only one run at a time. The button is also disabled while a run is active.
void TOsjetljivostDlg::MonteCarloBtnClick() {
    if (worker_) {
        return;
    }
    const auto refuse = [this](const QString& message) { ShowStatus(message, true); };
    MonteCarloSettings settings;
    const std::optional<long long> runs = TryParseInteger(RunsEdit->text());
    // The number of runs must be from 1 to MostMonteCarloRuns.
    if (!runs || *runs < 1 || *runs > MostMonteCarloRuns) {
        return refuse(PickText(language_,
                               QStringLiteral("Broj izvlacenja mora biti cijeli broj od 1 do %1."),
                               QStringLiteral("Runs must be a whole number from 1 to %1."))
                          .arg(MostMonteCarloRuns));
    }
    settings.runs = *runs;
    bool seedOk = false;
    // toULongLong fails on empty, negative or non-digit text, and such a seed is refused.
    settings.seed = SeedEdit->text().trimmed().toULongLong(&seedOk);
    if (!seedOk) {
        return refuse(PickText(language_,
                               QStringLiteral("Sjeme mora biti cijeli broj od 0 navise."),
                               QStringLiteral("The seed must be a whole number from 0 up.")));
    }
    for (int row = 0; row < RangeGrid->rowCount(); ++row) {
        QStringList texts;
        for (int c = 1; c <= 3; ++c) {
            texts << RangeGrid->item(row, c)->text().trimmed();
        }
        // A row with all three cells empty is left out, so its input keeps its value.
        if (texts.join(QString()).isEmpty()) {
            continue;
        }
        const auto tag = static_cast<InputTag>(RangeGrid->item(row, 0)->data(Qt::UserRole).toInt());
        // An empty mode gives "min:max" and a filled mode gives "min:mode:max". So 2, empty, 5
        // becomes "2:5", while 2, 3, 5 becomes "2:3:5".
        const QString values = texts[1].isEmpty() ? texts[0] + u':' + texts[2] : texts.join(u':');
        const std::optional<InputRange> range = ParseRangeValues(tag, values);
        if (!range) {
            // Puts the cursor on the first row that fails, so the user sees which range to
            // correct.
            RangeGrid->setCurrentCell(row, 1);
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
    // The thread takes its own copies of the basin and the settings, plus the shared RunState.
    // That way it reads no dialog member, and its state outlives run_ being reset.
    worker_ = QThread::create(
        [run, base = base_, settings] { run->outcome = RunMonteCarlo(base, settings, *run); });
    connect(worker_, &QThread::finished, this, &TOsjetljivostDlg::RunEnded);
    progressDialog_ = new QProgressDialog(
        PickText(language_, QStringLiteral("Monte Karlo: %1 izvlacenja..."),
                 QStringLiteral("Monte Carlo: %1 runs..."))
            .arg(settings.runs),
        PickText(language_, QStringLiteral("Ponisti"), QStringLiteral("Cancel")), 0, 1000, this);
    progressDialog_->setWindowModality(Qt::WindowModal);
    // The box must not close or reset when its value reaches the maximum; RunEnded closes it.
    progressDialog_->setAutoClose(false);
    progressDialog_->setAutoReset(false);
    progressDialog_->setMinimumDuration(0);
    connect(progressDialog_, &QProgressDialog::canceled, this, [run] { run->cancelled = true; });
    progressTimer_ = new QTimer(this);
    // Polls the shared fraction every 50 ms, so 0.42 shows as 420 of 1000.
    connect(progressTimer_, &QTimer::timeout, this, [this, run] {
        if (progressDialog_) {
            progressDialog_->setValue(static_cast<int>(run->fraction * 1000));
        }
    });
    progressTimer_->start(50);
    MonteCarloBtn->setEnabled(false);
    ShowStatus(QString(), false);
    progressDialog_->show();
    worker_->start();
}

void TOsjetljivostDlg::RunEnded() {
    // Once reject has ended the run, worker_ is null, and the thread's late finished signal
    // returns here.
    if (!worker_) { // already ended by reject(); this is the thread's late finished signal
        return;
    }
    // wait makes sure the thread has fully stopped before it is scheduled for deletion.
    worker_->wait();
    worker_->deleteLater();
    worker_ = nullptr;
    progressTimer_->stop();
    progressTimer_->deleteLater();
    progressTimer_ = nullptr;
    if (progressDialog_) {
        // Closing the box emits canceled, which must not reach the lambda that sets the cancelled
        // flag.
        disconnect(progressDialog_, nullptr, this, nullptr); // closing it signals canceled
        progressDialog_->close();
        progressDialog_->deleteLater();
    }
    MonteCarloBtn->setEnabled(true);
    // A cancelled run leaves the last finished Monte Carlo outcome shown. A completed run replaces
    // it and brings its tab to the front.
    if (run_->outcome.cancelled) {
        ShowStatus(PickText(language_, QStringLiteral("Monte Karlo je prekinut."),
                            QStringLiteral("Monte Carlo was cancelled.")),
                   false);
    } else {
        monteCarlo_ = std::move(run_->outcome);
        ShowMonteCarlo();
        Tabs->setCurrentIndex(1);
    }
    run_.reset();
    emit MonteCarloFinished();
}

// Builds one grid from every sheet, with a bold header row per sheet and an empty row after each.
// Two sheets of 3 and 5 rows therefore take 5 + 7 = 12 grid rows, and the width is that of the
// widest header.
void TOsjetljivostDlg::ShowMonteCarlo() {
    static_cast<ChartView*>(histogramView_)->paint =
        [data = HistogramChartFor(*monteCarlo_, language_)](QPainter& p, const QRectF& r) {
            PaintHistogramChart(p, r, data);
        };
    histogramView_->update();
    const std::vector<AnalysisTable> sheets = MonteCarloSheets(*monteCarlo_, language_);
    SummaryGrid->clear();
    int rows = 0;
    int columns = 0;
    for (const AnalysisTable& sheet : sheets) {
        rows += 2 + static_cast<int>(sheet.rows.size());
        columns = std::max(columns, static_cast<int>(sheet.header.size()));
    }
    SummaryGrid->setRowCount(rows);
    SummaryGrid->setColumnCount(columns);
    int row = 0;
    for (const AnalysisTable& sheet : sheets) {
        for (int c = 0; c < sheet.header.size(); ++c) {
            auto* item = ReadOnlyItem(sheet.header[c], false);
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            SummaryGrid->setItem(row, c, item);
        }
        ++row;
        for (const auto& cells : sheet.rows) {
            for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
                SummaryGrid->setItem(
                    row, c,
                    ReadOnlyItem(CellText(cells[c]), std::holds_alternative<double>(cells[c])));
            }
            ++row;
        }
        ++row;
    }
    SummaryGrid->resizeColumnsToContents();
}

// Tab 1 is Monte Carlo. It has no tables until a run has finished, and then Copy and Save refuse.
std::vector<AnalysisTable> TOsjetljivostDlg::ShownTables() const {
    if (Tabs->currentIndex() == 1) {
        return monteCarlo_ ? MonteCarloSheets(*monteCarlo_, language_)
                           : std::vector<AnalysisTable>{};
    }
    return {OneAtATimeSheet(oneAtATime_, language_)};
}

// Before any Monte Carlo run, the histogram's paint is empty. SaveTo only reaches this once that
// tab has tables.
std::function<void(QPainter&, const QRectF&)> TOsjetljivostDlg::ShownChart() const {
    return static_cast<ChartView*>(Tabs->currentIndex() == 1 ? histogramView_ : tornadoView_)
        ->paint;
}

void TOsjetljivostDlg::CopyBtnClick() {
    const std::vector<AnalysisTable> tables = ShownTables();
    if (tables.empty()) {
        return;
    }
    QApplication::clipboard()->setText(TablesTabText(tables));
    ShowStatus(PickText(language_, QStringLiteral("Tabela je kopirana."),
                        QStringLiteral("The table was copied.")),
               false);
}

// If the name has no suffix, the chosen filter supplies one: "result" with the Excel filter
// becomes "result.xlsx".
void TOsjetljivostDlg::SaveBtnClick() {
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        this, PickText(language_, QStringLiteral("Snimi kao"), QStringLiteral("Save as")),
        QString(), QStringLiteral("CSV (*.csv);;Excel (*.xlsx);;PNG (*.png)"), &filter);
    if (path.isEmpty()) {
        return;
    }
    if (QFileInfo(path).suffix().isEmpty()) {
        path += filter.startsWith(QStringLiteral("Excel")) ? QStringLiteral(".xlsx")
                : filter.startsWith(QStringLiteral("PNG")) ? QStringLiteral(".png")
                                                           : QStringLiteral(".csv");
    }
    SaveTo(path);
}

// A png suffix, in any letter case, saves the chart. Other suffixes must be accepted by
// TableFormatFor, and a missing table is reported before a wrong suffix. The status line shows the
// outcome.
bool TOsjetljivostDlg::SaveTo(const QString& path) {
    const bool picture =
        QFileInfo(path).suffix().compare(QStringLiteral("png"), Qt::CaseInsensitive) == 0;
    const std::vector<AnalysisTable> tables = ShownTables();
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
    ShowStatus(written.ok ? PickText(language_, QStringLiteral("Snimljeno: %1"),
                                     QStringLiteral("Saved: %1"))
                                .arg(QFileInfo(path).fileName())
                          : written.message,
               !written.ok);
    return written.ok;
}

// Cancels and waits for an active run, then calls RunEnded right away so the box, the timer and
// the button are restored before the dialog closes.
void TOsjetljivostDlg::reject() {
    if (worker_) {
        run_->cancelled = true;
        worker_->wait();
        RunEnded();
    }
    QDialog::reject();
}

} // namespace korbal
