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

SettingsDialog::SettingsDialog(const Flags22& initialOutputs, int initialLanguage,
                                 QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::SettingsDialog>()), selectedOutputs(initialOutputs),
      language(initialLanguage) {
    ui->setupUi(this);
    ui->BitBtn1->setIcon(BoxPicture(true));
    ui->BitBtn2->setIcon(BoxPicture(false));
    for (int i = 1; i <= ResultCount; ++i) {
        checkBoxes[i] = findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(i));
        // toggled, not clicked: ticks set by the program must update OK as well.
        connect(checkBoxes[i], &QCheckBox::toggled, this, &SettingsDialog::UpdateOkButton);
    }
    connect(ui->BitBtn1, &QPushButton::clicked, this, &SettingsDialog::SetAllClick);
    connect(ui->BitBtn2, &QPushButton::clicked, this, &SettingsDialog::SetAllClick);
    connect(ui->OKBtn, &QPushButton::clicked, this, &SettingsDialog::OKBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &SettingsDialog::reject);

    for (int i = 1; i <= ResultCount; ++i)
        checkBoxes[i]->setChecked(selectedOutputs[i]);
    UpdateOkButton();
    if (language == SerbianLanguage) {
        ApplySerbianTexts();
        ui->RadioButton2->setChecked(true);
    } else {
        ui->RadioButton1->setChecked(true);
    }
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::ApplySerbianTexts() {
    setWindowTitle(QStringLiteral("Podesavanje"));
    ui->Label1->setText(QStringLiteral("Izaberite izlazne podatke:"));
    ui->Label2->setText(QStringLiteral("Izaberite jezik:"));
    ui->RadioButton1->setText(QStringLiteral("Engleski"));
    ui->RadioButton2->setText(QStringLiteral("Srpski"));
    ui->BitBtn1->setText(QStringLiteral("&Ukljuci sve"));
    ui->BitBtn2->setText(QStringLiteral("&Iskljuci sve"));
    ui->CancelBtn->setText(QStringLiteral("Ponisti"));
    for (int i = 1; i <= ResultCount; ++i)
        checkBoxes[i]->setText(SerbianCaptions[i]);
}

// A computation with nothing to compute makes no sense, so OK waits for a tick.
void SettingsDialog::UpdateOkButton() {
    bool any = false;
    for (int i = 1; i <= ResultCount; ++i)
        any = any || checkBoxes[i]->isChecked();
    ui->OKBtn->setEnabled(any);
}

void SettingsDialog::SetAllClick() {
    const bool tick = sender()->property("tag").toInt() > 0;
    for (int i = 1; i <= ResultCount; ++i)
        checkBoxes[i]->setChecked(tick);
}

void SettingsDialog::OKBtnClick() {
    for (int i = 1; i <= ResultCount; ++i)
        selectedOutputs[i] = checkBoxes[i]->isChecked();
    language = ui->RadioButton2->isChecked() ? SerbianLanguage : EnglishLanguage;
    accept();
}

} // namespace korbal
