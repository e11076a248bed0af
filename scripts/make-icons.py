#!/usr/bin/env python3
"""Draws the game's icon: packaging/icons/contrail.svg and the same shapes as
PNG files at 48, 128 and 256 pixels (packaging/icons/SIZE/contrail.png).

A plane climbing to the upper right out of its contrail, on a sky-blue tile.
The files are committed; run this again after changing a shape here. Only the
standard library is used.

    python3 scripts/make-icons.py
"""
import importlib.util
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "packaging", "icons")
UNITS = 256  # the drawing's coordinates, y down
SIZES = [48, 128, 256]
SUBSAMPLES = 4  # per axis, for smooth edges

TILE = (12, 12, 244, 244, 44)  # left, top, right, bottom, corner radius
SKY_TOP = (28, 86, 168)
SKY_BOTTOM = (126, 190, 240)
PLANE_COLOUR = (244, 246, 250)
TRAIL_COLOUR = (255, 255, 255)
TRAIL_OPACITY = 0.7

# The plane pointing up, centred on its middle; turned 45 degrees clockwise.
PLANE_OUTLINE = [
    (0, -62), (6, -50), (7, -14), (58, 8), (58, 20), (7, 10), (6, 34), (24, 48),
    (24, 56), (4, 52), (0, 58), (-4, 52), (-24, 56), (-24, 48), (-6, 34), (-7, 10),
    (-58, 20), (-58, 8), (-7, -14), (-6, -50),
]
PLANE_CENTRE = (158, 98)
# The contrail widens and fades from the tail towards the lower left corner.
TRAIL = [(118, 132), (124, 138), (58, 226), (30, 198)]


def plane():
    turn = math.radians(45)
    cos, sin = math.cos(turn), math.sin(turn)
    return [(round(PLANE_CENTRE[0] + x * cos - y * sin, 2),
             round(PLANE_CENTRE[1] + x * sin + y * cos, 2)) for x, y in PLANE_OUTLINE]


def inside_polygon(points, x, y):
    inside = False
    for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]):
        if (y1 > y) != (y2 > y) and x < x1 + (y - y1) * (x2 - x1) / (y2 - y1):
            inside = not inside
    return inside


def inside_tile(x, y):
    left, top, right, bottom, radius = TILE
    if not (left <= x <= right and top <= y <= bottom):
        return False
    nearest_x = min(max(x, left + radius), right - radius)
    nearest_y = min(max(y, top + radius), bottom - radius)
    return (x - nearest_x) ** 2 + (y - nearest_y) ** 2 <= radius ** 2


def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def sample(x, y, plane_points):
    """The colour and coverage (0 or 1) of one point of the drawing."""
    if not inside_tile(x, y):
        return (0, 0, 0), 0
    top, bottom = TILE[1], TILE[3]
    colour = mix(SKY_TOP, SKY_BOTTOM, (y - top) / (bottom - top))
    if inside_polygon(TRAIL, x, y):
        colour = mix(colour, TRAIL_COLOUR, TRAIL_OPACITY * trail_fade(x, y))
    if inside_polygon(plane_points, x, y):
        colour = PLANE_COLOUR
    return colour, 1


def trail_fade(x, y):
    """1 at the tail, 0.35 at the far end, as the SVG's gradient."""
    (x0, y0), (x1, y1) = trail_axis()
    along = ((x - x0) * (x1 - x0) + (y - y0) * (y1 - y0)) / ((x1 - x0) ** 2 + (y1 - y0) ** 2)
    return 1 - 0.65 * min(max(along, 0), 1)


def trail_axis():
    start = mix(TRAIL[0], TRAIL[1], 0.5)
    end = mix(TRAIL[2], TRAIL[3], 0.5)
    return start, end


def raster(size, plane_points):
    step = UNITS / size / SUBSAMPLES
    rows = []
    for row in range(size):
        line = []
        for column in range(size):
            total = [0.0, 0.0, 0.0]
            covered = 0
            for sy in range(SUBSAMPLES):
                for sx in range(SUBSAMPLES):
                    colour, coverage = sample((column * SUBSAMPLES + sx + 0.5) * step,
                                              (row * SUBSAMPLES + sy + 0.5) * step, plane_points)
                    covered += coverage
                    for i in range(3):
                        total[i] += colour[i] * coverage
            if covered == 0:
                line.append((0, 0, 0, 0))
            else:
                line.append(tuple(round(c / covered) for c in total) +
                            (round(255 * covered / SUBSAMPLES ** 2),))
        rows.append(line)
    return lambda x, y: rows[y][x]


def svg(plane_points):
    def path(points):
        return "M " + " L ".join(f"{x:g},{y:g}" for x, y in points) + " Z"

    def rgb(colour):
        return "#%02x%02x%02x" % tuple(round(c) for c in colour)

    left, top, right, bottom, radius = TILE
    (x0, y0), (x1, y1) = trail_axis()
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{UNITS}" height="{UNITS}" viewBox="0 0 {UNITS} {UNITS}">
  <defs>
    <linearGradient id="sky" x1="0" y1="{top}" x2="0" y2="{bottom}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{rgb(SKY_TOP)}"/>
      <stop offset="1" stop-color="{rgb(SKY_BOTTOM)}"/>
    </linearGradient>
    <linearGradient id="trail" x1="{x0:g}" y1="{y0:g}" x2="{x1:g}" y2="{y1:g}" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="{rgb(TRAIL_COLOUR)}" stop-opacity="{TRAIL_OPACITY:g}"/>
      <stop offset="1" stop-color="{rgb(TRAIL_COLOUR)}" stop-opacity="{TRAIL_OPACITY * 0.35:g}"/>
    </linearGradient>
  </defs>
  <rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" rx="{radius}" fill="url(#sky)"/>
  <path d="{path(TRAIL)}" fill="url(#trail)"/>
  <path d="{path(plane_points)}" fill="{rgb(PLANE_COLOUR)}"/>
</svg>
"""


def main():
    spec = importlib.util.spec_from_file_location("pictures", os.path.join(HERE, "make-pictures.py"))
    pictures = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(pictures)
    plane_points = plane()
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, "contrail.svg"), "w") as out:
        out.write(svg(plane_points))
    for size in SIZES:
        os.makedirs(os.path.join(OUT, str(size)), exist_ok=True)
        with open(os.path.join(OUT, str(size), "contrail.png"), "wb") as out:
            out.write(pictures.png(size, size, raster(size, plane_points)))


if __name__ == "__main__":
    main()
