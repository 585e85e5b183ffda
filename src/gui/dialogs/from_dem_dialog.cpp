/*
 * Builds the "From DEM" dialog. Derive checks the typed inputs, runs DeriveInputs under a progress
 * box that can cancel, and fills a table and a map picture with the results. Each derived value is
 * listed beside what the window's fields now hold, with a tick box for the inputs the basin needs.
 * OK copies the ticked texts into chosen_, which the caller reads through Chosen(). derived_ and
 * texts_ keep the last successful derivation, and every refused or failed Derive clears the table
 * and map and disables OK, so OK hands over only values from a derivation that succeeded.
 */
#include "from_dem_dialog.h"

#include "data/bilingual_text.h"
#include "data/number_parsing.h"
#include "data/text_routines.h"
#include "gis/derive_map.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace korbal {

namespace {

// Stored in the user data of the row that stands for both contour tables. It is negative, so it
// never equals an input tag, and Accept uses every other tag as an index into fields.
constexpr int SeriesRow = -1; // the check of the Liz and f tables together

// The progress dialog of a derivation: Cancel stops it at the next report.
class DialogProgress final : public Progress {
public:
    // The range 0 to 1000 gives Report a step of a tenth of a percent. Window modality blocks the
    // dialog behind the box while the work runs, and the box appears only if the work lasts longer
    // than 300 ms, so a quick derivation shows no box.
    DialogProgress(QWidget* parent, const QString& title, const QString& cancel)
        : dialog_(title, cancel, 0, 1000, parent) {
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(300);
    }
    // The derivation calls this with a fraction from 0 to 1, so 0.25 sets the bar to 250.
    // processEvents lets the box repaint and handle a Cancel click while the work runs on this
    // thread. The return turns false once Cancel was pressed, which asks the derivation to stop.
    bool Report(double fraction, const QString& stage) override {
        dialog_.setLabelText(stage);
        dialog_.setValue(int(fraction * 1000));
        QApplication::processEvents();
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
};

} // namespace

// Puts the input grid on the left and the map on the right, then the Derive row, the result table
// and OK/Cancel below them. OK starts disabled, and only a successful Derive enables it.
FromDemDialog::FromDemDialog(const BasinSnapshot& current, int language, Prompter& prompter,
                             std::optional<SelectedOutline> selected, QWidget* parent)
    : QDialog(parent), current_(current), language_(language), prompter_(prompter),
      selected_(std::move(selected)) {
    setObjectName(QStringLiteral("FromDemDialog"));
    setWindowTitle(PickText(language_, {u"Topografija i hidrografija iz DEM-a",
                                        u"Topography and drainage from a DEM"}));
    auto* inputs = new QGroupBox(PickText(language_, {u" Ulazni podaci ", u" Inputs "}), this);
    auto* grid = new QGridLayout(inputs);
    // Adds a caption, a line edit and a browse button on one grid row. edit refers to the member
    // pointer itself, so the new edit is stored in that member and the button's lambda later
    // passes it to Browse. raster picks the DEM filter or the vector-layer filter.
    const auto fileRow = [&](int row, const QString& caption, QLineEdit*& edit, const char* name,
                             bool raster) {
        grid->addWidget(new QLabel(caption, inputs), row, 0);
        edit = new QLineEdit(inputs);
        edit->setObjectName(QString::fromLatin1(name));
        grid->addWidget(edit, row, 1);
        auto* browse = new QPushButton(QStringLiteral("..."), inputs);
        browse->setFixedWidth(28);
        connect(browse, &QPushButton::clicked, this,
                [this, &edit, raster] { Browse(edit, raster); });
        grid->addWidget(browse, row, 2);
    };
    fileRow(0, QStringLiteral("DEM:"), dem_, "dem", true);
    useLayer_ = new QRadioButton(
        PickText(language_, {u"Granica (sloj[:ime][#FID]):", u"Outline (layer[:name][#FID]):"}),
        inputs);
    // The layer outline is the default. The selected-object button is enabled only when a selected
    // outline was passed in, so without one the layer field is the only source of an outline.
    useLayer_->setChecked(true);
    grid->addWidget(useLayer_, 1, 0);
    basin_ = new QLineEdit(inputs);
    basin_->setObjectName(QStringLiteral("basin"));
    grid->addWidget(basin_, 1, 1);
    auto* browseBasin = new QPushButton(QStringLiteral("..."), inputs);
    browseBasin->setFixedWidth(28);
    connect(browseBasin, &QPushButton::clicked, this, [this] { Browse(basin_, false); });
    grid->addWidget(browseBasin, 1, 2);
    // With a selected object, its label goes into the button text. Without one, the text says what
    // kind of object would qualify.
    useSelected_ = new QRadioButton(
        selected_ ? PickText(language_,
                             {u"Izabrani objekat crteza: %1", u"The drawing's selected object: %1"})
                        .arg(selected_->label)
                  : PickText(language_,
                             {u"Izabrani objekat crteza (zatvoren, sa koordinatnim sistemom)",
                              u"The drawing's selected object (closed, with a coordinate system)"}),
        inputs);
    useSelected_->setEnabled(selected_.has_value());
    grid->addWidget(useSelected_, 2, 0, 1, 3);
    fileRow(3, PickText(language_, {u"Vodotoci (sloj[:ime]):", u"Rivers (layer[:name]):"}), rivers_,
            "rivers", false);
    grid->addWidget(
        new QLabel(PickText(language_, {u"Glavni vodotok, FID:", u"Main watercourse, FID:"}),
                   inputs),
        4, 0);
    mainRiver_ = new QLineEdit(inputs);
    mainRiver_->setObjectName(QStringLiteral("mainRiver"));
    mainRiver_->setPlaceholderText(
        PickText(language_, {u"najduzi put do izlaza", u"longest way to the outlet"}));
    grid->addWidget(mainRiver_, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Δh [m]:"), inputs), 5, 0);
    dh_ = new QLineEdit(inputs);
    dh_->setObjectName(QStringLiteral("dh"));
    dh_->setPlaceholderText(PickText(language_, {u"5 do 15 izohipsi", u"5 to 15 contour lines"}));
    grid->addWidget(dh_, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("h0 [m]:"), inputs), 6, 0);
    h0_ = new QLineEdit(inputs);
    h0_->setObjectName(QStringLiteral("h0"));
    h0_->setPlaceholderText(PickText(
        language_, {u"prvi visekratnik od Δh iznad Hmin", u"first multiple of Δh above Hmin"}));
    grid->addWidget(h0_, 6, 1);

    derive_ = new QPushButton(PickText(language_, {u"&Izvedi", u"&Derive"}), this);
    derive_->setObjectName(QStringLiteral("derive"));
    connect(derive_, &QPushButton::clicked, this, &FromDemDialog::Derive);
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    // The columns are the symbol (holding the tick box), the derived value, the current field
    // value and the source. Editing is off, so only the tick boxes change.
    table_ = new QTableWidget(0, 4, this);
    table_->setHorizontalHeaderLabels({PickText(language_, {u"Velicina", u"Input"}),
                                       PickText(language_, {u"Izvedeno", u"Derived"}),
                                       PickText(language_, {u"Sada u polju", u"Now in the field"}),
                                       PickText(language_, {u"Izvor", u"Source"})});
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setMinimumWidth(520);
    // The size is fixed because Derive paints the map at exactly map_->size().
    map_ = new QLabel(this);
    map_->setFixedSize(320, 240);
    map_->setFrameShape(QFrame::Box);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok_->setEnabled(false);
    buttons->addButton(PickText(language_, {u"Odustani", u"Cancel"}), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &FromDemDialog::Accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(inputs, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(map_);
    right->addStretch();
    top->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    auto* deriveRow = new QHBoxLayout;
    deriveRow->addWidget(derive_);
    deriveRow->addWidget(message_, 1);
    layout->addLayout(deriveRow);
    layout->addWidget(table_, 1);
    layout->addWidget(buttons);
    resize(880, 640);
}

FromDemDialog::~FromDemDialog() = default;

// Asks the prompter for a file to open with the raster or the vector filter. An empty answer
// leaves the field as it was.
void FromDemDialog::Browse(QLineEdit* edit, bool raster) {
    FileRequest request;
    request.title = raster ? PickText(language_, {u"DEM", u"DEM"})
                           : PickText(language_, {u"Vektorski sloj", u"Vector layer"});
    request.filter =
        raster
            ? PickText(language_, {u"Rasteri (*.tif *.tiff *.vrt *.img "
                                   u"*.asc)|*.tif;*.tiff;*.vrt;*.img;*.asc|Svi fajlovi (*.*)|*.*",
                                   u"Rasters (*.tif *.tiff *.vrt *.img "
                                   u"*.asc)|*.tif;*.tiff;*.vrt;*.img;*.asc|All files (*.*)|*.*"})
            : PickText(language_,
                       {u"Slojevi (*.gpkg *.shp *.geojson *.json "
                        u"*.kml)|*.gpkg;*.shp;*.geojson;*.json;*.kml|Svi fajlovi (*.*)|*.*",
                        u"Layers (*.gpkg *.shp *.geojson *.json "
                        u"*.kml)|*.gpkg;*.shp;*.geojson;*.json;*.kml|All files (*.*)|*.*"});
    const QString path = prompter_.AskOpenFile(request);
    if (!path.isEmpty()) {
        edit->setText(path);
    }
}

// Checks the inputs in this order: outline, rivers, Δh and h0, the main watercourse FID, and last
// the DEM path. It stops at the first refusal with that refusal's message, so DeriveInputs runs
// only after every check has passed.
void FromDemDialog::Derive() {
    DeriveRequest request;
    request.language = language_;
    request.keepMap = true;
    request.demPath = dem_->text().trimmed();
    // Shows the reason and clears everything an earlier derivation put up, so OK cannot accept
    // results that no longer match the inputs.
    const auto refuse = [this](const QString& text) {
        message_->setText(text);
        ok_->setEnabled(false);
        table_->setRowCount(0);
        map_->clear();
    };
    // The selected object is used only when its button is ticked and an object exists. Otherwise
    // the outline field is parsed as layer[:name][#FID], and a field that does not parse is
    // refused.
    if (useSelected_->isChecked() && selected_) {
        request.outlineRing = selected_->ring;
        request.outlineCrs = selected_->crs;
    } else if (!ParseLayerSpec(basin_->text().trimmed(), request.basinPath, request.basinLayer,
                               request.basinFid)) {
        return refuse(
            PickText(language_, {u"Izaberite granicu sliva.", u"Choose the basin outline."}));
    }
    // The rivers are optional. Any FID in their spec goes into a local that is then dropped, and
    // the parse result is not checked here.
    if (!rivers_->text().trimmed().isEmpty()) {
        std::optional<long long> fid;
        ParseLayerSpec(rivers_->text().trimmed(), request.riversPath, request.riversLayer, fid);
    }
    // An empty field counts as valid and leaves the value unset. A non-empty field must be
    // accepted by TryParseNumber, otherwise the lambda returns false and the caller refuses.
    const auto number = [&](QLineEdit* edit, std::optional<double>& into) {
        if (edit->text().trimmed().isEmpty()) {
            return true;
        }
        const std::optional<long double> v = TryParseNumber(edit->text());
        if (v) {
            into = double(*v);
        }
        return v.has_value();
    };
    if (!number(dh_, request.dh) || !number(h0_, request.h0)) {
        return refuse(PickText(
            language_, {u"Δh i h0 su brojevi metara.", u"Δh and h0 are numbers of metres."}));
    }
    // The main watercourse is optional, but a given FID must be a whole number from 0 up. So "12"
    // sets mainRiverFid to 12, while "-3" is refused by the sign check.
    if (!mainRiver_->text().trimmed().isEmpty()) {
        const std::optional<long long> fid = TryParseInteger(mainRiver_->text());
        if (!fid || *fid < 0) {
            return refuse(PickText(language_, {u"FID glavnog vodotoka je cijeli broj.",
                                               u"The main watercourse's FID is a whole number."}));
        }
        request.mainRiverFid = fid;
    }
    if (request.demPath.isEmpty()) {
        return refuse(PickText(language_, {u"Izaberite DEM.", u"Choose the DEM."}));
    }
    // The progress box lives only for this call. Its Cancel makes Report return false.
    DialogProgress progress(this, windowTitle(), PickText(language_, {u"Odustani", u"Cancel"}));
    derived_ = DeriveInputs(request, progress);
    // When DeriveInputs reports not ok, its own message is shown through refuse.
    if (!derived_.ok) {
        return refuse(derived_.message);
    }
    // texts_ holds the derived numbers as field texts. ShowDerived and Accept both read it, so it
    // must be set before the table is built.
    texts_ = FieldTextsOf(derived_);
    message_->setText(derived_.notes.join(u'\n'));
    ShowDerived();
    map_->setPixmap(QPixmap::fromImage(PaintDeriveMap(derived_.map, map_->size())));
    ok_->setEnabled(true);
}

// Rebuilds the table from derived_ and texts_. It adds one row per derived value, a summary row
// for the Liz and f tables, one row per Liz and f entry, and two slope rows for information. Only
// the value rows and the summary row carry a tick box and a tag in their user data.
void FromDemDialog::ShowDerived() {
    table_->setRowCount(0);
    const Flags27 required = current_.RequiredInputs();
    // A row gets a tick box only when check is given. If the basin does not require that input,
    // the box starts unchecked and the item lacks ItemIsEnabled, so the user cannot tick it and
    // Accept skips it.
    const auto add = [&](const QString& symbol, const QString& value, const QString& now,
                         const QString& source, std::optional<int> check, bool enabled) {
        const int row = table_->rowCount();
        table_->insertRow(row);
        auto* item = new QTableWidgetItem(symbol);
        if (check) {
            item->setData(Qt::UserRole, *check);
            item->setFlags(enabled ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable
                                   : Qt::ItemIsUserCheckable);
            item->setCheckState(enabled ? Qt::Checked : Qt::Unchecked);
        }
        table_->setItem(row, 0, item);
        table_->setItem(row, 1, new QTableWidgetItem(value));
        table_->setItem(row, 2, new QTableWidgetItem(now));
        table_->setItem(row, 3, new QTableWidgetItem(source));
    };
    for (const DerivedValue& v : derived_.values) {
        add(v.symbol, texts_.fields[std::size_t(v.tag)] + u' ' + v.unit,
            current_.fields[std::size_t(v.tag)], v.source, v.tag, required[std::size_t(v.tag)]);
    }
    // The two tables are offered only together, and only when both Liz and f are required inputs.
    const bool tables = required[Input::Liz] && required[Input::f];
    add(PickText(language_, {u"Liz i f", u"Liz and f"}),
        PickText(language_, {u"%1 izohipsi, %2 povrsina", u"%1 contours, %2 areas"})
            .arg(texts_.liz.size())
            .arg(texts_.f.size()),
        QString(), PickText(language_, {u"izohipse i celije DEM-a", u"contours and DEM cells"}),
        SeriesRow, tables);
    // Each Liz row shows the contour level it came from as its source, printed with up to 12
    // significant digits.
    for (qsizetype k = 0; k < texts_.liz.size(); ++k) {
        add(QStringLiteral("Liz[%1]").arg(k + 1), texts_.liz[k] + QStringLiteral(" km"),
            k < current_.lizRows.size() - 1 ? current_.lizRows[k] : QString(),
            QStringLiteral("%1 m").arg(derived_.levels[std::size_t(k)], 0, 'g', 12), std::nullopt,
            true);
    }
    for (qsizetype k = 0; k < texts_.f.size(); ++k) {
        add(QStringLiteral("f[%1]").arg(k + 1), texts_.f[k] + QStringLiteral(" km²"),
            k < current_.fRows.size() - 1 ? current_.fRows[k] : QString(), QString(), std::nullopt,
            true);
    }
    // The slope rows have no tag and no tick box, so Accept never hands them to the window.
    add(QStringLiteral("Isr"),
        QString::number(derived_.contourSlope, 'f', 2) + QStringLiteral(" %"), QString(),
        PickText(language_, {u"iz izohipsi, informativno", u"from the contours, for information"}),
        std::nullopt, true);
    add(QStringLiteral("I(DEM)"), QString::number(derived_.demSlope, 'f', 2) + QStringLiteral(" %"),
        QString(),
        PickText(language_, {u"srednji nagib celija DEM-a, informativno",
                             u"mean slope of the DEM cells, for information"}),
        std::nullopt, true);
    table_->resizeColumnsToContents();
}

// Starts chosen_ empty and copies only rows whose first cell has a tag and is checked. The series
// row copies both the Liz and f texts, and any other row copies the one field of its tag. For
// example, ticking one value row and the series row hands over that field plus both tables and
// nothing else.
void FromDemDialog::Accept() {
    chosen_ = DerivedTexts{};
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QTableWidgetItem* item = table_->item(row, 0);
        const QVariant tag = item->data(Qt::UserRole);
        if (!tag.isValid() || item->checkState() != Qt::Checked) {
            continue;
        }
        if (tag.toInt() == SeriesRow) {
            chosen_.liz = texts_.liz;
            chosen_.f = texts_.f;
        } else {
            chosen_.fields[std::size_t(tag.toInt())] = texts_.fields[std::size_t(tag.toInt())];
        }
    }
    accept();
}

} // namespace korbal
