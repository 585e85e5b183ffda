#!/usr/bin/python3
"""Writes examples/worked-example.gpkg: the worked example's basin in UTM zone 34 N.

Its measures are the inputs of examples/worked-example.sli: the outline F 10 km², O 16 km,
centre line Lb 4 km; the main watercourse Lv 6 km and the straight line from its mouth to its
source, Lm 5 km; two
tributaries of 3 km (ΣL 12 km); the bigger and smaller parts Fv 6 km² and Fm 4 km²; the
contour lines Liz 5, 4 and 3 km. Needs Debian's python3-gdal (call /usr/bin/python3).
"""
import math
import os
import sys

from osgeo import ogr, osr

E0, N0 = 450000.0, 4820000.0  # the basin's lower left corner, metres
MARGIN = 1e-4                 # the centre line's scan lines keep this share of the height off


def length(points):
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def bisect(f, lo, hi):
    for _ in range(200):
        mid = (lo + hi) / 2
        if f(mid) > 0:
            hi = mid
        else:
            lo = mid
    return (lo + hi) / 2


# The outline: a parallelogram with horizontal top and bottom of width w, height h, its top
# shifted by s. Its centre line is the slanted middle line, of length L (1 - 2 MARGIN); its
# perimeter is 2 w + 2 L; its area w h.
L = 4000 / (1 - 2 * MARGIN)
w = (16000 - 2 * L) / 2
h = 10e6 / w
s = math.sqrt(L * L - h * h)
outline = [(0, 0), (w, 0), (w + s, h), (s, h), (0, 0)]
c = 4e6 / h  # the smaller part's width
smaller = [(0, 0), (c, 0), (c + s, h), (s, h), (0, 0)]
bigger = [(c, 0), (w, 0), (w + s, h), (c + s, h), (c, 0)]


def inside(p):
    x, y = p
    return 0 <= y <= h and s * y / h <= x <= s * y / h + w


def meander(start, end, total, waves, count=400):
    """A line from start to end winding sideways until it is total long."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    norm = math.hypot(dx, dy)
    nx, ny = -dy / norm, dx / norm

    def line(amplitude):
        return [(start[0] + t * dx + amplitude * math.sin(waves * math.pi * t) * nx,
                 start[1] + t * dy + amplitude * math.sin(waves * math.pi * t) * ny)
                for t in (i / count for i in range(count + 1))]

    amplitude = bisect(lambda a: length(line(a)) - total, 0, norm)
    points = line(amplitude)
    assert all(inside(p) for p in points), "a watercourse leaves the basin"
    return points


mouth = (1000.0, 0.0)
angle = math.atan2(1959.6, 4600)
source = (mouth[0] + 5000 * math.cos(angle), mouth[1] + 5000 * math.sin(angle))
main = meander(mouth, source, 6000, 6)


def on_main(t):
    return main[round(t * (len(main) - 1))]


tributaries = [meander(on_main(0.3), (on_main(0.3)[0] + 1600, on_main(0.3)[1] + 1200), 3000, 5),
               meander(on_main(0.7), (on_main(0.7)[0] + 1900, on_main(0.7)[1] + 600), 3000, 5)]


def across(y, total):
    """A contour line from the left side to the right side at height y, bent upstream into a V
    until it is total long."""
    left = (s * y / h, y)
    right = (s * y / h + w, y)

    def line(depth):
        return [left, (left[0] + w / 2 + s * depth / h, y + depth), right]

    points = line(bisect(lambda d: length(line(d)) - total, 0, h - y))
    assert inside(points[1])
    return points


contours = [("Izohipsa 200", across(300, 5000)), ("Izohipsa 300", across(1200, 4000))]
# The highest contour closes around the peak.
radius = 3000 / (2 * 512 * math.sin(math.pi / 512))
peak = (s * 1900 / h + w * 0.6, 1900.0)
ring = [(peak[0] + radius * math.cos(2 * math.pi * i / 512),
         peak[1] + radius * math.sin(2 * math.pi * i / 512)) for i in range(512)]
ring.append(ring[0])
assert all(inside(p) for p in ring)
contours.append(("Izohipsa 400", ring))


def wkt(kind, points):
    text = ", ".join(f"{E0 + x:.6f} {N0 + y:.6f}" for x, y in points)
    return f"POLYGON (({text}))" if kind == "polygon" else f"LINESTRING ({text})"


def main_program(path):
    if os.path.exists(path):
        os.remove(path)
    driver = ogr.GetDriverByName("GPKG")
    dataset = driver.CreateDataSource(path)
    srs = osr.SpatialReference()
    srs.ImportFromEPSG(32634)
    for name, kind, features in [
            ("sliv", "polygon", [("Sliv", outline)]),
            ("dijelovi", "polygon", [("Veci dio (Fv)", bigger), ("Manji dio (Fm)", smaller)]),
            ("vodotoci", "line", [("Glavni vodotok", main), ("Pritoka 1", tributaries[0]),
                                  ("Pritoka 2", tributaries[1])]),
            ("izohipse", "line", contours),
            ("pomocne", "line", [("Izvor - usce (Lm)", [mouth, source])])]:
        layer = dataset.CreateLayer(name, srs,
                                    ogr.wkbPolygon if kind == "polygon" else ogr.wkbLineString)
        layer.CreateField(ogr.FieldDefn("naziv", ogr.OFTString))
        for label, points in features:
            feature = ogr.Feature(layer.GetLayerDefn())
            feature.SetField("naziv", label)
            feature.SetGeometry(ogr.CreateGeometryFromWkt(wkt(kind, points)))
            layer.CreateFeature(feature)
    dataset = None


if __name__ == "__main__":
    main_program(sys.argv[1] if len(sys.argv) > 1 else
                 os.path.join(os.path.dirname(__file__), "..", "examples", "worked-example.gpkg"))
