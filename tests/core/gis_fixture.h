/*
 * Writes test inputs for the GIS code through GDAL directly. WriteDem fills a single-band Float32
 * raster from a function of cell-centre coordinates, and Grid sets where that raster lies.
 * WriteLayer builds a GeoPackage layer of polygons, lines or points from LayerFeature parts.
 * Circle and Rectangle return closed rings that can serve as those parts.
 */
#pragma once

// Writes the DEMs and layers of the GIS tests with GDAL itself.

#include "gis/derive_geometry.h"

#include <QString>
#include <QTemporaryDir>
#include <gdal_priv.h>
#include <gtest/gtest.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <cmath>
#include <functional>
#include <vector>

namespace korbal::testing {

// Placement of a north-up raster: the top-left outer corner and positive cell sizes, with rows
// running downward from the top.
struct Grid {
    int columns = 0, rows = 0;
    double left = 0, top = 0; // outer corner, CRS units
    double cellX = 1, cellY = 1;
    int epsg = 0; // 0: no CRS
};

// value(x, y) at every cell centre; NaN becomes the nodata value -9999.
inline void WriteDem(const QString& path, const Grid& g,
                     const std::function<double(double, double)>& value,
                     const char* format = "GTiff") {
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(format);
    GDALDataset* d =
        driver->Create(path.toUtf8().constData(), g.columns, g.rows, 1, GDT_Float32, nullptr);
    // North-up geotransform: x grows by cellX per column and y falls by cellY per row, hence the
    // negative last term.
    double gt[6] = {g.left, g.cellX, 0, g.top, 0, -g.cellY};
    d->SetGeoTransform(gt);
    if (g.epsg != 0) {
        OGRSpatialReference srs;
        srs.importFromEPSG(g.epsg);
        d->SetSpatialRef(&srs);
    }
    GDALRasterBand* band = d->GetRasterBand(1);
    band->SetNoDataValue(-9999);
    // One row buffer is reused for every row and written one raster line at a time.
    std::vector<float> row(std::size_t(g.columns));
    for (int r = 0; r < g.rows; ++r) {
        for (int c = 0; c < g.columns; ++c) {
            // Samples at cell centres. For example, with left 0, cellX 10 and column 2, x = 0 +
            // 2.5 · 10 = 25.
            const double v = value(g.left + (c + 0.5) * g.cellX, g.top - (r + 0.5) * g.cellY);
            // -9999 matches the nodata value set on the band above, so a NaN cell reads back as
            // nodata.
            row[std::size_t(c)] = std::isnan(v) ? -9999.0f : float(v);
        }
        EXPECT_EQ(CE_None, band->RasterIO(GF_Write, 0, r, g.columns, 1, row.data(), g.columns, 1,
                                          GDT_Float32, 0, 0));
    }
    GDALClose(d);
}

struct LayerFeature {
    std::vector<GisPath> parts; // rings of one polygon (exterior first) or lines
};

// A GeoPackage layer "layer" of polygons (closed parts) or line strings, feature ids from 1.
inline void WriteLayer(const QString& path, int epsg, OGRwkbGeometryType type,
                       const std::vector<LayerFeature>& features) {
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("GPKG");
    GDALDataset* d = driver->Create(path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr);
    OGRSpatialReference srs;
    if (epsg != 0) {
        srs.importFromEPSG(epsg);
    }
    // With epsg 0 the layer is created with no spatial reference.
    OGRLayer* layer = d->CreateLayer("layer", epsg != 0 ? &srs : nullptr, type, nullptr);
    for (const LayerFeature& f : features) {
        OGRFeature feature(layer->GetLayerDefn());
        // For polygons, each part becomes one ring, with the first as the exterior.
        if (type == wkbPolygon) {
            OGRPolygon polygon;
            for (const GisPath& ring : f.parts) {
                OGRLinearRing r;
                for (const GisPoint& p : ring) {
                    r.addPoint(p.x, p.y);
                }
                polygon.addRing(&r);
            }
            feature.SetGeometry(&polygon);
        } else if (type == wkbLineString) {
            OGRLineString line;
            // A line uses only the first part; any further parts are ignored.
            for (const GisPoint& p : f.parts.front()) {
                line.addPoint(p.x, p.y);
            }
            feature.SetGeometry(&line);
        } else {
            // Any other type writes a point at the first vertex of the first part.
            OGRPoint point(f.parts.front().front().x, f.parts.front().front().y);
            feature.SetGeometry(&point);
        }
        EXPECT_EQ(OGRERR_NONE, layer->CreateFeature(&feature));
    }
    GDALClose(d);
}

inline GisRing Circle(double cx, double cy, double radius, int vertices) {
    GisRing ring;
    for (int k = 0; k <= vertices; ++k) {
        // k % vertices maps the last index back to angle 0, so the ring ends exactly on its first
        // point. For example, 4 vertices give 5 points.
        const double a = 2 * M_PI * (k % vertices) / vertices;
        ring.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    return ring;
}

inline GisRing Rectangle(double x0, double y0, double x1, double y1) {
    // Closed by repeating the first corner; it runs counterclockwise when x0 < x1 and y0 < y1.
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
}

} // namespace korbal::testing
