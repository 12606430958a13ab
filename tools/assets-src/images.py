# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the bar's skins and level icons, the tray pictures and the editor's check boxes.

Everything is built from the shapes in raster.py; light comes from above throughout: lit top
edges, darker bottoms, shadows falling slightly downwards.
"""

import math

from PIL import Image

from raster import (Canvas, arc, box, circle, colour, grow, horizontal, intersect, moved,
                    polygon, polyline, radial, rim, segment, solid, subtract, union,
                    vertical)

BAR_HEIGHT = 37
WHITE = colour("#FFFFFF")

# ---------------------------------------------------------------------------------------------
# The bar's dark glass pieces.

GLASS_CORNER = 9.0


def paint_glass(canvas, body, shadow_side):
    """Dark glass: a graphite body, a shine over its upper half and lit and shaded edges."""
    canvas.shadow(body, colour("#000000", 0.55), 2.0, dx=shadow_side, dy=0.5)
    canvas.paint(body, vertical([(0.0, colour("#4B525C")), (18.0, colour("#2B3038")),
                                 (19.0, colour("#1C1F25")), (37.0, colour("#0C0E11"))]))
    shine = intersect(body, box(-100.0, -1.0, 1000.0, 18.0))
    canvas.paint(shine, vertical([(0.0, colour("#FFFFFF", 0.16)), (18.0, colour("#FFFFFF",
                                                                                   0.04))]))
    canvas.paint(rim(body, 1.0), solid(colour("#FFFFFF", 0.28)))
    canvas.paint(subtract(body, moved(body, 0.0, -1.0)), solid(colour("#000000", 0.5)))


def bar_left():
    """The date's end piece: square against the screen's left edge, rounded towards the text."""
    canvas = Canvas(64, BAR_HEIGHT)
    body = box(-20.0, 0.0, 59.0, BAR_HEIGHT, GLASS_CORNER)
    paint_glass(canvas, body, shadow_side=1.5)
    return canvas.image()


def clock_symbol(canvas, cx, cy, radius):
    """A clock face at ten past ten, white on the glass."""
    face = circle(cx, cy, radius)
    canvas.shadow(face, colour("#000000", 0.6), 1.0, dy=0.8)
    canvas.paint(face, vertical([(cy - radius, colour("#FFFFFF")),
                                 (cy + radius, colour("#D5DBE2"))]))
    inner = circle(cx, cy, radius - 1.9)
    canvas.paint(inner, radial(cx, cy - radius * 0.6, [(0.0, colour("#3A4049")),
                                                      (radius * 1.6, colour("#171A1F"))]))
    for hour in range(12):
        angle = math.radians(hour * 30.0)
        length = 2.0 if hour % 3 == 0 else 1.1
        outer = radius - 3.2
        tick = segment(cx + outer * math.sin(angle), cy - outer * math.cos(angle),
                       cx + (outer - length) * math.sin(angle),
                       cy - (outer - length) * math.cos(angle), 0.45)
        canvas.paint(tick, solid(colour("#C8CED6", 0.9)))
    hands = union(
        segment(cx, cy, cx + (radius - 4.6) * math.sin(math.radians(305.0)),
                cy - (radius - 4.6) * math.cos(math.radians(305.0)), 1.05, 0.8),
        segment(cx, cy, cx + (radius - 3.4) * math.sin(math.radians(60.0)),
                cy - (radius - 3.4) * math.cos(math.radians(60.0)), 0.9, 0.6))
    canvas.paint(hands, solid(colour("#FFFFFF")))
    canvas.paint(circle(cx, cy, 1.5), solid(colour("#FF9F1C")))


def bar_clock():
    """The read-later piece: rounded towards the text, a clock, then room for the counter.

    Its right part lies under the transparent start of the arrows piece, so it runs to its edge.
    """
    canvas = Canvas(60, BAR_HEIGHT)
    body = box(4.0, 0.0, 200.0, BAR_HEIGHT, GLASS_CORNER)
    paint_glass(canvas, body, shadow_side=-1.5)
    clock_symbol(canvas, 20.5, 18.5, 10.5)
    return canvas.image()


def chevron(tip_x, cy, size, half_width):
    return polyline([(tip_x - size, cy - size), (tip_x, cy), (tip_x - size, cy + size)],
                    half_width)


def bar_arrows():
    """The open-now piece, flush with the screen's right edge; its first 36 pixels are left
    clear because the clock piece lies there."""
    canvas = Canvas(78, BAR_HEIGHT)
    body = box(36.0, 0.0, 200.0, BAR_HEIGHT)
    paint_glass(canvas, body, shadow_side=0.0)
    canvas.paint(box(36.0, 4.0, 37.0, 33.0), vertical([(4.0, colour("#000000", 0.0)),
                                                       (18.5, colour("#000000", 0.55)),
                                                       (33.0, colour("#000000", 0.0))]))
    canvas.paint(box(37.0, 4.0, 38.0, 33.0), vertical([(4.0, colour("#FFFFFF", 0.0)),
                                                       (18.5, colour("#FFFFFF", 0.16)),
                                                       (33.0, colour("#FFFFFF", 0.0))]))
    arrows = union(chevron(56.0, 18.5, 6.0, 1.7), chevron(64.5, 18.5, 6.0, 1.7))
    canvas.shadow(arrows, colour("#000000", 0.6), 1.0, dy=0.8)
    canvas.paint(arrows, vertical([(12.0, colour("#FFFFFF")), (25.0, colour("#D5DBE2"))]))
    canvas.erase(box(-10.0, -10.0, 36.0, 50.0))
    return canvas.image()


def bar_band():
    """A faint glass band behind the content text, fading out towards both ends."""
    width, height = 700, 36
    canvas = Canvas(width, height, supersample=2)
    fade = 150.0
    ends = horizontal([(0.0, colour("#FFFFFF", 0.0)), (fade, colour("#FFFFFF", 1.0)),
                       (width - fade, colour("#FFFFFF", 1.0)), (width, colour("#FFFFFF", 0.0))])
    top = box(0.0, 0.0, width, 18.0)
    bottom = box(0.0, 18.0, width, height)
    canvas.paint(top, _times(ends, vertical([(0.0, colour("#FFFFFF", 0.20)),
                                             (18.0, colour("#FFFFFF", 0.07))])))
    canvas.paint(bottom, _times(ends, vertical([(18.0, colour("#000000", 0.0)),
                                                (36.0, colour("#000000", 0.10))])))
    canvas.paint(box(0.0, 0.0, width, 1.0), _times(ends, solid(colour("#FFFFFF", 0.22))))
    return canvas.image()


def _times(mask, fill):
    """A fill whose opacity is scaled by another fill's opacity."""

    def combined(x, y):
        result = fill(x, y).copy()
        result[..., 3] *= mask(x, y)[..., 3]
        return result

    return combined


# ---------------------------------------------------------------------------------------------
# Level icons: a white symbol per level in a 55 x 36 box, placed towards the text on its right.

ICON_WIDTH, ICON_HEIGHT = 55, 36
ICON_X, ICON_Y = 38.0, 17.5
MARK = colour("#20242B", 0.88)


def icon_canvas():
    return Canvas(ICON_WIDTH, ICON_HEIGHT)


def paint_symbol(canvas, body, marks=None, mark=MARK):
    """A white body with a soft dark glow below it and dark marks set into it."""
    canvas.shadow(body, colour("#000000", 0.55), 2.2, dy=1.0)
    canvas.shadow(body, colour("#000000", 0.45), 0.8, dy=0.6)
    canvas.paint(body, vertical([(ICON_Y - 13.0, colour("#FFFFFF")),
                                 (ICON_Y + 13.0, colour("#DCE2E9"))]))
    if marks is not None:
        canvas.paint(marks, solid(mark))


def exclamation(cx, top, bottom, width):
    """An exclamation mark: a bar narrowing downwards and a round dot."""
    dot_radius = width * 0.62
    gap = 2.1
    bar_end = bottom - dot_radius * 2.0 - gap - width * 0.35
    return union(segment(cx, top + width / 2, cx, bar_end, width / 2, width * 0.35),
                 circle(cx, bottom - dot_radius, dot_radius))


def level_info():
    """Level 0, information: a letter "i" in a disc."""
    canvas = icon_canvas()
    cx, cy = ICON_X, ICON_Y
    body = circle(cx, cy, 12.5)
    letter = union(circle(cx, cy - 6.2, 1.95),
                   box(cx - 1.7, cy - 2.6, cx + 1.7, cy + 7.4, 0.7),
                   box(cx - 3.4, cy + 5.6, cx + 3.4, cy + 7.4, 0.5),
                   box(cx - 3.0, cy - 2.6, cx + 1.7, cy - 1.0, 0.5))
    paint_symbol(canvas, body, letter)
    return canvas.image()


def level_bell():
    """Level 1: a ringing bell."""
    canvas = icon_canvas()
    cx, cy = ICON_X, ICON_Y + 0.5
    dome = circle(cx, cy - 4.0, 7.2)
    skirt = polygon([(cx - 7.2, cy - 4.0), (cx + 7.2, cy - 4.0), (cx + 9.6, cy + 5.5),
                     (cx - 9.6, cy + 5.5)])
    lip = box(cx - 11.4, cy + 4.6, cx + 11.4, cy + 7.6, 1.5)
    knob = circle(cx, cy - 11.6, 1.9)
    clapper = intersect(circle(cx, cy + 8.4, 3.0), box(cx - 4.0, cy + 8.5, cx + 4.0, cy + 12.0))
    body = union(dome, skirt, lip, knob, clapper)
    waves = union(arc(cx, cy - 3.0, 14.5, 0.95, 200.0, 235.0),
                  arc(cx, cy - 3.0, 14.5, 0.95, 305.0, 340.0))
    seam = box(cx - 10.0, cy + 4.3, cx + 10.0, cy + 5.1)
    paint_symbol(canvas, union(body, waves), seam, colour("#20242B", 0.45))
    return canvas.image()


def rounded_triangle(cx, cy, size, corner):
    half = size / 2.0
    height = size * math.sqrt(3.0) / 2.0
    inner = polygon([(cx, cy - height * 0.58 + corner * 2.0),
                     (cx + half - corner * 1.73, cy + height * 0.42 - corner),
                     (cx - half + corner * 1.73, cy + height * 0.42 - corner)])
    return grow(inner, corner)


def level_warning():
    """Level 2: an exclamation mark in a warning triangle."""
    canvas = icon_canvas()
    cx, cy = ICON_X, ICON_Y + 0.8
    body = rounded_triangle(cx, cy, 30.0, 2.2)
    marks = exclamation(cx, cy - 8.0, cy + 10.0, 3.4)
    paint_symbol(canvas, body, marks)
    return canvas.image()


def octagon(cx, cy, radius, corner):
    points = [(cx + (radius - corner) * math.cos(math.radians(22.5 + 45.0 * k)) /
               math.cos(math.radians(22.5)),
               cy + (radius - corner) * math.sin(math.radians(22.5 + 45.0 * k)) /
               math.cos(math.radians(22.5))) for k in range(8)]
    return grow(polygon(points), corner)


def level_stop():
    """Level 3: two exclamation marks in an octagon."""
    canvas = icon_canvas()
    cx, cy = ICON_X, ICON_Y
    body = octagon(cx, cy, 13.2, 1.6)
    marks = union(exclamation(cx - 3.6, cy - 8.0, cy + 8.2, 3.2),
                  exclamation(cx + 3.6, cy - 8.0, cy + 8.2, 3.2))
    paint_symbol(canvas, body, marks)
    return canvas.image()


def level_siren():
    """Level 4: a flashing beacon."""
    canvas = icon_canvas()
    cx, cy = ICON_X, ICON_Y + 3.0
    dome = union(intersect(circle(cx, cy - 1.0, 8.0), box(cx - 9.0, cy - 10.0, cx + 9.0, cy)),
                 box(cx - 8.0, cy - 1.5, cx + 8.0, cy + 5.0))
    base = box(cx - 11.5, cy + 6.3, cx + 11.5, cy + 10.0, 1.4)
    rays = []
    for angle in (-90.0, -45.0, -135.0, 0.0, 180.0):
        radians = math.radians(angle)
        inner, outer = (11.0, 15.0) if angle in (0.0, 180.0) else (11.3, 15.4)
        ray_cy = cy - 1.0
        rays.append(segment(cx + inner * math.cos(radians), ray_cy + inner * math.sin(radians),
                            cx + outer * math.cos(radians), ray_cy + outer * math.sin(radians),
                            1.1))
    lens = segment(cx - 3.4, cy - 4.6, cx - 3.9, cy + 2.4, 1.0, 0.9)
    paint_symbol(canvas, union(dome, base, *rays), lens, colour("#20242B", 0.5))
    return canvas.image()


def level_filtered():
    """Level 9, shown although an exclusion matched: a filter funnel."""
    canvas = icon_canvas()
    cx, cy = ICON_X, ICON_Y
    funnel = grow(polygon([(cx - 10.5, cy - 9.0), (cx + 10.5, cy - 9.0), (cx + 2.0, cy + 1.5),
                           (cx + 2.0, cy + 8.0), (cx - 2.0, cy + 11.0), (cx - 2.0, cy + 1.5)]),
                  1.3)
    brim = intersect(funnel, box(cx - 20.0, cy - 8.5, cx + 20.0, cy - 7.7))
    paint_symbol(canvas, funnel, brim, colour("#20242B", 0.3))
    return canvas.image()


LEVEL_ICONS = {
    0: level_info,
    1: level_bell,
    2: level_warning,
    3: level_stop,
    4: level_siren,
    9: level_filtered,
}

# ---------------------------------------------------------------------------------------------
# Tray pictures: one 16-unit design drawn anew for every size the panels ask for. Its stroke
# widths and straight edges are first rounded to whole pixels, so that 22 and 24 pixels are as
# sharp as 16 and 32 instead of a scaled 16 that falls between pixels.

TRAY_SIZES = (16, 22, 24, 32, 64)


def whole(pixels):
    """The nearest whole number of pixels, halves rounded up."""
    return float(math.floor(pixels + 0.5))


def feed_symbol(canvas, size, badge_cut):
    """The orange feed square: a dot and two quarter rings, each ring as wide as the gaps."""
    unit = size / 16.0
    square = box(0.0, 0.0, size, size, 3.0 * unit)
    if badge_cut is not None:
        square = subtract(square, badge_cut)
    canvas.paint(square, vertical([(0.0, colour("#FFB347")), (size, colour("#E8650A"))]))
    canvas.paint(intersect(square, box(-1.0, -1.0, size + 1.0, size / 2.0)),
                 vertical([(0.0, colour("#FFFFFF", 0.22)), (size / 2.0, colour("#FFFFFF", 0.0))]))
    edge = subtract(square, grow(square, -max(1.0, math.floor(unit))))
    canvas.paint(edge, vertical([(0.0, colour("#D86A12", 0.45)),
                                 (size, colour("#A8460A", 0.75))]))
    # Margin, dot, gap, ring, gap, ring, margin: the dot is two strokes wide.
    stroke = whole(2.0 * unit)
    margin = (size - 6.0 * stroke) / 2.0
    origin_x, origin_y = margin + stroke, size - margin - stroke
    marks = union(circle(origin_x, origin_y, stroke),
                  arc(origin_x, origin_y, 2.5 * stroke, stroke / 2.0, 270.0, 360.0),
                  arc(origin_x, origin_y, 4.5 * stroke, stroke / 2.0, 270.0, 360.0))
    if badge_cut is not None:
        marks = subtract(marks, badge_cut)
    canvas.paint(marks, solid(colour("#FFFFFF")))


def tray_picture(status, size):
    """Status 0 the plain feed symbol, 1 downloading, 2 a feed failed, 3 no connection.

    The status badge sits in the bottom right corner, nine units across.
    """
    canvas = Canvas(size, size, supersample=8 if size <= 24 else 4)
    if status == 0:
        feed_symbol(canvas, size, None)
        return canvas.image()
    unit = size / 16.0
    diameter = whole(9.0 * unit)
    scale = diameter / 9.0
    cx = cy = size - diameter / 2.0
    radius = diameter / 2.0
    # Upright strokes in the badge: as wide as a unit, but centred on whole pixels.
    line = whole(scale)
    if (diameter - line) % 2.0:
        line += 1.0
    if status == 2:
        bottom = whole(cy + 3.9 * scale) - 0.9 * scale
        badge = grow(polygon([(cx, bottom - 6.6 * scale), (cx + 3.7 * scale, bottom),
                              (cx - 3.7 * scale, bottom)]), 0.9 * scale)
    else:
        badge = circle(cx, cy, radius)
    feed_symbol(canvas, size, grow(badge, max(1.0, math.floor(unit))))
    canvas.shadow(badge, colour("#000000", 0.35), 0.6 * scale, dy=0.4 * scale)
    shine = intersect(badge, box(0.0, 0.0, size, cy))
    if status == 1:
        canvas.paint(badge, vertical([(cy - radius, colour("#5AA8FF")),
                                      (cy + radius, colour("#1857C4"))]))
        canvas.paint(shine, vertical([(cy - radius, colour("#FFFFFF", 0.3)),
                                      (cy, colour("#FFFFFF", 0.05))]))
        head = whole(cy)
        arrow = union(box(cx - line / 2.0, whole(cy - 3.0 * scale), cx + line / 2.0, head + line),
                      polygon([(cx - 3.0 * scale, head), (cx + 3.0 * scale, head),
                               (cx, head + 3.0 * scale)]))
        canvas.paint(arrow, solid(WHITE))
    elif status == 2:
        canvas.paint(badge, vertical([(cy - radius, colour("#FFE45C")),
                                      (cy + radius, colour("#F2B000"))]))
        canvas.paint(subtract(badge, grow(badge, -0.7 * scale)), solid(colour("#A87000", 0.85)))
        dot_bottom = whole(cy + 2.5 * scale)
        dot_top = dot_bottom - line
        corner = 0.25 * line
        mark = union(box(cx - line / 2.0, whole(cy - 2.5 * scale), cx + line / 2.0,
                         dot_top - max(1.0, whole(scale)), corner),
                     box(cx - line / 2.0, dot_top, cx + line / 2.0, dot_bottom, corner))
        canvas.paint(mark, solid(colour("#2A2200")))
    else:
        canvas.paint(badge, vertical([(cy - radius, colour("#FF6B5E")),
                                      (cy + radius, colour("#C21D14"))]))
        canvas.paint(shine, vertical([(cy - radius, colour("#FFFFFF", 0.3)),
                                      (cy, colour("#FFFFFF", 0.05))]))
        reach = 2.0 * scale
        cross = union(segment(cx - reach, cy - reach, cx + reach, cy + reach, 0.75 * scale),
                      segment(cx - reach, cy + reach, cx + reach, cy - reach, 0.75 * scale))
        canvas.paint(cross, solid(WHITE))
    return canvas.image()


# ---------------------------------------------------------------------------------------------
# Check boxes for the feed editor's tree: 19 x 19 frames in the tree's own order: an empty
# frame, radio buttons unchecked then checked, check boxes unchecked then checked, each as
# normal, hot (under the pointer), pressed and disabled.

CHECK_SIZE = 19
CHECK_STATES = ("normal", "hot", "pressed", "disabled")


def check_frame(kind, checked, state):
    canvas = Canvas(CHECK_SIZE, CHECK_SIZE)
    if kind == "empty":
        return canvas.image()
    if kind == "radio":
        outer = circle(9.5, 9.5, 7.5)
    else:
        outer = box(2.0, 2.0, 17.0, 17.0, 3.0)
    inner = grow(outer, -1.0)
    border = {"normal": colour("#5B636E"), "hot": colour("#1E6FD9"),
              "pressed": colour("#1E6FD9"), "disabled": colour("#A4AAB2")}[state]
    face_top, face_bottom = {"normal": ("#FFFFFF", "#E9EDF2"), "hot": ("#FFFFFF", "#DDEBFB"),
                             "pressed": ("#D3DEEB", "#E8EEF5"),
                             "disabled": ("#F3F4F6", "#F3F4F6")}[state]
    if state != "disabled":
        canvas.shadow(outer, colour("#000000", 0.35), 0.7, dy=0.6)
    if state == "hot":
        canvas.paint(subtract(grow(outer, 1.0), outer), solid(colour("#1E6FD9", 0.3)))
    canvas.paint(outer, solid(border))
    canvas.paint(inner, vertical([(3.0, colour(face_top)), (16.0, colour(face_bottom))]))
    if checked:
        ink = colour("#9AA1AA") if state == "disabled" else colour("#1B2129")
        if kind == "radio":
            dot = circle(9.5, 9.5, 3.6)
            canvas.paint(dot, vertical([(6.0, colour("#3A424D") if state != "disabled" else ink),
                                        (13.0, ink)]))
        else:
            tick = polyline([(5.4, 9.6), (8.2, 12.6), (13.8, 6.2)], 1.25)
            canvas.paint(tick, solid(ink))
    canvas = canvas.image()
    if state == "disabled":
        faded = canvas.getchannel("A").point(lambda value: value * 7 // 10)
        canvas.putalpha(faded)
    return canvas


def check_strip():
    frames = [check_frame("empty", False, "normal")]
    for kind in ("radio", "check"):
        for checked in (False, True):
            frames.extend(check_frame(kind, checked, state) for state in CHECK_STATES)
    strip = Image.new("RGBA", (CHECK_SIZE * len(frames), CHECK_SIZE), (0, 0, 0, 0))
    for index, frame in enumerate(frames):
        strip.paste(frame, (index * CHECK_SIZE, 0))
    return strip
