#include "about_box.h"

#include "ui_about_box.h"

#include "about_artwork.h"
#include "help_router.h"

#include "data/text_routines.h"

#include <QKeyEvent>
#include <QPainter>

namespace korbal {

AboutBox::AboutBox(int language, HelpRouter& helpRouter, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui_(std::make_unique<Ui::AboutBox>()),
      helpRouter_(helpRouter) {
    ui_->setupUi(this);
    const QString credit =
        PickText(language, QStringLiteral("Zaštita od erozije"), QStringLiteral("Erosion control"));
    for (QLabel* label : {ui_->Credit, ui_->CreditShadow}) {
        label->setText(credit);
        label->adjustSize();
    }
    ui_->helpButton->setText(PickText(language, QStringLiteral("&Pomoć"), QStringLiteral("&Help")));
    // Its own sizes win over the main window's style sheet, which would make every text of
    // the box as small as the window's.
    setStyleSheet(QStringLiteral(
        "#ProductName, #ProductNameShadow { font-size: 16pt; font-weight: bold; }"
        "#Credit, #CreditShadow, #helpButton { font-size: 7pt; font-weight: bold; }"));
    connect(ui_->helpButton, &QPushButton::clicked, this, &AboutBox::OpenHelp);
}

AboutBox::~AboutBox() = default;

// The Help button takes no focus, so Enter always reaches the box and closes it.
void AboutBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintAboutArtwork(painter, size());
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

// The box goes first: a modal box left open would block the help window behind it.
void AboutBox::OpenHelp() {
    accept();
    helpRouter_.Request(HelpCommand::Index, 0);
}

} // namespace korbal
