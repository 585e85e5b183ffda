#pragma once

#include <cstddef>
#include <vector>

namespace korbal {

// Plane geometry of the derivation, in the coordinates of one projected CRS (any unit).
struct GisPoint {
    double x = 0;
    double y = 0;
};
using GisRing = std::vector<GisPoint>; // closed: the last point repeats the first
using GisPath = std::vector<GisPoint>;

// A basin outline: exterior rings and holes, all closed.
struct GisOutline {
    std::vector<GisRing> exteriors;
    std::vector<GisRing> holes;

    double Area() const;      // exteriors minus holes, square units
    double Perimeter() const; // every ring, units
    bool Empty() const { return exteriors.empty(); }
    const GisRing& LargestExterior() const;
    void Envelope(double& xmin, double& ymin, double& xmax, double& ymax) const;
};

double RingSignedArea(const GisRing& ring); // positive counter-clockwise (y up)
double PathLength(const GisPath& path);

// Clips lines to the outline: edges are sorted into horizontal buckets once, so each segment
// meets only the few edges at its height and the test scales to millions of segments.
class OutlineClipper {
public:
    explicit OutlineClipper(const GisOutline& outline);

    bool Contains(GisPoint p) const; // even-odd over every ring
    // Length (units) of the part of the polyline inside the outline.
    double InsideLength(const GisPoint* points, std::size_t count) const;
    // The inside parts as separate paths.
    std::vector<GisPath> InsideParts(const GisPath& path) const;

private:
    struct Edge {
        GisPoint a, b;
    };
    template <class Visit> void ForEachInside(GisPoint a, GisPoint b, Visit visit) const;
    std::size_t Bucket(double y) const;

    std::vector<Edge> edges_;
    std::vector<std::vector<std::size_t>> buckets_;
    double ymin_ = 0, ymax_ = 0, height_ = 1;
};

// The drawing group's centre line of a closed outline, in real coordinates: the middles of the
// widest crossings with 40 evenly spaced horizontal scan lines across its height.
GisPath CentreLine(const GisRing& ring);

// Splits the ring by a path running inside it from mouth to source, extended straight beyond
// both ends until it meets the ring. Returns false when an extension meets no edge.
bool SplitByPath(const GisRing& ring, const GisPath& path, double& areaLeft, double& areaRight);

} // namespace korbal
