#pragma once

#include "coefficients/land_use_exchange.h"
#include "data/basin_snapshot.h"
#include "data/basin_state.h"
#include "data/prompter.h"
#include "gis/derive_for_file.h"

#include <QWidget>
#include <memory>

class QLineEdit;
class QComboBox;

namespace Ui {
class MainWindow;
}

namespace korbal {

class ContourTablesView;
class HelpRouter;
class MainWindowKeys;
class DrawingGroupView;
struct FocusTarget;
struct FileOutcome;

// The main window: the basin's fields, the contour tables, the drawing group and the commands.
// It shows and forwards; checks, formats and files are the core's.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    struct StartOptions {
        QString basinFile;        // opened at start when not empty
        QString programDirectory; // where Language.cfg and the help pages are looked for
        QString drawingFile{};    // read into the drawing group at start when not empty
    };

    // The prompter answers the window's questions; without one the window uses its dialogs.
    explicit MainWindow(const StartOptions& options, Prompter* prompter = nullptr,
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    int Language() const { return state_.Language; }
    HelpRouter& Help() const { return *help_; }
    bool Modified() const { return modified_; }
    const BasinState& State() const { return state_; }

    QLineEdit* Field(InputTag tag) const;
    QComboBox* ReturnPeriodList() const;
    DrawingGroupView& DrawingGroup() const { return *drawing_; }

    // The window's content as plain data, and back (the latter as a load does it).
    BasinSnapshot Snapshot() const;
    void LoadBasin(const QString& path);

    void ApplyLanguage();
    void UpdateInputFields();
    void NewBasin();
    // Stores a new output selection and language as the settings dialog's OK does.
    void ApplySettings(const Flags22& selection, int language);

    // The commands of the buttons Results, Open and Save.
    void RunResults();
    void OpenBasin();
    void SaveBasin();
    // The ellipsis buttons beside Y, Xa and phi: the coefficient dialog for that table.
    void EditErosionCoefficient(CoefficientTable table);
    // "From DEM...": the derivation dialog; OK writes the chosen values as typing would.
    void FromDem();
    void ApplyDerivedTexts(const DerivedTexts& texts);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ReadLanguageFile();
    void ConnectFields();
    void SetUpLooks();
    void ShowFocus(QWidget* old, QWidget* now);
    void MarkModified();
    void EditLandUseCoefficient();
    bool EditCoefficientShares(CoefficientTable table, LandUseExchange& exchange);
    void WriteCoefficient(CoefficientTable table);
    // A field the program writes shows the start of its text, as a loaded one does.
    void WriteField(InputTag tag, const QString& text);
    bool MayDiscardChanges(); // asks first when the basin on screen has unsaved changes
    // After a load or save: the error, or the basin counts as unmodified.
    void FinishFileCommand(const FileOutcome& outcome);
    void OpenSettings();
    void ShowAbout();
    void WriteBackRedistribution(const BasinSnapshot& rewritten);
    void FocusOn(const FocusTarget& target);
    QString FileDirectory() const;
    Prompter& Ask();

    std::unique_ptr<Ui::MainWindow> ui_;
    std::unique_ptr<ContourTablesView> tables_;
    DrawingGroupView* drawing_ = nullptr; // a child of the window
    std::unique_ptr<Prompter> ownPrompter_;
    std::unique_ptr<HelpRouter> help_;
    MainWindowKeys* keys_ = nullptr; // owned by the window
    Prompter* prompter_;
    QString programDirectory_;
    BasinState state_;
    bool modified_ = false;
};

} // namespace korbal
