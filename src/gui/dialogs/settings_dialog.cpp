/*
 * Sets which results get computed and which language is used. The constructor builds the form and
 * finds the result check boxes by their object names, outputCheck1 up to ResultCount. It ties each
 * box's toggled signal to UpdateOkButton, loads the flags and language it was given, and relabels
 * itself. Select all and Deselect all share TickAll, which tells them apart by the sender's tag.
 * Only OK, through StoreChoices, copies the boxes and the language buttons into selectedOutputs_
 * and language_. Checks, flags and texts share one numbering from 1, so slot 0 of outputChecks_
 * stays unused.
 */
#include "settings_dialog.h"

#include "ui_settings_dialog.h"
#include "window_texts.h"

#include <QPainter>
#include <QPixmap>

namespace korbal {

namespace {

// The small pictures of Select all / Deselect all: a ticked and an empty box.
QIcon BoxPicture(bool ticked) {
    // A new QPixmap's pixels are undefined, so it is cleared to transparent first; only the box
    // and the tick then show.
    QPixmap picture(12, 12);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(Qt::white);
    // The half-pixel offset puts the 1-pixel border on pixel centres: the 11-wide square runs from
    // 0.5 to 11.5 inside the 12-pixel picture, so antialiasing does not smear it over two pixels.
    painter.drawRect(QRectF(0.5, 0.5, 11, 11));
    if (ticked) {
        painter.setPen(QPen(QColor(0, 110, 0), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(QPolygonF{{QPointF(2.5, 6), QPointF(5, 8.5), QPointF(9.5, 3)}});
    }
    return QIcon(picture);
}

// The dialog's texts; the English ones are also the form's own.
const std::vector<WindowText>& SettingsTexts() {
    // Built once, on the first call, and kept for the whole run, so the returned reference stays
    // valid for every dialog.
    static const std::vector<WindowText> texts{
        {"", WindowText::Kind::Title, {u"Podesavanje", u"Settings"}},
        {"outputsLabel",
         WindowText::Kind::Caption,
         {u"Izaberite izlazne podatke:", u"Choose output data:"}},
        {"languageLabel",
         WindowText::Kind::Caption,
         {u"Izaberite jezik:", u"Choose your language:"}},
        {"englishButton", WindowText::Kind::Caption, {u"Engleski", u"English"}},
        {"serbianButton", WindowText::Kind::Caption, {u"Srpski", u"Serbian"}},
        {"selectAllButton", WindowText::Kind::Caption, {u"&Ukljuci sve", u"&Select all"}},
        {"deselectAllButton", WindowText::Kind::Caption, {u"&Iskljuci sve", u"&Deselect all"}},
        {"cancelButton", WindowText::Kind::Caption, {u"Ponisti", u"Cancel"}},
        {"outputCheck1",
         WindowText::Kind::Caption,
         {u"A - koeficijent oblika sliva", u"A - coefficient of the form of drainage basin"}},
        {"outputCheck2",
         WindowText::Kind::Caption,
         {u"m - koeficijent razvijenosti vododelnice",
          u"m - coefficient of level of development of watershed"}},
        {"outputCheck3",
         WindowText::Kind::Caption,
         {u"B - srednja sirina sliva", u"B - average width of drainage basin"}},
        {"outputCheck4",
         WindowText::Kind::Caption,
         {u"a - (a)simetricnost sliva,", u"a - (A)symmetry of drainage basin"}},
        {"outputCheck5",
         WindowText::Kind::Caption,
         {u"G - gustina recne mreze sliva", u"G - density or river network of drainage basin"}},
        {"outputCheck6",
         WindowText::Kind::Caption,
         {u"K - koeficijent vijugavosti toka", u"K - coefficient of tortuousness of water course"}},
        {"outputCheck7",
         WindowText::Kind::Caption,
         {u"Hsr - srednja nadmorska visina sliva",
          u"Hsr - average altitude of the drainage basin"}},
        {"outputCheck8",
         WindowText::Kind::Caption,
         {u"D - srednja visinska razlika sliva",
          u"D - average altitude difference of drainage basin"}},
        {"outputCheck9",
         WindowText::Kind::Caption,
         {u"Isr - srednji pad sliva", u"Isr - average decline of drainage basin"}},
        {"outputCheck10",
         WindowText::Kind::Caption,
         {u"Hleb - visina lokalne erozione baze sliva",
          u"Hleb - height of local erosion base of drainage basin"}},
        {"outputCheck11",
         WindowText::Kind::Caption,
         {u"Er - koeficijent erozione energije reljefa sliva",
          u"Er - coefficient of erosion energy of drainage basin's relief"}},
        {"outputCheck12",
         WindowText::Kind::Caption,
         {u"S1 - koeficijent vodopropusnosti podrucja",
          u"S1 - coefficient of water permeability of the area"}},
        {"outputCheck13",
         WindowText::Kind::Caption,
         {u"S2 - koeficijent vegetacionog pokrivaca", u"S2 - coefficient of vegetation cover"}},
        {"outputCheck14",
         WindowText::Kind::Caption,
         {u"W - analiticki izraz retencije vode u doticaju",
          u"W - analytical expression of retention of water in inflow"}},
        {"outputCheck15",
         WindowText::Kind::Caption,
         {u"2gDF^½ - energetski potencijal slivanja vode za vrijeme bujicnih kisa",
          u"2gDF^(1/2) - energetic potential of pouring the water during the torrent rains"}},
        {"outputCheck16",
         WindowText::Kind::Caption,
         {u"Qmax - maksimalno oticanje iz sliva",
          u"Qmax - maximum outflow from the drainage basin"}},
        {"outputCheck17",
         WindowText::Kind::Caption,
         {u"T - temperaturni koeficijent podrucja", u"T - temperature coefficient of the area"}},
        {"outputCheck18",
         WindowText::Kind::Caption,
         {u"Z - koeficijent erozije sliva", u"Z - coefficient of drainage basin erosion"}},
        {"outputCheck19",
         WindowText::Kind::Caption,
         {u"Wgod - produkcija erozionog materijala u slivu",
          u"Wgod - production of erosion material in the drainage basin"}},
        {"outputCheck20",
         WindowText::Kind::Caption,
         {u"Ru - koeficijent retencije nanosa", u"Ru - coefficient of deposit retention"}},
        {"outputCheck21",
         WindowText::Kind::Caption,
         {u"Ggod - stvarni gubici zemljista", u"Ggod - real losses of soil"}},
        {"outputCheck22",
         WindowText::Kind::Caption,
         {u"Ggod/km2 - stvarni gubici zemljista po km2",
          u"Ggod/km2 - real losses of soil per km2"}},
    };
    return texts;
}

} // namespace

SettingsDialog::SettingsDialog(const Flags22& initialOutputs, int initialLanguage, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SettingsDialog>()),
      selectedOutputs_(initialOutputs), language_(initialLanguage) {
    ui_->setupUi(this);
    ui_->selectAllButton->setIcon(BoxPicture(true));
    ui_->deselectAllButton->setIcon(BoxPicture(false));
    for (int i = 1; i <= ResultCount; ++i) {
        // The number in the object name is the result index, the same one selectedOutputs_ and the
        // texts table use, so the form has to name its boxes this way.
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
    // setChecked emits toggled only when a box really changes state, so boxes already as wanted
    // would leave OK as the form set it; hence this explicit call.
    UpdateOkButton();
    // Runs after setupUi, so the texts of language_ replace what the form itself set.
    ApplyWindowTexts(*this, SettingsTexts(), language_);
    // Any value other than SerbianLanguage shows English, and StoreChoices reads back only the
    // Serbian button, so such a value becomes EnglishLanguage after OK.
    if (language_ == SerbianLanguage) {
        ui_->serbianButton->setChecked(true);
    } else {
        ui_->englishButton->setChecked(true);
    }
}

// Defined here, where Ui::SettingsDialog is a complete type, because std::unique_ptr has to
// destroy it.
SettingsDialog::~SettingsDialog() = default;

// A computation with nothing to compute makes no sense, so OK waits for a tick.
void SettingsDialog::UpdateOkButton() {
    // Once a ticked box is found, || stops asking the rest; with none ticked OK is disabled.
    bool any = false;
    for (int i = 1; i <= ResultCount; ++i)
        any = any || outputChecks_[i]->isChecked();
    ui_->okButton->setEnabled(any);
}

void SettingsDialog::TickAll() {
    // sender() is the clicked button, so this works only through the constructor's connections. A
    // tag above zero ticks every box; zero, a negative tag or no tag property at all (an empty
    // QVariant gives 0) clears them. Each box that changes emits toggled, so OK follows.
    const bool tick = sender()->property("tag").toInt() > 0;
    for (int i = 1; i <= ResultCount; ++i)
        outputChecks_[i]->setChecked(tick);
}

// The only place that writes selectedOutputs_ and language_. Cancel goes straight to reject, which
// is why the getters still report the opened values after it.
void SettingsDialog::StoreChoices() {
    for (int i = 1; i <= ResultCount; ++i)
        selectedOutputs_[i] = outputChecks_[i]->isChecked();
    language_ = ui_->serbianButton->isChecked() ? SerbianLanguage : EnglishLanguage;
    // Accepting comes last, so whoever reads the getters after the dialog closes sees the stored
    // choices.
    accept();
}

} // namespace korbal
