#include "settings_dialog.h"

#include "ui_settings_dialog.h"

#include <QPainter>
#include <QPixmap>

namespace korbal {

namespace {

// The small pictures of Select all / Deselect all: a ticked and an empty box.
QIcon BoxPicture(bool ticked) {
    QPixmap picture(12, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(0.5, 0.5, 11, 11));
    if (ticked) {
        painter.setPen(QPen(QColor(0, 110, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{{QPointF(2.5, 6), QPointF(5, 8.5), QPointF(9.5, 3)}});
    }
    return QIcon(picture);
}

const std::array<QString, ResultCount + 1> SerbianCaptions{
    QString(),
    QStringLiteral("A - koeficijent oblika sliva"),
    QStringLiteral("m - koeficijent razvijenosti vododelnice"),
    QStringLiteral("B - srednja sirina sliva"),
    QStringLiteral("a - (a)simetricnost sliva,"),
    QStringLiteral("G - gustina recne mreze sliva"),
    QStringLiteral("K - koeficijent vijugavosti toka"),
    QStringLiteral("Hsr - srednja nadmorska visina sliva"),
    QStringLiteral("D - srednja visinska razlika sliva"),
    QStringLiteral("Isr - srednji pad sliva"),
    QStringLiteral("Hleb - visina lokalne erozione baze sliva"),
    QStringLiteral("Er - koeficijent erozione energije reljefa sliva"),
    QStringLiteral("S1 - koeficijent vodopropusnosti podrucja"),
    QStringLiteral("S2 - koeficijent vegetacionog pokrivaca"),
    QStringLiteral("W - analiticki izraz retencije vode u doticaju"),
    QStringLiteral("2gDF^½ - energetski potencijal slivanja vode za vrijeme bujicnih kisa"),
    QStringLiteral("Qmax - maksimalno oticanje iz sliva"),
    QStringLiteral("T - temperaturni koeficijent podrucja"),
    QStringLiteral("Z - koeficijent erozije sliva"),
    QStringLiteral("Wgod - produkcija erozionog materijala u slivu"),
    QStringLiteral("Ru - koeficijent retencije nanosa"),
    QStringLiteral("Ggod - stvarni gubici zemljista"),
    QStringLiteral("Ggod/km2 - stvarni gubici zemljista po km2"),
};

} // namespace

SettingsDialog::SettingsDialog(const Flags22& initialOutputs, int initialLanguage, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SettingsDialog>()),
      selectedOutputs_(initialOutputs), language_(initialLanguage) {
    ui_->setupUi(this);
    ui_->selectAllButton->setIcon(BoxPicture(true));
    ui_->deselectAllButton->setIcon(BoxPicture(false));
    for (int i = 1; i <= ResultCount; ++i) {
        outputChecks_[i] = findChild<QCheckBox*>(QStringLiteral("outputCheck%1").arg(i));
        // toggled, not clicked: ticks set by the program must update OK as well.
        connect(outputChecks_[i], &QCheckBox::toggled, this, &SettingsDialog::UpdateOkButton);
    }
    connect(ui_->selectAllButton, &QPushButton::clicked, this, &SettingsDialog::TickAll);
    connect(ui_->deselectAllButton, &QPushButton::clicked, this, &SettingsDialog::TickAll);
    connect(ui_->okButton, &QPushButton::clicked, this, &SettingsDialog::StoreChoices);
    connect(ui_->cancelButton, &QPushButton::clicked, this, &SettingsDialog::reject);

    for (int i = 1; i <= ResultCount; ++i)
        outputChecks_[i]->setChecked(selectedOutputs_[i]);
    UpdateOkButton();
    if (language_ == SerbianLanguage) {
        ApplySerbianTexts();
        ui_->serbianButton->setChecked(true);
    } else {
        ui_->englishButton->setChecked(true);
    }
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::ApplySerbianTexts() {
    setWindowTitle(QStringLiteral("Podesavanje"));
    ui_->outputsLabel->setText(QStringLiteral("Izaberite izlazne podatke:"));
    ui_->languageLabel->setText(QStringLiteral("Izaberite jezik:"));
    ui_->englishButton->setText(QStringLiteral("Engleski"));
    ui_->serbianButton->setText(QStringLiteral("Srpski"));
    ui_->selectAllButton->setText(QStringLiteral("&Ukljuci sve"));
    ui_->deselectAllButton->setText(QStringLiteral("&Iskljuci sve"));
    ui_->cancelButton->setText(QStringLiteral("Ponisti"));
    for (int i = 1; i <= ResultCount; ++i)
        outputChecks_[i]->setText(SerbianCaptions[i]);
}

// A computation with nothing to compute makes no sense, so OK waits for a tick.
void SettingsDialog::UpdateOkButton() {
    bool any = false;
    for (int i = 1; i <= ResultCount; ++i)
        any = any || outputChecks_[i]->isChecked();
    ui_->okButton->setEnabled(any);
}

void SettingsDialog::TickAll() {
    const bool tick = sender()->property("tag").toInt() > 0;
    for (int i = 1; i <= ResultCount; ++i)
        outputChecks_[i]->setChecked(tick);
}

void SettingsDialog::StoreChoices() {
    for (int i = 1; i <= ResultCount; ++i)
        selectedOutputs_[i] = outputChecks_[i]->isChecked();
    language_ = ui_->serbianButton->isChecked() ? SerbianLanguage : EnglishLanguage;
    accept();
}

} // namespace korbal
