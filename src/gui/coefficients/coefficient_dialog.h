#pragma once

#include "coefficients/land_use_exchange.h"
#include "data/basin_state.h"
#include "data/outcome.h"
#include "data/prompter.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korbal {

class OfficeSuite;

// The coefficient entry dialog: one percentage field per category of a coefficient table, built
// for that table when it opens. OK checks and normalises the percentages; the four transfer
// buttons copy, paste and export the table as it stands.
class CoefficientDialog : public QDialog {
    Q_OBJECT

public:
    // exchange: the land-use fields as the main window holds them (used by the Xa table only).
    CoefficientDialog(CoefficientTable table, const CategoryShareTables& shares,
                      const LandUseExchange& exchange, int language, Prompter& prompter,
                      QWidget* parent = nullptr);
    ~CoefficientDialog() override;

    // Where Word and Excel go; without one, to documents the desktop opens.
    void SetOffice(OfficeSuite* office) { office_ = office; }

    int RowCount() const { return static_cast<int>(fields_.size()); }
    QLineEdit* PercentField(int row) const { return fields_[row - 1]; } // row from 1

    // After OK: the normalised percentages, and what to write into fs, ft and fg (-1: nothing).
    const std::vector<long double>& Shares() const { return shares_; }
    const LandUseExchange& Exchange() const { return exchange_; }

    // Shows the dialog for the table; on OK stores its percentages into shares, sets exchange
    // and returns true. Cancel changes nothing.
    static bool EditCoefficients(CoefficientTable table, CategoryShareTables& shares,
                                 LandUseExchange& exchange, int language, Prompter& prompter,
                                 QWidget* parent, OfficeSuite* office = nullptr);

    void StoreShares();
    void ExportToWordProcessor(); // Word
    void ExportToSpreadsheet();   // Excel
    void CopyTable();             // Copy
    void PasteTable();            // Paste
    void SaveAs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void BuildForm(const CategoryShareTables& shares);
    QStringList FieldTexts() const;
    void ShowRefusal(const Refusal& refusal);
    void ShowError(const QString& message);
    using TableExport = Outcome (*)(OfficeSuite&, int, CoefficientTable, const QStringList&);
    void ExportTable(TableExport exportTable); // the table as the fields hold it

    CoefficientTable table_;
    int language_;
    Prompter& prompter_;
    OfficeSuite* office_ = nullptr;
    LandUseExchange exchange_;
    std::vector<long double> shares_;

    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* wordProcessorButton_;
    QPushButton* spreadsheetButton_;
    QPushButton* copyButton_;
    QPushButton* pasteButton_;
    QPushButton* saveAsButton_;
    QFrame* fieldsBevel_;
    QFrame* buttonsBevel_;
    std::vector<QLabel*> categoryLabels_;
    std::vector<QLineEdit*> fields_;
    std::vector<QLabel*> percentLabels_;
};

} // namespace korbal
