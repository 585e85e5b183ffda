#pragma once

#include "data/basin_state.h"

#include <QDialog>
#include <memory>

namespace Ui {
class TPregledRezultataDlg;
}

namespace korbal {

// The results as text, built once from the basin state when the dialog is created.
class TPregledRezultataDlg : public QDialog {
    Q_OBJECT

public:
    explicit TPregledRezultataDlg(const BasinState& state, QWidget* parent = nullptr);
    ~TPregledRezultataDlg() override;

    QString Text() const;

private:
    std::unique_ptr<Ui::TPregledRezultataDlg> ui_;
};

} // namespace korbal
