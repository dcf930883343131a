#!/usr/bin/env python3
"""Draws the home room's decor into content/Room: the choices of each slot (rugs, sofas, lamps) at their size
in the room (100 px per unit), and the slot icons of the room popup.

    python3 tools/art/make_room.py
"""

import math

import make_ui
from objects import S, rr
from svgkit import circle, darker, ellipse, ellipse_d, group, lighter, path, poly, rect, star_points, write


def shadow(cx, cy, rx, ry=12):
    return ellipse(cx, cy, rx, ry, fill="#000000", opacity=0.2)


# Rugs: 520 x 160, seen from the front, lying on the floor.


def rug_plain():
    return [S(ellipse_d(260, 84, 244, 66), "#e8c9a0", "#9a7a5a", 6, 10,
              extra=ellipse(260, 84, 200, 48, fill="none", stroke="#d9b486", stroke_width=10))]


def rug_striped():
    stripes = "".join(rect(x, 0, 34, 160, 0, fill=c) for x, c in zip(range(30, 500, 68), ["#46b3ff", "#fff8ee"] * 4))
    fringe = "".join(rect(x, 140, 6, 14, 3, fill="#d9ccbd") for x in range(36, 486, 16))
    fringe += "".join(rect(x, 6, 6, 14, 3, fill="#d9ccbd") for x in range(36, 486, 16))
    return [fringe, S(rr(24, 18, 472, 124, 14), "#8fd0ff", "#165c9c", 4, 8, extra=stripes)]


def rug_round():
    rings = [ellipse(260, 82, rx, ry, fill=c) for rx, ry, c in ((190, 50, "#ffcf4a"), (140, 36, "#ff6f91"),
                                                                (90, 22, "#fff8ee"), (40, 10, "#8a5cd6"))]
    dots = "".join(circle(260 + 216 * math.cos(a / 10 * 6.283),
                          82 + 56 * math.sin(a / 10 * 6.283), 6, fill="#fff4c2") for a in range(10))
    return [S(ellipse_d(260, 82, 246, 70), "#8a5cd6", "#3b2766", 5, 9, extra="".join(rings) + dots)]


# Sofas: 360 x 240.


def sofa(body, ink, cushion, legs="#6e3f1c", buttons=False):
    parts = [shadow(180, 228, 160),
             S(rr(18, 226 - 30, 16, 30, 6), legs, darker(legs, 0.4), 2, 3, 4),
             S(rr(326, 226 - 30, 16, 30, 6), legs, darker(legs, 0.4), 2, 3, 4),
             S(rr(40, 30, 280, 120, 36), body, ink, 6, 10),
             S(rr(56, 110, 120, 56, 20), cushion, ink, 4, 6),
             S(rr(184, 110, 120, 56, 20), cushion, ink, 4, 6),
             S(rr(44, 150, 272, 52, 18), darker(body, 0.06), ink, 4, 8),
             S(rr(4, 84, 64, 124, 28), body, ink, 5, 8),
             S(rr(292, 84, 64, 124, 28), body, ink, 5, 8)]
    if buttons:
        parts += [circle(x, y, 6, fill=darker(body, 0.25)) for x in (110, 180, 250) for y in (66, 98)]
    return parts


# Lamps: 180 x 280, standing on the floor.


def lamp_floor():
    return [shadow(90, 268, 54, 8),
            S(ellipse_d(90, 262, 44, 10), "#6b7380", "#2e333b", 2, 3, 5),
            S(rr(84, 96, 12, 168, 6), "#8d99a6", "#3d4650", 2, 3, 5),
            S("M34 104 L58 20 H122 L146 104 Z", "#fff1c2", "#b38a3a", 5, 8),
            path("M58 36 H118", stroke="#ffffff", stroke_width=6, stroke_linecap="round", opacity=0.7)]


def lamp_arc():
    return [shadow(70, 268, 54, 8),
            ellipse(136, 112, 30, 22, fill="#fff4c2", opacity=0.45),
            S(ellipse_d(60, 258, 46, 16), "#3a3f4a", "#1d2026", 3, 4, 5),
            path("M60 252 V110 Q60 40 128 44", fill="none", stroke="#1d2026", stroke_width=16, stroke_linecap="round"),
            path("M60 252 V110 Q60 40 128 44", fill="none", stroke="#ffcf4a", stroke_width=8, stroke_linecap="round"),
            S("M104 46 Q130 30 160 48 L166 92 Q136 104 106 92 Z", "#ffcf4a", "#a86a00", 4, 6),
            ellipse(136, 96, 22, 6, fill="#fff8d8")]


def lamp_star():
    star = poly(star_points(90, 96, 72, 32))
    return [shadow(90, 268, 54, 8),
            circle(90, 96, 86, fill="#fff4c2", opacity=0.35),
            S(rr(80, 150, 20, 100, 8), "#8a5cd6", "#3b2766", 2, 3, 5),
            S(ellipse_d(90, 254, 50, 14), "#8a5cd6", "#3b2766", 3, 4, 5),
            S(star, "#ffd34d", "#a86a00", 6, 9),
            path(poly(star_points(84, 90, 30, 13)), fill="#fff4c2", opacity=0.8),
            circle(116, 70, 6, fill="#ffffff", opacity=0.9)]


# Slot icons of the room popup, 160 x 160: the interface's round button with a white glyph.


def slot_icon(glyph):
    base = make_ui.round_base("Orange", 160)
    ink = make_ui.TONES["Orange"][3]
    return base + [make_ui.glyph(glyph, ink, 80, 74, 0.95)]


RUG_GLYPH = [("fill", "M-48 18 Q-48 -6 -20 -14 H20 Q48 -6 48 18 Q48 34 20 34 H-20 Q-48 34 -48 18 Z"),
             ("detail", "M-26 10 H26 V18 H-26 Z", "#ffb070")]
LAMP_GLYPH = [("fill", "M-30 -6 L-16 -44 H16 L30 -6 Z"), ("fill", "M-5 -6 H5 V34 H-5 Z"),
              ("fill", "M-24 30 H24 Q28 30 28 36 Q28 42 22 42 H-22 Q-28 42 -28 36 Q-28 30 -24 30 Z")]


def main():
    write("Room/Rug0", 520, 160, rug_plain())
    write("Room/Rug1", 520, 160, rug_striped())
    write("Room/Rug2", 520, 160, rug_round())
    write("Room/Sofa0", 360, 240, sofa("#d9b48a", "#7a5434", "#e8caa4"))
    write("Room/Sofa1", 360, 240, sofa("#35b8b0", "#1c6b66", "#6fd6cf", "#2e333b"))
    write("Room/Sofa2", 360, 240, sofa("#ff8fb0", "#a83a5e", "#ffb8cc", "#ffcf4a", buttons=True))
    write("Room/Lamp0", 180, 280, lamp_floor())
    write("Room/Lamp1", 180, 280, lamp_arc())
    write("Room/LampStar", 180, 280, lamp_star())
    write("Room/IconRug", 160, 160, slot_icon(RUG_GLYPH))
    write("Room/IconSofa", 160, 160, slot_icon(make_ui.sofa()))
    write("Room/IconLamp", 160, 160, slot_icon(LAMP_GLYPH))


if __name__ == "__main__":
    main()
