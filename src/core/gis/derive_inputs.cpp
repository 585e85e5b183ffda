/*
 * Derives a basin's inputs from a DEM, a basin outline and, optionally, a river layer, using GDAL.
 * DeriveInputs reads the outline from a layer feature or takes a given ring, and brings the
 * outline and the DEM into one projected working CRS, warping a DEM in degrees to a UTM zone. It
 * then maps the outline onto a window of DEM cells. Strip sweeps over that window find the relief,
 * the outlet, the missing share, the mean DEM slope and the areas between contour levels. GDAL's
 * contouring feeds ContourSink, which keeps each level's clipped length. The results become tagged
 * values with source texts, the series liz and f, notes and an optional map, and every failure
 * goes through one path that clears them and sets a message.
 */
#include "derive_inputs.h"

#include "data/parameter_ids.h"
#include "data/text_routines.h"
#include "dem_coverage.h"
#include "derive_rivers.h"
#include "files/regular_file.h"
#include "gdal_session.h"

#include <gdal.h>
#include <gdal_alg.h>
#include <gdal_priv.h>
#include <gdal_utils.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <QByteArray>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace korbal {

// Linear search that returns the first value with the tag, or nullptr.
const DerivedValue* DerivedInputs::Find(int tag) const {
    for (const DerivedValue& v : values) {
        if (v.tag == tag) {
            return &v;
        }
    }
    return nullptr;
}

// Tries intervals m·10^e with m in 1, 2, 2.5 and 5 over seven powers of ten, and scores each by
// the number of contour lines strictly between hmin and hmax.
double NiceContourInterval(double hmin, double hmax) {
    // Returns 0 for flat relief, and also when either bound is NaN.
    if (!(hmax > hmin)) {
        return 0;
    }
    // Counts the multiples of dh strictly between the bounds; a bound that is itself a multiple is
    // excluded.
    const auto lines = [&](double dh) { return std::ceil(hmax / dh) - 1 - std::floor(hmin / dh); };
    double best = 0, bestScore = std::numeric_limits<double>::infinity();
    // Example: hmin 200, hmax 1250 give log10(1050) ≈ 3.02, so top = 5. dh 100 gives 13-1-2 = 10
    // lines and a score of 0, which beats dh 200 with 5 lines.
    const int top = int(std::ceil(std::log10(hmax - hmin))) + 1;
    for (int e = top - 6; e <= top; ++e) {
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            const double dh = m * std::pow(10.0, e);
            const double n = lines(dh);
            // Inside 5..15 nearest 10 wins; outside, the nearest to that range.
            const double score = n >= 5 && n <= 15
                                     ? std::fabs(n - 10)
                                     : 100 + std::min(std::fabs(n - 5), std::fabs(n - 15));
            // On equal scores the larger interval wins. Example: 9 and 11 lines both score 1, and
            // the interval giving 9 lines is kept.
            if (score < bestScore || (score == bestScore && dh > best)) {
                best = dh;
                bestScore = score;
            }
        }
    }
    return best;
}

namespace {

// Lets the unique_ptr close datasets, so every early return closes them.
struct DatasetCloser {
    void operator()(GDALDataset* d) const { GDALClose(GDALDataset::ToHandle(d)); }
};
using DatasetPtr = std::unique_ptr<GDALDataset, DatasetCloser>;

// Picks the Serbian or the English text for the request's language.
struct Texts {
    int language;
    QString operator()(const char16_t* serbian, const char16_t* english) const {
        return PickText(language, QString::fromUtf16(serbian), QString::fromUtf16(english));
    }
};

// Example: 0.0123 becomes "1.23".
QString Percent(double share) {
    return QString::number(share * 100, 'f', 2);
}

// Maps one stage's 0..1 fraction into [from, to] of the whole run. Example: the first sweep half
// done reports 0.075. A false answer means cancellation.
struct ProgressRange {
    Progress& progress;
    double from, to;
    QString stage;
    bool Report(double fraction) const {
        return progress.Report(from + (to - from) * fraction, stage);
    }
};

// Adapts ProgressRange to GDAL's callback; FALSE makes GDAL stop the operation.
int CPL_STDCALL GdalProgress(double complete, const char*, void* arg) {
    return static_cast<ProgressRange*>(arg)->Report(complete) ? TRUE : FALSE;
}

// Closes the ring when the source omits the repeated first point; the reserve leaves room for that
// point.
GisRing RingOf(const OGRLinearRing* ring) {
    GisRing out;
    out.reserve(std::size_t(ring->getNumPoints()) + 1);
    for (int k = 0; k < ring->getNumPoints(); ++k) {
        out.push_back({ring->getX(k), ring->getY(k)});
    }
    if (!out.empty() && (out.front().x != out.back().x || out.front().y != out.back().y)) {
        out.push_back(out.front());
    }
    return out;
}

// Empty polygons are skipped. Holes go into one flat list, whichever exterior they belong to.
void AddPolygon(const OGRPolygon* polygon, GisOutline& outline) {
    if (polygon->IsEmpty()) {
        return;
    }
    outline.exteriors.push_back(RingOf(polygon->getExteriorRing()));
    for (int k = 0; k < polygon->getNumInteriorRings(); ++k) {
        outline.holes.push_back(RingOf(polygon->getInteriorRing(k)));
    }
}

// The outline's rings, or false when the geometry is not areal.
bool OutlineOf(const OGRGeometry* geometry, GisOutline& outline) {
    // Flattening drops Z and M, so 3D and measured polygons are accepted.
    const OGRwkbGeometryType type = wkbFlatten(geometry->getGeometryType());
    if (type == wkbPolygon) {
        AddPolygon(geometry->toPolygon(), outline);
    } else if (type == wkbMultiPolygon) {
        for (const OGRPolygon* p : *geometry->toMultiPolygon()) {
            AddPolygon(p, outline);
        }
    } else if (type == wkbCurvePolygon || type == wkbMultiSurface) {
        // Curved geometries are linearised into a new owned geometry and read recursively.
        std::unique_ptr<OGRGeometry> linear(geometry->getLinearGeometry());
        return linear && OutlineOf(linear.get(), outline);
    } else {
        return false;
    }
    // Succeeds only when at least one exterior ring was added, so a multipolygon of empty parts
    // fails.
    return !outline.Empty();
}

// "-" stands for no CRS, "?" for a CRS without a name.
QString SrsName(const OGRSpatialReference* srs) {
    if (srs == nullptr) {
        return QStringLiteral("-");
    }
    const char* name = srs->GetName();
    return name != nullptr ? QString::fromUtf8(name) : QStringLiteral("?");
}

// Sets x to easting or longitude and y to northing or latitude, so transforms take GisPoint's (x,
// y) whatever axis order the CRS defines.
std::unique_ptr<OGRSpatialReference> Traditional(const OGRSpatialReference* srs) {
    auto copy = std::make_unique<OGRSpatialReference>(*srs);
    copy->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return copy;
}

// Transforms points in place one by one and stops at the first failure, leaving the outline partly
// transformed; callers then fail.
bool Transform(GisOutline& outline, OGRCoordinateTransformation& ct) {
    const auto ring = [&](GisRing& r) {
        for (GisPoint& p : r) {
            if (!ct.Transform(1, &p.x, &p.y)) {
                return false;
            }
        }
        return true;
    };
    for (GisRing& r : outline.exteriors) {
        if (!ring(r)) {
            return false;
        }
    }
    for (GisRing& r : outline.holes) {
        if (!ring(r)) {
            return false;
        }
    }
    return true;
}

// Receives GDAL's contour lines one by one and keeps only their clipped lengths (and, for a
// map, a thinned copy): the lines of a large DEM are never held together.
class ContourSink final : public OGRLayer {
public:
    // GDAL hands each contour to CreateFeature, which lands in ICreateFeature. The reading methods
    // return nothing, because nothing reads this layer back.
    ContourSink(const OutlineClipper& clipper, const std::vector<double>& levels, double mapStep)
        : clipper_(clipper), levels_(levels), lengths_(levels.size(), 0.0), mapStep_(mapStep) {
        // Field 0 is ID and field 1 is ELEV, matching the ID_FIELD=0 and ELEV_FIELD=1 options
        // given to contour generation. The reference is held until the destructor releases it.
        defn_ = new OGRFeatureDefn("contours");
        defn_->Reference();
        OGRFieldDefn id("ID", OFTInteger);
        defn_->AddFieldDefn(&id);
        OGRFieldDefn elevation("ELEV", OFTReal);
        defn_->AddFieldDefn(&elevation);
        defn_->SetGeomType(wkbLineString);
    }
    ~ContourSink() override { defn_->Release(); }
    void ResetReading() override {}
    OGRFeature* GetNextFeature() override { return nullptr; }
    OGRFeatureDefn* GetLayerDefn() override { return defn_; }
    int TestCapability(const char*) override { return FALSE; }

    const std::vector<double>& Lengths() const { return lengths_; }
    std::vector<GisPath>& MapLines() { return map_; }

protected:
    OGRErr ICreateFeature(OGRFeature* feature) override {
        const double z = feature->GetFieldAsDouble(1);
        // The small tolerance lets a level match when GDAL's elevation falls just below it through
        // rounding. Example: 499.9999999995 still finds 500. Elevations above every level are
        // ignored.
        const auto at = std::lower_bound(levels_.begin(), levels_.end(),
                                         z - 1e-9 * std::max(1.0, std::fabs(z)));
        if (at == levels_.end()) {
            return OGRERR_NONE;
        }
        const std::size_t level = std::size_t(at - levels_.begin());
        const OGRGeometry* g = feature->GetGeometryRef();
        if (g == nullptr) {
            return OGRERR_NONE;
        }
        const auto add = [&](const OGRLineString* line) {
            // points_ is reused between lines, so its allocation stays.
            points_.resize(std::size_t(line->getNumPoints()));
            for (int k = 0; k < line->getNumPoints(); ++k) {
                points_[std::size_t(k)] = {line->getX(k), line->getY(k)};
            }
            // Lengths are summed per level in working CRS units.
            lengths_[level] += clipper_.InsideLength(points_.data(), points_.size());
            // Keeps the first point, every point at least mapStep from the last kept one, and the
            // last point. Example: with mapStep 25 and points 10 apart, about every third point is
            // kept.
            if (mapStep_ > 0) {
                for (GisPath& part : clipper_.InsideParts(points_)) {
                    GisPath thin{part.front()};
                    for (const GisPoint& p : part) {
                        if (std::hypot(p.x - thin.back().x, p.y - thin.back().y) >= mapStep_) {
                            thin.push_back(p);
                        }
                    }
                    thin.push_back(part.back());
                    map_.push_back(std::move(thin));
                }
            }
        };
        const OGRwkbGeometryType type = wkbFlatten(g->getGeometryType());
        if (type == wkbLineString) {
            add(g->toLineString());
        } else if (type == wkbMultiLineString) {
            for (const OGRLineString* l : *g->toMultiLineString()) {
                add(l);
            }
        }
        return OGRERR_NONE;
    }

private:
    const OutlineClipper& clipper_;
    // This refers to the caller's levels vector, which must outlive the sink.
    const std::vector<double>& levels_;
    std::vector<double> lengths_;
    double mapStep_;
    OGRFeatureDefn* defn_;
    GisPath points_;
    std::vector<GisPath> map_;
};

// GDAL receives paths and names as UTF-8.
QByteArray Utf8(const QString& s) {
    return s.toUtf8();
}

} // namespace

// One pass over the DEM whose steps share their buffers; still to be split into named steps.
// NOLINTNEXTLINE(readability-function-size)
DerivedInputs DeriveInputs(const DeriveRequest& request, Progress& progress) {
    const Texts tx{request.language};
    DerivedInputs out;
    // Clears the partial results so a failed run carries only its message; notes gathered so far
    // stay. out is returned by value.
    const auto fail = [&](const QString& message) {
        out.ok = false;
        out.message = message;
        out.values.clear();
        out.liz.clear();
        out.f.clear();
        return out;
    };
    GdalErrorCapture capture;
    // Appends capture's last message in parentheses when there is one.
    const auto reason = [&] {
        return capture.LastMessage().isEmpty() ? QString()
                                               : QStringLiteral(" (%1)").arg(capture.LastMessage());
    };

    // A pipe or a device would stall GDAL's open: refused before any is opened.
    for (const QString& path : {request.demPath, request.basinPath, request.riversPath}) {
        // Empty paths are skipped, because the basin layer and the rivers are optional.
        const QString special =
            path.isEmpty() ? QString() : SpecialFileReason(request.language, path);
        if (!special.isEmpty()) {
            return fail(ReadFailureMessage(request.language, path, special));
        }
    }

    // The DEM.
    DatasetPtr dem(GDALDataset::FromHandle(GDALOpenEx(Utf8(request.demPath).constData(),
                                                      GDAL_OF_RASTER | GDAL_OF_READONLY, nullptr,
                                                      nullptr, nullptr)));
    // Band 1 is the one used, so at least one band is required.
    if (!dem || dem->GetRasterCount() < 1) {
        return fail(tx(u"DEM se ne moze procitati: %1", u"The DEM cannot be read: %1")
                        .arg(request.demPath) +
                    reason());
    }
    const OGRSpatialReference* demSrs = dem->GetSpatialRef();

    // The outline.
    GisOutline outline;
    std::unique_ptr<OGRSpatialReference> outlineSrs;
    if (!request.basinPath.isEmpty()) {
        DatasetPtr vector(GDALDataset::FromHandle(GDALOpenEx(Utf8(request.basinPath).constData(),
                                                             GDAL_OF_VECTOR | GDAL_OF_READONLY,
                                                             nullptr, nullptr, nullptr)));
        if (!vector) {
            return fail(tx(u"Sloj granice sliva se ne moze procitati: %1",
                           u"The outline layer cannot be read: %1")
                            .arg(request.basinPath) +
                        reason());
        }
        // Without a layer name, the first layer is used.
        OGRLayer* layer = request.basinLayer.isEmpty()
                              ? vector->GetLayer(0)
                              : vector->GetLayerByName(Utf8(request.basinLayer).constData());
        if (layer == nullptr) {
            return fail(
                tx(u"Sloj %1 ne postoji u %2.", u"There is no layer %1 in %2.")
                    .arg(request.basinLayer.isEmpty() ? QStringLiteral("1") : request.basinLayer,
                         request.basinPath));
        }
        // With an FID, that feature is fetched; otherwise the comma expression rewinds the layer
        // and takes its first feature.
        std::unique_ptr<OGRFeature> feature(request.basinFid
                                                ? layer->GetFeature(GIntBig(*request.basinFid))
                                                : (layer->ResetReading(), layer->GetNextFeature()));
        if (!feature || feature->GetGeometryRef() == nullptr) {
            return fail(request.basinFid
                            ? tx(u"Sloj granice sliva nema objekat FID %1.",
                                 u"The outline layer has no feature with FID %1.")
                                  .arg(*request.basinFid)
                            : tx(u"Sloj granice sliva je prazan.", u"The outline layer is empty."));
        }
        if (!OutlineOf(feature->GetGeometryRef(), outline)) {
            return fail(tx(u"Granica sliva mora biti poligon, a objekat je %1.",
                           u"The outline must be a polygon, but the feature is a %1.")
                            .arg(QString::fromUtf8(OGRGeometryTypeToName(
                                feature->GetGeometryRef()->getGeometryType()))));
        }
        // The layer's CRS is used, not the geometry's own.
        if (layer->GetSpatialRef() != nullptr) {
            outlineSrs = Traditional(layer->GetSpatialRef());
        }
    } else {
        // Four points form the smallest closed ring, a triangle.
        if (request.outlineRing.size() < 4) {
            return fail(tx(u"Granica sliva mora biti zatvoren objekat.",
                           u"The outline must be a closed object."));
        }
        outline.exteriors.push_back(request.outlineRing);
        if (!request.outlineCrs.isEmpty()) {
            outlineSrs = std::make_unique<OGRSpatialReference>();
            outlineSrs->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
            // SetFromUserInput accepts forms such as "EPSG:n" or WKT.
            if (outlineSrs->SetFromUserInput(Utf8(request.outlineCrs).constData()) != OGRERR_NONE) {
                return fail(tx(u"Nepoznat koordinatni sistem granice: %1",
                               u"Unknown CRS of the outline: %1")
                                .arg(request.outlineCrs));
            }
        }
    }
    // NaN areas fail here too.
    if (!(outline.Area() > 0)) {
        return fail(tx(u"Granica sliva nema povrsinu.", u"The outline encloses no area."));
    }

    // Coordinate systems: work in the DEM's projected CRS, or in the UTM zone of the outline when
    // the DEM is in degrees.
    if (demSrs == nullptr && outlineSrs) {
        return fail(tx(u"DEM nema koordinatni sistem, a granica sliva ima (%1): ne zna se kako da "
                       u"se preklope.",
                       u"The DEM has no coordinate reference system but the outline has one (%1): "
                       u"they cannot be "
                       u"overlaid.")
                        .arg(SrsName(outlineSrs.get())));
    }
    // A DEM with a CRS gives the working CRS. Without one, the coordinates are used as they are
    // and unit stays 1 later.
    std::unique_ptr<OGRSpatialReference> workSrs = demSrs ? Traditional(demSrs) : nullptr;
    if (demSrs == nullptr) {
        out.notes << tx(
            u"Ni DEM ni granica nemaju koordinatni sistem: jedinice se uzimaju kao metri.",
            u"Neither the DEM nor the outline has a CRS: units are taken as metres.");
    } else if (!outlineSrs) {
        out.notes << tx(u"Granica nema koordinatni sistem: uzet je sistem DEM-a.",
                        u"The outline has no CRS: the DEM's is assumed.");
        outlineSrs = Traditional(demSrs);
    }
    DatasetPtr warped;
    if (workSrs && workSrs->IsGeographic()) {
        OGRSpatialReference wgs84;
        wgs84.SetWellKnownGeogCS("WGS84");
        wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        std::unique_ptr<OGRCoordinateTransformation> toDegrees(
            OGRCreateCoordinateTransformation(outlineSrs.get(), &wgs84));
        double xmin, ymin, xmax, ymax;
        outline.Envelope(xmin, ymin, xmax, ymax);
        // The centre of the outline's envelope, in the outline's CRS, is turned into longitude and
        // latitude to pick the zone.
        double lon = (xmin + xmax) / 2, lat = (ymin + ymax) / 2;
        if (!toDegrees || !toDegrees->Transform(1, &lon, &lat)) {
            return fail(tx(u"Granica sliva se ne moze prevesti u geografske koordinate.",
                           u"The outline cannot be transformed to geographic coordinates.") +
                        reason());
        }
        // Example: longitude 20.5 gives floor(200.5/6)+1 = 34, and latitude 44 gives EPSG 32634.
        // The clamp keeps longitude 180 in zone 60.
        const int zone = int(std::clamp(std::floor((lon + 180) / 6) + 1, 1.0, 60.0));
        const int epsg = (lat >= 0 ? 32600 : 32700) + zone;
        auto utm = std::make_unique<OGRSpatialReference>();
        utm->importFromEPSG(epsg);
        utm->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        char* wkt = nullptr;
        utm->exportToWkt(&wkt);
        const QByteArray target(wkt);
        CPLFree(wkt);
        // -3e38 lies outside valid()'s |z| < 1e37, so warped cells without data read as invalid.
        const QByteArray nodata = QByteArray::number(-3.0e38, 'g', 9);
        const char* args[] = {"-of",      "VRT", "-t_srs",  target.constData(), "-r",
                              "bilinear", "-ot", "Float32", "-dstnodata",       nodata.constData(),
                              nullptr};
        // The warp is built as a VRT with an empty name, resampled bilinearly to Float32.
        GDALWarpAppOptions* options = GDALWarpAppOptionsNew(const_cast<char**>(args), nullptr);
        GDALDatasetH source = GDALDataset::ToHandle(dem.get());
        int usageError = FALSE;
        warped.reset(
            GDALDataset::FromHandle(GDALWarp("", nullptr, 1, &source, options, &usageError)));
        GDALWarpAppOptionsFree(options);
        if (!warped) {
            return fail(tx(u"DEM se ne moze prevesti u UTM.", u"The DEM cannot be warped to UTM.") +
                        reason());
        }
        out.notes << tx(u"DEM u stepenima je preveden u UTM zonu %1%2 (EPSG:%3), bilinearno.",
                        u"The DEM in degrees was warped to UTM zone %1%2 (EPSG:%3), bilinear.")
                         .arg(zone)
                         .arg(QChar(lat >= 0 ? u'N' : u'S'))
                         .arg(epsg);
        // The outline is then transformed into this UTM CRS by the step below.
        workSrs = std::move(utm);
    }
    // The transform is applied only when both CRSs exist and differ.
    if (workSrs && outlineSrs && !workSrs->IsSame(outlineSrs.get())) {
        std::unique_ptr<OGRCoordinateTransformation> ct(
            OGRCreateCoordinateTransformation(outlineSrs.get(), workSrs.get()));
        if (!ct || !Transform(outline, *ct)) {
            return fail(tx(u"Granica sliva se ne moze prevesti u sistem DEM-a.",
                           u"The outline cannot be transformed into the DEM's CRS.") +
                        reason());
        }
        out.notes << tx(u"Granica je prevedena iz %1 u %2.",
                        u"The outline was transformed from %1 to %2.")
                         .arg(SrsName(outlineSrs.get()), SrsName(workSrs.get()));
    }
    GDALDataset* source = warped ? warped.get() : dem.get();
    GDALRasterBand* band = source->GetRasterBand(1);
    double gt[6];
    // Without a geotransform, cell (c, r) maps to (c, -r).
    if (source->GetGeoTransform(gt) != CE_None) {
        gt[0] = 0, gt[1] = 1, gt[2] = 0, gt[3] = 0, gt[4] = 0, gt[5] = -1;
    }
    // The grid mapping below assumes axis-aligned cells, so rotation terms are refused.
    if (gt[2] != 0 || gt[4] != 0) {
        return fail(tx(u"Zaokrenuti DEM nije podrzan.", u"A rotated DEM is not supported."));
    }
    // Metres per working unit; without a projected CRS, units count as metres.
    const double unit =
        workSrs && workSrs->IsProjected() ? workSrs->GetLinearUnits() : 1.0; // metres per unit
    const double cellArea = std::fabs(gt[1] * gt[5]);                        // square units

    // Window of the DEM around the outline, one cell wider for the slopes.
    GisOutline grid = outline;
    // Turns coordinates into fractional column and row; a negative gt[5] flips y into row order.
    const auto toGrid = [&](GisRing& r) {
        for (GisPoint& p : r) {
            p = {(p.x - gt[0]) / gt[1], (p.y - gt[3]) / gt[5]};
        }
    };
    std::for_each(grid.exteriors.begin(), grid.exteriors.end(), toGrid);
    std::for_each(grid.holes.begin(), grid.holes.end(), toGrid);
    double umin, vmin, umax, vmax;
    grid.Envelope(umin, vmin, umax, vmax);
    const int sizeX = source->GetRasterXSize(), sizeY = source->GetRasterYSize();
    // Held within the raster before becoming ints: an outline far off stays defined.
    const auto whole = [](double v, int high) {
        return std::isnan(v) ? 0 : int(std::clamp(v, 0.0, double(high)));
    };
    // One extra cell on each side supplies neighbours for the slopes. Example: umin 10.3 and umax
    // 52.8 give columns 9 to 54.
    const int c0 = whole(std::floor(umin) - 1, sizeX), c1 = whole(std::ceil(umax) + 1, sizeX);
    const int r0 = whole(std::floor(vmin) - 1, sizeY), r1 = whole(std::ceil(vmax) + 1, sizeY);
    const QString noOverlap =
        tx(u"DEM i granica sliva se ne preklapaju.", u"The DEM and the outline do not overlap.");
    // Fails for an empty window or any non-finite envelope value.
    if (c0 >= c1 || r0 >= r1 || !std::isfinite(umin + umax + vmin + vmax)) {
        return fail(noOverlap);
    }
    const int width = c1 - c0, height = r1 - r0;
    // Shifts the rings to the window's origin so the coverage works in window cell indices.
    for (auto* rings : {&grid.exteriors, &grid.holes}) {
        for (GisRing& r : *rings) {
            for (GisPoint& p : r) {
                p.x -= c0;
                p.y -= r0;
            }
        }
    }
    const CellCoverage coverage(grid, width, height);
    int hasNodata = FALSE;
    const double nodata = band->GetNoDataValue(&hasNodata);
    const float nodataValue = float(nodata);
    // Values are read as Float32, so nodata is compared as a float.
    const auto valid = [&](float z) {
        return !std::isnan(z) && !(hasNodata && z == nodataValue) && std::fabs(z) < 1e37f;
    };
    // Cell sizes in metres, for gradients in metres per metre.
    const double dxm = std::fabs(gt[1]) * unit, dym = std::fabs(gt[5]) * unit;

    // The window by strips of rows, each with the row above and below it for the slopes; visit
    // sees every cell with a share inside the outline and valid data.
    constexpr int Strip = 256;
    // Room for one strip plus a row above and a row below.
    std::vector<float> values(std::size_t(width) * (Strip + 2));
    std::vector<double> shares;
    enum class Sweep { Done, Unreadable, Cancelled };
    // Reads each strip with its neighbouring rows and calls visit for every cell with weight w > 0
    // from coverage.Row and valid data. Cancellation is checked after each strip.
    const auto sweep = [&](const ProgressRange& range, auto&& visit) {
        for (int top = 0; top < height; top += Strip) {
            const int rows = std::min(Strip, height - top);
            // The extra rows are read only where the window has them.
            const int above = top > 0 ? 1 : 0, below = top + rows < height ? 1 : 0;
            const int readRows = rows + above + below;
            if (band->RasterIO(GF_Read, c0, r0 + top - above, width, readRows, values.data(), width,
                               readRows, GDT_Float32, 0, 0) != CE_None) {
                return Sweep::Unreadable;
            }
            for (int r = 0; r < rows; ++r) {
                coverage.Row(top + r, shares);
                const int rr = r + above;
                const float* z = values.data() + std::size_t(rr) * std::size_t(width);
                // up and down are null at the window's top and bottom edges.
                const float* up = rr > 0 ? z - width : nullptr;
                const float* down = rr + 1 < readRows ? z + width : nullptr;
                for (int c = 0; c < width; ++c) {
                    const double w = shares[std::size_t(c)];
                    if (w > 0 && valid(z[c])) {
                        visit(c, top + r, w, z, up, down);
                    }
                }
            }
            if (!range.Report(double(top + rows) / height)) {
                return Sweep::Cancelled;
            }
        }
        return Sweep::Done;
    };
    // Marks a cancellation, or reports the DEM as unreadable.
    const auto sweepFailed = [&](Sweep result) {
        if (result == Sweep::Cancelled) {
            out.cancelled = true;
            return fail(tx(u"Prekinuto.", u"Cancelled."));
        }
        return fail(tx(u"DEM se ne moze procitati: %1", u"The DEM cannot be read: %1")
                        .arg(request.demPath) +
                    reason());
    };

    // First sweep: relief, missing data, the cells' own slope, and with a given interval the
    // cells counted in steps of it, so that no second sweep is needed.
    double hmin = std::numeric_limits<double>::infinity(), hmax = -hmin;
    // shares are summed in cells, weighted by each cell's inside share.
    double validShare = 0, slopeSum = 0, slopeShare = 0;
    GisPoint outlet;
    // Counting is used only for a given finite, positive interval; otherwise the bands need the
    // second sweep.
    const bool counting = request.dh && *request.dh > 0 && std::isfinite(*request.dh);
    // Bins are floor((z - anchor) / step), with the anchor at the given h0 or at 0.
    const double step = counting ? *request.dh : 1, anchor = request.h0.value_or(0);
    std::vector<double> steps; // shares by floor((z - anchor) / step) - firstStep
    long long firstStep = 0;
    bool tooManySteps = false;
    // Caps the bin vector, so a fine interval over great relief falls back to the second sweep.
    constexpr long long MaxSteps = 200000;
    const Sweep first =
        sweep(ProgressRange{progress, 0.0, 0.15, tx(u"Visine", u"Elevations")},
              [&](int c, int r, double w, const float* z, const float* up, const float* down) {
                  const double v = z[c];
                  validShare += w;
                  hmax = std::max(hmax, v);
                  if (v < hmin) {
                      // The outlet is the centre of the lowest cell in working coordinates; on
                      // ties the first such cell stays.
                      hmin = v;
                      outlet = {gt[0] + (c0 + c + 0.5) * gt[1], gt[3] + (r0 + r + 0.5) * gt[5]};
                  }
                  // Central differences need all four neighbours valid, so window-edge cells add
                  // nothing to the slope.
                  if (c > 0 && c + 1 < width && up && down && valid(z[c - 1]) && valid(z[c + 1]) &&
                      valid(up[c]) && valid(down[c])) {
                      // Example: neighbours 100 and 104 m with dxm 20 give gx = 4/40 = 0.1.
                      const double gx = (double(z[c + 1]) - z[c - 1]) / (2 * dxm);
                      const double gy = (double(down[c]) - up[c]) / (2 * dym);
                      slopeSum += w * std::sqrt(gx * gx + gy * gy);
                      slopeShare += w;
                  }
                  if (counting && !tooManySteps) {
                      const double q = std::floor((v - anchor) / step);
                      // The guard keeps the conversion to long long defined.
                      if (!(std::fabs(q) < 1e15)) {
                          tooManySteps = true;
                          return;
                      }
                      const auto i = static_cast<long long>(q);
                      // The bins grow in both directions. Example: anchor 0, step 10: z 123 starts
                      // at i = 12; z 95 gives i = 9, three zeros go in front and firstStep becomes
                      // 9.
                      if (steps.empty()) {
                          firstStep = i;
                          steps.assign(1, 0.0);
                      } else if (i < firstStep) {
                          if (firstStep - i + static_cast<long long>(steps.size()) > MaxSteps) {
                              tooManySteps = true;
                              return;
                          }
                          steps.insert(steps.begin(), std::size_t(firstStep - i), 0.0);
                          firstStep = i;
                      } else if (i - firstStep >= static_cast<long long>(steps.size())) {
                          if (i - firstStep + 1 > MaxSteps) {
                              tooManySteps = true;
                              return;
                          }
                          steps.resize(std::size_t(i - firstStep + 1), 0.0);
                      }
                      steps[std::size_t(i - firstStep)] += w;
                  }
              });
    if (first != Sweep::Done) {
        return sweepFailed(first);
    }
    const double area = outline.Area(); // square units
    if (validShare <= 0) {
        return fail(noOverlap);
    }
    // Compares covered area with the outline's area. Example: 9900 cells of 100 m² in a 1 km²
    // outline give 0.01, which is not refused, since refusal needs more than 0.01.
    out.missingShare = std::max(0.0, 1 - validShare * cellArea / area);
    // Shares of the basin's area (no unit) without DEM data: above the first the inputs would
    // not stand for the basin; above the second the scaling of the areas f is worth a note.
    constexpr double RefusedMissingShare = 0.01;
    constexpr double NotedMissingShare = 0.00005;
    if (out.missingShare > RefusedMissingShare) {
        return fail(tx(u"%1 % povrsine sliva nema podatke DEM-a (nodata ili van DEM-a); dozvoljeno "
                       u"je najvise 1 %.",
                       u"%1 % of the basin has no DEM data (nodata cells or outside the DEM); at "
                       u"most 1 % is accepted.")
                        .arg(Percent(out.missingShare)));
    }
    if (out.missingShare > NotedMissingShare) {
        out.notes
            << tx(u"%1 % povrsine sliva nema podatke DEM-a; povrsine f su srazmjerno uvecane do F.",
                  u"%1 % of the basin has no DEM data; the areas f were scaled up in proportion to "
                  u"F.")
                   .arg(Percent(out.missingShare));
    }
    // A flat DEM would leave no contour level.
    if (!(hmax > hmin)) {
        return fail(
            tx(u"DEM je ravan unutar granice sliva.", u"The DEM is flat inside the outline."));
    }

    // Contour levels.
    double dh = request.dh.value_or(NiceContourInterval(hmin, hmax));
    // Catches a given interval that is not positive or not finite.
    if (!(dh > 0) || !std::isfinite(dh)) {
        return fail(tx(u"Ekvidistanca mora biti veca od 0.",
                       u"The contour interval must be greater than 0."));
    }
    // Defaults to the first multiple of dh strictly above hmin. Example: hmin 212.4 or 200 with dh
    // 50 both give 250.
    const double h0 = request.h0.value_or((std::floor(hmin / dh) + 1) * dh);
    if (!(h0 > hmin && h0 < hmax)) {
        return fail(tx(u"Pocetna izohipsa %1 m mora biti izmedju Hmin = %2 m i Hmax = %3 m.",
                       u"The first contour %1 m must lie between Hmin = %2 m and Hmax = %3 m.")
                        .arg(h0, 0, 'g', 10)
                        .arg(hmin, 0, 'g', 10)
                        .arg(hmax, 0, 'g', 10));
    }
    // Levels run from h0 up to below hmax, so this is their count.
    const double levelCount = std::ceil((hmax - h0) / dh);
    if (levelCount > 1000) {
        return fail(
            tx(u"Sa ekvidistancom %1 m bilo bi %2 izohipsi; dozvoljeno je najvise 1000.",
               u"An interval of %1 m would give %2 contour lines; at most 1000 are allowed.")
                .arg(dh, 0, 'g', 10)
                .arg(levelCount, 0, 'f', 0));
    }
    std::vector<double>& levels = out.levels;
    // h0 + k·dh is computed directly, so no error accumulates over the levels.
    for (int k = 0;; ++k) {
        const double level = h0 + k * dh;
        if (!(level < hmax)) {
            break;
        }
        levels.push_back(level);
    }

    // Band areas: from the counted steps, or by a second sweep.
    const std::size_t n = levels.size();
    // bands[0] lies below levels[0], bands[k] lies between levels[k-1] and levels[k], and bands[n]
    // lies above the last level.
    std::vector<double> bands(n + 1, 0.0);
    if (counting && !tooManySteps) {
        // The first contour is the anchor plus a whole number of steps.
        const auto offset = static_cast<long long>(std::llround((h0 - anchor) / dh));
        for (std::size_t j = 0; j < steps.size(); ++j) {
            const long long bandIndex = std::clamp<long long>(
                firstStep + static_cast<long long>(j) - offset + 1, 0, static_cast<long long>(n));
            bands[std::size_t(bandIndex)] += steps[j];
        }
    } else {
        const Sweep second =
            sweep(ProgressRange{progress, 0.15, 0.25, tx(u"Povrsine", u"Areas")},
                  [&](int c, int, double w, const float* z, const float*, const float*) {
                      const double v = z[c];
                      // A direct estimate whose loops then correct rounding, so that band k means
                      // levels[k-1] <= v < levels[k].
                      auto k = static_cast<long long>(
                          std::clamp(std::floor((v - h0) / dh) + 1, 0.0, double(n)));
                      while (k > 0 && v < levels[std::size_t(k - 1)]) {
                          --k;
                      }
                      while (k < static_cast<long long>(n) && v >= levels[std::size_t(k)]) {
                          ++k;
                      }
                      bands[std::size_t(k)] += w;
                  });
        if (second != Sweep::Done) {
            return sweepFailed(second);
        }
    }

    // Contours of the window, clipped to the outline as GDAL hands them over.
    const OutlineClipper clipper(outline);
    double xmin, ymin, xmax, ymax;
    outline.Envelope(xmin, ymin, xmax, ymax);
    // Map lines keep points about 1/400 of the outline's larger side apart.
    const double mapStep = request.keepMap ? std::max(xmax - xmin, ymax - ymin) / 400 : 0;
    ContourSink sink(clipper, levels, mapStep);
    {
        // gdal_translate's -srcwin as a VRT limits contouring to the same window.
        const QByteArray window =
            QStringLiteral("%1 %2 %3 %4").arg(c0).arg(r0).arg(width).arg(height).toUtf8();
        const QList<QByteArray> parts = window.split(' ');
        const char* args[] = {"-of",
                              "VRT",
                              "-srcwin",
                              parts[0].constData(),
                              parts[1].constData(),
                              parts[2].constData(),
                              parts[3].constData(),
                              nullptr};
        GDALTranslateOptions* options = GDALTranslateOptionsNew(const_cast<char**>(args), nullptr);
        DatasetPtr clip(GDALDataset::FromHandle(
            GDALTranslate("", GDALDataset::ToHandle(source), options, nullptr)));
        GDALTranslateOptionsFree(options);
        if (!clip) {
            return fail(tx(u"DEM se ne moze procitati: %1", u"The DEM cannot be read: %1")
                            .arg(request.demPath) +
                        reason());
        }
        // Seventeen significant digits give back each double exactly, so ContourSink's lookup
        // finds its level.
        QByteArray fixed = "FIXED_LEVELS=";
        for (std::size_t k = 0; k < levels.size(); ++k) {
            fixed += (k ? "," : "") + QByteArray::number(levels[k], 'g', 17);
        }
        QByteArray nodataOption =
            "NODATA=" + QByteArray::number(hasNodata ? nodata : -3.0e38, 'g', 17);
        const char* options2[] = {"ID_FIELD=0", "ELEV_FIELD=1", fixed.constData(),
                                  nodataOption.constData(), nullptr};
        ProgressRange third{progress, 0.25, 0.95, tx(u"Izohipse", u"Contours")};
        const CPLErr err =
            GDALContourGenerateEx(clip->GetRasterBand(1), OGRLayer::ToHandle(&sink),
                                  const_cast<char**>(options2), GdalProgress, &third);
        // A failure may be a cancellation, so progress is asked once more to tell the two apart.
        if (err != CE_None) {
            if (!progress.Report(0.25, third.stage)) {
                out.cancelled = true;
                return fail(tx(u"Prekinuto.", u"Cancelled."));
            }
            return fail(tx(u"Izohipse se ne mogu izvuci iz DEM-a.",
                           u"The contours cannot be drawn from the DEM.") +
                        reason());
        }
    }

    // The values.
    const double km = unit / 1000, km2 = km * km;
    // F in km²; every area below is scaled to it.
    const double areaKm2 = area * km2;
    double bandSum = 0;
    for (double b : bands) {
        bandSum += b;
    }
    // Each band's share of the counted cells times F, so missing cells are spread in proportion.
    // Example: 30 and 70 cells with F = 12 give 3.6 and 8.4 km².
    for (double b : bands) {
        out.f.push_back(
            static_cast<long double>(b / bandSum * areaKm2)); // sums to F, missing cells spread
    }
    double lizSum = 0;
    for (double length : sink.Lengths()) {
        out.liz.push_back(static_cast<long double>(length * km));
        lizSum += length * km;
    }
    // Δh in km times the total contour length over F, in percent. Example: 50 m, 120 km and 40 km²
    // give 0.05·120/40·100 = 15 %.
    out.contourSlope = dh / 1000 * lizSum / areaKm2 * 100;
    // The mean cell gradient weighted by inside share, in percent; 0 when no cell had four valid
    // neighbours.
    out.demSlope = slopeShare > 0 ? slopeSum / slopeShare * 100 : 0;

    const QString fromOutline = tx(u"granica sliva", u"outline");
    const QString fromDem = tx(u"DEM unutar granice", u"DEM inside the outline");
    const QString given = tx(u"zadato", u"given");
    // decimals sets how many places each value is shown with.
    const auto add = [&](int tag, const char* symbol, long double value, const char* unitText,
                         const QString& src, int decimals) {
        out.values.push_back(
            {tag, QString::fromUtf8(symbol), value, QString::fromUtf8(unitText), src, decimals});
    };
    add(Input::F, "F", areaKm2, "km²", fromOutline, 4);
    add(Input::O, "O", outline.Perimeter() * km, "km", fromOutline, 4);
    // Only the largest exterior ring gives the centre line.
    add(Input::Lb, "Lb", PathLength(CentreLine(outline.LargestExterior())) * km, "km",
        tx(u"granica sliva, pravilo srednje linije", u"outline, centre-line rule"), 4);
    add(Input::h0, "h0", h0, "m",
        request.h0 ? given
                   : tx(u"prvi visekratnik od Δh iznad Hmin", u"first multiple of Δh above Hmin"),
        2);
    add(Input::dh, "Δh", dh, "m",
        request.dh ? given : tx(u"5 do 15 izohipsi", u"5 to 15 contour lines"), 2);
    add(Input::Hmin, "Hmin", hmin, "m", fromDem, 2);
    add(Input::Hmax, "Hmax", hmax, "m", fromDem, 2);

    // Rivers.
    if (!request.riversPath.isEmpty()) {
        if (!progress.Report(0.95, tx(u"Vodotoci", u"Rivers"))) {
            out.cancelled = true;
            return fail(tx(u"Prekinuto.", u"Cancelled."));
        }
        // The outlet is the lowest DEM cell; the last value is a thousandth of the larger cell
        // side, in working units.
        RiverRequest rivers{request.riversPath,
                            request.riversLayer,
                            request.mainRiverFid,
                            workSrs.get(),
                            outlet,
                            std::max(std::fabs(gt[1]), std::fabs(gt[5])) * 1e-3};
        const RiverNetwork network = DeriveRivers(rivers, clipper, request.language);
        if (!network.ok) {
            return fail(network.message);
        }
        out.notes << network.notes;
        if (network.found) {
            out.rivers = true;
            const QString mainSource =
                request.mainRiverFid
                    ? tx(u"vodotok FID %1", u"watercourse FID %1").arg(*request.mainRiverFid)
                    : tx(u"najduzi put do izlaza iz sliva", u"longest path to the outlet");
            // Lv follows the main river's path; Lm is the straight distance between its ends.
            add(Input::Lv, "Lv", PathLength(network.main) * km, "km", mainSource, 4);
            add(Input::Lm, "Lm",
                std::hypot(network.main.back().x - network.main.front().x,
                           network.main.back().y - network.main.front().y) *
                    km,
                "km",
                tx(u"izvor - usce glavnog vodotoka", u"source to mouth of the main watercourse"),
                4);
            add(Input::SumL, "ΣL", network.totalLength * km, "km",
                tx(u"svi vodotoci u slivu", u"all rivers in the basin"), 4);
            double left = 0, right = 0;
            // Fv takes the larger part's share of F and Fm the smaller, so holes and other
            // exterior rings are spread in proportion.
            if (SplitByPath(outline.LargestExterior(), network.main, left, right) &&
                left + right > 0) {
                const QString split = tx(u"granica podijeljena glavnim vodotokom",
                                         u"outline split by the main watercourse");
                add(Input::Fv, "Fv", std::max(left, right) / (left + right) * areaKm2, "km²", split,
                    4);
                add(Input::Fm, "Fm", std::min(left, right) / (left + right) * areaKm2, "km²", split,
                    4);
            } else {
                out.notes << tx(
                    u"Glavni vodotok ne dijeli sliv: Fv i Fm nisu izvedeni.",
                    u"The main watercourse does not split the basin: Fv and Fm were not derived.");
            }
            if (request.keepMap) {
                out.map.rivers = network.parts;
                out.map.mainRiver = network.main;
            }
        } else {
            out.notes << tx(
                u"Nijedan vodotok nije unutar sliva: Lv, Lm, ΣL, Fv i Fm ostaju kakvi jesu.",
                u"No river line lies inside the basin: Lv, Lm, ΣL, Fv and Fm are left as they "
                u"are.");
        }
    }

    if (request.keepMap) {
        DeriveMap& map = out.map;
        map.outline = outline;
        map.contours = std::move(sink.MapLines());
        // The map extent is the DEM window in working coordinates; with the usual negative row
        // step, r1 gives the lower edge.
        map.xmin = gt[0] + c0 * gt[1];
        map.xmax = gt[0] + c1 * gt[1];
        map.ymin = gt[3] + r1 * gt[5];
        map.ymax = gt[3] + r0 * gt[5];
        // The longer side is held to 300 cells. Example: a 1200×600 window gives 300×150.
        const double scale = std::min(1.0, 300.0 / std::max(width, height));
        map.columns = std::max(1, int(std::lround(width * scale)));
        map.rows = std::max(1, int(std::lround(height * scale)));
        std::vector<double> small(std::size_t(map.columns) * std::size_t(map.rows));
        GDALRasterIOExtraArg resampling;
        INIT_RASTERIO_EXTRA_ARG(resampling);
        resampling.eResampleAlg = GRIORA_Average; // shading without the stripes of nearest cells
        if (band->RasterIO(GF_Read, c0, r0, width, height, small.data(), map.columns, map.rows,
                           GDT_Float64, 0, 0, &resampling) == CE_None) {
            map.heights.resize(small.size());
            for (std::size_t k = 0; k < small.size(); ++k) {
                // Averages that are not valid heights become NaN; a failed read leaves heights
                // empty.
                map.heights[k] =
                    valid(small[k]) ? float(small[k]) : std::numeric_limits<float>::quiet_NaN();
            }
        }
    }
    // The final report does not check for cancellation.
    progress.Report(1.0, QString());
    out.ok = true;
    return out;
}

} // namespace korbal
