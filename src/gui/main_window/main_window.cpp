/*
 * Builds the main window around the generated form and links the basin's input fields, the two
 * contour tables and the drawing group to the file, tools and help commands. The window's state is
 * kept in state_ (language, selected outputs, required inputs, category shares) and in the
 * widgets. Snapshot collects both into a BasinSnapshot, which loading, saving, results and DEM
 * derivation read or fill. Input fields are found by an integer tag property. modified_ is set by
 * each basin edit and cleared by a new, loaded or saved basin. Every change of the selected
 * outputs must be followed by UpdateInputFields.
 */
#include "main_window.h"
#include "window_look.h"

#include "analysis/sensitivity_model.h"
#include "basin_file/basin_file_reader.h"
#include "basin_file/basin_file_writer.h"
#include "button_pictures.h"
#include "coefficients/coefficient_dialog.h"
#include "coefficients/land_use_exchange.h"
#include "computation/erosion_computation.h"
#include "computation/weighted_coefficient.h"
#include "contour_tables_view.h"
#include "data/dependency_table.h"
#include "data/language_file.h"
#include "data/number_format.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"
#include "dialogs/about_box.h"
#include "dialogs/basin_table_dialog.h"
#include "dialogs/comparison_dialog.h"
#include "dialogs/dialog_prompter.h"
#include "dialogs/from_dem_dialog.h"
#include "dialogs/help_file.h"
#include "dialogs/help_router.h"
#include "dialogs/results_dialog.h"
#include "dialogs/sensitivity_dialog.h"
#include "dialogs/settings_dialog.h"
#include "drawing_group_view.h"
#include "field_text.h"
#include "files/recent_files.h"
#include "main_window_keys.h"
#include "main_window_texts.h"
#include "results/results_command.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korbal {

namespace {

// Dynamic property that holds a control's input tag.
const char* const TagProperty = "tag";

// A control without the property gets 0, which is outside 1..InputCount, so the loops over tags
// skip it.
int TagOf(const QObject* object) {
    const QVariant tag = object->property(TagProperty);
    return tag.isValid() ? tag.toInt() : 0;
}

} // namespace

// Construction order matters: the form and menu bar must exist before the tables, the tables
// before ConnectFields connects their Changed signal, and everything before ApplyLanguage names
// and translates it.
MainWindow::MainWindow(const StartOptions& options, Prompter* prompter, QWidget* parent)
    // The flags at construction: set afterwards they would make Qt apply the style to every
    // control a second time.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::MainWindow>()), help_(std::make_unique<HelpRouter>()),
      prompter_(prompter), programDirectory_(options.programDirectory) {
    // Without an injected prompter the window makes and owns a dialog prompter. It reads the
    // language through a lambda, so later language changes reach it.
    if (prompter_ == nullptr) {
        ownPrompter_ = std::make_unique<DialogPrompter>(this, [this] { return state_.Language; });
        prompter_ = ownPrompter_.get();
    }
    // The classic form keeps its own coordinates in a widget of its own; the menu bar sits
    // above it and the window grows by the bar's height only.
    form_ = new QWidget(this);
    form_->setObjectName(QStringLiteral("classicForm"));
    // The generated controls are placed inside form_, so their fixed coordinates stay relative to
    // the form and not to the menu bar.
    ui_->setupUi(form_);
    setWindowTitle(form_->windowTitle());
    SetUpMenuBar();
    tables_ = std::make_unique<ContourTablesView>(ui_->LizTable, ui_->fTable, ui_->LizUpButton,
                                                  ui_->LizDownButton, ui_->FUpButton,
                                                  ui_->FDownButton, ui_->contourMarker);
    SetUpLooks();
    ConnectFields();
    // Parented to the window, which owns it. It gets the input fields through Field, so measures
    // can be sent into the basin.
    drawing_ = new DrawingGroupView(
        {ui_->drawingPicture,
         ui_->openDrawingButton,
         ui_->referenceScrollBar,
         ui_->objectScrollBar,
         ui_->referencePosition,
         ui_->objectPosition,
         ui_->referenceLengthField,
         ui_->objectLengthField,
         ui_->objectAreaField,
         ui_->centreLineLengthField,
         ui_->centreLineCheck,
         {ui_->referenceLengthLabel, ui_->objectLengthLabel, ui_->objectAreaLabel},
         ui_->drawingUnitList},
        {prompter_, [this] { return state_.Language; }, [this] { return FileDirectory(); },
         [this](InputTag tag) { return Field(tag); }},
        this);
    // "From DEM..." below the objects group, which moves up a little to make room.
    ui_->objectsGroup->setGeometry(424, 154, 177, 145);
    auto* fromDem = new QPushButton(ui_->drawingGroup);
    fromDem->setObjectName(QStringLiteral("fromDemButton"));
    fromDem->setGeometry(425, 302, 175, 24);
    // The button and the Tools menu item open the same command.
    connect(fromDem, &QPushButton::clicked, this, &MainWindow::FromDem);

    // Start-up in the order the user sees its effects: language, captions, size, drawing
    // area, selection, then the basin.
    state_.Language = EnglishLanguage;
    // English is set first, so it is the language until the language file has been read.
    ReadLanguageFile();
    help_->SetHelpFile(HelpFilePath(state_.Language, programDirectory_));
    ApplyLanguage();
    form_->setFixedSize(792, 585);
    // The window is the form plus the menu bar's height, as SetUpMenuBar's layout stacks them.
    setFixedSize(792, 585 + menuBar_->sizeHint().height());
    // screen() can be null, and then the window is not moved.
    if (const QScreen* shown = screen()) {
        move(shown->availableGeometry().center() - rect().center());
    }
    // A black 400 x 300 picture fills the drawing area until a drawing is painted.
    QPixmap black(400, 300);
    black.fill(Qt::black);
    ui_->drawingPicture->setPixmap(black);
    // Cleared before NewBasin or LoadBasin, so that NewBasin's MayDiscardChanges does not ask
    // about text set while the window was being built.
    modified_ = false;
    state_.SelectedOutputs = AllOutputsSelected();
    state_.RequiredInputs.fill(true);
    if (!options.basinFile.isEmpty()) {
        LoadBasin(options.basinFile);
    } else {
        NewBasin();
    }
    // The drawing is read after the basin; it is not part of it and does not mark it modified.
    if (!options.drawingFile.isEmpty()) {
        drawing_->ReadFile(options.drawingFile);
    }
}

MainWindow::~MainWindow() {
    // QWidget's destructor hides the window, which moves the focus: by then this is no longer
    // a MainWindow, so the focus colour must not be told about it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

Prompter& MainWindow::Ask() {
    return *prompter_;
}

// The menus get object names only; ApplyLanguage gives them their texts.
void MainWindow::SetUpMenuBar() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setObjectName(QStringLiteral("menuBar"));
    menuBar_->setNativeMenuBar(false); // above the form on every desktop
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(form_);
    // Names only: the texts follow the language with the form's (ApplyLanguage).
    const auto menu = [](QMenu* parent, const char* name) {
        QMenu* added = parent->addMenu(QString());
        added->setObjectName(QString::fromLatin1(name));
        return added;
    };
    // keys defaults to an empty sequence, so most items have no shortcut.
    const auto item = [this](QMenu* parent, const char* name, auto command,
                             const QKeySequence& keys = {}) {
        QAction* added = parent->addAction(QString());
        added->setObjectName(QString::fromLatin1(name));
        // The keys are the window's own (MainWindowKeys takes them first); the menu shows them.
        added->setShortcut(keys);
        connect(added, &QAction::triggered, this, command);
        return added;
    };
    auto* file = new QMenu(menuBar_);
    file->setObjectName(QStringLiteral("fileMenu"));
    menuBar_->addMenu(file);
    item(file, "newBasinMenuItem", &MainWindow::NewBasin, QKeySequence(Qt::CTRL | Qt::Key_N));
    item(file, "openMenuItem", &MainWindow::OpenBasin, QKeySequence(Qt::CTRL | Qt::Key_O));
    item(file, "saveMenuItem", &MainWindow::SaveBasin, QKeySequence(Qt::CTRL | Qt::Key_S));
    // Saving always asks for the name, so Save as… is the same command.
    item(file, "saveAsMenuItem", &MainWindow::SaveBasin);
    // Filled again each time it is about to show, by ShowRecentFiles.
    recentFilesMenu_ = menu(file, "recentFilesMenu");
    connect(recentFilesMenu_, &QMenu::aboutToShow, this, &MainWindow::ShowRecentFiles);
    file->addSeparator();
    // Exit closes the window, so closeEvent still asks about unsaved data.
    item(file, "exitMenuItem", &QWidget::close);
    auto* tools = new QMenu(menuBar_);
    tools->setObjectName(QStringLiteral("toolsMenu"));
    menuBar_->addMenu(tools);
    item(tools, "fromDemMenuItem", &MainWindow::FromDem);
    item(tools, "basinTableMenuItem", &MainWindow::ShowBasinTable);
    item(tools, "compareMenuItem", &MainWindow::CompareWith);
    item(tools, "sensitivityMenuItem", &MainWindow::AnalyseSensitivity);
    auto* help = new QMenu(menuBar_);
    help->setObjectName(QStringLiteral("helpMenu"));
    menuBar_->addMenu(help);
    item(help, "helpMenuItem", &MainWindow::ShowHelp);
    item(help, "aboutMenuItem", &MainWindow::ShowAbout, QKeySequence(Qt::Key_F1));
    // Filled once now, because an empty list disables the submenu, and a disabled submenu never
    // sends aboutToShow.
    ShowRecentFiles();
}

QStringList MainWindow::RecentFiles() const {
    return ReadRecentFiles(RecentFilesPath());
}

void MainWindow::ShowRecentFiles() {
    // Read at each showing: another window of the program may have added to the list.
    recentFilesMenu_->clear();
    const QStringList files = RecentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        // Each '&' in a path is doubled so it is not taken as a mnemonic. For example, entry 2 for
        // "a&b.sli" reads "&2 a&&b.sli", with 2 as its key.
        QAction* entry = recentFilesMenu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QString(path).replace(u'&', QStringLiteral("&&"))));
        entry->setData(path);
        // A basin moved or deleted since stays visible, so the user sees what became of it.
        entry->setEnabled(QFileInfo(path).isFile());
        // The path is captured by value, because the menu is cleared and rebuilt at each showing.
        connect(entry, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
    }
    recentFilesMenu_->setEnabled(!files.isEmpty());
}

void MainWindow::OpenRecentFile(const QString& path) {
    if (MayDiscardChanges()) {
        LoadBasin(path);
    }
}

// WithRecentFile adds the path to the list as read now. The menu is refreshed so its state follows
// the file.
void MainWindow::RememberFile(const QString& path) {
    // A list that cannot be stored costs only the convenience; the file command itself
    // succeeded, so no message interrupts it.
    static_cast<void>(
        WriteRecentFiles(RecentFilesPath(), WithRecentFile(RecentFiles(), path), state_.Language));
    ShowRecentFiles();
}

void MainWindow::ReadLanguageFile() {
    state_.Language = korbal::ReadLanguageFile(LanguageFilePath(programDirectory_));
}

void MainWindow::SetUpLooks() {
    // Enabled fields are white, disabled ones take the button face and are empty, the focused
    // one is aqua. Fonts and palettes rather than a style sheet: a style sheet makes Qt style
    // every control anew, which alone took longer than showing a bare window. The window's
    // font and palette also reach its dialogs.
    setAttribute(Qt::WA_WindowPropagation);
    setFont(LookFont(FormPointSize));
    QPalette fields = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        fields.setColor(group, QPalette::Base, Qt::white);
    }
    // Disabled fields take the button colour, so they look unusable next to the white enabled
    // ones.
    fields.setColor(QPalette::Disabled, QPalette::Base, fields.color(QPalette::Button));
    setPalette(fields);
    for (QPushButton* ellipsis : {ui_->editYButton, ui_->editXaButton, ui_->editPhiButton}) {
        QFont bold = ellipsis->font();
        bold.setBold(true);
        ellipsis->setFont(bold);
    }
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::ShowFocus);
    ui_->newBasinButton->setIcon(NewBasinPicture());
    ui_->openButton->setIcon(OpenPicture());
    ui_->saveButton->setIcon(SavePicture());
    ui_->settingsButton->setIcon(SettingsPicture());
    // No return period is selected until a basin sets one.
    ui_->UpList->setCurrentIndex(-1);
}

// Only line edits that belong to this window are repainted. The colour is set for the active and
// inactive groups, so the aqua stays while another window is active.
void MainWindow::ShowFocus(QWidget* old, QWidget* now) {
    // A read-only coefficient field never looks focused.
    const auto paint = [this](QWidget* widget, bool focused) {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        if (edit == nullptr || !isAncestorOf(edit)) {
            return;
        }
        QPalette look = edit->palette();
        const QColor base = focused && !edit->isReadOnly() ? FocusedFieldColour : QColor(Qt::white);
        look.setColor(QPalette::Active, QPalette::Base, base);
        look.setColor(QPalette::Inactive, QPalette::Base, base);
        edit->setPalette(look);
    };
    paint(old, false);
    paint(now, true);
}

// A linear search over all line edits at each call; the first field with the tag wins, and nullptr
// means no field has it.
QLineEdit* MainWindow::Field(InputTag tag) const {
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (TagOf(edit) == tag) {
            return edit;
        }
    }
    return nullptr;
}

QComboBox* MainWindow::ReturnPeriodList() const {
    return ui_->UpList;
}

void MainWindow::ConnectFields() {
    // Also covers fields added later by the ui, because every line edit under the window is found
    // by search.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        // The measuring fields belong to the drawing, which is no part of the basin: measuring
        // leaves nothing unsaved.
        if (!ui_->drawingGroup->isAncestorOf(edit)) {
            connect(edit, &QLineEdit::textChanged, this, &MainWindow::MarkModified);
        }
    }
    // Choosing a return period is a basin edit, like typing.
    connect(ui_->UpList, &QComboBox::currentIndexChanged, this, &MainWindow::MarkModified);
    connect(tables_.get(), &ContourTablesView::Changed, this, &MainWindow::MarkModified);
    connect(ui_->newBasinButton, &QPushButton::clicked, this, &MainWindow::NewBasin);
    connect(ui_->openButton, &QPushButton::clicked, this, &MainWindow::OpenBasin);
    connect(ui_->saveButton, &QPushButton::clicked, this, &MainWindow::SaveBasin);
    connect(ui_->settingsButton, &QPushButton::clicked, this, &MainWindow::OpenSettings);
    connect(ui_->resultsButton, &QPushButton::clicked, this, &MainWindow::RunResults);
    connect(ui_->editYButton, &QPushButton::clicked, this,
            [this] { EditErosionCoefficient(CoefficientTable::Y); });
    connect(ui_->editXaButton, &QPushButton::clicked, this,
            [this] { EditErosionCoefficient(CoefficientTable::Xa); });
    connect(ui_->editPhiButton, &QPushButton::clicked, this,
            [this] { EditErosionCoefficient(CoefficientTable::Phi); });
    connect(ui_->exitButton, &QPushButton::clicked, this, &QWidget::close);
    // The year field and the window's shortcuts are handed to MainWindowKeys, together with the
    // commands it may call.
    keys_ = new MainWindowKeys(this, ui_->yearField,
                               {[this] { NewBasin(); }, [this] { OpenBasin(); },
                                [this] { SaveBasin(); }, [this] { ShowAbout(); },
                                [this] { focusNextChild(); }});
}

// The move buttons are refreshed after each edit so they match the tables' current rows.
void MainWindow::MarkModified() {
    modified_ = true;
    tables_->RefreshMoveButtons();
}

void MainWindow::ApplyLanguage() {
    const int language = state_.Language;
    ApplyWindowTexts(*this, MainWindowTexts(), language);
    drawing_->ApplyLanguage(language);
}

// Recomputes the required inputs from the selected outputs. Each tagged control is enabled only
// when its input is required, and a line edit that is not required is emptied.
void MainWindow::UpdateInputFields() {
    ui_->basinNameField->setFocus();
    state_.RequiredInputs = DeriveRequiredInputs(state_.SelectedOutputs);
    for (QWidget* control : findChildren<QWidget*>()) {
        const int tag = TagOf(control);
        if (tag < 1 || tag > InputCount) {
            continue;
        }
        const bool required = state_.RequiredInputs[tag];
        // Combo boxes, buttons and tables keep their state here; the tables are handled by
        // SetEnabled below.
        if (qobject_cast<QComboBox*>(control) || qobject_cast<QAbstractButton*>(control) ||
            qobject_cast<QTableWidget*>(control)) {
            continue; // the return-period list and the ellipsis buttons stay as they are
        }
        control->setEnabled(required);
        if (auto* edit = qobject_cast<QLineEdit*>(control); edit && !required) {
            edit->clear();
        }
    }
    // As the results dialog's button: only when one of the analysed results is selected.
    findChild<QAction*>(QStringLiteral("sensitivityMenuItem"))
        ->setEnabled(!AnalysedResults(state_).empty());
    // Disabling a table can throw text away, and that counts as an edit of the basin.
    if (tables_->SetEnabled(state_.RequiredInputs[Input::Liz], state_.RequiredInputs[Input::f])) {
        MarkModified();
    }
}

bool MainWindow::MayDiscardChanges() {
    // Asks only when there are unsaved edits. A "no" keeps the current basin.
    return !modified_ ||
           Ask().ConfirmYesNo(PickText(state_.Language,
                                       QStringLiteral("Podaci nijesu snimljeni!\nDa li ste "
                                                      "sigurni da zelite da ponistite izmjene?"),
                                       QStringLiteral("Data not saved!\nAre you sure you want "
                                                      "to cancel the changes?")),
                              QStringLiteral("Korbal"));
}

void MainWindow::NewBasin() {
    if (!MayDiscardChanges()) {
        return;
    }
    // Every line edit is cleared, the drawing's measure fields included; those are not linked to
    // MarkModified.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        edit->clear();
    }
    ui_->UpList->setCurrentIndex(-1);
    tables_->Reset();
    state_.SelectedOutputs = AllOutputsSelected();
    state_.CategoryShares.Clear();
    // Cleared after the clearing above, whose textChanged signals have just set it.
    modified_ = false;
    UpdateInputFields();
    tables_->RefreshMoveButtons();
}

// Only tags with a text field are read. The tables, return period, selected outputs and shares
// complete the basin.
BasinSnapshot MainWindow::Snapshot() const {
    BasinSnapshot basin;
    basin.name = ui_->basinNameField->text();
    basin.year = ui_->yearField->text();
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        if (HasTextField(tag)) {
            basin.fields[tag] = Field(tag)->text();
        }
    }
    basin.lizRows = tables_->LizRows();
    basin.fRows = tables_->FRows();
    basin.returnPeriod = ui_->UpList->currentIndex();
    basin.selectedOutputs = state_.SelectedOutputs;
    basin.shares = state_.CategoryShares;
    return basin;
}

void MainWindow::LoadBasin(const QString& path) {
    // The window's current snapshot is passed in and is filled by the reader.
    BasinSnapshot basin = Snapshot();
    const Outcome outcome = LoadBasinFile(path, basin, state_.Language);
    // What was read stays on screen, also after a failure.
    state_.SelectedOutputs = basin.selectedOutputs;
    state_.CategoryShares = basin.shares;
    // Runs before the fields are written: it empties the fields that are not required, and only
    // required fields are written after it.
    UpdateInputFields();
    ShowFromStart(ui_->basinNameField, basin.name);
    ShowFromStart(ui_->yearField, basin.year);
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        if (HasTextField(tag) && state_.RequiredInputs[tag]) {
            WriteField(tag, basin.fields[tag]);
        }
    }
    tables_->SetRows(basin.lizRows, basin.fRows);
    ui_->UpList->setCurrentIndex(basin.returnPeriod);
    FinishFileCommand(outcome, path);
}

// On failure modified_ stays as it was and the file is not added to the recent list.
void MainWindow::FinishFileCommand(const Outcome& outcome, const QString& path) {
    // Both file errors are captioned "Saving", the load's as well.
    if (!outcome.ok) {
        Ask().ShowWarning(
            PickText(state_.Language, QStringLiteral("Snimanje"), QStringLiteral("Saving")),
            outcome.message);
        return;
    }
    modified_ = false;
    tables_->RefreshMoveButtons();
    RememberFile(path);
}

// The help file follows the new language at once. The language is saved in the language file for
// the next start.
void MainWindow::ApplySettings(const Flags22& selection, int language) {
    state_.SelectedOutputs = selection;
    state_.Language = language;
    help_->SetHelpFile(HelpFilePath(language, programDirectory_));
    const Outcome written = WriteLanguageFile(LanguageFilePath(programDirectory_), language);
    if (!written.ok) {
        // The language changes for this run all the same; the user learns it will not last.
        Ask().ShowWarning(QStringLiteral("Korbal"), written.message);
    }
    ApplyLanguage();
    // The outputs may have changed, so the required inputs and fields are derived again.
    UpdateInputFields();
}

// The results dialog, the comparison and the sensitivity dialog each compute first. They clear the
// computed series after their dialog closes.
void MainWindow::RunResults() {
    if (!ComputeResults()) {
        return;
    }
    ResultsDialog dialog(state_, this);
    dialog.exec();
    ClearSeries(state_);
}

void MainWindow::CompareWith() {
    if (!ComputeResults()) {
        return;
    }
    // A null dialog means the comparison could not be prepared, and nothing is shown.
    if (const std::unique_ptr<ComparisonDialog> dialog = PrepareComparison(state_, Ask(), this)) {
        dialog->exec();
    }
    ClearSeries(state_);
}

void MainWindow::AnalyseSensitivity() {
    if (!ComputeResults()) {
        return;
    }
    SensitivityDialog(state_, this).exec();
    ClearSeries(state_);
}

void MainWindow::ShowBasinTable() {
    BasinTableDialog dialog(state_.Language, Ask(), FileDirectory(), this);
    // The table dialog opens only after AddFiles reports that files were added.
    if (dialog.AddFiles()) {
        dialog.exec();
    }
}

void MainWindow::ShowHelp() {
    help_->Request(HelpCommand::Index, 0); // as the About box's Help button
}

bool MainWindow::ComputeResults() {
    BasinSnapshot window = Snapshot();
    const ResultsOutcome outcome = RunResultsCommand(window, state_, Ask());
    // Texts rewritten by the command are written back before the status is checked, so they show
    // up even when the results are refused.
    if (outcome.rewroteTexts) {
        WriteBackRedistribution(window);
    }
    switch (outcome.status) {
    case ResultsOutcome::Status::Refused:
        FocusOn(outcome.refusal.focus);
        Ask().ShowWarning(outcome.refusal.caption, outcome.refusal.message);
        return false;
    // Declined only moves the focus; the command has already dealt with the user.
    case ResultsOutcome::Status::Declined:
        FocusOn(outcome.refusal.focus);
        return false;
    case ResultsOutcome::Status::Computed:
        break;
    }
    return true;
}

void MainWindow::FromDem() {
    std::optional<SelectedOutline> selected;
    // A vector drawing's selected object becomes the dialog's outline; otherwise the dialog gets
    // none.
    if (std::optional<DrawingOutline> outline = drawing_->SelectedOutline()) {
        selected = SelectedOutline{std::move(outline->ring), outline->crsWkt, outline->label};
    }
    FromDemDialog dialog(Snapshot(), state_.Language, Ask(), std::move(selected), this);
    if (dialog.exec() == QDialog::Accepted) {
        ApplyDerivedTexts(dialog.Chosen());
    }
}

void MainWindow::ApplyDerivedTexts(const DerivedTexts& texts) {
    // As if typed: only into enabled fields and tables, each change marking the basin modified.
    for (InputTag tag = 1; tag <= InputCount; ++tag) {
        const QString& text = texts.fields[std::size_t(tag)];
        // Empty texts and texts equal to the field's content are skipped, so only real changes
        // mark the basin.
        if (!text.isEmpty() && HasTextField(tag) && Field(tag)->isEnabled() &&
            Field(tag)->text() != text) {
            Field(tag)->setText(text);
        }
    }
    // The tables take derived rows only when both Liz and f are required, which means both tables
    // are enabled.
    if (!texts.f.isEmpty() && state_.RequiredInputs[Input::Liz] &&
        state_.RequiredInputs[Input::f]) {
        BasinSnapshot basin = Snapshot();
        ApplyDerived(texts, basin);
        // SetRows loads rows and is not a user edit, so the change is marked here.
        if (basin.lizRows != tables_->LizRows() || basin.fRows != tables_->FRows()) {
            tables_->SetRows(basin.lizRows, basin.fRows);
            MarkModified();
        }
    }
}

void MainWindow::WriteBackRedistribution(const BasinSnapshot& rewritten) {
    // The tags from fp to fg are taken as one range; only fields whose text differs are rewritten.
    for (InputTag tag = Input::fp; tag <= Input::fg; ++tag) {
        if (Field(tag)->text() != rewritten.fields[tag]) {
            WriteField(tag, rewritten.fields[tag]);
        }
    }
    // Only the f rows are compared, but both tables are set from the rewritten snapshot.
    if (tables_->FRows() != rewritten.fRows) {
        tables_->SetRows(rewritten.lizRows, rewritten.fRows);
        MarkModified();
    }
}

void MainWindow::FocusOn(const FocusTarget& target) {
    switch (target.kind) {
    case FocusTarget::Kind::Field:
        Field(target.tag)->setFocus();
        break;
    case FocusTarget::Kind::LizTable:
    case FocusTarget::Kind::FTable: {
        const ContourTable table =
            target.kind == FocusTarget::Kind::LizTable ? ContourTable::Liz : ContourTable::F;
        // A negative row focuses the whole table without selecting a cell.
        if (target.row >= 0) {
            tables_->SelectRow(table, target.row);
        } else {
            (table == ContourTable::Liz ? ui_->LizTable : ui_->fTable)->setFocus();
        }
        break;
    }
    case FocusTarget::Kind::ReturnPeriod:
        ui_->UpList->setFocus();
        break;
    case FocusTarget::Kind::DialogRow: // only the coefficient dialog has rows
    case FocusTarget::Kind::None:
        break;
    }
}

// The program directory when it can be written; otherwise the user's documents folder.
QString MainWindow::FileDirectory() const {
    // Basins start beside the program, as users of the program have always found them;
    // an installed program's directory is not theirs to write, so then their documents.
    if (QFileInfo(programDirectory_).isWritable()) {
        return programDirectory_;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void MainWindow::OpenBasin() {
    if (!MayDiscardChanges()) {
        return;
    }
    const FileDialogTexts texts = FileDialogTextsFor(state_.Language);
    const QString path = Ask().AskOpenFile(
        {texts.openTitle, texts.basinFilter, FileDirectory(), QString(), QStringLiteral("sli")});
    if (!path.isEmpty()) {
        LoadBasin(path);
    }
}

// Saving does not check for unsaved edits: a cancelled dialog leaves everything as it was. The
// proposed name comes from the basin name and year.
void MainWindow::SaveBasin() {
    const FileDialogTexts texts = FileDialogTextsFor(state_.Language);
    const QString path =
        Ask().AskSaveFile({texts.saveTitle, texts.basinFilter, FileDirectory(),
                           ProposedFileName(ui_->basinNameField->text(), ui_->yearField->text()),
                           QStringLiteral("sli")});
    if (path.isEmpty()) {
        return;
    }
    const Outcome outcome = SaveBasinFile(path, Snapshot(), state_.Language);
    FinishFileCommand(outcome, path);
}

// Xa also exchanges fs, ft and fg; Y and Phi use a land-use exchange that is then left unused.
void MainWindow::EditErosionCoefficient(CoefficientTable table) {
    if (table == CoefficientTable::Xa) {
        EditLandUseCoefficient();
        return;
    }
    LandUseExchange unused;
    if (EditCoefficientShares(table, unused)) {
        WriteCoefficient(table);
    }
}

// Xa's dialog also reads and rewrites fs, ft and fg, so they must be readable first.
void MainWindow::EditLandUseCoefficient() {
    // A disabled field gets no text at all, not an empty one, so the reader can tell the two
    // apart.
    std::array<std::optional<QString>, 3> texts;
    const InputTag landUse[] = {Input::fs, Input::ft, Input::fg};
    for (int i = 0; i < 3; ++i) {
        if (Field(landUse[i])->isEnabled()) {
            texts[i] = Field(landUse[i])->text();
        }
    }
    const LandUseReading read = ReadLandUseFields(state_.Language, texts);
    // Any focus target other than None means the fields were refused and the dialog is not opened.
    if (read.refusal.focus.kind != FocusTarget::Kind::None) {
        FocusOn(read.refusal.focus);
        Ask().ShowWarning(read.refusal.caption, read.refusal.message);
        return;
    }
    LandUseExchange exchange = read.exchange;
    if (!EditCoefficientShares(CoefficientTable::Xa, exchange)) {
        return;
    }
    const long double values[] = {exchange.fs, exchange.ft, exchange.fg};
    for (int i = 0; i < 3; ++i) {
        // A negative value leaves its field as it is.
        if (values[i] >= 0) {
            WriteField(landUse[i], FormatFixed(values[i], 5, 12));
        }
    }
    WriteCoefficient(CoefficientTable::Xa);
}

// Returns false when the dialog is cancelled. The shares are compared with a copy taken before the
// dialog, so changed shares are marked.
bool MainWindow::EditCoefficientShares(CoefficientTable table, LandUseExchange& exchange) {
    const CategoryShareTables before = state_.CategoryShares;
    if (!CoefficientDialog::EditCoefficients(table, state_.CategoryShares, exchange,
                                             state_.Language, Ask(), this)) {
        return false;
    }
    // New shares that happen to give the same coefficient leave its field unchanged; they
    // still have to be saved.
    if (state_.CategoryShares != before) {
        MarkModified();
    }
    return true;
}

// The coefficient field shows the weighted coefficient of the current category shares.
void MainWindow::WriteCoefficient(CoefficientTable table) {
    WriteField(CoefficientField(table),
               FormatGeneral(WeightedCoefficient(state_.CategoryShares, table)));
}

void MainWindow::WriteField(InputTag tag, const QString& text) {
    ShowFromStart(Field(tag), text);
}

void MainWindow::OpenSettings() {
    SettingsDialog dialog(state_.SelectedOutputs, state_.Language, this);
    // Settings change only when accepted; ApplySettings then applies them.
    if (dialog.exec() == QDialog::Accepted) {
        ApplySettings(dialog.SelectedOutputs(), dialog.Language());
    }
}

void MainWindow::ShowAbout() {
    AboutBox about(state_.Language, *help_, this);
    about.exec();
}

// With unsaved edits, a "no" cancels the close. Otherwise the help router is told to quit before
// the window closes.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (modified_ &&
        !Ask().ConfirmYesNo(PickText(state_.Language,
                                     QStringLiteral("Podaci nijesu snimljeni!\nDa li ste sigurni "
                                                    "da zelite da zatvorite program?"),
                                     QStringLiteral("Data not saved!\nAre you sure you want to "
                                                    "close the program?")),
                            QStringLiteral("Korbal"))) {
        event->ignore();
        return;
    }
    help_->Request(HelpCommand::Quit, 0);
    event->accept();
}

} // namespace korbal
