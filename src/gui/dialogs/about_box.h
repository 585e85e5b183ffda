#pragma once

#include <QDialog>
#include <memory>

class HelpRouter;

namespace Ui {
class TAboutBox;
}

// The program's name, a credit line and its artwork in a borderless box; Enter or Esc closes
// it, and its Help button opens the help pages at their contents.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    TAboutBox(int language, HelpRouter& helpRouter, QWidget* parent = nullptr);
    ~TAboutBox() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void HelpBtnClick();

    std::unique_ptr<Ui::TAboutBox> ui;
    HelpRouter& helpRouter;
};
