#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Solvane's application icon with the deck's own art: cards of the
deck fanned on the green of the card table.

    python3 tools/generer_icone.py [output directory]   (default: assets/icone)
    python3 tools/generer_icone.py --verifier [directory]   checks the files are up to date

Two SVG files: solvane.svg, the icon itself (128 x 128, for every size from 48
pixels up and for the scalable icon), and solvane_petit.svg, a plainer drawing
on a 32 x 32 grid for the small sizes (16 to 32 pixels), where the fanned faces
would blur.  The PNG sizes are rendered from them at build time by
tools/icones_png.cpp.

Python 3 standard library only.
"""

import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import generer_cartes as gc  # noqa: E402

TABLE = "#008000"          # the green of the card table
TABLE_EDGE = "#005200"
SHADOW = "#002a00"

ACE_OF_HEARTS = 26
ACE_OF_SPADES = 39
LATTICE_BACK = 5


def felt(size, inset, radius, edge):
    return gc.rect(inset, inset, size - 2 * inset, size - 2 * inset, rx=gc.f(radius),
                   ry=gc.f(radius), fill=TABLE, stroke=TABLE_EDGE if edge else None,
                   stroke_width=gc.f(edge) if edge else None)


def placed_card(items, scale, x, y, angle, pivot):
    """A card's elements, scaled, with its top-left corner at (x, y), then turned by angle
    degrees around pivot, over a soft shadow."""
    turn = "rotate(%s %s %s)" % (gc.f(angle), gc.f(pivot[0]), gc.f(pivot[1]))
    place = "translate(%s %s) scale(%s)" % (gc.f(x), gc.f(y), gc.f(scale))
    o = gc.CARD_OUTLINE
    shadow = gc.rect(o["x"] + 1.5, o["y"] + 2, o["w"], o["h"], rx=gc.f(o["r"]), ry=gc.f(o["r"]),
                     fill=SHADOW, fill_opacity="0.35")
    return gc.group([gc.group([shadow] + items, transform=place)], transform=turn)


def icon():
    size = 128
    scale = 0.64
    w = gc.W * scale
    pivot = (size / 2, 124)
    x, y = (size - w) / 2, 30
    back_body, back_defs = gc.back_items(LATTICE_BACK)
    body = [felt(size, 4, 24, 2.5)]
    for items, angle in ((back_body, -25), (gc.face_items(ACE_OF_HEARTS), 0),
                         (gc.face_items(ACE_OF_SPADES), 25)):
        body.append(placed_card(items, scale, x, y, angle, pivot))
    return gc.svg_document(body, back_defs, size=(size, size))


def small_card(x, y, w, h, inner):
    """A plain card of the small icon: white with a dark edge, and what it shows."""
    out = [gc.rect(x + 0.5, y + 1, w, h, rx="2", ry="2", fill=SHADOW, fill_opacity="0.35"),
           gc.rect(x, y, w, h, rx="2", ry="2", fill="#262626"),
           gc.rect(x + 1, y + 1, w - 2, h - 2, rx="1.2", ry="1.2", fill=gc.WHITE)]
    return out + inner


def small_icon():
    size = 32
    body = [felt(size, 0.5, 6, 1)]
    # The back: the red of the lattice design inside its white margin.
    body += small_card(4, 2, 15, 20, [gc.rect(6, 4, 11, 16, fill="#c8102e")])
    for k in range(3):
        body.append(gc.line(6, 7 + 5 * k, 17, 7 + 5 * k, stroke="#ff9aa8", stroke_width="0.8"))
    # The ace of spades in front.
    pip = gc.pip(3, 20.5, 19, 11)
    body += small_card(13, 9, 15, 20, [pip])
    return gc.svg_document(body, size=(size, size))


def images():
    yield "solvane.svg", icon()
    yield "solvane_petit.svg", small_icon()


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.normpath(os.path.join(here, "..", "assets", "icone"))
    args = argv[1:]
    check = bool(args) and args[0] == "--verifier"
    if check:
        args = args[1:]
    out = args[0] if args else default
    if check:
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
            print("the icon is up to date in %s" % out)
        return 1 if stale else 0
    os.makedirs(out, exist_ok=True)
    for name, text in images():
        with open(os.path.join(out, name), "w", encoding="utf-8", newline="\n") as fh:
            fh.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
