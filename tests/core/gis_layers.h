#pragma once

#include "gis/gdal_session.h"

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <ogrsf_frmts.h>

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace korbal::testing {

// One feature: its geometry as WKT and its name ("" leaves the name unset).
struct TestFeature {
    std::string wkt;
    std::string name;
};

struct TestLayer {
    std::string name;
    int epsg = 0; // 0: no coordinate system
    std::vector<TestFeature> features;
};

// Writes layers with GDAL itself, as another program would: driver "GeoJSON", "GPKG",
// "ESRI Shapefile" (one layer, the file's own name). Fails the test when GDAL refuses.
inline void WriteLayers(const QString& path, const char* driverName,
                        const std::vector<TestLayer>& layers) {
    EnsureGdalRegistered();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName);
    ASSERT_NE(driver, nullptr) << driverName;
    GDALDatasetUniquePtr dataset(
        driver->Create(path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr));
    ASSERT_TRUE(dataset) << CPLGetLastErrorMsg();
    for (const TestLayer& wanted : layers) {
        OGRSpatialReference srs;
        if (wanted.epsg != 0) {
            ASSERT_EQ(srs.importFromEPSG(wanted.epsg), OGRERR_NONE);
            srs.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
        }
        OGRLayer* layer = dataset->CreateLayer(
            wanted.name.c_str(), wanted.epsg != 0 ? &srs : nullptr, wkbUnknown, nullptr);
        ASSERT_NE(layer, nullptr) << CPLGetLastErrorMsg();
        OGRFieldDefn field("name", OFTString);
        ASSERT_EQ(layer->CreateField(&field), OGRERR_NONE);
        for (const TestFeature& item : wanted.features) {
            OGRFeature feature(layer->GetLayerDefn());
            if (!item.name.empty()) {
                feature.SetField("name", item.name.c_str());
            }
            OGRGeometry* geometry = nullptr;
            ASSERT_EQ(OGRGeometryFactory::createFromWkt(item.wkt.c_str(), nullptr, &geometry),
                      OGRERR_NONE)
                << item.wkt;
            feature.SetGeometryDirectly(geometry);
            ASSERT_EQ(layer->CreateFeature(&feature), OGRERR_NONE) << CPLGetLastErrorMsg();
        }
    }
}

// One layer of one line through these points, which WKT cannot spell when they are not finite.
inline void WriteLine(const QString& path, const char* driverName,
                      const std::vector<std::pair<double, double>>& points) {
    EnsureGdalRegistered();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName(driverName);
    ASSERT_NE(driver, nullptr) << driverName;
    GDALDatasetUniquePtr dataset(
        driver->Create(path.toUtf8().constData(), 0, 0, 0, GDT_Unknown, nullptr));
    ASSERT_TRUE(dataset) << CPLGetLastErrorMsg();
    OGRLayer* layer = dataset->CreateLayer("rivers", nullptr, wkbLineString, nullptr);
    ASSERT_NE(layer, nullptr);
    OGRFeature feature(layer->GetLayerDefn());
    auto* line = new OGRLineString;
    for (const auto& [x, y] : points) {
        line->addPoint(x, y);
    }
    feature.SetGeometryDirectly(line);
    ASSERT_EQ(layer->CreateFeature(&feature), OGRERR_NONE) << CPLGetLastErrorMsg();
}

// A closed ring's WKT coordinates: "x y, x y, ..., first".
inline std::string Ring(const std::vector<std::pair<double, double>>& points) {
    std::string text;
    for (const auto& [x, y] : points) {
        text += std::to_string(x) + ' ' + std::to_string(y) + ", ";
    }
    return text + std::to_string(points.front().first) + ' ' +
           std::to_string(points.front().second);
}

inline std::string Square(double x, double y, double side) {
    return Ring({{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}});
}

} // namespace korbal::testing
