/*
 * Reads the lines and polygons of a GDAL vector file, from one named layer or from all layers,
 * into a VectorDrawing with lengths, areas, labels and a bounding box. Reader::Run opens the
 * dataset, and ReadLayer pulls features on the calling thread. The first layer that has geometry
 * fixes the coordinate system, and later layers are transformed into it. Batches of features are
 * handed to a measuring thread, where Collect and AddCurve turn them into polylines and take
 * planar measures; geodesic ones run in further std::async batches through Flush. Measure then
 * scales units, takes holes out of their outer rings and builds labels. The first fault in file
 * order ends the read.
 */
#include "vector_reader.h"

#include "data/text_routines.h"
#include "files/regular_file.h"
#include "gdal_session.h"
#include "progress/progress.h"
#include "vector_measures.h"

#include <cpl_error.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <QFileInfo>
#include <QStringList>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <future>
#include <iterator>
#include <memory>
#include <system_error>
#include <thread>

namespace korbal {

// Only these exact lowercase spellings are recognised; anything else, the empty string included,
// gives nullopt.
std::optional<DrawingUnit> ParseDrawingUnit(const QString& text) {
    if (text == QLatin1String("m")) {
        return DrawingUnit::Metre;
    }
    if (text == QLatin1String("km")) {
        return DrawingUnit::Kilometre;
    }
    if (text == QLatin1String("ft")) {
        return DrawingUnit::Foot;
    }
    return std::nullopt;
}

// None, and any value outside the listed ones, give 0.
long double KilometresPer(DrawingUnit unit) {
    switch (unit) {
    case DrawingUnit::Metre:
        return 0.001L;
    case DrawingUnit::Kilometre:
        return 1;
    case DrawingUnit::Foot:
        return 0.0003048L; // the international foot
    case DrawingUnit::None:
        break;
    }
    return 0;
}

// The suffix is compared without case, so both "a.plt" and "a.PLT" count.
bool IsPlotterPath(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("plt"), Qt::CaseInsensitive) == 0;
}

namespace {

// A progress report is made on every 512th feature read, counted over all layers.
constexpr int FeaturesPerReport = 512;
// A geodesic batch is flushed to its own thread once it holds at least this many vertices.
constexpr std::size_t VerticesPerBatch = 1 << 16;
// Features handed from the reading thread to the measuring one: batches of about this many
// vertices, at most this many batches waiting, so that little of the file is held twice.
constexpr std::size_t VerticesPerHandOver = 1 << 11;
constexpr std::size_t FeaturesPerHandOver = 256;
constexpr std::size_t HandOversWaiting = 4;

// GDAL features are freed through DestroyFeature, so a plain delete is not used.
struct OgrFeatureDeleter {
    void operator()(OGRFeature* feature) const { OGRFeature::DestroyFeature(feature); }
};
using FeaturePtr = std::unique_ptr<OGRFeature, OgrFeatureDeleter>;
using GeometryPtr = std::unique_ptr<OGRGeometry>;

// GDAL's points read where they lie, so that ours are written once and not zeroed first.
class CurvePoint {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = VectorPoint;
    using difference_type = std::ptrdiff_t;
    using pointer = const VectorPoint*;
    using reference = VectorPoint;

    // A forward iterator over a curve's points that makes each VectorPoint on dereference.
    // Equality compares only the index, so both ends must come from the same curve.
    CurvePoint(const OGRSimpleCurve& curve, int index) : curve_(&curve), index_(index) {}
    VectorPoint operator*() const { return {curve_->getX(index_), curve_->getY(index_)}; }
    CurvePoint& operator++() {
        ++index_;
        return *this;
    }
    CurvePoint operator++(int) {
        CurvePoint before = *this;
        ++index_;
        return before;
    }
    bool operator==(const CurvePoint& other) const { return index_ == other.index_; }

private:
    const OGRSimpleCurve* curve_;
    int index_;
};

// Attributes that name a feature, in the order they are looked for, any case.
const char* const NameFields[] = {"name", "naziv", "id", "layer"};

// Gives an estimate of vertices, used only to size hand-overs; a polygon, for example, counts 2048
// / 256 = 8.
std::size_t VerticesOf(const OGRGeometry& geometry) {
    switch (wkbFlatten(geometry.getGeometryType())) {
    case wkbLineString:
    case wkbLinearRing:
        return std::size_t(geometry.toLineString()->getNumPoints());
    default:
        // Rings and parts are not counted: a feature of them is a batch's share.
        return VerticesPerHandOver / FeaturesPerHandOver;
    }
}

// A feature read by GDAL, on its way to be copied and measured.
struct ReadFeature {
    // Kept alive because geometry points into it whenever there is no transformed copy.
    FeaturePtr feature;
    GeometryPtr transformed; // the geometry in the drawing's system, when it had to be moved
    const OGRGeometry* geometry = nullptr;
    std::int64_t id = 0;
    QString name;
};

// Holds all state of one read; it is used once through Run.
class Reader {
public:
    explicit Reader(const VectorReadRequest& request) : request_(request) {}
    // Joining the measuring thread here keeps it from outliving the members it works on, on early
    // returns too.
    ~Reader() { StopMeasuring(); }

    VectorReadOutcome Run();

private:
    QString Pick(const char16_t* serbian, const char16_t* english) const {
        return PickText(request_.language, QString::fromUtf16(serbian),
                        QString::fromUtf16(english));
    }
    VectorReadOutcome Fail(const QString& message) const {
        VectorReadOutcome outcome;
        outcome.error = message;
        return outcome;
    }
    bool ReadLayer(OGRLayer& layer, QString& error);
    bool UseLayerCrs(OGRLayer& layer, QString& error);
    bool Collect(const OGRGeometry& geometry, QString& error);
    bool AddCurve(const OGRSimpleCurve& curve, RingRole role, QString& error);
    bool ChooseMeasure(QString& error);
    void Measure();
    // GDAL reads on this thread while a second one copies and measures what it has read, in
    // file order, stopping at the first fault; without a second thread, all of it here.
    void StartMeasuring();
    void StopMeasuring();
    void MeasureFeatures(std::vector<ReadFeature>& features);
    void HandOver();
    // Waits until everything handed over is measured; false with the measuring's error when
    // it met one.
    bool Measured(QString& error);
    void MeasuringLoop();
    // True when there is no progress sink; false means the user cancelled.
    bool Report(double fraction) {
        return request_.progress == nullptr ||
               request_.progress->Report(fraction, Pick(u"Citanje crteza", u"Reading the drawing"));
    }

    const VectorReadRequest& request_;
    VectorDrawing drawing_;
    std::unique_ptr<OGRSpatialReference> drawingSrs_;
    // The first layer that has a non-point geometry sets the drawing's system; point-only layers
    // never do.
    bool crsChosen_ = false;
    std::unique_ptr<OGRCoordinateTransformation> transform_; // this layer's into the drawing's
    // Per polyline: the index of the outer ring a hole belongs to, -1 otherwise.
    std::vector<int> outerOf_;
    // The feature being read.
    QString layerName_;
    // Set by MeasureFeatures before Collect, for messages and for the polylines made from the
    // feature.
    std::int64_t featureId_ = 0;
    QString featureName_;
    // Holes attach to the most recent outer ring, which is the exterior of their own polygon.
    int lastOuter_ = -1;
    // Handed over to the measuring thread; all below guarded by measuringMutex_.
    std::vector<ReadFeature> handing_;
    std::size_t handingVertices_ = 0;
    std::thread measuringThread_;
    std::mutex measuringMutex_;
    std::condition_variable measuringWork_;  // a batch waits, or stop
    std::condition_variable measuringSpace_; // a batch was taken or measured
    std::deque<std::vector<ReadFeature>> waiting_;
    std::size_t unmeasured_ = 0; // batches handed over and not yet measured
    bool stopMeasuring_ = false;
    // Atomic so the reading thread can poll it on every feature without taking the mutex.
    std::atomic<bool> measuringFailed_ = false;
    QString measuringError_; // the first fault, in file order
    // Polylines in degrees are measured in batches on a second thread while the next ones are
    // read.
    void Flush();
    // Counts polylines still waiting in batch_ as well. Batches are appended in order, so this
    // count is the index each polyline ends up with in drawing_.lines.
    int collected_ = 0; // polylines read so far, measured or not
    std::vector<VectorPolyline> batch_;
    std::size_t batchVertices_ = 0;
    std::future<std::vector<VectorPolyline>> measuring_;
    // Progress over all layers.
    std::int64_t featuresTotal_ = 0;
    std::int64_t featuresRead_ = 0;
    bool cancelled_ = false;
    // Starts inverted at plus and minus infinity, so the first polyline's box replaces it whole.
    struct Box {
        double xmin = HUGE_VAL, ymin = HUGE_VAL, xmax = -HUGE_VAL, ymax = -HUGE_VAL;
    } box_;
    // Measures.
    long double kmPerUnit_ = 1;
    Ellipsoid ellipsoid_;
};

QString SrsName(const OGRSpatialReference& srs) {
    const char* name = srs.GetName();
    return name != nullptr ? QString::fromUtf8(name) : QString();
}

// The first call clones the layer's system with x as longitude or easting and then picks the
// measures. Later layers must match the first in having a system or not. An identical system needs
// no transformation, and any other one gets a transformation into the drawing's system; failure to
// create it is an error.
bool Reader::UseLayerCrs(OGRLayer& layer, QString& error) {
    const OGRSpatialReference* srs = layer.GetSpatialRef();
    transform_.reset();
    if (!crsChosen_) {
        crsChosen_ = true;
        if (srs != nullptr) {
            drawingSrs_.reset(srs->Clone());
            drawingSrs_->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        }
        return ChooseMeasure(error);
    }
    if ((srs == nullptr) != (drawingSrs_ == nullptr)) {
        error =
            Pick(u"Sloj \"%1\" i prvi sloj nemaju oba koordinatni sistem; izaberite jedan sloj.",
                 u"Layer \"%1\" and the first layer do not both have a coordinate system; "
                 u"choose one layer.")
                .arg(layerName_);
        return false;
    }
    if (srs == nullptr || srs->IsSame(drawingSrs_.get())) {
        return true;
    }
    // The axis order is set the same way as the drawing's, so the transformation does not swap
    // coordinates.
    OGRSpatialReference source(*srs);
    source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    transform_.reset(OGRCreateCoordinateTransformation(&source, drawingSrs_.get()));
    if (!transform_) {
        error = Pick(u"Sloj \"%1\" se ne moze prevesti u koordinatni sistem prvog sloja.",
                     u"Layer \"%1\" cannot be transformed into the coordinate system of the first "
                     u"layer.")
                    .arg(layerName_);
        return false;
    }
    return true;
}

bool Reader::AddCurve(const OGRSimpleCurve& curve, RingRole role, QString& error) {
    const int count = curve.getNumPoints();
    // A curve of 0 or 1 point cannot make a line and is reported as empty.
    if (count < 2) {
        error = Pick(u"Objekat %2 sloja \"%1\" ima praznu geometriju.",
                     u"Feature %2 of layer \"%1\" has an empty geometry.")
                    .arg(layerName_)
                    .arg(featureId_);
        return false;
    }
    VectorPolyline line;
    // The vector is sized once from the curve's point count and filled in place.
    line.points.assign(CurvePoint(curve, 0), CurvePoint(curve, count));
    const bool geographic = drawing_.crs == CrsKind::Geographic;
    // Geographic lines get only their box here, since their lengths come later on the ellipsoid.
    // Planar closed lines also get an area, and open ones a length.
    const PlanarSummary summary =
        SummarizePlanar(line.points, geographic      ? PlanarPass::BoxOnly
                                     : line.Closed() ? PlanarPass::LengthAndArea
                                                     : PlanarPass::Length);
    if (!summary.finite) {
        error = Pick(u"Objekat %2 sloja \"%1\" ima koordinatu koja nije konacan broj.",
                     u"Feature %2 of layer \"%1\" has a coordinate that is not a finite "
                     u"number.")
                    .arg(layerName_)
                    .arg(featureId_);
        return false;
    }
    const PlanarBox& box = summary.box;
    box_.xmin = std::min(box_.xmin, box.xmin);
    box_.xmax = std::max(box_.xmax, box.xmax);
    box_.ymin = std::min(box_.ymin, box.ymin);
    box_.ymax = std::max(box_.ymax, box.ymax);
    line.role = role;
    line.layer = layerName_;
    line.featureId = featureId_;
    line.name = featureName_;
    // A polygon with its exterior at index 5 and two holes adds -1, 5, 5 to outerOf_.
    if (role == RingRole::Outer) {
        // collected_ has not been increased yet, so this is the index this outer ring will have.
        lastOuter_ = collected_;
    }
    outerOf_.push_back(role == RingRole::Hole ? lastOuter_ : -1);
    ++collected_;
    if (geographic) {
        // Geodesic measures cost far more than reading: on a second thread, batch by batch.
        batchVertices_ += line.points.size();
        batch_.push_back(std::move(line));
        // Flush blocks on the previous batch, so at most one geodesic batch runs besides the
        // reading.
        if (batchVertices_ >= VerticesPerBatch) {
            Flush();
        }
        return true;
    }
    // Planar measures cost less than the reading: here, while the points are in the cache.
    line.length = summary.length;
    line.area = summary.area;
    // ringHasArea reflects the ring's own area, taken before its holes are subtracted in Measure.
    line.ringHasArea = line.area > 0;
    drawing_.lines.push_back(std::move(line));
    return true;
}

bool Reader::Collect(const OGRGeometry& geometry, QString& error) {
    const OGRwkbGeometryType type = wkbFlatten(geometry.getGeometryType());
    // Points carry no line, so they are skipped without an error.
    if (type == wkbPoint || type == wkbMultiPoint) {
        return true;
    }
    if (geometry.IsEmpty()) {
        error = Pick(u"Objekat %2 sloja \"%1\" ima praznu geometriju.",
                     u"Feature %2 of layer \"%1\" has an empty geometry.")
                    .arg(layerName_)
                    .arg(featureId_);
        return false;
    }
    switch (type) {
    case wkbLineString:
    case wkbLinearRing:
        return AddCurve(*geometry.toLineString(), RingRole::Line, error);
    case wkbPolygon:
    // A triangle is read as a polygon: its exterior ring, then any interior rings as holes.
    case wkbTriangle: {
        const OGRPolygon& polygon = *geometry.toPolygon();
        if (!AddCurve(*polygon.getExteriorRing(), RingRole::Outer, error)) {
            return false;
        }
        for (int i = 0; i < polygon.getNumInteriorRings(); ++i) {
            if (!AddCurve(*polygon.getInteriorRing(i), RingRole::Hole, error)) {
                return false;
            }
        }
        return true;
    }
    case wkbMultiLineString:
    case wkbMultiPolygon:
    case wkbGeometryCollection:
    case wkbPolyhedralSurface:
    case wkbTIN: {
        // A polyhedral surface is not a geometry collection in GDAL, so both casts are tried.
        // Parts are collected recursively and stop at the first failing one.
        const auto* collection = dynamic_cast<const OGRGeometryCollection*>(&geometry);
        const auto* surface = dynamic_cast<const OGRPolyhedralSurface*>(&geometry);
        const int parts = collection != nullptr ? collection->getNumGeometries()
                          : surface != nullptr  ? surface->getNumGeometries()
                                                : 0;
        for (int i = 0; i < parts; ++i) {
            const OGRGeometry* part =
                collection != nullptr ? collection->getGeometryRef(i) : surface->getGeometryRef(i);
            if (part != nullptr && !Collect(*part, error)) {
                return false;
            }
        }
        return true;
    }
    default:
        break;
    }
    // Arcs and curved polygons (DXF arcs and circles among them): as straight segments.
    if (geometry.hasCurveGeometry()) {
        const GeometryPtr linear(geometry.getLinearGeometry());
        // If no linear form can be made, the geometry is skipped without an error.
        return !linear || Collect(*linear, error);
    }
    return true;
}

bool Reader::ReadLayer(OGRLayer& layer, QString& error) {
    layerName_ = QString::fromUtf8(layer.GetName());
    OGRFeatureDefn* definition = layer.GetLayerDefn();
    int nameField = -1;
    // The outer loop follows NameFields' priority, and the inner loop stops once a field is found.
    // A "name" field is therefore chosen over an earlier "id" field, and EQUAL matches any case.
    for (const char* wanted : NameFields) {
        for (int i = 0; i < definition->GetFieldCount() && nameField < 0; ++i) {
            if (EQUAL(definition->GetFieldDefn(i)->GetNameRef(), wanted)) {
                nameField = i;
            }
        }
    }
    // Only the name is read; skipping the other attributes saves their parsing.
    CPLStringList ignored;
    for (int i = 0; i < definition->GetFieldCount(); ++i) {
        if (i != nameField) {
            ignored.AddString(definition->GetFieldDefn(i)->GetNameRef());
        }
    }
    // The style string is not read either.
    ignored.AddString("OGR_STYLE");
    layer.SetIgnoredFields(const_cast<const char**>(ignored.List()));
    layer.ResetReading();
    bool crsReady = false;
    const int firstLine = collected_;
    // GDAL's error state is cleared so the check after the loop sees only this layer's reading.
    CPLErrorReset();
    for (FeaturePtr feature(layer.GetNextFeature()); feature;
         feature.reset(layer.GetNextFeature())) {
        // Reading fills 0 to 0.9 of the bar; Run reports 1 at the end. With 1024 of 2048 features
        // read, it reports 0.45. An unknown total keeps it at 0.
        if (++featuresRead_ % FeaturesPerReport == 0 &&
            !Report(featuresTotal_ > 0 ? 0.9 * double(featuresRead_) / double(featuresTotal_)
                                       : 0)) {
            cancelled_ = true;
            return false;
        }
        OGRGeometry* geometry = feature->GetGeometryRef();
        if (geometry == nullptr) {
            continue;
        }
        const OGRwkbGeometryType type = wkbFlatten(geometry->getGeometryType());
        if (type == wkbPoint || type == wkbMultiPoint) {
            continue;
        }
        // The system is checked lazily, at the first line or polygon, so point-only layers do not
        // join in.
        if (!crsReady) {
            if (!UseLayerCrs(layer, error)) {
                return false;
            }
            crsReady = true;
        }
        ReadFeature read;
        read.id = feature->GetFID();
        read.name = nameField >= 0 && feature->IsFieldSetAndNotNull(nameField)
                        ? QString::fromUtf8(feature->GetFieldAsString(nameField))
                        : QString();
        // The geometry is cloned before transforming, so the feature's own copy is left as read.
        if (transform_) {
            read.transformed.reset(geometry->clone());
            if (read.transformed->transform(transform_.get()) != OGRERR_NONE) {
                error = Pick(u"Sloj \"%1\" se ne moze prevesti u koordinatni sistem prvog sloja.",
                             u"Layer \"%1\" cannot be transformed into the coordinate system of "
                             u"the first layer.")
                            .arg(layerName_);
                return false;
            }
            geometry = read.transformed.get();
        }
        read.geometry = geometry;
        read.feature = std::move(feature);
        handingVertices_ += VerticesOf(*geometry);
        handing_.push_back(std::move(read));
        // A hand-over happens at 2048 estimated vertices or 256 features, whichever comes first.
        if (handingVertices_ >= VerticesPerHandOver || handing_.size() >= FeaturesPerHandOver) {
            HandOver();
        }
        // A fault on the measuring thread stops the reading at once. Measured waits for the
        // batches in flight and returns that fault.
        if (measuringFailed_.load(std::memory_order_relaxed)) {
            return Measured(error);
        }
    }
    // The remainder is handed over and waited for, so collected_ and the GDAL error state are
    // final before they are checked.
    HandOver();
    if (!Measured(error)) {
        return false;
    }
    if (CPLGetLastErrorType() >= CE_Failure) {
        error = Pick(u"Sloj \"%1\" se ne moze procitati: %2", u"Layer \"%1\" cannot be read: %2")
                    .arg(layerName_, QString::fromUtf8(CPLGetLastErrorMsg()));
        return false;
    }
    // An empty layer is an error only when that layer was asked for by name; when all layers are
    // read, only an empty file fails.
    if (!request_.layer.isEmpty() && collected_ == firstLine) {
        error = Pick(u"Sloj \"%1\" ne sadrzi linije ni poligone.",
                     u"Layer \"%1\" holds no lines or polygons.")
                    .arg(layerName_);
        return false;
    }
    return true;
}

bool Reader::ChooseMeasure(QString& error) {
    // Without a system the drawing has no unit, and Measure keeps lengths and areas in drawing
    // units.
    if (!drawingSrs_) {
        drawing_.crs = CrsKind::None;
        return true;
    }
    const OGRSpatialReference& srs = *drawingSrs_;
    drawing_.crsName = SrsName(srs);
    char* wkt = nullptr;
    const char* const options[] = {"FORMAT=WKT2", nullptr};
    // The WKT2 text is optional: when export fails, crsWkt is left unchanged.
    if (srs.exportToWkt(&wkt, options) == OGRERR_NONE && wkt != nullptr) {
        drawing_.crsWkt = QString::fromUtf8(wkt);
    }
    CPLFree(wkt);
    const auto unusable = [&] {
        error = Pick(u"Koordinatni sistem \"%1\" se ne moze koristiti za mjerenje.",
                     u"The coordinate system \"%1\" cannot be used for measuring.")
                    .arg(drawing_.crsName);
        return false;
    };
    if (srs.IsGeographic()) {
        OGRErr status = OGRERR_NONE;
        const double a = srs.GetSemiMajor(&status);
        const double inverse = srs.GetInvFlattening(&status);
        // An inverse flattening of 0 means a sphere (f = 0). Values from 0 to 1 would give an
        // impossible flattening and are rejected. An inverse of 300 gives f = 1/300.
        if (status != OGRERR_NONE || !std::isfinite(a) || a <= 0 || !std::isfinite(inverse) ||
            (inverse != 0 && inverse <= 1)) {
            return unusable();
        }
        drawing_.crs = CrsKind::Geographic;
        ellipsoid_ = {a, inverse == 0 ? 0.0 : 1 / inverse};
        drawing_.semiMajorAxis = ellipsoid_.a;
        drawing_.flattening = ellipsoid_.f;
        return true;
    }
    if (srs.IsProjected() || srs.IsLocal()) {
        const double metres = srs.GetLinearUnits();
        if (!std::isfinite(metres) || metres <= 0) {
            return unusable();
        }
        drawing_.crs = CrsKind::Projected;
        // GetLinearUnits gives metres per unit, so a foot-based system gets 0.3048 / 1000 =
        // 0.0003048.
        kmPerUnit_ = static_cast<long double>(metres) / 1000;
        drawing_.kmPerUnit = kmPerUnit_;
        return true;
    }
    return unusable();
}

void Reader::Measure() {
    const bool geographic = drawing_.crs == CrsKind::Geographic;
    // Projected lines go from units to km. Lines without a system keep factor 1, and geographic
    // ones are already in km.
    const long double k = drawing_.crs == CrsKind::Projected ? kmPerUnit_ : 1;
    // The batches measured in the layer's unit on a plane, in km and km² on the ellipsoid.
    if (!geographic) {
        for (VectorPolyline& line : drawing_.lines) {
            line.length *= k;
            line.area *= k * k;
        }
    }
    // An outer ring's area is the polygon's: its holes are taken out.
    for (std::size_t i = 0; i < drawing_.lines.size(); ++i) {
        if (outerOf_[i] >= 0) {
            VectorPolyline& outer = drawing_.lines[std::size_t(outerOf_[i])];
            outer.area -= drawing_.lines[i].area;
            ++outer.holes;
        }
    }
    for (VectorPolyline& line : drawing_.lines) {
        // A label reads as layer, " #", feature id, then the name if any, then a hole mark or the
        // number of holes taken out.
        line.label = line.layer + QStringLiteral(" #") + QString::number(line.featureId);
        if (!line.name.isEmpty()) {
            line.label += u' ' + line.name;
        }
        if (line.role == RingRole::Hole) {
            line.label += Pick(u" (rupa)", u" (hole)");
        } else if (line.holes > 0) {
            line.label +=
                Pick(u" (povrsina bez rupa: %1)", u" (area minus holes: %1)").arg(line.holes);
        }
    }
}

// Length and area on the ellipsoid, in km and km².
void MeasureGeodesic(std::vector<VectorPolyline>& lines, const Ellipsoid& ellipsoid) {
    // The geodesic results are divided by 1000 and 1e6, giving km and km². Open lines get no area.
    for (VectorPolyline& line : lines) {
        line.length = GeodesicLength(line.points, ellipsoid) / 1000;
        line.area = line.Closed() ? GeodesicArea(line.points, ellipsoid) / 1e6 : 0;
        line.ringHasArea = line.area > 0;
    }
}

void Reader::Flush() {
    // The previous batch is waited for and appended first, which keeps drawing_.lines in reading
    // order.
    if (measuring_.valid()) {
        std::vector<VectorPolyline> measured = measuring_.get();
        std::move(measured.begin(), measured.end(), std::back_inserter(drawing_.lines));
    }
    if (batch_.empty()) {
        return;
    }
    // batch_ is cleared after the move so it is known to be empty for the next lines.
    auto lines = std::make_shared<std::vector<VectorPolyline>>(std::move(batch_));
    batch_.clear();
    try {
        // The ellipsoid is copied into the task so it does not depend on the reader's members
        // while running.
        measuring_ = std::async(std::launch::async, [lines, ellipsoid = ellipsoid_] {
            MeasureGeodesic(*lines, ellipsoid);
            return std::move(*lines);
        });
    } catch (const std::system_error&) {
        // No second thread to be had: measured here, as the rest of the reading.
        MeasureGeodesic(*lines, ellipsoid_);
        std::move(lines->begin(), lines->end(), std::back_inserter(drawing_.lines));
    }
    batchVertices_ = 0;
}

void Reader::StartMeasuring() {
    try {
        // If the thread cannot be started, it stays unjoinable and HandOver measures on the
        // reading thread.
        measuringThread_ = std::thread([this] { MeasuringLoop(); });
    } catch (const std::system_error&) {
        // No second thread to be had: HandOver measures here.
    }
}

void Reader::StopMeasuring() {
    if (!measuringThread_.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(measuringMutex_);
        // The flag is set under the lock so the loop cannot miss it between its check and its
        // wait. The loop still drains queued batches before it returns.
        stopMeasuring_ = true;
    }
    measuringWork_.notify_all();
    measuringThread_.join();
}

void Reader::MeasureFeatures(std::vector<ReadFeature>& features) {
    for (ReadFeature& read : features) {
        // After the first fault the rest is skipped, in this batch and in any later one.
        if (measuringFailed_.load(std::memory_order_relaxed)) {
            break;
        }
        featureId_ = read.id;
        featureName_ = std::move(read.name);
        QString error;
        // On the reading thread GDAL's state stays the reading's, checked after the layer.
        const bool ownThread = std::this_thread::get_id() == measuringThread_.get_id();
        if (ownThread) {
            CPLErrorReset();
        }
        const bool collected = Collect(*read.geometry, error);
        if (collected && ownThread && CPLGetLastErrorType() >= CE_Failure) {
            error =
                Pick(u"Sloj \"%1\" se ne moze procitati: %2", u"Layer \"%1\" cannot be read: %2")
                    .arg(layerName_, QString::fromUtf8(CPLGetLastErrorMsg()));
        }
        // measuringError_ is written under the lock that Measured reads it under.
        if (!error.isEmpty()) {
            const std::lock_guard lock(measuringMutex_);
            measuringError_ = error;
            measuringFailed_ = true;
        }
    }
    // The features are freed here too, off the reading thread.
    features.clear();
}

void Reader::HandOver() {
    if (handing_.empty()) {
        return;
    }
    // The vertex count restarts for the next batch, even when measuring happens inline.
    handingVertices_ = 0;
    if (!measuringThread_.joinable()) {
        MeasureFeatures(handing_);
        return;
    }
    {
        std::unique_lock lock(measuringMutex_);
        // The reading waits while four batches are queued, which bounds the memory held twice.
        measuringSpace_.wait(lock, [this] { return waiting_.size() < HandOversWaiting; });
        waiting_.push_back(std::move(handing_));
        ++unmeasured_;
    }
    // handing_ is cleared after the move so it is empty for the next features; the notify is sent
    // outside the lock.
    handing_.clear();
    measuringWork_.notify_one();
}

bool Reader::Measured(QString& error) {
    // What was read after a fault is never measured: the drawing fails as a whole.
    handing_.clear();
    handingVertices_ = 0;
    std::unique_lock lock(measuringMutex_);
    // unmeasured_ drops only after a batch is fully measured, so a zero here means every handed
    // batch is done. Without a thread it stays 0 and the wait returns at once.
    measuringSpace_.wait(lock, [this] { return unmeasured_ == 0; });
    if (measuringFailed_) {
        error = measuringError_;
        return false;
    }
    return true;
}

void Reader::MeasuringLoop() {
    // GDAL's messages on this thread are kept off standard error, as on the reading one.
    GdalErrorCapture capture;
    for (;;) {
        std::vector<ReadFeature> features;
        {
            std::unique_lock lock(measuringMutex_);
            measuringWork_.wait(lock, [this] { return !waiting_.empty() || stopMeasuring_; });
            // The loop returns only on stop with an empty queue, so batches handed before
            // StopMeasuring are still measured.
            if (waiting_.empty()) {
                return;
            }
            features = std::move(waiting_.front());
            waiting_.pop_front();
        }
        // Freeing a queue slot lets HandOver go on while this batch is measured outside the lock.
        measuringSpace_.notify_one();
        MeasureFeatures(features);
        {
            const std::lock_guard lock(measuringMutex_);
            --unmeasured_;
        }
        measuringSpace_.notify_all();
    }
}

VectorReadOutcome Reader::Run() {
    const QString special = SpecialFileReason(request_.language, request_.path);
    if (!special.isEmpty()) {
        return Fail(
            Pick(u"Fajl se ne moze procitati: %1", u"The file cannot be read: %1").arg(special));
    }
    GdalErrorCapture capture;
    const QByteArray path = request_.path.toUtf8();
    // The file is opened for vector reading only, and read-only.
    GDALDatasetUniquePtr dataset(
        GDALDataset::Open(path.constData(), GDAL_OF_VECTOR | GDAL_OF_READONLY));
    if (!dataset) {
        // The message GDAL gave, if any, explains why the file could not be opened; otherwise a
        // general reason is used.
        const QString reason = capture.LastMessage().isEmpty()
                                   ? Pick(u"nije GIS sloj ni crtez", u"not a GIS layer or drawing")
                                   : capture.LastMessage();
        return Fail(
            Pick(u"Fajl se ne moze procitati: %1", u"The file cannot be read: %1").arg(reason));
    }
    std::vector<OGRLayer*> layers;
    if (!request_.layer.isEmpty()) {
        OGRLayer* layer = dataset->GetLayerByName(request_.layer.toUtf8().constData());
        if (layer == nullptr) {
            QStringList names;
            for (OGRLayer* each : dataset->GetLayers()) {
                names << QString::fromUtf8(each->GetName());
            }
            return Fail(Pick(u"Fajl nema sloj \"%1\" (slojevi: %2).",
                             u"The file has no layer named \"%1\" (layers: %2).")
                            .arg(request_.layer, names.join(QStringLiteral(", "))));
        }
        layers.push_back(layer);
    } else {
        for (OGRLayer* layer : dataset->GetLayers()) {
            layers.push_back(layer);
        }
    }
    for (OGRLayer* layer : layers) {
        // Counts are not forced, so a driver that does not know its count gives a negative value,
        // which counts as 0.
        const GIntBig count = layer->GetFeatureCount(FALSE);
        featuresTotal_ += count > 0 ? count : 0;
    }
    if (!Report(0)) {
        VectorReadOutcome outcome;
        outcome.cancelled = true;
        return outcome;
    }
    QString error;
    StartMeasuring();
    for (OGRLayer* layer : layers) {
        const bool read = ReadLayer(*layer, error);
        if (!read) {
            // A fault the measuring meets before the reading's own comes first, as in the file.
            HandOver();
            QString measuringError;
            if (!Measured(measuringError)) {
                return Fail(measuringError);
            }
            if (cancelled_) {
                VectorReadOutcome outcome;
                outcome.cancelled = true;
                return outcome;
            }
            return Fail(error);
        }
    }
    // After the thread is joined, Flush sends the last geographic batch and appends the previous
    // one; the result of that last batch is collected just below.
    StopMeasuring();
    Flush();
    if (measuring_.valid()) {
        std::vector<VectorPolyline> measured = measuring_.get();
        std::move(measured.begin(), measured.end(), std::back_inserter(drawing_.lines));
    }
    if (drawing_.lines.empty()) {
        return Fail(
            Pick(u"Fajl ne sadrzi linije ni poligone.", u"The file holds no lines or polygons."));
    }
    Measure();
    // The bounding box comes from every accepted polyline, in the drawing's system.
    drawing_.xmin = box_.xmin;
    drawing_.xmax = box_.xmax;
    drawing_.ymin = box_.ymin;
    drawing_.ymax = box_.ymax;
    if (!Report(1)) {
        VectorReadOutcome outcome;
        outcome.cancelled = true;
        return outcome;
    }
    VectorReadOutcome outcome;
    outcome.drawing = std::move(drawing_);
    return outcome;
}

} // namespace

VectorReadOutcome ReadVectorFile(const VectorReadRequest& request) {
    return Reader(request).Run();
}

} // namespace korbal
