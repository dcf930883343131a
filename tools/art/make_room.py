#!/usr/bin/env python3
"""Draws the home room's decor into content/Room: the choices of each slot (rugs, sofas, lamps, wall pictures,
plants, Mochi's corner) at their size in the room (100 px per unit), the slot icons of the room popup and the
small parts of its choice cards (price tag, lock, the mark of the selected slot).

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


def rug_hearts():
    heart = lambda x, y, r, c: path(f"M{x} {y + r * 0.9} C{x - r * 1.6} {y - r * 0.2} {x - r * 0.6} {y - r * 1.3} {x} "
                                    f"{y - r * 0.45} C{x + r * 0.6} {y - r * 1.3} {x + r * 1.6} {y - r * 0.2} {x} "
                                    f"{y + r * 0.9} Z", fill=c)
    hearts = "".join(heart(x, y, 14, c) for (x, y), c in zip(
        ((110, 66), (190, 104), (260, 62), (330, 104), (410, 66), (150, 118), (370, 118), (260, 118)),
        ["#ff6f91", "#fff8ee", "#ff6f91", "#fff8ee", "#ff6f91", "#ff9cc4", "#ff9cc4", "#fff8ee"]))
    tassels = "".join(circle(x, y, 7, fill="#ffcf4a") for x in (40, 480) for y in (50, 110))
    return [S(rr(30, 20, 460, 120, 56), "#ffb8cc", "#a83a5e", 5, 9,
              extra=rect(30, 70, 460, 20, fill="#ffd1de", opacity=0.7) + hearts), tassels]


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


# Wall pictures, hung on the right wall under the clock: a frame with a little scene in it.


def frame(w, h, wood, mat="#fff8ee", r=10):
    """The frame and its mat; the picture goes inside (14 px in from the frame's inner edge)."""
    return [rect(8, 12, w - 12, h - 12, r, fill="#000000", opacity=0.12),
            S(rr(4, 4, w - 12, h - 12, r), wood, None, 4, 7),
            rect(18, 18, w - 40, h - 40, 4, fill=darker(wood, 0.3)),
            rect(22, 22, w - 48, h - 48, 3, fill=mat)]


def picture_mochi():
    w, h = 150, 180
    cx, cy = 69, 92
    head = [path(f"M{cx - 34} {cy - 14} L{cx - 26} {cy - 48} L{cx - 8} {cy - 26} Z", fill="#f2a65a",
                 stroke="#a4724c", stroke_width=4, stroke_linejoin="round"),
            path(f"M{cx + 34} {cy - 14} L{cx + 26} {cy - 48} L{cx + 8} {cy - 26} Z", fill="#f2a65a",
                 stroke="#a4724c", stroke_width=4, stroke_linejoin="round"),
            path(f"M{cx - 28} {cy - 18} L{cx - 24} {cy - 38} L{cx - 13} {cy - 24} Z", fill="#ffb0b0"),
            path(f"M{cx + 28} {cy - 18} L{cx + 24} {cy - 38} L{cx + 13} {cy - 24} Z", fill="#ffb0b0"),
            S(ellipse_d(cx, cy, 38, 32), "#fff3e3", "#a4724c", 4, 6,
              extra=ellipse(cx - 16, cy - 18, 18, 12, fill="#f2a65a")),
            circle(cx - 13, cy - 2, 5, fill="#4a2f1f"), circle(cx + 13, cy - 2, 5, fill="#4a2f1f"),
            circle(cx - 11, cy - 4, 2, fill="#ffffff"), circle(cx + 15, cy - 4, 2, fill="#ffffff"),
            path(f"M{cx - 4} {cy + 8} Q{cx} {cy + 6} {cx + 4} {cy + 8} Q{cx} {cy + 13} {cx - 4} {cy + 8} Z",
                 fill="#ff8f9a"),
            path(f"M{cx - 8} {cy + 15} Q{cx - 4} {cy + 19} {cx} {cy + 14} Q{cx + 4} {cy + 19} {cx + 8} {cy + 15}",
                 fill="none", stroke="#4a2f1f", stroke_width=2.5, stroke_linecap="round"),
            ellipse(cx - 22, cy + 10, 6, 3.5, fill="#ff8f80", opacity=0.55),
            ellipse(cx + 22, cy + 10, 6, 3.5, fill="#ff8f80", opacity=0.55)]
    scene = [rect(22, 22, w - 48, h - 48, 3, fill="#bfe6ff"),
             circle(46, 50, 10, fill="#ffffff", opacity=0.6), circle(96, 132, 14, fill="#ffffff", opacity=0.4)]
    return frame(w, h, "#c98a55") + scene + head


def picture_hills():
    w, h = 200, 150
    x0, y0, x1, y1 = 22, 22, w - 26, h - 26
    clip = '<clipPath id="hills"><rect x="22" y="22" width="152" height="102" rx="3"/></clipPath>'
    scene = [f"<defs>{clip}</defs>",
             group([rect(x0, y0, x1 - x0, y1 - y0, fill="#9fdcff"),
                    circle(140, 48, 14, fill="#ffd34d"), circle(140, 48, 20, fill="#fff4c2", opacity=0.35),
                    path("M22 96 Q60 66 100 90 Q130 108 180 80 V130 H22 Z", fill="#7cc47a"),
                    path("M22 112 Q80 88 120 108 Q150 120 180 104 V130 H22 Z", fill="#4fae5c"),
                    rect(58, 78, 20, 16, 2, fill="#fff8ee"), path("M55 80 L68 68 L81 80 Z", fill="#ff6f61"),
                    ellipse(56, 44, 16, 7, fill="#ffffff"), ellipse(68, 40, 12, 7, fill="#ffffff")],
                   clip_path="url(#hills)")]
    return frame(w, h, "#ffcf4a", r=12) + scene


def picture_night():
    w, h = 170, 170
    clip = '<clipPath id="night"><rect x="22" y="22" width="122" height="122" rx="3"/></clipPath>'
    stars = "".join(path(poly(star_points(x, y, r, r * 0.45)), fill="#ffcf4a")
                    for x, y, r in ((44, 46, 7), (108, 40, 5), (128, 70, 6), (60, 84, 4), (90, 62, 4)))
    scene = [f"<defs>{clip}</defs>",
             group([rect(22, 22, 122, 122, fill="#2b2250"),
                    path("M22 90 Q70 70 144 96 V144 H22 Z", fill="#5b3f8c"),
                    path("M22 120 Q90 100 144 124 V144 H22 Z", fill="#3b2766"),
                    circle(112, 106, 14, fill="#fff4c2"), circle(118, 100, 12, fill="#2b2250"),
                    path("M30 70 Q60 56 80 72 Q100 86 140 66", fill="none", stroke="#8a5cd6", stroke_width=6,
                         stroke_linecap="round", opacity=0.8), stars],
                   clip_path="url(#night)")]
    return frame(w, h, "#8a5cd6", r=12) + scene


# Plants: the right corner of the room, behind Mia.


def pot(cx, top, w, h, colour, rim=None):
    rim = rim or lighter(colour, 0.15)
    return [S(f"M{cx - w / 2} {top + 14} L{cx - w / 2 + 12} {top + h} H{cx + w / 2 - 12} L{cx + w / 2} {top + 14} Z",
              colour, None, 4, 7),
            S(rr(cx - w / 2 - 8, top, w + 16, 24, 10), rim, darker(colour, 0.55), 3, 4)]


def leaf(x, y, length, angle, colour, width=0.42):
    d = f"M0 0 Q{length * 0.5} {-length * width} {length} 0 Q{length * 0.5} {length * width} 0 0 Z"
    vein = path(f"M6 0 H{length - 10}", stroke=darker(colour, 0.35), stroke_width=3, stroke_linecap="round")
    return group([S(d, colour, None, 3, 5, 4), vein], transform=f"translate({x} {y}) rotate({angle})")


def plant_fern():
    w, h = 160, 210
    fronds = [leaf(80, 120, l, a, c) for l, a, c in
              ((74, -160, "#5fbf6a"), (82, -130, "#4fae5c"), (90, -95, "#5fbf6a"), (84, -62, "#4fae5c"),
               (74, -30, "#5fbf6a"), (60, -112, "#7cd487"), (60, -76, "#7cd487"))]
    return [shadow(80, 200, 58, 9)] + fronds + pot(80, 118, 86, 80, "#e07a4a")


def plant_monstera():
    w, h = 220, 300

    def monstera(x, y, size, angle):
        r = size
        d = (f"M0 0 Q{-r * 0.9} {-r * 0.2} {-r * 0.7} {-r * 0.9} Q{-r * 0.2} {-r * 1.35} {r * 0.3} {-r * 1.1} "
             f"Q{r * 0.95} {-r * 0.75} {r * 0.6} {-r * 0.1} Q{r * 0.3} {r * 0.1} 0 0 Z")
        cuts = "".join(path(f"M{dx} {dy} L{ex} {ey}", stroke="#2f7d43", stroke_width=7, stroke_linecap="round")
                       for dx, dy, ex, ey in ((-r * 0.62, -r * 0.55, -r * 0.25, -r * 0.5),
                                              (r * 0.45, -r * 0.7, r * 0.15, -r * 0.55),
                                              (-r * 0.3, -r * 1.05, -r * 0.05, -r * 0.8)))
        return group([S(d, "#3f9e55", "#1f5e33", 4, 7, 6, extra=cuts),
                      path(f"M0 0 Q{r * 0.05} {-r * 0.5} {-r * 0.05} {-r * 1.0}", fill="none", stroke="#2f7d43",
                           stroke_width=4, stroke_linecap="round")],
                     transform=f"translate({x} {y}) rotate({angle})")
    stems = path("M110 200 Q96 150 70 110 M110 200 Q118 140 150 96 M110 200 Q110 150 108 70", fill="none",
                 stroke="#2f7d43", stroke_width=7, stroke_linecap="round")
    return [shadow(110, 290, 70, 10), stems, monstera(70, 118, 70, -28), monstera(150, 104, 66, 30),
            monstera(108, 86, 62, 4)] + pot(110, 196, 100, 92, "#fff8ee", "#f2e6d6") + [
        rect(68, 236, 84, 10, 5, fill="#46b3ff", opacity=0.8)]


def plant_lemon():
    w, h = 200, 320
    crown = [S(ellipse_d(100, 96, 82, 74), "#4fae5c", "#1f5e33", 5, 9),
             ellipse(70, 70, 22, 14, fill="#7cd487", opacity=0.8), ellipse(132, 112, 18, 11, fill="#7cd487",
                                                                             opacity=0.6)]
    lemon = lambda x, y: S(f"M{x - 16} {y} Q{x - 12} {y - 12} {x} {y - 12} Q{x + 12} {y - 12} {x + 16} {y} "
                           f"Q{x + 12} {y + 12} {x} {y + 12} Q{x - 12} {y + 12} {x - 16} {y} Z",
                           "#fff06a", "#a89000", 2, 3, 4)
    lemons = [lemon(x, y) for x, y in ((64, 100), (118, 62), (138, 118), (96, 132), (84, 60))]
    trunk = S("M94 160 Q92 200 96 232 H106 Q110 200 106 160 Z", "#a8714e", "#5a3622", 2, 3, 5)
    return [shadow(100, 310, 66, 10), trunk] + crown + lemons + pot(100, 226, 96, 86, "#46b3ff")


# Mochi's corner: at the front left, beside where Mochi sits.


def cat_basket():
    w, h = 240, 140
    weave = "".join(path(f"M{x} 70 Q{x + 10} 96 {x} 122", fill="none", stroke="#a8714e", stroke_width=4,
                         stroke_linecap="round") for x in range(40, 204, 18))
    return [shadow(120, 128, 108, 10),
            S("M14 70 Q14 128 120 128 Q226 128 226 70 Z", "#e8b87a", "#8a5230", 4, 7, extra=weave),
            S(ellipse_d(120, 66, 102, 26), "#ff6f91", "#a83a5e", 3, 5),
            ellipse(104, 60, 44, 10, fill="#ffb8cc", opacity=0.8),
            S(ellipse_d(120, 72, 110, 14), "#d9a064", "#8a5230", 2, 3, 5),
            S(ellipse_d(200, 60, 17, 17), "#46b3ff", "#165c9c", 2, 3, 4),
            path("M188 52 Q200 60 212 50 M186 62 Q200 72 214 60 M192 72 Q204 66 210 74", fill="none",
                 stroke="#1f7fd1", stroke_width=3, stroke_linecap="round"),
            path("M184 66 Q170 80 176 96", fill="none", stroke="#46b3ff", stroke_width=3, stroke_linecap="round")]


def cat_tree():
    w, h = 200, 270
    rope = lambda x, y0, y1: group(
        [S(rr(x - 13, y0, 26, y1 - y0, 8), "#e8cfa0", "#8a6a3a", 2, 4, 5)] +
        [path(f"M{x - 12} {y} L{x + 12} {y - 8}", stroke="#c9a66a", stroke_width=4) for y in range(y0 + 12, y1, 14)])
    return [shadow(100, 262, 90, 10),
            S(rr(14, 236, 172, 26, 10), "#b9784a", "#5a3622", 3, 5),
            rope(60, 130, 238), rope(140, 70, 238),
            S(rr(24, 112, 84, 22, 9), "#8a5cd6", "#3b2766", 3, 5),
            S(rr(92, 52, 96, 22, 9), "#8a5cd6", "#3b2766", 3, 5),
            path("M40 134 Q46 166 52 180", fill="none", stroke="#c23a3a", stroke_width=3),
            S(ellipse_d(52, 186, 11, 11), "#ff5d5d", "#8e2626", 2, 3, 4),
            S("M104 52 Q104 28 140 26 Q176 28 176 52 Z", "#b592f0", "#3b2766", 3, 5)]


def cat_castle():
    w, h = 260, 230
    box = "#d9a064"
    tower = lambda x, top: [S(rr(x, top, 54, 220 - top, 4), box, "#6e3f1c", 3, 6),
                            S(f"M{x - 8} {top + 2} L{x + 27} {top - 42} L{x + 62} {top + 2} Z", "#ff6f61",
                              "#8e2626", 3, 5),
                            path(f"M{x + 27} {top - 42} V{top - 66}", stroke="#6e3f1c", stroke_width=4),
                            path(f"M{x + 27} {top - 66} L{x + 50} {top - 58} L{x + 27} {top - 50} Z",
                                 fill="#46b3ff", stroke="#165c9c", stroke_width=2)]
    crenels = "".join(rect(x, 92, 18, 18, 3, fill=box, stroke="#6e3f1c", stroke_width=4) for x in (74, 104, 134, 164))
    return [shadow(130, 218, 118, 10)] + tower(16, 80) + tower(190, 80) + [
        crenels, S(rr(62, 104, 136, 116, 4), box, "#6e3f1c", 3, 6),
        path("M104 220 V168 Q130 138 156 168 V220 Z", fill="#4a2f1f"),
        circle(130, 130, 11, fill="#4a2f1f"), path("M70 150 H92 M168 150 H190", stroke="#b9784a", stroke_width=4),
        path("M118 124 L124 120 L130 126 L136 118", fill="none", stroke="#fff8ee", stroke_width=2, opacity=0.0)]


# The room popup's card parts.


def price_tag(body="#4a2f1f", ink="#2a1a14"):
    # 200 x 72 pill behind a price: dark, so a white or a red number reads on it (nine-slice 32 left and right).
    return [rect(2, 6, 196, 64, 32, fill="#2a1a20", opacity=0.25),
            rect(2, 2, 196, 62, 31, fill=body, stroke=ink, stroke_width=4),
            rect(14, 8, 172, 20, 10, fill=lighter(body, 0.18), opacity=0.9)]


def lock():
    # 100 x 116 padlock.
    return [path("M26 52 V36 Q26 10 50 10 Q74 10 74 36 V52", fill="none", stroke="#3d4650", stroke_width=20,
                 stroke_linecap="round"),
            path("M26 52 V36 Q26 10 50 10 Q74 10 74 36 V52", fill="none", stroke="#c9d3dc", stroke_width=10,
                 stroke_linecap="round"),
            S(rr(10, 48, 80, 62, 14), "#ffcf4a", "#8a5a00", 4, 7),
            circle(50, 74, 9, fill="#6e4a00"), rect(46, 76, 8, 18, 4, fill="#6e4a00")]


def slot_mark():
    # 200 x 200: the ring around the selected slot's icon, and a notch pointing down to its choices.
    return [circle(100, 96, 88, fill="none", stroke="#c7611f", stroke_width=16),
            circle(100, 96, 88, fill="none", stroke="#ffd34d", stroke_width=9),
            path("M84 186 L100 198 L116 186 Z", fill="#ffd34d", stroke="#c7611f", stroke_width=4,
                 stroke_linejoin="round"),
            path("M40 52 A70 70 0 0 1 100 22", fill="none", stroke="#fff4c2", stroke_width=5, stroke_linecap="round")]


PICTURE_GLYPH = [("fill", "M-44 -34 H44 V34 H-44 Z"), ("detail", "M-32 22 L-10 -6 L6 12 L16 2 L32 22 Z", "#7cc47a"),
                 ("detail", "M14 -14 A8 8 0 1 0 14.1 -14 Z", "#ffcf4a")]
PLANT_GLYPH = [("fill", "M-6 6 Q-40 -4 -36 -40 Q-4 -32 -6 6 Z"), ("fill", "M6 6 Q40 -4 36 -40 Q4 -32 6 6 Z"),
               ("fill", "M-3 4 Q-8 -30 0 -48 Q8 -30 3 4 Z"),
               ("fill", "M-26 8 H26 L20 42 H-20 Z")]
PAW_GLYPH = [("fill", "M0 4 Q26 4 26 26 Q26 40 12 40 Q6 40 0 36 Q-6 40 -12 40 Q-26 40 -26 26 Q-26 4 0 4 Z"),
             ("fill", ellipse_d(-30, -12, 11, 14)), ("fill", ellipse_d(-11, -32, 11, 14)),
             ("fill", ellipse_d(11, -32, 11, 14)), ("fill", ellipse_d(30, -12, 11, 14))]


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
    # The pictures are drawn large and hung at 80 %, so that they fit between the clock and the plant.
    write("Room/PictureMochi", 120, 144, picture_mochi(), view=(150, 180))
    write("Room/PictureHills", 160, 120, picture_hills(), view=(200, 150))
    write("Room/PictureNight", 136, 136, picture_night(), view=(170, 170))
    write("Room/PlantFern", 160, 210, plant_fern())
    write("Room/PlantMonstera", 220, 300, plant_monstera())
    write("Room/PlantLemon", 200, 320, plant_lemon())
    write("Room/CatBasket", 240, 140, cat_basket())
    write("Room/CatTree", 200, 270, cat_tree())
    write("Room/CatCastle", 260, 230, cat_castle())
    write("Room/IconPicture", 160, 160, slot_icon(PICTURE_GLYPH))
    write("Room/IconPlant", 160, 160, slot_icon(PLANT_GLYPH))
    write("Room/IconCat", 160, 160, slot_icon(PAW_GLYPH))
    write("Room/PriceTag", 200, 72, price_tag())
    write("Room/PriceTagVideo", 200, 72, price_tag("#2e9e55", "#1f6e3e"))
    write("Room/Lock", 100, 116, lock())
    write("Room/SlotMark", 200, 200, slot_mark())
    write("Room/Rug3", 520, 160, rug_hearts())


if __name__ == "__main__":
    main()
