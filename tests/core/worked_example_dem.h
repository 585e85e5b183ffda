#pragma once

// The worked example's basin as a DEM: an outline of 10 km² whose width narrows from 5 km to
// 3 km northwards, and a relief rising northwards from 150 m to 420 m, so that the contours
// 200, 300 and 400 m are straight lines of 5, 4 and 3 km and the bands between Hmin, the
// contours and Hmax cover 2, 3, 3 and 2 km². Cells of 1/105 km put a cell border on every
// contour, and the relief is linear within 50 m of each contour, so the derivation meets these
// values to rounding.

#include "gis_fixture.h"

#include <QFile>
#include <array>

namespace korbal::testing {

inline constexpr double ExampleEast = 470000, ExampleNorth = 4760000; // UTM 34 N, y = 0
inline constexpr double ExampleCell = 1000.0 / 105;                   // m

// Elevation (m) at y metres north of the outline's southern side.
inline double ExampleElevation(double y) {
    const double y1 = 42 * ExampleCell, y2 = 112 * ExampleCell, y3 = 202 * ExampleCell,
                 top = 272 * ExampleCell;
    const std::array<std::pair<double, double>, 8> nodes{{{50, 150},
                                                          {y1 - 50, 195},
                                                          {y1 + 50, 205},
                                                          {y2 - 50, 295},
                                                          {y2 + 50, 305},
                                                          {y3 - 50, 395},
                                                          {y3 + 50, 405},
                                                          {top - 50, 420}}};
    if (y <= nodes.front().first) {
        return nodes.front().second;
    }
    for (std::size_t k = 1; k < nodes.size(); ++k) {
        if (y <= nodes[k].first) {
            const auto [ya, za] = nodes[k - 1];
            const auto [yb, zb] = nodes[k];
            return za + (zb - za) * (y - ya) / (yb - ya);
        }
    }
    return nodes.back().second;
}

inline GisRing ExampleOutline() {
    const double c = ExampleCell;
    const std::array<std::pair<double, double>, 6> half{{{2500, 0},
                                                         {2500, 42 * c},
                                                         {2000, 112 * c},
                                                         {1500, 202 * c},
                                                         {1500, 272 * c},
                                                         {-1500, 272 * c}}};
    GisRing ring;
    for (const auto& [x, y] : half) {
        ring.push_back({ExampleEast + x, ExampleNorth + y});
    }
    for (const GisPoint p : {GisPoint{-1500, 202 * c}, GisPoint{-2000, 112 * c},
                             GisPoint{-2500, 42 * c}, GisPoint{-2500, 0}, GisPoint{2500, 0}}) {
        ring.push_back({ExampleEast + p.x, ExampleNorth + p.y});
    }
    return ring;
}

// The DEM (GeoTIFF, deflate) and the outline (GeoJSON) of the example.
inline void WriteWorkedExample(const QString& demPath, const QString& outlinePath) {
    const Grid g{546,
                 292,
                 ExampleEast - 273 * ExampleCell,
                 ExampleNorth + 282 * ExampleCell,
                 ExampleCell,
                 ExampleCell,
                 32634};
    const QString plain = demPath + QStringLiteral(".plain.tif");
    WriteDem(plain, g, [](double, double y) { return ExampleElevation(y - ExampleNorth); });
    GDALDataset* source = GDALDataset::Open(plain.toUtf8().constData(), GDAL_OF_RASTER);
    const char* options[] = {"COMPRESS=DEFLATE", "PREDICTOR=3", nullptr};
    GDALDataset* copy = GetGDALDriverManager()->GetDriverByName("GTiff")->CreateCopy(
        demPath.toUtf8().constData(), source, FALSE, const_cast<char**>(options), nullptr, nullptr);
    GDALClose(copy);
    GDALClose(source);
    QFile::remove(plain);
    QFile::remove(outlinePath);
    GDALDriver* json = GetGDALDriverManager()->GetDriverByName("GeoJSON");
    GDALDataset* d = json->Create(outlinePath.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr);
    OGRSpatialReference srs;
    srs.importFromEPSG(32634);
    OGRLayer* layer = d->CreateLayer("outline", &srs, wkbPolygon, nullptr);
    OGRFieldDefn name("name", OFTString);
    EXPECT_EQ(OGRERR_NONE, layer->CreateField(&name));
    OGRFeature feature(layer->GetLayerDefn());
    feature.SetField("name", "Primjer sliva");
    OGRPolygon polygon;
    OGRLinearRing r;
    for (const GisPoint& p : ExampleOutline()) {
        r.addPoint(p.x, p.y);
    }
    polygon.addRing(&r);
    feature.SetGeometry(&polygon);
    EXPECT_EQ(OGRERR_NONE, layer->CreateFeature(&feature));
    GDALClose(d);
}

} // namespace korbal::testing
