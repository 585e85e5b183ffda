#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class AboutBox;
} // namespace Ui

namespace korbal {

class HelpRouter;

// The program's name, a credit line and its artwork in a borderless box; Enter or Esc closes
// it, and its Help button closes it and opens the help pages at their contents.
class AboutBox : public QDialog {
    Q_OBJECT

public:
    AboutBox(int language, HelpRouter& helpRouter, QWidget* parent = nullptr);
    ~AboutBox() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void OpenHelp();

    std::unique_ptr<Ui::AboutBox> ui_;
    HelpRouter& helpRouter_;
};

} // namespace korbal
