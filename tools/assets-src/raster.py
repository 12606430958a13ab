# SPDX-License-Identifier: GPL-3.0-or-later
"""A small anti-aliased vector painter over numpy.

Shapes are signed distance functions of pixel coordinates (negative inside). Painting samples
each pixel on a supersampled grid, turns distances into coverage, blends premultiplied colour
with "source over" and averages the samples when the picture is taken, so every edge is
anti-aliased without depending on a font or a rasteriser's version.
"""

import math

import numpy as np
from PIL import Image


def colour(text, alpha=1.0):
    """"#RRGGBB" to an (r, g, b, a) tuple of floats."""
    value = text.lstrip("#")
    return tuple(int(value[i:i + 2], 16) / 255.0 for i in (0, 2, 4)) + (alpha,)


# ---------------------------------------------------------------------------------------------
# Shapes: each returns a function (x, y) -> signed distance in pixels.


def circle(cx, cy, radius):
    return lambda x, y: np.hypot(x - cx, y - cy) - radius


def box(x0, y0, x1, y1, radius=0.0):
    """A rectangle with corners rounded by `radius`."""
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0 - radius, (y1 - y0) / 2.0 - radius

    def distance(x, y):
        qx = np.abs(x - cx) - hx
        qy = np.abs(y - cy) - hy
        outside = np.hypot(np.maximum(qx, 0.0), np.maximum(qy, 0.0))
        inside = np.minimum(np.maximum(qx, qy), 0.0)
        return outside + inside - radius

    return distance


def segment(ax, ay, bx, by, half_width, half_width_end=None):
    """A stroke from a to b with round caps; the width may taper towards b."""
    end = half_width if half_width_end is None else half_width_end

    def distance(x, y):
        ex, ey = bx - ax, by - ay
        wx, wy = x - ax, y - ay
        t = np.clip((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0)
        return np.hypot(wx - ex * t, wy - ey * t) - (half_width + (end - half_width) * t)

    return distance


def polyline(points, half_width):
    """Strokes joined end to end, with round joins."""
    pairs = zip(points, points[1:])
    return union(*(segment(a[0], a[1], b[0], b[1], half_width) for a, b in pairs))


def polygon(points):
    """A closed polygon (any winding), exact distance."""
    vertices = [(float(px), float(py)) for px, py in points]

    def distance(x, y):
        best = (x - vertices[0][0]) ** 2 + (y - vertices[0][1]) ** 2
        sign = np.ones_like(x)
        previous = vertices[-1]
        for current in vertices:
            ex, ey = previous[0] - current[0], previous[1] - current[1]
            wx, wy = x - current[0], y - current[1]
            t = np.clip((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0, 1.0)
            bx, by = wx - ex * t, wy - ey * t
            best = np.minimum(best, bx * bx + by * by)
            above = y >= current[1]
            below = y < previous[1]
            turn = ex * wy > ey * wx
            flip = (above & below & turn) | (~above & ~below & ~turn)
            sign = np.where(flip, -sign, sign)
            previous = current
        return sign * np.sqrt(best)

    return distance


def arc(cx, cy, radius, half_width, start_degrees, end_degrees):
    """A stroke along a circle from one angle to another (y down, degrees clockwise from +x)."""
    start, end = math.radians(start_degrees), math.radians(end_degrees)
    middle, half_span = (start + end) / 2.0, (end - start) / 2.0
    caps = union(
        circle(cx + radius * math.cos(start), cy + radius * math.sin(start), half_width),
        circle(cx + radius * math.cos(end), cy + radius * math.sin(end), half_width))

    def band(x, y):
        angle = np.arctan2(y - cy, x - cx) - middle
        angle = (angle + math.pi) % (2.0 * math.pi) - math.pi
        inside = np.abs(angle) <= half_span
        ring_distance = np.abs(np.hypot(x - cx, y - cy) - radius) - half_width
        return np.where(inside, ring_distance, np.inf)

    return union(band, caps)


def union(*shapes):
    def distance(x, y):
        result = shapes[0](x, y)
        for shape in shapes[1:]:
            result = np.minimum(result, shape(x, y))
        return result

    return distance


def intersect(*shapes):
    def distance(x, y):
        result = shapes[0](x, y)
        for shape in shapes[1:]:
            result = np.maximum(result, shape(x, y))
        return result

    return distance


def subtract(shape, cut):
    return lambda x, y: np.maximum(shape(x, y), -cut(x, y))


def grow(shape, amount):
    """Moves the outline outwards by `amount` pixels (inwards when negative), rounding corners."""
    return lambda x, y: shape(x, y) - amount


def moved(shape, dx, dy):
    return lambda x, y: shape(x - dx, y - dy)


def rim(shape, top_width):
    """The band of a shape within `top_width` of its upper outline (a lit edge)."""
    return subtract(shape, moved(shape, 0.0, top_width))


# ---------------------------------------------------------------------------------------------
# Fills: each returns a function (x, y) -> array of straight (r, g, b, a).


def solid(rgba):
    return lambda x, y: np.broadcast_to(np.array(rgba, dtype=float), x.shape + (4,))


def _stops_at(position, stops):
    """Interpolates a list of (position, rgba) stops at an array of positions."""
    places = [place for place, _ in stops]
    channels = [np.interp(position, places, [value[i] for _, value in stops]) for i in range(4)]
    return np.stack(channels, axis=-1)


def vertical(stops):
    """A gradient along y; stops are (y in pixels, rgba)."""
    return lambda x, y: _stops_at(y, stops)


def horizontal(stops):
    return lambda x, y: _stops_at(x, stops)


def radial(cx, cy, stops):
    """A gradient by distance from a centre; stops are (radius in pixels, rgba)."""
    return lambda x, y: _stops_at(np.hypot(x - cx, y - cy), stops)


# ---------------------------------------------------------------------------------------------


def _gaussian(values, sigma):
    """Separable Gaussian blur of a 2-D array, edges padded with zero."""
    reach = max(1, int(math.ceil(sigma * 3.0)))
    offsets = np.arange(-reach, reach + 1)
    weights = np.exp(-0.5 * (offsets / sigma) ** 2)
    weights /= weights.sum()
    result = values
    for axis in (0, 1):
        padded = np.pad(result, [(reach, reach) if a == axis else (0, 0) for a in (0, 1)])
        size = result.shape[axis]
        total = np.zeros_like(result)
        for weight, offset in zip(weights, offsets):
            index = [slice(None), slice(None)]
            index[axis] = slice(reach + offset, reach + offset + size)
            total += weight * padded[tuple(index)]
        result = total
    return result


class Canvas:
    """A transparent picture of whole pixels, painted on a supersampled grid."""

    def __init__(self, width, height, supersample=4):
        self.width, self.height, self.supersample = width, height, supersample
        xs = (np.arange(width * supersample) + 0.5) / supersample
        ys = (np.arange(height * supersample) + 0.5) / supersample
        self.x, self.y = np.meshgrid(xs, ys)
        self.pixels = np.zeros(self.x.shape + (4,))

    def coverage(self, shape):
        return np.clip(0.5 - shape(self.x, self.y) * self.supersample, 0.0, 1.0)

    def _blend(self, alpha, rgb):
        alpha = alpha[..., None]
        self.pixels[..., :3] = rgb * alpha + self.pixels[..., :3] * (1.0 - alpha)
        self.pixels[..., 3:] = alpha + self.pixels[..., 3:] * (1.0 - alpha)

    def paint(self, shape, fill, opacity=1.0):
        paint = fill(self.x, self.y)
        self._blend(self.coverage(shape) * paint[..., 3] * opacity, paint[..., :3])

    def shadow(self, shape, rgba, blur, dx=0.0, dy=0.0, outside_of=None):
        """A blurred copy of a shape's coverage under what is painted next.

        `outside_of` keeps the shadow off a shape's interior, so holes cut into a symbol stay
        clear instead of showing the shadow through them.
        """
        alpha = _gaussian(self.coverage(moved(shape, dx, dy)), blur * self.supersample)
        if outside_of is not None:
            alpha *= 1.0 - self.coverage(outside_of)
        self._blend(np.clip(alpha * rgba[3], 0.0, 1.0), np.array(rgba[:3]))

    def erase(self, shape):
        """Makes a shape's area transparent."""
        keep = 1.0 - self.coverage(shape)
        self.pixels *= keep[..., None]

    def image(self):
        size = self.supersample
        blocks = self.pixels.reshape(self.height, size, self.width, size, 4).mean(axis=(1, 3))
        alpha = blocks[..., 3:]
        rgb = np.where(alpha > 0.0, blocks[..., :3] / np.maximum(alpha, 1e-12), 0.0)
        straight = np.concatenate([rgb, alpha], axis=-1)
        return Image.fromarray(np.round(np.clip(straight, 0.0, 1.0) * 255.0).astype(np.uint8),
                               "RGBA")
