#pragma once

#include "data/basin_snapshot.h"
#include "data/prompter.h"
#include "gis/derive_for_file.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace korbal {

// The drawing group's selected closed object, when its drawing has a coordinate system.
struct SelectedOutline {
    GisRing ring;
    QString crs; // WKT
    QString label;
};

// "From DEM...": asks for a DEM, the outline and the rivers, derives the topographic and
// hydrographic inputs, and shows each beside the value now in the window; OK hands the chosen
// texts to the window, Cancel nothing.
class FromDemDialog : public QDialog {
    Q_OBJECT

public:
    FromDemDialog(const BasinSnapshot& current, int language, Prompter& prompter,
                  std::optional<SelectedOutline> selected, QWidget* parent = nullptr);
    ~FromDemDialog() override;

    // The inputs as they are typed into the dialog.
    QLineEdit* DemEdit() const { return dem_; }
    QLineEdit* BasinEdit() const { return basin_; }
    QLineEdit* RiversEdit() const { return rivers_; }
    QLineEdit* MainRiverEdit() const { return mainRiver_; }
    QLineEdit* IntervalEdit() const { return dh_; }
    QLineEdit* FirstContourEdit() const { return h0_; }
    QRadioButton* SelectedObjectButton() const { return useSelected_; }
    QPushButton* DeriveButton() const { return derive_; }
    QPushButton* OkButton() const { return ok_; }
    QTableWidget* Table() const { return table_; }
    QLabel* Map() const { return map_; }
    QLabel* Message() const { return message_; }

    // The derived texts whose row is ticked; valid after OK.
    const DerivedTexts& Chosen() const { return chosen_; }

    // Derive: reads the DEM with a progress dialog that can cancel.
    void Derive();

private:
    void Browse(QLineEdit* edit, bool raster);
    void ShowDerived();
    void Accept();

    BasinSnapshot current_;
    int language_;
    Prompter& prompter_;
    std::optional<SelectedOutline> selected_;
    QLineEdit* dem_;
    QLineEdit* basin_;
    QLineEdit* rivers_;
    QLineEdit* mainRiver_;
    QLineEdit* dh_;
    QLineEdit* h0_;
    QRadioButton* useLayer_;
    QRadioButton* useSelected_;
    QPushButton* derive_;
    QPushButton* ok_;
    QTableWidget* table_;
    QLabel* map_;
    QLabel* message_;
    DerivedInputs derived_;
    DerivedTexts texts_;
    DerivedTexts chosen_;
};

} // namespace korbal
