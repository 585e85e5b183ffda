/*
 * Collects basin files or folders into one table, computed by ComputeBasinTable and written by
 * WriteBasinTable. Every addition recomputes the whole table from the accumulated list plus the
 * new paths, under a CancellableProgress. Only a finished computation replaces basins_ and table_,
 * so a cancel leaves both the list and the shown grid as they were. ShowTable rebuilds the grid
 * and the message pane from table_ after each change. Every file or folder question and every
 * warning goes through the Prompter, and the file dialogs open at directory_.
 */
#include "basin_table_dialog.h"

#include "analysis/data_table.h"
#include "data/text_routines.h"
#include "dialogs/cancellable_progress.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korbal {

BasinTableDialog::BasinTableDialog(int language, Prompter& prompter, const QString& directory,
                                   QWidget* parent)
    : QDialog(parent), language_(language), prompter_(prompter), directory_(directory),
      view_(new QTableWidget(this)), messages_(new QPlainTextEdit(this)),
      saveButton_(new QPushButton(this)) {
    setObjectName(QStringLiteral("basinTableDialog"));
    setWindowTitle(
        PickText(language, QStringLiteral("Tabela slivova"), QStringLiteral("Table of basins")));
    view_->setObjectName(QStringLiteral("basinTable"));
    // SaveTable writes table_, not the grid, so any edit made in a cell would never reach the
    // file.
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    messages_->setObjectName(QStringLiteral("basinTableMessages"));
    messages_->setReadOnly(true);
    messages_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Capped at 90 pixels so that the table keeps most of the height.
    messages_->setMaximumHeight(90);
    messages_->hide(); // until a basin has something to say
    auto* addFiles = new QPushButton(
        PickText(language, QStringLiteral("Dodaj &slivove…"), QStringLiteral("Add &basins…")),
        this);
    addFiles->setObjectName(QStringLiteral("addBasinsButton"));
    auto* addFolder = new QPushButton(
        PickText(language, QStringLiteral("Dodaj &direktorijum…"), QStringLiteral("Add &folder…")),
        this);
    addFolder->setObjectName(QStringLiteral("addFolderButton"));
    saveButton_->setObjectName(QStringLiteral("saveTableButton"));
    saveButton_->setText(
        PickText(language, QStringLiteral("&Snimi tabelu…"), QStringLiteral("&Save table…")));
    // Stays disabled until ShowTable finds at least one row.
    saveButton_->setEnabled(false);
    auto* closeButton = new QPushButton(
        PickText(language, QStringLiteral("&Zatvori"), QStringLiteral("&Close")), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(addFiles);
    buttons->addWidget(addFolder);
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addWidget(messages_);
    layout->addLayout(buttons);
    resize(760, 460);
    connect(addFiles, &QPushButton::clicked, this, &BasinTableDialog::AddFiles);
    connect(addFolder, &QPushButton::clicked, this, &BasinTableDialog::AddFolder);
    connect(saveButton_, &QPushButton::clicked, this, &BasinTableDialog::SaveTable);
    // Close only accepts; the computed list and table stay readable through Basins() and Table().
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

bool BasinTableDialog::AddFiles() {
    // The filter uses the "description|pattern|…" form that the prompter converts; typed names
    // without an extension get .sli.
    const QStringList files = prompter_.AskOpenFiles(
        {PickText(language_, QStringLiteral("Slivovi za tabelu"),
                  QStringLiteral("River basins for the table")),
         PickText(language_, QStringLiteral("Slivovi (*.sli)|*.sli|Svi fajlovi (*.*)|*.*"),
                  QStringLiteral("River basins (*.sli)|*.sli|All files (*.*)|*.*")),
         directory_, QString(), QStringLiteral("sli")});
    // A cancelled choice gives an empty list, and the && then returns false without computing
    // anything.
    return !files.isEmpty() && AddBasins(files);
}

bool BasinTableDialog::AddFolder() {
    const QString folder =
        prompter_.AskFolder({PickText(language_, QStringLiteral("Direktorijum sa slivovima"),
                                      QStringLiteral("Folder of river basins")),
                             QString(), directory_, QString(), QString()});
    // The folder goes into the request as a single entry, in the same list as file paths.
    return !folder.isEmpty() && AddBasins({folder});
}

bool BasinTableDialog::AddBasins(const QStringList& basins) {
    CancellableProgress progress(
        this, windowTitle(),
        PickText(language_, QStringLiteral("Odustani"), QStringLiteral("Cancel")));
    TableRequest request;
    // The new paths are appended to the ones already shown, and nothing here drops duplicates:
    // with basins_ {a.sli}, adding {a.sli} requests {a.sli, a.sli}.
    request.basins = basins_ + basins;
    request.language = language_;
    // The progress object lives in this frame, so the pointer is only good for the duration of
    // ComputeBasinTable.
    request.progress = &progress;
    BasinTable computed = ComputeBasinTable(request);
    // Returning before either member is assigned keeps the earlier table and list intact.
    if (computed.cancelled) {
        return false;
    }
    basins_ = request.basins;
    table_ = std::move(computed);
    ShowTable();
    return true;
}

void BasinTableDialog::ShowTable() {
    // clear() drops the items and the header labels, so everything below is rebuilt from scratch.
    view_->clear();
    view_->setColumnCount(int(table_.columns.size()));
    view_->setRowCount(int(table_.rows.size()));
    QStringList headings;
    for (const TableColumn& column : table_.columns) {
        headings << column.heading;
    }
    view_->setHorizontalHeaderLabels(headings);
    for (std::size_t r = 0; r < table_.rows.size(); ++r) {
        const TableRow& row = table_.rows[r];
        // Cells are filled up to each row's own length, which may be shorter than the column
        // count.
        for (std::size_t c = 0; c < row.size(); ++c) {
            auto* item = new QTableWidgetItem(TableCellText(row[c]));
            // Numbers are right-aligned so that their digits line up in a column; text keeps the
            // default alignment.
            if (std::holds_alternative<TableNumber>(row[c])) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            view_->setItem(int(r), int(c), item);
        }
    }
    view_->resizeColumnsToContents();
    messages_->setPlainText(table_.messages.trimmed());
    // The pane appears only when the computation produced messages, and it hides again when a
    // later table has none.
    messages_->setVisible(!table_.messages.isEmpty());
    saveButton_->setEnabled(!table_.rows.empty());
}

bool BasinTableDialog::SaveTable() {
    // Proposes the name "Basins" (or its local form), with .csv added when the user types no
    // extension.
    const QString path = prompter_.AskSaveFile(
        {PickText(language_, QStringLiteral("Snimanje tabele slivova"),
                  QStringLiteral("Saving the table of basins")),
         PickText(
             language_,
             QStringLiteral("CSV (*.csv)|*.csv|Tabela (*.xlsx)|*.xlsx|JSON (*.json)|*.json"),
             QStringLiteral("CSV (*.csv)|*.csv|Spreadsheet (*.xlsx)|*.xlsx|JSON (*.json)|*.json")),
         directory_, PickText(language_, QStringLiteral("Slivovi"), QStringLiteral("Basins")),
         QStringLiteral("csv")});
    if (path.isEmpty()) {
        return false;
    }
    // An empty string means the file was written; any other text is the reason it was not, shown
    // as a warning.
    const QString failure = WriteBasinTable(table_, path, language_);
    if (!failure.isEmpty()) {
        prompter_.ShowWarning(windowTitle(), failure);
        return false;
    }
    return true;
}

} // namespace korbal
