#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Solvane's card deck: 52 faces and 6 back designs, one SVG file each.

    python3 tools/generer_cartes.py [output directory]   (default: assets/cartes)
    python3 tools/generer_cartes.py --verifier [directory]   checks the files are up to date

Faces are named <suit>_<rank>.svg (suit trefle, carreau, coeur, pique; rank
01 ace ... 10, 11 valet, 12 dame, 13 roi), backs dos_0.svg ... dos_5.svg.
Every image is 71 x 96.  Indices and pips are written as filled outlines, so
the files need no font; only plain SVG Tiny features are used (no clipping,
no patterns, no text), which every SVG renderer draws the same way.

Python 3 standard library only.
"""

import math
import os
import sys

W, H = 71, 96
CX, CY = W / 2, H / 2

SUITS = ["trefle", "carreau", "coeur", "pique"]

RED = "#d2001c"
BLACK = "#111111"
GOLD = "#f4c20d"
GOLD_DARK = "#b8860b"
SKIN = "#fad7b4"
SKIN_SHADE = "#e9b48a"
INK = "#1b1b1b"
WHITE = "#ffffff"


# ---------------------------------------------------------------------------
# Small helpers


def f(v):
    """A number as short SVG text (two decimals at most)."""
    s = "%.2f" % v
    s = s.rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


def poly_d(points, close=True):
    d = "M" + " L".join("%s,%s" % (f(x), f(y)) for x, y in points)
    return d + ("Z" if close else "")


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), v))
    return " ".join(out)


def path(d, **kw):
    return '<path d="%s" %s/>' % (d, attrs(**kw))


def polygon(points, **kw):
    return '<polygon points="%s" %s/>' % (pts(points), attrs(**kw))


def polyline(points, **kw):
    kw.setdefault("fill", "none")
    return '<polyline points="%s" %s/>' % (pts(points), attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%s" cy="%s" r="%s" %s/>' % (f(cx), f(cy), f(r), attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
        f(cx), f(cy), f(rx), f(ry), attrs(**kw))


def rect(x, y, w, h, **kw):
    return '<rect x="%s" y="%s" width="%s" height="%s" %s/>' % (
        f(x), f(y), f(w), f(h), attrs(**kw))


def line(x1, y1, x2, y2, **kw):
    return '<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (
        f(x1), f(y1), f(x2), f(y2), attrs(**kw))


def group(items, transform=None, **kw):
    head = "<g"
    if transform:
        head += ' transform="%s"' % transform
    extra = attrs(**kw)
    if extra:
        head += " " + extra
    return head + ">" + "".join(items) + "</g>"


ROT180 = "rotate(180 %s %s)" % (f(CX), f(CY))


def svg_document(body, defs="", size=(W, H)):
    w, h = size
    # The art is the program's, under its licence.
    head = ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<!-- SPDX-License-Identifier: GPL-3.0-or-later -->\n'
            '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
            'width="%d" height="%d" viewBox="0 0 %d %d">\n' % (w, h, w, h))
    if defs:
        head += "<defs>" + defs + "</defs>\n"
    return head + "\n".join(body) + "\n</svg>\n"


def arc(cx, cy, rx, ry, a0, a1, n=None):
    """Points on an ellipse from angle a0 to a1 (degrees, y axis down)."""
    if n is None:
        n = max(3, int(abs(a1 - a0) / 15))
    out = []
    for i in range(n + 1):
        a = math.radians(a0 + (a1 - a0) * i / n)
        out.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return out


def bezier(p0, p1, p2, p3, n=16):
    out = []
    for i in range(n + 1):
        t = i / n
        u = 1 - t
        out.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return out


def convex_hull(points):
    p = sorted(set((round(x, 4), round(y, 4)) for x, y in points))
    if len(p) <= 2:
        return p

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for q in p:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], q) <= 0:
            lower.pop()
        lower.append(q)
    for q in reversed(p):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], q) <= 0:
            upper.pop()
        upper.append(q)
    return lower[:-1] + upper[:-1]


def clip_polygon(poly, x0, y0, x1, y1):
    """Sutherland-Hodgman clipping of a polygon to an axis-aligned rectangle."""
    def clip(points, inside, cut):
        out = []
        for i in range(len(points)):
            cur, prev = points[i], points[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cut(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cut(prev, cur))
        return out

    def cut_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def cut_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    p = list(poly)
    for inside, cut in ((lambda q: q[0] >= x0, cut_x(x0)), (lambda q: q[0] <= x1, cut_x(x1)),
                        (lambda q: q[1] >= y0, cut_y(y0)), (lambda q: q[1] <= y1, cut_y(y1))):
        if not p:
            break
        p = clip(p, inside, cut)
    return p


def mirror_x(points, axis=CX):
    return [(2 * axis - x, y) for x, y in points]


# ---------------------------------------------------------------------------
# Index lettering: each glyph is a skeleton of strokes in a unit box, drawn
# with a rectangular pen so that upright stems and bars fall on whole pixels.

def rounded_loop(x0, y0, x1, y1, rx, ry, start=0):
    """A closed loop round a rectangle with elliptical corners (unit box)."""
    corners = [(x1 - rx, y0 + ry, 270, 360), (x1 - rx, y1 - ry, 0, 90),
               (x0 + rx, y1 - ry, 90, 180), (x0 + rx, y0 + ry, 180, 270)]
    out = []
    for cx, cy, a0, a1 in corners[start:] + corners[:start]:
        out += arc(cx, cy, rx, ry, a0, a1, 4)
    return out + out[:1]


def _glyph_skeletons():
    g = {}
    g["A"] = [[(0, 1), (0.5, 0), (1, 1)], [(0.2, 0.66), (0.8, 0.66)]]
    g["V"] = [[(0, 0), (0.5, 1), (1, 0)]]
    g["D"] = [[(0.5, 0), (0, 0), (0, 1), (0.5, 1)],
              [(0.5, 0)] + arc(0.5, 0.3, 0.5, 0.3, 270, 360, 6)
              + arc(0.5, 0.7, 0.5, 0.3, 0, 90, 6)]
    g["R"] = [[(0, 1), (0, 0), (0.6, 0)],
              arc(0.6, 0.24, 0.4, 0.24, 270, 450, 10),
              [(0.6, 0.48), (0, 0.48)],
              [(0.55, 0.48), (1, 1)]]
    g["1"] = [[(0.05, 0.24), (0.62, 0), (0.62, 1)], [(0.1, 1), (1, 1)]]
    g["1n"] = [[(0, 0.22), (1, 0), (1, 1)]]          # narrow one, in "10"
    g["0"] = [rounded_loop(0, 0, 1, 1, 0.4, 0.2)]
    g["2"] = [[(0, 0.2)] + arc(0.55, 0.24, 0.45, 0.24, 230, 360, 8)
              + [(1, 0.3), (0, 1), (1, 1)]]
    g["3"] = [[(0, 0.12)] + arc(0.5, 0.22, 0.5, 0.22, 240, 450, 12) + [(0.3, 0.44)],
              arc(0.5, 0.71, 0.5, 0.27, 270, 480, 12) + [(0, 0.86)]]
    g["4"] = [[(0.75, 1), (0.75, 0), (0, 0.68), (1, 0.68)]]
    g["5"] = [[(0.95, 0), (0.05, 0), (0.02, 0.44)],
              [(0.02, 0.44), (0.5, 0.4)] + arc(0.5, 0.69, 0.5, 0.29, 270, 450, 12)
              + [(0.35, 0.98), (0, 0.9)]]
    g["6"] = [[(0.9, 0)] + arc(0.45, 0.3, 0.45, 0.3, 270, 180, 6) + [(0, 0.7)],
              rounded_loop(0, 0.44, 1, 1, 0.36, 0.16, 2)]
    g["7"] = [[(0, 0), (1, 0), (0.7, 0.4), (0.5, 1)]]
    g["8"] = [rounded_loop(0.04, 0, 0.96, 0.46, 0.34, 0.15),
              rounded_loop(0, 0.46, 1, 1, 0.36, 0.16)]
    g["9"] = [[(1 - x, 1 - y) for x, y in s] for s in g["6"]]
    return g


GLYPHS = _glyph_skeletons()

# Pen of the index lettering (pixels), glyph box sizes.
PEN_X, PEN_Y = 2.0, 1.5
GLYPH_H = 11
GLYPH_W = {"A": 8, "V": 8, "D": 8, "R": 8, "1": 6, "1n": 3, "0": 6}
DEFAULT_GLYPH_W = 8


def glyph_polygons(name, x0, y0, w, h, pen_x=PEN_X, pen_y=PEN_Y):
    """Filled outline of a glyph whose outer box is (x0, y0, w, h)."""
    hx, hy = pen_x / 2, pen_y / 2
    sx, sy = w - pen_x, h - pen_y
    polys = []
    for stroke in GLYPHS[name]:
        p = [(x0 + hx + u * sx, y0 + hy + v * sy) for u, v in stroke]
        for a, b in zip(p, p[1:]):
            corners = []
            for c in (a, b):
                corners += [(c[0] - hx, c[1] - hy), (c[0] + hx, c[1] - hy),
                            (c[0] + hx, c[1] + hy), (c[0] - hx, c[1] + hy)]
            polys.append(convex_hull(corners))
    return polys


RANK_LABEL = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "V", "D", "R"]


def index_polygons(rank, centre_x, top):
    """The corner index of a rank, centred on centre_x, top edge at top."""
    if rank == 9:
        w1, gap, w0 = GLYPH_W["1n"], 1, GLYPH_W["0"]
        total = w1 + gap + w0
        x = round(centre_x - total / 2)
        return (glyph_polygons("1n", x, top, w1, GLYPH_H)
                + glyph_polygons("0", x + w1 + gap, top, w0, GLYPH_H))
    name = RANK_LABEL[rank]
    w = GLYPH_W.get(name, DEFAULT_GLYPH_W)
    x = round(centre_x - w / 2)
    return glyph_polygons(name, x, top, w, GLYPH_H)


# ---------------------------------------------------------------------------
# Suit pips, drawn in a box of about 100 x 100 centred on (0, 0).

PIP_PATHS = {
    "coeur": ("M0,46 C-16,30 -50,8 -50,-18 C-50,-37 -37,-48 -24,-48 "
              "C-12,-48 -3,-40 0,-29 C3,-40 12,-48 24,-48 C37,-48 50,-37 50,-18 "
              "C50,8 16,30 0,46Z"),
    "carreau": "M0,-50 Q13,-19 40,0 Q13,19 0,50 Q-13,19 -40,0 Q-13,-19 0,-50Z",
    "pique": ("M0,-50 C8,-34 47,-17 47,9 C47,27 34,36 22,36 C13,36 6,31 3,25 "
              "C4,37 9,45 19,50 L-19,50 C-9,45 -4,37 -3,25 C-6,31 -13,36 -22,36 "
              "C-34,36 -47,27 -47,9 C-47,-17 -8,-34 0,-50Z"),
    "trefle": ("M-3,12 L3,12 C3,30 9,42 19,50 L-19,50 C-9,42 -3,30 -3,12Z "
               "M0,-48 A23,23 0 1,1 0,-2 A23,23 0 1,1 0,-48Z "
               "M-25,-10 A23,23 0 1,1 -25,36 A23,23 0 1,1 -25,-10Z "
               "M25,-10 A23,23 0 1,1 25,36 A23,23 0 1,1 25,-10Z "
               "M-10,0 L10,0 L6,20 L-6,20Z"),
}
# Width / height of each pip shape, for sizing.
PIP_ASPECT = {"coeur": 100 / 94, "carreau": 80 / 100, "pique": 94 / 100, "trefle": 96 / 98}


def suit_colour(suit):
    return RED if suit in (1, 2) else BLACK


def pip(suit, x, y, height, upside_down=False, colour=None):
    """A suit pip of the given height centred on (x, y)."""
    s = height / 100.0
    t = "translate(%s %s) scale(%s)" % (f(x), f(y), f(s * (-1 if upside_down else 1)))
    return path(PIP_PATHS[SUITS[suit]], transform=t, fill=colour or suit_colour(suit))


# ---------------------------------------------------------------------------
# Faces

CARD_OUTLINE = dict(x=0.5, y=0.5, w=70, h=95, r=4)


def card_blank():
    o = CARD_OUTLINE
    return rect(o["x"], o["y"], o["w"], o["h"], rx=f(o["r"]), ry=f(o["r"]),
                fill=WHITE, stroke="#262626", stroke_width="1")


INDEX_CX = 7.0      # centre of the index column
INDEX_TOP = 4
CORNER_PIP_Y = 19.5
CORNER_PIP_H = 7.5


def corner(suit, rank):
    col = suit_colour(suit)
    polys = index_polygons(rank, INDEX_CX, INDEX_TOP)
    d = "".join(poly_d(p) for p in polys)
    return [path(d, fill=col), pip(suit, INDEX_CX, CORNER_PIP_Y, CORNER_PIP_H)]


# Pip layouts of the number cards: (column, row) with columns 0 left, 1 middle,
# 2 right and rows in [0, 1] from the top pip row to the bottom one.
LAYOUTS = {
    1: [(1, 0), (1, 1)],
    2: [(1, 0), (1, 0.5), (1, 1)],
    3: [(0, 0), (2, 0), (0, 1), (2, 1)],
    4: [(0, 0), (2, 0), (1, 0.5), (0, 1), (2, 1)],
    5: [(0, 0), (2, 0), (0, 0.5), (2, 0.5), (0, 1), (2, 1)],
    6: [(0, 0), (2, 0), (1, 0.25), (0, 0.5), (2, 0.5), (0, 1), (2, 1)],
    7: [(0, 0), (2, 0), (1, 0.25), (0, 0.5), (2, 0.5), (1, 0.75), (0, 1), (2, 1)],
    8: [(0, 0), (2, 0), (0, 1 / 3), (2, 1 / 3), (1, 0.5), (0, 2 / 3), (2, 2 / 3), (0, 1), (2, 1)],
    9: [(0, 0), (2, 0), (1, 1 / 6), (0, 1 / 3), (2, 1 / 3), (0, 2 / 3), (2, 2 / 3), (1, 5 / 6),
        (0, 1), (2, 1)],
}
PIP_COLUMNS = (21.5, 35.5, 49.5)
PIP_TOP, PIP_BOTTOM = 17.5, 78.5
PIP_H = 13


def number_face(suit, rank):
    body = [card_blank()]
    for col, row in LAYOUTS[rank]:
        x = PIP_COLUMNS[col]
        y = PIP_TOP + row * (PIP_BOTTOM - PIP_TOP)
        body.append(pip(suit, x, y, PIP_H, upside_down=row > 0.5))
    return body


def ace_face(suit):
    body = [card_blank()]
    size = 38 if suit == 3 else 30
    body.append(pip(suit, CX, CY, size))
    return body


def face_items(code):
    """The drawing of a face, as a list of SVG elements in the card's own 71 x 96 box."""
    suit, rank = code // 13, code % 13
    if rank == 0:
        body = ace_face(suit)
    elif rank < 10:
        body = number_face(suit, rank)
    else:
        body = court_face(suit, rank)
    c = corner(suit, rank)
    body.append(group(c))
    body.append(group(c, transform=ROT180))
    return body


def face(code):
    return svg_document(face_items(code))


# ---------------------------------------------------------------------------
# Court cards.  Each figure is drawn once for the top half of its frame and
# repeated upside down for the bottom half, as on French cards.

FRAME = (13.5, 5.5, 57.5, 90.5)       # inner picture of the court cards
MID_Y = CY

OUTLINE = dict(stroke=INK, stroke_width="0.5", stroke_linejoin="round")
THIN = dict(stroke=INK, stroke_width="0.35", stroke_linejoin="round")

HAIR = {
    # suit -> (roi, dame, valet) hair colours
    0: ("#6b4424", "#8c3b1c", "#5a3a1e"),
    1: ("#2e2a26", "#2e2a26", "#7a5230"),
    2: ("#a8763a", "#d9a441", "#a8763a"),
    3: ("#d8d8d8", "#4f3420", "#2e2a26"),
}

# What each figure holds: suit -> attribute, for roi, dame, valet.
ATTRIBUTES = {
    10: {0: "lance", 1: "hallebarde", 2: "banniere", 3: "epee"},
    11: {0: "rose", 1: "eventail", 2: "tulipe", 3: "sceptre_fin"},
    12: {0: "sceptre", 1: "hache", 2: "epee", 3: "harpe"},
}

# Figures of carreau and pique face the other way.
MIRRORED = {1, 3}


def palette(suit):
    if suit in (1, 2):
        return dict(main=RED, dark="#8e0013", light="#f7b5b5", trim=GOLD, alt=WHITE)
    return dict(main="#1e1e1e", dark="#575c66", light="#9a9a9a", trim=GOLD, alt=WHITE)


def face_features(cx, cy, rx, ry, hair, beard=False, lips="#c8102e", female=False):
    """Face of a figure: oval, eyes, brows, nose, mouth (and beard)."""
    out = [ellipse(cx, cy, rx, ry, fill=SKIN, **THIN)]
    ey = cy - ry * 0.12
    for dx in (-1.75, 1.75):
        out.append(ellipse(cx + dx, ey, 0.62, 0.5 if not female else 0.55, fill=INK))
        out.append(line(cx + dx - 0.9, ey - 1.3, cx + dx + 0.9, ey - 1.35,
                        stroke=hair if not female else "#5a3a1e", stroke_width="0.55"))
    out.append(polyline([(cx + 0.1, ey + 0.4), (cx - 0.55, ey + 2.6), (cx + 0.4, ey + 2.8)],
                        stroke=SKIN_SHADE, stroke_width="0.6", stroke_linecap="round"))
    if female:
        out.append(circle(cx - 2.6, cy + 1.7, 0.9, fill="#f4a6a0", opacity="0.8"))
        out.append(circle(cx + 2.6, cy + 1.7, 0.9, fill="#f4a6a0", opacity="0.8"))
    if beard:
        out.append(path("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z" % (
            f(cx - rx + 0.2), f(cy + 0.6),
            f(cx - rx + 0.2), f(cy + ry + 2.5), f(cx - 1.5), f(cy + ry + 4.8), f(cx), f(cy + ry + 5.4),
            f(cx + 1.5), f(cy + ry + 4.8), f(cx + rx - 0.2), f(cy + ry + 2.5), f(cx + rx - 0.2), f(cy + 0.6),
            f(cx + 2), f(cy + 3.2), f(cx - 2), f(cy + 3.2), f(cx - rx + 0.2), f(cy + 0.6)),
            fill=hair, **THIN))
        out.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%s" % (
            f(cx - 2.6), f(cy + 3.3), f(cx), f(cy + 1.9), f(cx), f(cy + 2.4),
            f(cx), f(cy + 1.9), f(cx + 2.6), f(cy + 3.3)),
            fill="none", stroke=hair, stroke_width="1.1", stroke_linecap="round"))
        out.append(line(cx - 0.9, cy + 3.9, cx + 0.9, cy + 3.9, stroke=lips, stroke_width="0.7"))
    else:
        out.append(path("M%s,%s Q%s,%s %s,%s" % (f(cx - 1.3), f(cy + 3.4), f(cx), f(cy + 4.3),
                                                 f(cx + 1.3), f(cy + 3.4)),
                        fill="none", stroke=lips, stroke_width="0.8", stroke_linecap="round"))
    return out


def ermine(points, spots):
    out = [polygon(points, fill=WHITE, **THIN)]
    for x, y in spots:
        out.append(path("M%s,%s l0.5,1.6 l-0.5,-0.5 l-0.5,0.5Z" % (f(x), f(y - 0.6)), fill=INK))
    return out


def crown(cx, base_y, width, height, pal, points=5):
    """A gold crown standing on base_y."""
    x0, x1 = cx - width / 2, cx + width / 2
    band_h = 2.2
    top = base_y - band_h
    zig = [(x0, top + 0.2)]
    for i in range(points):
        xt = x0 + width * i / (points - 1)
        zig.append((xt, top - height))
        if i < points - 1:
            zig.append((xt + width / (points - 1) / 2, top - height * 0.35))
    zig.append((x1, top + 0.2))
    out = [polygon(zig, fill=GOLD, **THIN)]
    for i in range(points):
        xt = x0 + width * i / (points - 1)
        out.append(circle(xt, top - height - 0.4, 0.75, fill=WHITE, **THIN))
    out.append(rect(x0, top, width, band_h, fill=GOLD, **THIN))
    for i in range(3):
        out.append(circle(cx + (i - 1) * width / 3.2, top + band_h / 2, 0.65,
                          fill=pal["main"] if i == 1 else "#2a5caa"))
    return out


IN_FRONT = {"harpe", "eventail"}


def attribute(kind, x, pal, suit):
    """The thing a figure holds, on a pole or in its hand near x."""
    out = []
    steel = "#c9ced6"
    if kind in ("sceptre", "sceptre_fin"):
        w = 1.4 if kind == "sceptre" else 1.0
        out.append(rect(x - w / 2, 12, w, 35.5, fill=GOLD, **THIN))
        out.append(circle(x, 11, 2.1 if kind == "sceptre" else 1.6, fill=GOLD, **THIN))
        out.append(path(PIP_PATHS["trefle" if kind == "sceptre" else "carreau"],
                        transform="translate(%s 7.6) scale(0.045)" % f(x), fill=GOLD, **THIN))
    elif kind == "hache":
        out.append(rect(x - 0.6, 9, 1.2, 38.5, fill="#8b5a2b", **THIN))
        out.append(path("M%s,10.5 C%s,8.5 %s,9.5 %s,8 C%s,12 %s,16 %s,19 C%s,17 %s,16.5 %s,16Z" % (
            f(x + 0.6), f(x + 3), f(x + 5), f(x + 6.5), f(x + 7.5), f(x + 7.5), f(x + 6.5),
            f(x + 5), f(x + 3), f(x + 0.6)), fill=steel, **OUTLINE))
    elif kind == "epee":
        out.append(polygon([(x - 1, 33), (x - 1, 11), (x, 8), (x + 1, 11), (x + 1, 33)],
                           fill=steel, **THIN))
        out.append(line(x, 11, x, 32, stroke="#8a9099", stroke_width="0.35"))
        out.append(rect(x - 3.2, 33, 6.4, 1.4, fill=GOLD, **THIN))
        out.append(rect(x - 0.6, 34.4, 1.2, 4, fill="#6b4424", **THIN))
        out.append(circle(x, 39, 0.9, fill=GOLD, **THIN))
    elif kind == "harpe":
        # held up on the hand: pillar, curved neck, sound box and strings
        x0 = x - 5
        box = ((x0 + 9.5, 16), (x0 + 1.2, 33))
        for i in range(4):
            xs = x0 + 2 + i * 2
            t = (box[0][0] - xs) / (box[0][0] - box[1][0])
            yb = box[0][1] + t * (box[1][1] - box[0][1])
            out.append(line(xs, 13.6 + abs(xs - x0 - 4.5) * 0.35, xs, yb, stroke=INK,
                            stroke_width="0.3"))
        out.append(path("M%s,14 Q%s,10.5 %s,16" % (f(x0), f(x0 + 4.5), f(x0 + 9.5)),
                        fill="none", stroke=GOLD_DARK, stroke_width="1.6", stroke_linecap="round"))
        out.append(line(box[0][0], box[0][1], box[1][0], box[1][1], stroke="#8b5a2b",
                        stroke_width="2.2", stroke_linecap="round"))
        out.append(line(x0, 13.5, x0, 33.5, stroke=GOLD, stroke_width="1.4",
                        stroke_linecap="round"))
        out.append(circle(x0, 13.2, 0.9, fill=GOLD, **THIN))
    elif kind == "lance":
        out.append(rect(x - 0.6, 10, 1.2, 37.5, fill="#8b5a2b", **THIN))
        out.append(polygon([(x, 4.5 + 2.5), (x + 1.8, 11), (x, 13), (x - 1.8, 11)], fill=steel, **THIN))
        out.append(polygon([(x + 0.6, 13.5), (x + 7, 15.5), (x + 0.6, 17.5)], fill=pal["main"], **THIN))
    elif kind == "hallebarde":
        out.append(rect(x - 0.6, 10, 1.2, 37.5, fill="#8b5a2b", **THIN))
        out.append(polygon([(x, 7), (x + 1, 10.5), (x - 1, 10.5)], fill=steel, **THIN))
        out.append(path("M%s,11 L%s,10.5 C%s,13 %s,15.5 %s,17 L%s,16Z" % (
            f(x + 0.6), f(x + 5.5), f(x + 6.5), f(x + 6.5), f(x + 5.5), f(x + 0.6)),
            fill=steel, **THIN))
        out.append(polygon([(x - 0.6, 12), (x - 3.5, 14), (x - 0.6, 14.5)], fill=steel, **THIN))
    elif kind == "banniere":
        out.append(rect(x - 0.6, 9, 1.2, 38.5, fill="#8b5a2b", **THIN))
        out.append(circle(x, 8.5, 1, fill=GOLD, **THIN))
        out.append(path("M%s,10 L%s,10 L%s,14 L%s,18 L%s,18Z" % (
            f(x + 0.6), f(x + 9), f(x + 7.5), f(x + 9), f(x + 0.6)), fill=pal["main"], **THIN))
        out.append(pip(suit, x + 4.3, 14, 4.5, colour=GOLD))
    elif kind in ("rose", "tulipe"):
        out.append(path("M%s,38 C%s,32 %s,28 %s,23" % (f(x), f(x + 0.8), f(x - 0.8), f(x)),
                        fill="none", stroke="#2f7d32", stroke_width="0.8"))
        out.append(path("M%s,30 c-2.5,-1 -3.5,0 -4,1 c1.5,0.8 3,0.8 4,-1Z" % f(x),
                        fill="#3f9a44", **THIN))
        if kind == "rose":
            col = GOLD if suit in (0, 3) else pal["main"]
            out.append(circle(x, 21.5, 2.6, fill=col, **THIN))
            out.append(path("M%s,21.5 a1,1 0 1,1 1,0.8 a1.8,1.8 0 1,1 -2.4,-1.8" % f(x - 0.4),
                            fill="none", stroke=INK, stroke_width="0.3"))
        else:
            out.append(path("M%s,24 C%s,24 %s,21 %s,18.5 L%s,20.5 L%s,18.2 L%s,20.5 L%s,18.5 "
                            "C%s,21 %s,24 %s,24Z" % (
                                f(x), f(x - 2.3), f(x - 2.6), f(x - 2.4), f(x - 1.2), f(x),
                                f(x + 1.2), f(x + 2.4), f(x + 2.6), f(x + 2.3), f(x)),
                            fill=pal["main"] if suit in (1, 2) else GOLD, **THIN))
    elif kind == "eventail":
        cx_, cy_ = x - 1, 36.5
        fan = [(cx_, cy_)] + arc(cx_, cy_, 8.5, 8.5, 205, 335, 12)
        out.append(polygon(fan, fill=GOLD, **THIN))
        out.append(polyline(arc(cx_, cy_, 8.5, 8.5, 205, 335, 12), stroke=pal["main"],
                            stroke_width="1"))
        for a in range(205, 336, 26):
            px_ = cx_ + 8 * math.cos(math.radians(a))
            py_ = cy_ + 8 * math.sin(math.radians(a))
            out.append(line(cx_, cy_, px_, py_, stroke=pal["main"], stroke_width="0.5"))
    return out


def figure_roi(suit, pal, hair, held):
    ax = 22.5
    out = []
    # robe
    out.append(polygon([(14, 48), (14, 36.5), (18, 31.5), (27, 28), (44, 28), (53, 31.5),
                        (57, 36.5), (57, 48)], fill=pal["main"], **OUTLINE))
    out.append(polygon([(31.5, 33), (39.5, 33), (41, 48), (30, 48)], fill=GOLD, **THIN))
    for y in (36, 40.5, 45):
        out.append(pip(suit, 35.5, y, 3.2, colour=pal["main"]))
    out.append(polygon([(44, 34), (53, 36), (56.5, 40), (56.5, 48), (46, 48)], fill=pal["dark"],
                       **THIN))
    # sleeve and hand holding the attribute
    if held not in IN_FRONT:
        out += attribute(held, ax, pal, suit)
    out.append(polygon([(14.5, 37), (19, 31.5), (26, 33.5), (26.5, 38.5), (21, 41.5)],
                       fill=pal["dark"], **OUTLINE))
    out.append(polygon([(25, 35.8), (26.8, 35), (27.2, 39), (25.2, 39.6)], fill=GOLD, **THIN))
    if held in IN_FRONT:
        out += attribute(held, ax, pal, suit)
    out.append(ellipse(ax + 0.2, 37.5, 2.4, 2, fill=SKIN, **THIN))
    # other hand on the chest, with an orb for the club king
    out.append(polygon([(45, 31), (51, 34), (49, 41), (44, 42)], fill=pal["dark"], **OUTLINE))
    out.append(ellipse(45.2, 41.5, 2.2, 1.7, fill=SKIN, **THIN))
    if held == "sceptre":
        out.append(circle(45.2, 39, 2.4, fill=GOLD, **THIN))
        out.append(line(42.8, 39, 47.6, 39, stroke=GOLD_DARK, stroke_width="0.5"))
        out.append(line(45.2, 36.6, 45.2, 35.2, stroke=GOLD_DARK, stroke_width="0.7"))
    # ermine collar
    out += ermine([(23, 30), (28, 26.5), (43, 26.5), (48, 30), (43.5, 33.5), (35.5, 34.5),
                   (27.5, 33.5)], [(26, 30.5), (31, 32.5), (35.5, 30), (40, 32.5), (45, 30.5)])
    # head
    out.append(ellipse(35.5, 18, 6, 6.3, fill=hair, **THIN))
    out.append(rect(33.4, 22, 4.2, 5, fill=SKIN, **THIN))
    out += face_features(35.5, 18.6, 4.4, 5.1, hair, beard=True)
    out += crown(35.5, 14.3, 11, 4.2, pal)
    return out


def figure_dame(suit, pal, hair, held):
    ax = 22.5
    out = []
    # long hair behind the face
    out.append(path("M29.5,17 C29,9.5 42,9.5 41.5,17 C42,22 43.5,26 44.5,29.5 L26.5,29.5 "
                    "C27.5,26 29,22 29.5,17Z", fill=hair, **THIN))
    # gown
    out.append(polygon([(14, 48), (14, 38), (18, 33), (27, 29), (44, 29), (53, 33),
                        (57, 38), (57, 48)], fill=pal["main"], **OUTLINE))
    out.append(polygon([(29.5, 29.2), (41.5, 29.2), (35.5, 36.5)], fill=SKIN, **THIN))
    out.append(path("M29.5,29.2 Q35.5,35 41.5,29.2", fill="none", stroke=GOLD, stroke_width="0.9"))
    out.append(circle(35.5, 32.6, 0.9, fill=pal["main"], stroke=GOLD, stroke_width="0.5"))
    out.append(polygon([(33, 37), (38, 37), (40.5, 48), (30.5, 48)], fill=WHITE, **THIN))
    for i in range(4):
        y = 38.5 + i * 2.6
        out.append(line(33.2 - i * 0.6, y, 37.8 + i * 0.6, y + 1.2, stroke=pal["main"],
                        stroke_width="0.45"))
        out.append(line(33.2 - i * 0.6, y + 1.2, 37.8 + i * 0.6, y, stroke=pal["main"],
                        stroke_width="0.45"))
    out.append(path("M14,48 L14,42 Q23,39 30.5,41 L30,48Z", fill=pal["dark"], **THIN))
    out.append(path("M57,48 L57,42 Q48,39 40.5,41 L41,48Z", fill=pal["dark"], **THIN))
    # arm with the attribute
    if held not in IN_FRONT:
        out += attribute(held, ax, pal, suit)
    out.append(path("M15,38.5 C16,33 19,31.5 23,32 L27,36 L24,40.5 Z", fill=GOLD, **OUTLINE))
    for y in (33.5, 36):
        out.append(line(17, y + 0.5, 25, y + 1.5, stroke=pal["main"], stroke_width="0.6"))
    if held in IN_FRONT:
        out += attribute(held, ax, pal, suit)
    out.append(ellipse(ax + 0.3, 38, 2.2, 1.8, fill=SKIN, **THIN))
    # other arm
    out.append(path("M56,38.5 C55,33 52,31.5 48,32 L45,37 L48,41 Z", fill=GOLD, **OUTLINE))
    for y in (33.5, 36):
        out.append(line(54, y + 0.5, 46.5, y + 1.5, stroke=pal["main"], stroke_width="0.6"))
    out.append(ellipse(46.5, 40.5, 2, 1.6, fill=SKIN, **THIN))
    # head
    out.append(rect(33.8, 22, 3.4, 5, fill=SKIN, **THIN))
    out += face_features(35.5, 18.3, 4.1, 4.9, hair, female=True)
    out.append(path("M31.4,17 C31,12.5 35,12 37.5,13.5 C36,12.5 33,14 31.4,17Z", fill=hair))
    out.append(path("M39.6,17 C40,12.5 36,12 33.5,13.5 C35,12.5 38,14 39.6,17Z", fill=hair))
    out += crown(35.5, 13.2, 8, 2.8, pal, points=3)
    return out


def figure_valet(suit, pal, hair, held):
    ax = 22.5
    out = []
    # doublet
    out.append(polygon([(14, 48), (14, 37), (18, 32), (28, 28.5), (43, 28.5), (53, 32),
                        (57, 37), (57, 48)], fill=pal["main"], **OUTLINE))
    for i, x in enumerate((28, 33, 38)):
        out.append(polygon([(x, 31), (x + 5, 31), (x + 5.4, 48), (x - 0.4, 48)],
                           fill=GOLD if i != 1 else WHITE, **THIN))
    out.append(rect(27.5, 43, 16, 1.8, fill="#6b4424", **THIN))
    out.append(rect(34.2, 42.6, 2.6, 2.6, fill=GOLD, **THIN))
    # arm with the attribute
    out += attribute(held, ax, pal, suit)
    out.append(polygon([(14.5, 38), (19, 32.5), (26, 34), (26.5, 39), (21, 42)],
                       fill=GOLD, **OUTLINE))
    out.append(line(17, 35.5, 25.5, 37, stroke=pal["main"], stroke_width="0.8"))
    out.append(ellipse(ax + 0.2, 38, 2.3, 1.9, fill=SKIN, **THIN))
    # other hand on the belt
    out.append(polygon([(53, 32.5), (56.5, 37.5), (50, 43), (46, 41.5)], fill=GOLD, **OUTLINE))
    out.append(line(54, 36, 48, 41, stroke=pal["main"], stroke_width="0.8"))
    out.append(ellipse(46.5, 42.5, 2, 1.6, fill=SKIN, **THIN))
    # collar
    out.append(path("M27,28.5 L44,28.5 L41.5,32.5 L35.5,30.5 L29.5,32.5Z", fill=WHITE, **THIN))
    # head: hair in a bob, face, cap with a feather
    head = [path("M29.3,14 L41.7,14 L42,22.5 Q40.5,24 39.5,22 L31.5,22 Q30.5,24 29,22.5Z",
                 fill=hair, **THIN),
            rect(33.6, 22, 3.8, 4.6, fill=SKIN, **THIN)]
    head += face_features(35.5, 18.6, 4.2, 4.9, hair, beard=False)
    if suit in (2, 3):
        head.append(path("M33.3,21.6 Q35.5,20.5 37.7,21.6", fill="none", stroke=hair,
                         stroke_width="0.8", stroke_linecap="round"))
    head.append(path("M39.5,12.5 C40.5,8.5 44,5.6 48.6,5.4 C47.8,8.4 45,11.6 41,13.6Z",
                     fill=WHITE if suit in (1, 2) else GOLD, **OUTLINE))
    head.append(path("M40.6,12.8 Q43.5,8.6 47.6,6.2", fill="none", stroke=pal["main"],
                     stroke_width="0.45"))
    head.append(path("M29,14.2 C28,10 31,7 35.5,7 C40,7 43.5,9.5 42.5,14.2Z", fill=pal["main"],
                     **THIN))
    head.append(rect(29, 12.3, 13.6, 2.2, fill=GOLD, **THIN))
    head.append(circle(40.5, 13.4, 0.8, fill=WHITE, **THIN))
    out.append(group(head, transform="translate(0 1.2)"))
    return out


def court_face(suit, rank):
    pal = palette(suit)
    x0, y0, x1, y1 = FRAME
    hair = HAIR[suit][12 - rank]
    held = ATTRIBUTES[rank][suit]
    draw = {10: figure_valet, 11: figure_dame, 12: figure_roi}[rank]
    fig = draw(suit, pal, hair, held)
    if suit in MIRRORED:
        fig = [group(fig, transform="matrix(-1 0 0 1 %s 0)" % f(W))]
    pip_x = 18.2 if suit not in MIRRORED else W - 18.2
    # the side of the frame opposite the attribute carries the suit pip
    pip_x = W - pip_x
    half = fig + [pip(suit, pip_x, 11, 6)]
    body = [card_blank(),
            rect(x0, y0, x1 - x0, y1 - y0, fill="#fffdf5", stroke=suit_colour(suit),
                 stroke_width="1")]
    body.append(group(half))
    body.append(group(half, transform=ROT180))
    body.append(line(x0, MID_Y, x1, MID_Y, stroke=suit_colour(suit), stroke_width="0.8"))
    return body


# ---------------------------------------------------------------------------
# Backs

# Picture area of the backs, inside a white margin.
BX0, BY0, BX1, BY1 = 3.5, 3.5, 67.5, 92.5


def back_margin():
    """The white margin drawn over a back's picture, hiding what overflows."""
    o = CARD_OUTLINE
    r = o["r"]
    x0, y0, x1, y1 = o["x"], o["y"], o["x"] + o["w"], o["y"] + o["h"]
    d = ("M%s,%s L%s,%s A%s,%s 0 0,1 %s,%s L%s,%s A%s,%s 0 0,1 %s,%s L%s,%s "
         "A%s,%s 0 0,1 %s,%s L%s,%s A%s,%s 0 0,1 %s,%sZ" % (
             f(x0 + r), f(y0), f(x1 - r), f(y0), f(r), f(r), f(x1), f(y0 + r),
             f(x1), f(y1 - r), f(r), f(r), f(x1 - r), f(y1),
             f(x0 + r), f(y1), f(r), f(r), f(x0), f(y1 - r),
             f(x0), f(y0 + r), f(r), f(r), f(x0 + r), f(y0)))
    d += "M%s,%s L%s,%s L%s,%s L%s,%sZ" % (f(BX0), f(BY0), f(BX0), f(BY1), f(BX1), f(BY1),
                                            f(BX1), f(BY0))
    return path(d, fill=WHITE, fill_rule="evenodd", stroke="#262626", stroke_width="1")


def clipped(poly, **kw):
    p = clip_polygon(poly, BX0, BY0, BX1, BY1)
    return polygon(p, **kw) if len(p) >= 3 else ""


def back_frame(body, colour, defs=""):
    """A back's elements and definitions: the card, its picture, the margin over it."""
    out = [card_blank()] + body + [back_margin(),
                                   rect(BX0, BY0, BX1 - BX0, BY1 - BY0, fill="none",
                                        stroke=colour, stroke_width="1")]
    return out, defs


def back_beach():
    defs = ('<linearGradient id="ciel" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#2f7fd8"/><stop offset="1" stop-color="#bfe3ff"/>'
            '</linearGradient>'
            '<linearGradient id="mer" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#1565b5"/><stop offset="1" stop-color="#3fb3d6"/>'
            '</linearGradient>')
    b = []
    b.append(rect(BX0, BY0, BX1 - BX0, 56, fill="url(#ciel)"))
    b.append(circle(54, 16, 6.5, fill="#fff3a0"))
    b.append(circle(54, 16, 5, fill="#ffd21f"))
    for cx, cy, s in ((18, 13, 1.0), (40, 25, 0.8)):
        b.append(path("M%s,%s a3,3 0 0,1 5,-2 a4,4 0 0,1 7,1 a3,3 0 0,1 1,5 l-13,0 a2.5,2.5 0 0,1 0,-4Z"
                      % (f(cx - 6 * s), f(cy)), fill=WHITE, opacity="0.95",
                      transform="translate(%s %s) scale(%s) translate(%s %s)" % (
                          f(cx), f(cy), f(s), f(-cx), f(-cy))))
    b.append(rect(BX0, 56, BX1 - BX0, 16, fill="url(#mer)"))
    for y, x0 in ((60, 8), (63.5, 30), (67, 12), (66, 46)):
        b.append(path("M%s,%s q2,-1.5 4,0 q2,1.5 4,0" % (f(x0), f(y)), fill="none",
                      stroke="#d8f2ff", stroke_width="0.6"))
    # sailing boat
    b.append(path("M40,61 L60,61 L57,65 L43,65Z", fill="#7a3b12", stroke=INK, stroke_width="0.5"))
    b.append(line(50, 61, 50, 36, stroke="#4a2a10", stroke_width="0.9"))
    b.append(polygon([(50.8, 37), (50.8, 59.5), (60, 59.5)], fill=WHITE, stroke="#555",
                     stroke_width="0.4"))
    b.append(polygon([(49.2, 39), (49.2, 59.5), (42, 59.5)], fill="#f2f2f2", stroke="#555",
                     stroke_width="0.4"))
    b.append(polygon([(50, 36), (54, 37.2), (50, 38.4)], fill="#d2001c"))
    # sand
    b.append(path("M%s,70 C20,66 40,73 %s,68 L%s,%s L%s,%sZ" % (
        f(BX0), f(BX1), f(BX1), f(BY1), f(BX0), f(BY1)), fill="#f1d28a"))
    b.append(path("M%s,80 C25,76 45,83 %s,78" % (f(BX0), f(BX1)), fill="none",
                  stroke="#e0b962", stroke_width="0.8"))
    for x, y in ((30, 86), (44, 82), (56, 88), (12, 89)):
        b.append(ellipse(x, y, 1.2, 0.5, fill="#d9ad55"))
    # palm tree
    trunk = bezier((17, 87), (14, 68), (16, 50), (25, 36), 16)
    left, right = [], []
    for i, (x, y) in enumerate(trunk):
        j = min(i, len(trunk) - 2)
        dx, dy = trunk[j + 1][0] - trunk[j][0], trunk[j + 1][1] - trunk[j][1]
        n = math.hypot(dx, dy)
        nx, ny = -dy / n, dx / n
        w = 2.6 - 1.3 * i / (len(trunk) - 1)
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    b.append(polygon(left + right[::-1], fill="#9a6a35", stroke="#5c3a18", stroke_width="0.5"))
    for i in range(1, len(trunk) - 1):
        b.append(path("M%s,%s Q%s,%s %s,%s" % (
            f(left[i][0]), f(left[i][1]), f(trunk[i][0]), f(trunk[i][1] + 1.2),
            f(right[i][0]), f(right[i][1])), fill="none", stroke="#5c3a18", stroke_width="0.45"))
    top = (25, 35)
    leaves = [(-160, 17, 30), (-125, 16, 22), (-85, 14, 18), (-45, 17, 22), (-10, 19, 30),
              (20, 14, 32), (150, 13, 34)]
    for ang, length, droop in leaves:
        a = math.radians(ang)
        tip = (top[0] + length * math.cos(a), top[1] + length * math.sin(a) + droop * 0.35)
        mid = (top[0] + length * 0.55 * math.cos(a), top[1] + length * 0.55 * math.sin(a) - 4)
        nx, ny = -math.sin(a), math.cos(a)
        c1 = (mid[0] + nx * 3.5, mid[1] + ny * 3.5)
        c2 = (mid[0] - nx * 3.5, mid[1] - ny * 3.5)
        b.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" % (
            f(top[0]), f(top[1]), f(c1[0]), f(c1[1]), f(tip[0]), f(tip[1]),
            f(c2[0]), f(c2[1]), f(top[0]), f(top[1])), fill="#2e9a3a", stroke="#17591f",
            stroke_width="0.5"))
        b.append(path("M%s,%s Q%s,%s %s,%s" % (f(top[0]), f(top[1]), f(mid[0]), f(mid[1]),
                                              f(tip[0]), f(tip[1])),
                      fill="none", stroke="#17591f", stroke_width="0.4"))
    for x, y in ((23.5, 37.5), (26.5, 38), (25, 39.5)):
        b.append(circle(x, y, 1.5, fill="#5a3a18", stroke="#2e1d0c", stroke_width="0.3"))
    return back_frame(b, "#1565b5", defs)


def back_weave():
    """Blue and yellow bands woven over and under each other."""
    cell, band = 8.0, 6.4
    tones = {"j": ("#f4c713", "#fff0a0", "#9c7208"), "b": ("#2a56c6", "#86a6f0", "#10286a")}
    defs = ""
    for name, (base, light, dark) in tones.items():
        for axis, (x2, y2) in (("h", ("1", "0")), ("v", ("0", "1"))):
            defs += ('<linearGradient id="%s%s" x1="0" y1="0" x2="%s" y2="%s">'
                     '<stop offset="0" stop-color="%s"/><stop offset="0.22" stop-color="%s"/>'
                     '<stop offset="0.5" stop-color="%s"/><stop offset="0.78" stop-color="%s"/>'
                     '<stop offset="1" stop-color="%s"/></linearGradient>' % (
                         name, axis, x2, y2, dark, base, light, base, dark))
    b = [rect(BX0, BY0, BX1 - BX0, BY1 - BY0, fill="#0b1738")]

    def r(x, y, w, h, **kw):
        x0, y0 = max(x, BX0), max(y, BY0)
        x1, y1 = min(x + w, BX1), min(y + h, BY1)
        return rect(x0, y0, x1 - x0, y1 - y0, **kw) if x1 > x0 and y1 > y0 else ""

    ox, oy = BX0 + (BX1 - BX0 - 8 * cell) / 2, BY0 + (BY1 - BY0 - 11 * cell) / 2
    for j in range(-1, 13):
        for i in range(-1, 10):
            x, y = ox + i * cell, oy + j * cell          # cell's top-left corner
            cx, cy = x + cell / 2, y + cell / 2
            across = (i + j) % 2 == 0                   # the yellow band is on top here
            # the band passing underneath shows only in the gaps
            if across:
                b.append(r(cx - band / 2, y, band, cell, fill=tones["b"][2]))
                b.append(r(x, cy - band / 2, cell, band, fill="url(#jh)"))
                b.append(r(x, cy - 0.35, cell, 0.7, fill="#fff6c8", opacity="0.6"))
            else:
                b.append(r(x, cy - band / 2, cell, band, fill=tones["j"][2]))
                b.append(r(cx - band / 2, y, band, cell, fill="url(#bv)"))
                b.append(r(cx - 0.35, y, 0.7, cell, fill="#c9d8ff", opacity="0.5"))
    return back_frame(b, "#0b1738", defs)


def back_batter():
    defs = ('<linearGradient id="ciel2" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#1d3f8f"/><stop offset="1" stop-color="#6a9be0"/>'
            '</linearGradient>')
    b = [rect(BX0, BY0, BX1 - BX0, 40, fill="url(#ciel2)")]
    # stands and outfield wall
    b.append(rect(BX0, 33, BX1 - BX0, 8, fill="#2b6b35"))
    b.append(rect(BX0, 40, BX1 - BX0, BY1 - 40, fill="#3e9b48"))
    for i in range(8):
        b.append(rect(BX0 + i * 8, 40, 4, BY1 - 40, fill="#46a851"))
    b.append(path("M%s,%s C20,70 51,70 %s,%s L%s,%s L%s,%sZ" % (
        f(BX0), f(BY1 - 2), f(BX1), f(BY1 - 2), f(BX1), f(BY1), f(BX0), f(BY1)),
        fill="#c98a4b"))
    b.append(path("M%s,%s C20,74 51,74 %s,%s" % (f(BX0 - 2), f(BY1 + 2), f(BX1 + 2), f(BY1 + 2)),
                  fill="#c98a4b"))
    # home plate and chalk
    b.append(polygon([(31, 84), (41, 84), (42, 86), (36, 88), (30, 86)], fill=WHITE,
                     stroke="#8a6a45", stroke_width="0.4"))
    b.append(polyline([(22, 80), (28, 80), (26, 91)], stroke=WHITE, stroke_width="0.7"))
    # the ball, on its way
    b.append(circle(12, 34, 2, fill=WHITE, stroke="#777", stroke_width="0.3"))
    b.append(path("M10.8,32.6 q1,1.4 0,2.8 M13.2,32.6 q-1,1.4 0,2.8", fill="none", stroke="#d2001c",
                  stroke_width="0.35"))
    for i in range(3):
        b.append(line(15 + i * 3, 33.4 + i * 0.4, 17 + i * 3, 33.6 + i * 0.4, stroke=WHITE,
                      stroke_width="0.4", opacity="0.7"))
    uniform, stripe, navy, skin = "#f4f4f4", "#b9c3d6", "#1b2a5e", "#c98b5e"
    ol = dict(stroke=INK, stroke_width="0.5", stroke_linejoin="round")
    # back leg
    b.append(polygon([(42, 54), (47, 55), (50, 67), (51.5, 79), (48, 79.5), (45.5, 67), (40, 58)],
                     fill=uniform, **ol))
    b.append(polygon([(46, 69), (50.3, 68.5), (51.5, 79), (48, 79.5)], fill=navy, **ol))
    b.append(path("M47.5,79 L53,79 Q55.5,80.5 54.5,82 L47,82Z", fill="#111", **ol))
    # front leg, stepping toward the pitcher
    b.append(polygon([(35, 55), (41, 57), (36, 67), (32, 79), (28.5, 78.5), (31.5, 66)],
                     fill=uniform, **ol))
    b.append(polygon([(31, 68), (35.5, 68.5), (32, 79), (28.5, 78.5)], fill=navy, **ol))
    b.append(path("M33,78.5 L27,78.5 Q24.5,80 25.5,81.5 L33,81.5Z", fill="#111", **ol))
    # body
    b.append(polygon([(35, 34), (44, 33), (47.5, 43), (47, 55), (35, 56), (34, 45)],
                     fill=uniform, **ol))
    for x in (37.5, 40.5, 43.5):
        b.append(line(x, 34, x - 0.5, 55.5, stroke=stripe, stroke_width="0.5"))
    b.append(polygon([(34.5, 52), (47, 51.5), (47, 54), (34.7, 54.5)], fill=navy, **ol))
    b.append(path("M37.5,39 L40,39 L39,45 M40.5,40 l2,0 l-1.5,2.5 l1.5,0 0,2.5 l-2,0",
                  fill="none", stroke="#d2001c", stroke_width="0.7"))
    # bat, held high behind the head
    b.append(path("M46.5,27.5 L58.5,8.3 Q60.5,7.2 61.2,8.8 L48.6,29Z", fill="#d9a55b", **ol))
    b.append(line(50, 24.2, 58.8, 10.2, stroke="#f0c98a", stroke_width="0.6"))
    # arms, hands together at the shoulder
    b.append(polygon([(36, 35), (39.5, 34), (46, 29), (48, 31.5), (41, 38.5), (36.5, 39)],
                     fill=uniform, **ol))
    b.append(polygon([(43, 34), (46, 35), (49, 31.5), (47, 29.5)], fill=skin, **ol))
    b.append(ellipse(47.5, 29.5, 2.1, 2.4, fill=navy, **ol))
    # head and helmet
    b.append(rect(38, 30, 4, 4, fill=skin, **ol))
    b.append(ellipse(38.5, 26.5, 3.8, 4.2, fill=skin, **ol))
    b.append(ellipse(37.3, 25.8, 0.5, 0.6, fill=INK))
    b.append(path("M34.8,27 l-1,1.2 l1.2,0.3", fill="none", stroke="#8c5a36", stroke_width="0.5"))
    b.append(path("M35.2,24.5 C35.5,19.5 44.5,19 45,24 L45.5,29 L41,29 L40.5,25 Z", fill=navy, **ol))
    b.append(path("M36,24.3 L31.5,25 Q31.8,23.6 35.4,22.8Z", fill=navy, **ol))
    b.append(ellipse(42, 25.5, 1.5, 1.8, fill="#0d1838"))
    b.append(path("M38,21 Q40.5,20.3 43,21.5", fill="none", stroke="#5b74c4", stroke_width="0.6"))
    return back_frame(b, "#1d3f8f", defs)


def back_diamonds():
    b = [rect(BX0, BY0, BX1 - BX0, BY1 - BY0, fill="#f6d21c")]
    w, h = 10.67, 14.8
    for j in range(-1, 15):
        for i in range(-1, 8):
            cx = BX0 + i * w + (w / 2 if j % 2 else 0)
            cy = BY0 + j * h / 2
            green = (j % 2 == 0)
            d = [(cx, cy - h / 2), (cx + w / 2, cy), (cx, cy + h / 2), (cx - w / 2, cy)]
            b.append(clipped(d, fill="#2f9e44" if green else "#f6d21c",
                             stroke="#1c6b2c", stroke_width="0.5"))
            if green:
                inner = [(cx, cy - h / 4), (cx + w / 4, cy), (cx, cy + h / 4), (cx - w / 4, cy)]
                b.append(clipped(inner, fill="#7cc576"))
            else:
                b.append(clipped([(cx, cy - 1.6), (cx + 1.2, cy), (cx, cy + 1.6), (cx - 1.2, cy)],
                                 fill="#fff6b0"))
    return back_frame(b, "#1c6b2c")


def rose(cx, cy, r, out):
    """A yellow rose in full bloom seen from above, radius r."""
    edge = "#a87800"
    for k in range(5):                                    # outer petals
        a = math.radians(k * 72 - 90)
        out.append(circle(cx + 0.5 * r * math.cos(a), cy + 0.5 * r * math.sin(a), 0.5 * r,
                          fill="#f2c40f", stroke=edge, stroke_width="0.5"))
    for k in range(5):                                    # inner petals
        a = math.radians(k * 72 - 54)
        out.append(circle(cx + 0.3 * r * math.cos(a), cy + 0.3 * r * math.sin(a), 0.38 * r,
                          fill="#fad93a", stroke=edge, stroke_width="0.45"))
    out.append(circle(cx, cy, 0.34 * r, fill="#fde46a", stroke=edge, stroke_width="0.45"))
    spiral = []
    for k in range(24):
        t = k / 23
        a = math.radians(t * 540)
        rr = r * (0.3 - 0.26 * t)
        spiral.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    out.append(polyline(spiral, stroke=edge, stroke_width="0.5", stroke_linecap="round"))


def leaf(x, y, ang, length, out, colour="#2f7d32"):
    a = math.radians(ang)
    tip = (x + length * math.cos(a), y + length * math.sin(a))
    nx, ny = -math.sin(a) * length * 0.32, math.cos(a) * length * 0.32
    mx, my = (x + tip[0]) / 2, (y + tip[1]) / 2
    out.append(path("M%s,%s Q%s,%s %s,%s Q%s,%s %s,%sZ" % (
        f(x), f(y), f(mx + nx), f(my + ny), f(tip[0]), f(tip[1]), f(mx - nx), f(my - ny),
        f(x), f(y)), fill=colour, stroke="#174d1a", stroke_width="0.4"))
    out.append(line(x, y, tip[0], tip[1], stroke="#8fcf86", stroke_width="0.35"))


def back_roses():
    b = [rect(BX0, BY0, BX1 - BX0, BY1 - BY0, fill="#5b1026")]
    for i in range(0, 14):
        for j in range(0, 20):
            if (i + j) % 2 == 0:
                b.append(circle(BX0 + 2 + i * 4.7, BY0 + 2 + j * 4.6, 0.45, fill="#7d2340"))
    placed = [(20, 19, 8), (51, 19, 8), (35.5, 48, 10.5), (20, 77, 8), (51, 77, 8)]
    for cx, cy, r in placed:
        for k, ang in enumerate((20, 140, 260)):
            leaf(cx + (r - 1) * math.cos(math.radians(ang)), cy + (r - 1) * math.sin(math.radians(ang)),
                 ang + 15, r * 0.9, b)
    for cx, cy, r in placed:
        rose(cx, cy, r, b)
    for cx, cy in ((35.5, 19), (35.5, 77), (12, 48), (59, 48)):
        b.append(circle(cx, cy, 2.2, fill="#f9d71c", stroke="#b88a00", stroke_width="0.4"))
        b.append(circle(cx, cy, 0.9, fill="#d49b00"))
    return back_frame(b, "#5b1026")


def back_lattice():
    b = [rect(BX0, BY0, BX1 - BX0, BY1 - BY0, fill="#fff7f0")]
    sx, sy = 8, 11
    red = "#c8102e"
    diag = math.hypot(sx, sy)
    for k in range(-12, 20):
        for sign in (1, -1):
            # line through (BX0 + k * sx, BY0) going down with slope sign * sy / sx
            x0 = BX0 + k * sx
            pts_ = [(x0, BY0), (x0 + sign * sx * 10, BY0 + sy * 10)]
            ux, uy = (pts_[1][0] - pts_[0][0]), (pts_[1][1] - pts_[0][1])
            n = math.hypot(ux, uy)
            nx, ny = -uy / n, ux / n
            for off, wdt in ((0, 1.3), (1.9, 0.45), (-1.9, 0.45)):
                hw = wdt / 2
                quad = [(pts_[0][0] + nx * (off - hw), pts_[0][1] + ny * (off - hw)),
                        (pts_[1][0] + nx * (off - hw), pts_[1][1] + ny * (off - hw)),
                        (pts_[1][0] + nx * (off + hw), pts_[1][1] + ny * (off + hw)),
                        (pts_[0][0] + nx * (off + hw), pts_[0][1] + ny * (off + hw))]
                b.append(clipped(quad, fill=red))
    for i in range(-1, 10):
        for j in range(-1, 10):
            cx = BX0 + i * sx + sx / 2
            cy = BY0 + j * sy + sy / 2
            if BX0 < cx < BX1 and BY0 < cy < BY1:
                b.append(clipped([(cx, cy - 2), (cx + 1.5, cy), (cx, cy + 2), (cx - 1.5, cy)],
                                 fill=red))
    _ = diag
    return back_frame(b, red)


BACKS = [back_beach, back_weave, back_batter, back_diamonds, back_roses, back_lattice]


def back_items(design):
    """(elements, definitions) of a back design, in the card's own 71 x 96 box."""
    return BACKS[design]()


def back(design):
    return svg_document(*back_items(design))


# ---------------------------------------------------------------------------

def face_file_name(code):
    return "%s_%02d.svg" % (SUITS[code // 13], code % 13 + 1)


def images():
    """(file name, SVG text) of every image of the deck."""
    for code in range(52):
        yield face_file_name(code), face(code)
    for design in range(6):
        yield "dos_%d.svg" % design, back(design)


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.normpath(os.path.join(here, "..", "assets", "cartes"))
    args = argv[1:]
    check = bool(args) and args[0] == "--verifier"
    if check:
        args = args[1:]
    out = args[0] if args else default
    if check:
        # The committed files must be what this generator draws.
        stale = []
        for name, text in images():
            try:
                with open(os.path.join(out, name), encoding="utf-8") as fh:
                    same = fh.read() == text
            except OSError:
                same = False
            if not same:
                stale.append(name)
        for name in stale:
            print("out of date: %s" % os.path.join(out, name))
        if not stale:
            print("all 58 images are up to date in %s" % out)
        return 1 if stale else 0
    os.makedirs(out, exist_ok=True)
    for name, text in images():
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
