# SPDX-License-Identifier: GPL-3.0-or-later
"""The application icon: one design in a 64-unit square, painted as a PNG for every size the
desktop asks for and written out as SVG, so that the menu shows the same picture at any size.

The picture is the bar's dark glass with the orange feed symbol over a ticker line. Each layer
is a shape and a vertical gradient, both of which raster.py paints and SVG draws alike.
"""

from raster import Canvas, arc, box, circle, colour, vertical

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
DESIGN = 64.0


class Vertical:
    """A gradient from top to bottom; stops are (y in units, "#RRGGBB", opacity)."""

    def __init__(self, *stops):
        self.stops = stops

    def raster(self, scale):
        return vertical([(y * scale, colour(rgb, alpha)) for y, rgb, alpha in self.stops])

    def svg(self, name):
        top, bottom = self.stops[0][0], self.stops[-1][0]
        stops = "".join(
            f'<stop offset="{(y - top) / (bottom - top):.4g}" stop-color="{rgb}"'
            f' stop-opacity="{alpha:.4g}"/>' for y, rgb, alpha in self.stops)
        return (f'<linearGradient id="{name}" gradientUnits="userSpaceOnUse" x1="0" y1="{top:g}"'
                f' x2="0" y2="{bottom:g}">{stops}</linearGradient>')


class RoundedBox:
    def __init__(self, x0, y0, x1, y1, radius):
        self.corners, self.radius = (x0, y0, x1, y1), radius

    def raster(self, scale):
        x0, y0, x1, y1 = (value * scale for value in self.corners)
        return box(x0, y0, x1, y1, self.radius * scale)

    def svg(self, paint):
        x0, y0, x1, y1 = self.corners
        return (f'<rect x="{x0:g}" y="{y0:g}" width="{x1 - x0:g}" height="{y1 - y0:g}"'
                f' rx="{self.radius:g}" fill="{paint}"/>')


class Disc:
    def __init__(self, cx, cy, radius):
        self.cx, self.cy, self.radius = cx, cy, radius

    def raster(self, scale):
        return circle(self.cx * scale, self.cy * scale, self.radius * scale)

    def svg(self, paint):
        return f'<circle cx="{self.cx:g}" cy="{self.cy:g}" r="{self.radius:g}" fill="{paint}"/>'


class QuarterRing:
    """A round-capped stroke along a circle from straight up to straight right."""

    def __init__(self, cx, cy, radius, width):
        self.cx, self.cy, self.radius, self.width = cx, cy, radius, width

    def raster(self, scale):
        return arc(self.cx * scale, self.cy * scale, self.radius * scale,
                   self.width * scale / 2.0, 270.0, 360.0)

    def svg(self, paint):
        cx, cy, r = self.cx, self.cy, self.radius
        return (f'<path d="M {cx:g} {cy - r:g} A {r:g} {r:g} 0 0 1 {cx + r:g} {cy:g}"'
                f' fill="none" stroke="{paint}" stroke-width="{self.width:g}"'
                f' stroke-linecap="round"/>')


GLASS = Vertical((2.0, "#4B525C", 1.0), (31.0, "#2B3038", 1.0), (32.0, "#1C1F25", 1.0),
                 (62.0, "#0C0E11", 1.0))
SHINE = Vertical((2.0, "#FFFFFF", 0.16), (31.0, "#FFFFFF", 0.04), (32.0, "#FFFFFF", 0.0),
                 (62.0, "#FFFFFF", 0.0))
FEED = Vertical((6.0, "#FFB347", 1.0), (45.0, "#E8650A", 1.0))
LINE = Vertical((48.0, "#FFFFFF", 1.0), (56.0, "#D5DBE2", 1.0))
WORDS = Vertical((51.0, "#20242B", 0.8), (53.0, "#20242B", 0.8))

BODY = RoundedBox(2.0, 2.0, 62.0, 62.0, 13.0)
FEED_X, FEED_Y = 19.5, 38.0
LAYERS = (
    (BODY, GLASS),
    (BODY, SHINE),
    (Disc(FEED_X, FEED_Y, 5.5), FEED),
    (QuarterRing(FEED_X, FEED_Y, 15.0, 9.0), FEED),
    (QuarterRing(FEED_X, FEED_Y, 26.0, 9.0), FEED),
    (RoundedBox(10.0, 48.0, 54.0, 56.0, 4.0), LINE),
    (RoundedBox(15.0, 51.0, 30.0, 53.0, 1.0), WORDS),
    (RoundedBox(33.0, 51.0, 44.0, 53.0, 1.0), WORDS),
    (RoundedBox(47.0, 51.0, 50.0, 53.0, 1.0), WORDS),
)


def picture(size):
    scale = size / DESIGN
    canvas = Canvas(size, size, supersample=8 if size <= 32 else 4)
    for shape, fill in LAYERS:
        canvas.paint(shape.raster(scale), fill.raster(scale))
    return canvas.image()


def svg():
    fills = []
    for _, fill in LAYERS:
        if fill not in fills:
            fills.append(fill)
    names = {id(fill): f"fill{index}" for index, fill in enumerate(fills)}
    gradients = "\n    ".join(fill.svg(names[id(fill)]) for fill in fills)
    shapes = "\n  ".join(shape.svg(f"url(#{names[id(fill)]})") for shape, fill in LAYERS)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{DESIGN:g}" height="{DESIGN:g}"'
            f' viewBox="0 0 {DESIGN:g} {DESIGN:g}">\n'
            f'  <defs>\n    {gradients}\n  </defs>\n  {shapes}\n</svg>\n')
