#!/usr/bin/env python3
"""Draws the interface kit into content/UI: panels, ribbon, buttons, icons, coins, marks, stars, gift, confetti,
calendar page, backdrop and the logo.

    python3 tools/art/make_ui.py

Sizes are pixels of the 1080-wide reference screen. The script prints every picture with its natural size; the
nine-slice borders are listed in NINE_SLICE below (and on the team board).
"""

import math

from svgkit import (circle, darker, ellipse, group, lighter, outlined, path, poly, rect, star_points, stroked,
                    write, num)

TEXT = "#4a2f1f"
PANEL = "#fff8ee"
FRAME, FRAME_DARK = "#f08a3c", "#c7611f"
GOLD, GOLD_DARK, GOLD_SHINE = "#ffd34d", "#f0a400", "#fff4c2"
GOOD, GOOD_DARK = "#4cd07a", "#2e9e55"
BAD, BAD_DARK = "#ff5d5d", "#c23a3a"
WHITE = "#ffffff"

# Button colours: body, lower edge, lit top half, outline.
TONES = {
    "Blue": ("#46b3ff", "#1f7fd1", "#8fd0ff", "#165c9c"),
    "Green": (GOOD, GOOD_DARK, "#8fe6a9", "#1f6e3e"),
    "Orange": ("#ff9b3d", "#d9691f", "#ffc27a", "#9a4612"),
    "Grey": ("#bdb6ae", "#928a82", "#dcd7d1", "#6b645d"),
    "Red": (BAD, BAD_DARK, "#ff9c9c", "#8e2626"),
    "Purple": ("#8a5cd6", "#5b3f8c", "#b592f0", "#3b2766"),
}

# Borders (left, top, right, bottom) in pixels for nine-slice drawing.
NINE_SLICE = {
    "UI/Panel": (80, 80, 80, 80),
    "UI/PanelInset": (40, 40, 40, 40),
    "UI/Ribbon": (190, 0, 190, 0),
    "UI/ButtonBlue": (72, 72, 72, 72),
    "UI/ButtonGreen": (72, 72, 72, 72),
    "UI/ButtonOrange": (72, 72, 72, 72),
    "UI/ButtonGrey": (72, 72, 72, 72),
    "UI/CoinCounter": (50, 0, 50, 0),
    "UI/ProgressBack": (40, 0, 40, 0),
    "UI/ItemButton": (60, 60, 60, 72),
}

made = []


def out(name, w, h, body, comment=None):
    write("UI/" + name, w, h, body, comment)
    made.append(("UI/" + name, w, h))


def shine(x, y, w, h, opacity=0.55):
    """The small glint of the top-left light on a glossy surface."""
    return rect(x, y, w, h, min(w, h) / 2, fill=WHITE, opacity=opacity)


# Panels ------------------------------------------------------------------------------------------------------


def panel():
    # 240 x 240, frame 28 px thick with an 8 px deeper lower edge; corners stay inside the 80 px border.
    return [
        rect(3, 3, 234, 234, 64, fill=FRAME_DARK),
        rect(3, 3, 234, 224, 64, fill=FRAME, stroke=FRAME_DARK, stroke_width=6),
        rect(56, 9, 128, 12, 6, fill=lighter(FRAME, 0.4), opacity=0.9),
        rect(28, 28, 184, 180, 40, fill=darker(FRAME, 0.12)),
        rect(30, 32, 180, 176, 38, fill=PANEL),
        rect(62, 38, 116, 10, 5, fill=WHITE, opacity=0.7),
    ]


def panel_inset():
    # A sunken box inside a panel (lists, the price line): a warm tint with a shadow at its top.
    return [
        rect(2, 2, 116, 116, 34, fill="#f3dcc2"),
        rect(2, 2, 116, 116, 34, fill="none", stroke="#e3c4a2", stroke_width=4),
        path("M14 26 Q14 10 34 10 H86 Q106 10 106 26", fill="none", stroke="#e0bf9b", stroke_width=6,
             stroke_linecap="round"),
    ]


def ribbon_band(body, dark, light, ink, tail, tail_ink, fold, square_bottom):
    """760 x 180: a straight band (so it stretches in width) with folded tails behind both ends, in the
    band's tones; its lower shade square-cornered or rounded."""
    tail_left = poly([(10, 64), (120, 64), (120, 160), (10, 160), (44, 112)])
    tail_right = poly([(750, 64), (640, 64), (640, 160), (750, 160), (716, 112)])
    return [
        outlined(tail_left, tail, tail_ink, 5),
        outlined(tail_right, tail, tail_ink, 5),
        path(poly([(96, 136), (150, 136), (150, 164)]), fill=fold),
        path(poly([(664, 136), (610, 136), (610, 164)]), fill=fold),
        rect(90, 18, 580, 122, 22, fill=ink),
        rect(96, 24, 568, 110, 18, fill=body),
        rect(96, 24, 568, 50, 18, fill=light),
    ] + ([rect(96, 112, 568, 22, 0, fill=dark)] if square_bottom else []) + [
        rect(96, 112, 568, 22, 11, fill=dark),
    ]


def ribbon():
    # The title ribbon, blue.
    blue, dark, light, ink = TONES["Blue"]
    band = ribbon_band(blue, dark, light, ink, darker(dark, 0.12), ink, darker(dark, 0.45), square_bottom=True)
    return band + [shine(116, 32, 120, 14, 0.6)]


# Buttons -----------------------------------------------------------------------------------------------------


def pill(tone):
    body, dark, light, ink = TONES[tone]
    # 400 x 150: body 130 tall over an 18 px lower edge; the lit top half is inset so the outline shows.
    return [
        rect(3, 3, 394, 144, 72, fill=dark, stroke=ink, stroke_width=6),
        rect(6, 6, 388, 122, 61, fill=body),
        rect(22, 14, 356, 54, 27, fill=light),
        shine(44, 22, 64, 18, 0.75),
        circle(340, 38, 8, fill=WHITE, opacity=0.5),
    ]


def round_base(tone, size=168):
    body, dark, light, ink = TONES[tone]
    c = size / 2
    r = c - 6
    return [
        circle(c, c + 2, r, fill=dark, stroke=ink, stroke_width=6),
        circle(c, c - 4, r - 4, fill=body),
        path(f"M{num(c - r + 18)} {num(c - 6)} A{num(r - 18)} {num(r - 18)} 0 0 1 {num(c + r - 18)} {num(c - 6)} Z",
             fill=light),
        shine(c - r * 0.62, c - r * 0.7, r * 0.42, r * 0.2, 0.7),
    ]


def glyph(shapes, ink, cx=84, cy=78, scale=1.0):
    """White glyph shapes (path data, fill or line) with the button's outline colour around them."""
    parts = []
    for kind, d, *rest in shapes:
        if kind == "fill":
            colour = rest[0] if rest else WHITE
            parts.append(outlined(d, colour, ink, 6))
        elif kind == "line":
            width = rest[0]
            parts.append(stroked(d, WHITE, width, ink, 6))
        elif kind == "detail":  # a dark-on-white detail, no outline
            parts.append(path(d, fill=rest[0]))
    return group(parts, transform=f"translate({cx} {cy}) scale({num(scale)})")


def gear():
    pts = []
    teeth = 8
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) - math.pi / 2
        r = 44 if (i % 4) in (0, 1) else 32
        pts.append((r * math.cos(a), r * math.sin(a)))
    d = poly(pts) + " M14 0 A14 14 0 1 0 -14 0 A14 14 0 1 0 14 0 Z"
    return [("fill", d)]


def speaker(waves=True):
    shapes = [("fill", "M-44 -14 H-26 L-2 -36 V36 L-26 14 H-44 Z")]
    if waves:
        shapes += [("line", "M14 -16 Q24 0 14 16", 10), ("line", "M28 -32 Q48 0 28 32", 10)]
    return shapes


def notes():
    return [
        ("fill", "M-30 -26 L34 -40 V-22 L-30 -8 Z"),
        ("fill", "M-30 -26 H-20 V28 H-30 Z M24 -38 H34 V18 H24 Z"),
        ("fill", "M-42 28 A14 11 -15 1 0 -14 22 A14 11 -15 1 0 -42 28 Z"),
        ("fill", "M12 18 A14 11 -15 1 0 40 12 A14 11 -15 1 0 12 18 Z"),
    ]


def bag():
    return [
        ("line", "M-18 -12 V-22 A18 18 0 0 1 18 -22 V-12", 9),
        ("fill", "M-38 -14 H38 L44 36 Q45 44 36 44 H-36 Q-45 44 -44 36 Z"),
        ("detail", "M0 2 A14 14 0 1 0 0.01 2 Z M0 8 A8 8 0 1 1 -0.01 8 Z", GOLD_DARK),
    ]


def coin_on_bag():
    # The coin on the shop bag, drawn in gold over the white bag.
    return [("fill", "M0 2 A15 15 0 1 0 0.01 2 Z", GOLD)]


def sofa():
    return [
        ("fill", "M-34 -24 Q-34 -34 -24 -34 H24 Q34 -34 34 -24 V4 H-34 Z"),
        ("fill", "M-48 -6 Q-48 -16 -38 -16 Q-28 -16 -28 -6 V28 H-48 Z M48 -6 Q48 -16 38 -16 Q28 -16 28 -6 V28 H48 Z"),
        ("fill", "M-32 4 H32 V28 H-32 Z"),
        ("fill", "M-42 28 H-32 V40 H-42 Z M32 28 H42 V40 H32 Z"),
    ]


def star_glyph():
    return [("fill", poly(star_points(0, 4, 46, 20)), GOLD)]


def grid():
    d = ""
    for x in (-38, 4):
        for y in (-38, 4):
            d += f"M{x + 8} {y} H{x + 26} Q{x + 34} {y} {x + 34} {y + 8} V{y + 26} Q{x + 34} {y + 34} {x + 26} {y + 34}"
            d += f" H{x + 8} Q{x} {y + 34} {x} {y + 26} V{y + 8} Q{x} {y} {x + 8} {y} Z "
    return [("fill", d.strip())]


def house():
    return [
        ("fill", "M0 -42 L46 -2 H34 V40 H-34 V-2 H-46 Z"),
        ("detail", "M-10 40 V16 Q-10 8 -2 8 H2 Q10 8 10 16 V40 Z", "#c98a5a"),
    ]


def restart():
    # A clockwise arc from the right round to the top, ending in an arrowhead that points along it.
    r, a0, a1 = 30, math.radians(-10), math.radians(-90)
    x0, y0 = r * math.cos(a0), r * math.sin(a0)
    x1, y1 = r * math.cos(a1), r * math.sin(a1)
    tx, ty = -math.sin(a1), math.cos(a1)
    nx, ny = math.cos(a1), math.sin(a1)
    tip = (x1 + tx * 26, y1 + ty * 26)
    head = [tip, (x1 + nx * 17 - tx * 4, y1 + ny * 17 - ty * 4), (x1 - nx * 17 - tx * 4, y1 - ny * 17 - ty * 4)]
    return [
        ("line", f"M{num(x0)} {num(y0)} A{r} {r} 0 1 1 {num(x1)} {num(y1)}", 14),
        ("fill", poly(head)),
    ]


def cross():
    return [("line", "M-28 -28 L28 28 M28 -28 L-28 28", 18)]


def arrow():
    return [("fill", "M-36 -10 H2 V-32 L40 0 L2 32 V10 H-36 Z")]


def video():
    return [
        ("fill", "M-44 -26 Q-44 -34 -36 -34 H36 Q44 -34 44 -26 V26 Q44 34 36 34 H-36 Q-44 34 -44 26 Z"),
        ("detail", "M-10 -16 L18 0 L-10 16 Z", "#2e9e55"),
    ]


ICONS = {
    # name: (tone, glyph shapes)
    "IconSettings": ("Blue", gear()),
    "IconSound": ("Blue", speaker()),
    "IconSoundOff": ("Grey", speaker(False)),
    "IconMusic": ("Blue", notes()),
    "IconMusicOff": ("Grey", notes()),
    "IconShop": ("Orange", bag() + coin_on_bag()),
    "IconRoom": ("Orange", sofa()),
    "IconPremium": ("Purple", star_glyph()),
    "IconLevels": ("Blue", grid()),
    "IconHome": ("Blue", house()),
    "IconRestart": ("Orange", restart()),
    "IconClose": ("Red", cross()),
    "IconNext": ("Green", arrow()),
    "IconVideo": ("Green", video()),
}


def icon(name):
    tone, shapes = ICONS[name]
    ink = TONES[tone][3]
    body = round_base(tone) + [glyph(shapes, ink)]
    if name.endswith("Off"):
        body.append(off_bar(84, 78))
    return body


def off_bar(cx, cy, scale=1.0):
    # Red diagonal with a white rim and the dark outline, so it reads over any icon.
    d = "M-44 -44 L44 44"
    return group([stroked(d, WHITE, 20, "#6b2020", 4), stroked(d, BAD, 10)],
                 transform=f"translate({cx} {cy}) scale({num(scale)})")


# Coins and counters ------------------------------------------------------------------------------------------


def coin(size=96):
    c = size / 2
    k = size / 96
    return [
        circle(c, c + 2 * k, c - 4 * k, fill="#b87a00", stroke="#8f5d00", stroke_width=4 * k),
        circle(c, c - 1 * k, c - 7 * k, fill=GOLD_DARK),
        circle(c, c - 3 * k, c - 13 * k, fill=GOLD),
        path(poly(star_points(c, c - 2 * k, 20 * k, 9 * k)), fill=GOLD_DARK, stroke=GOLD_DARK, stroke_width=3 * k,
             stroke_linejoin="round"),
        path(f"M{num(c - 28 * k)} {num(c - 6 * k)} A{num(30 * k)} {num(30 * k)} 0 0 1 {num(c - 6 * k)} "
             f"{num(c - 30 * k)}", fill="none", stroke=GOLD_SHINE, stroke_width=7 * k, stroke_linecap="round"),
    ]


def coin_counter():
    # 320 x 96: a cream pill with the frame colour; the coin icon overlaps its left end, the plus its right.
    return [
        rect(3, 3, 314, 90, 45, fill=FRAME_DARK),
        rect(3, 3, 314, 84, 42, fill=PANEL, stroke=FRAME_DARK, stroke_width=6),
        rect(22, 12, 276, 16, 8, fill=WHITE, opacity=0.9),
    ]


def coin_plus():
    body, dark, light, ink = TONES["Green"]
    return round_base("Green", 80) + [
        group([stroked("M-16 0 H16 M0 -16 V16", WHITE, 11, ink, 5)], transform="translate(40 37)")]


# Progress bar ------------------------------------------------------------------------------------------------


def progress_back():
    return [
        rect(3, 3, 634, 74, 37, fill="#5a3a26", stroke="#3d2619", stroke_width=6, opacity=0.85),
        rect(14, 14, 612, 20, 10, fill=WHITE, opacity=0.18),
    ]


def mark(kind):
    # 90 x 90 discs that sit on the bar's back.
    if kind == "Normal":
        return [
            circle(45, 45, 40, fill="#fff8ee", stroke="#b9a48f", stroke_width=6),
            circle(45, 45, 13, fill="#d9c8b4"),
        ]
    fill, ink = (GOOD, GOOD_DARK) if kind == "Pass" else (BAD, BAD_DARK)
    if kind == "Pass":
        sign = [("line", "M-18 2 L-5 15 L19 -12", 12)]
    else:
        sign = [("line", "M-14 -14 L14 14 M14 -14 L-14 14", 12)]
    return [
        circle(45, 45, 40, fill=fill, stroke=ink, stroke_width=6),
        path("M19 32 A28 28 0 0 1 45 15", fill="none", stroke=WHITE, stroke_width=6, stroke_linecap="round",
             opacity=0.55),
        group([stroked(sign[0][1], WHITE, sign[0][2], darker(ink, 0.2), 4)], transform="translate(45 46)"),
    ]


def level_badge(tone):
    body, dark, light, ink = TONES[tone]
    return [
        circle(60, 62, 54, fill=dark, stroke=ink, stroke_width=6),
        circle(60, 56, 48, fill=body),
        path("M18 54 A42 42 0 0 1 102 54 Z", fill=light),
        shine(28, 24, 26, 12, 0.7),
    ]


# Marks, stars and small things -------------------------------------------------------------------------------


def star(on, size=128):
    k = size / 128
    pts = star_points(64 * k, 70 * k, 58 * k, 26 * k)
    if on:
        lit = star_points(60 * k, 64 * k, 42 * k, 18 * k)
        return [
            path(poly(pts), fill="#c98400", stroke="#a86a00", stroke_width=12 * k, stroke_linejoin="round"),
            path(poly(pts), fill=GOLD_DARK),
            path(poly(lit), fill=GOLD, stroke=GOLD, stroke_width=6 * k, stroke_linejoin="round"),
            path(f"M{num(42 * k)} {num(56 * k)} L{num(56 * k)} {num(40 * k)}", stroke=GOLD_SHINE,
                 stroke_width=8 * k, stroke_linecap="round"),
        ]
    return [
        path(poly(pts), fill="#b9a895", stroke="#97846f", stroke_width=12 * k, stroke_linejoin="round"),
        path(poly(pts), fill="#d9ccbd"),
        path(poly(star_points(64 * k, 74 * k, 40 * k, 18 * k)), fill="#cbbba9"),
    ]


def notify_dot():
    return [
        circle(28, 28, 24, fill=BAD, stroke=WHITE, stroke_width=5),
        circle(28, 28, 26.5, fill="none", stroke=BAD_DARK, stroke_width=2),
        ellipse(20, 19, 8, 5, fill=WHITE, opacity=0.7),
    ]


def result_mark(good):
    fill, ink = (GOOD, GOOD_DARK) if good else (BAD, BAD_DARK)
    sign = "M-30 2 L-8 24 L32 -22" if good else "M-24 -24 L24 24 M24 -24 L-24 24"
    return [
        circle(70, 74, 62, fill=ink, stroke=darker(ink, 0.3), stroke_width=6),
        circle(70, 68, 58, fill=fill),
        path("M30 56 A42 42 0 0 1 66 22", fill="none", stroke=WHITE, stroke_width=9, stroke_linecap="round",
             opacity=0.5),
        group([stroked(sign, WHITE, 20, darker(ink, 0.25), 6)], transform="translate(70 70)"),
    ]


def item_button():
    # 300 x 300 card the item picture sits on.
    return [
        rect(3, 3, 294, 294, 56, fill=FRAME_DARK),
        rect(3, 3, 294, 280, 56, fill=FRAME, stroke=FRAME_DARK, stroke_width=6),
        rect(20, 18, 260, 248, 40, fill=PANEL),
        path("M24 70 Q24 22 70 22 H230", fill="none", stroke=WHITE, stroke_width=10, stroke_linecap="round"),
        rect(20, 226, 260, 40, 20, fill="#f6e7d5"),
    ]


def item_button_mask():
    # The pressed overlay: the card's shape, dimmed.
    return [rect(3, 3, 294, 294, 56, fill="#2a1a30", opacity=0.45)]


def backdrop():
    return [rect(0, 0, 8, 8, fill="#1e1530")]


def gift_base():
    red, red_dark, red_light = BAD, BAD_DARK, "#ff8f8f"
    return [
        ellipse(160, 308, 120, 12, fill="#000000", opacity=0.2),
        rect(46, 130, 228, 176, 18, fill=red_dark, stroke="#8e2626", stroke_width=6),
        rect(52, 136, 216, 150, 12, fill=red),
        rect(52, 136, 216, 30, 8, fill=darker(red, 0.15)),
        rect(60, 176, 26, 80, 13, fill=red_light, opacity=0.8),
        rect(136, 130, 48, 176, 0, fill=GOLD_DARK),
        rect(140, 136, 40, 164, 0, fill=GOLD),
        rect(146, 170, 10, 110, 5, fill=GOLD_SHINE),
    ]


def gift_lid():
    red, red_dark = BAD, BAD_DARK
    bow_l = "M160 74 C120 20 66 30 82 62 C94 86 130 80 160 74 Z"
    bow_r = "M160 74 C200 20 254 30 238 62 C226 86 190 80 160 74 Z"
    return [
        outlined(bow_l, GOLD, "#a86a00", 5),
        outlined(bow_r, GOLD, "#a86a00", 5),
        path("M100 54 Q110 48 126 56", fill="none", stroke=GOLD_SHINE, stroke_width=7, stroke_linecap="round"),
        rect(30, 78, 260, 62, 18, fill=red_dark, stroke="#8e2626", stroke_width=6),
        rect(36, 84, 248, 40, 12, fill=red),
        rect(46, 88, 70, 12, 6, fill="#ffb0b0", opacity=0.8),
        rect(134, 78, 52, 62, 0, fill=GOLD_DARK),
        rect(138, 82, 44, 48, 0, fill=GOLD),
        circle(160, 76, 16, fill=GOLD, stroke="#a86a00", stroke_width=5),
    ]


def confetti(colour, shape):
    ink = darker(colour, 0.3)
    if shape == "strip":
        return [rect(3, 3, 22, 42, 6, fill=colour, stroke=ink, stroke_width=3),
                rect(7, 7, 6, 30, 3, fill=lighter(colour, 0.5), opacity=0.8)]
    if shape == "dot":
        return [circle(16, 16, 13, fill=colour, stroke=ink, stroke_width=3),
                circle(12, 12, 4, fill=WHITE, opacity=0.6)]
    if shape == "curl":
        return [stroked("M6 30 Q14 4 24 22 T42 12", colour, 8, ink, 2)]
    if shape == "star":
        return [path(poly(star_points(24, 26, 21, 9)), fill=colour, stroke=ink, stroke_width=4,
                     stroke_linejoin="round")]
    raise ValueError(shape)


def sparkle():
    d = "M40 2 Q44 36 78 40 Q44 44 40 78 Q36 44 2 40 Q36 36 40 2 Z"
    return [path(d, fill=GOLD_SHINE, stroke=GOLD, stroke_width=3, stroke_linejoin="round")]


def firework(colour):
    # A burst of 12 rays with dots at their ends, drawn from the centre of a 320 square.
    parts = []
    for i in range(12):
        a = 2 * math.pi * i / 12
        long = i % 2 == 0
        r0, r1 = 50, 128 if long else 104
        x0, y0 = 160 + r0 * math.cos(a), 160 + r0 * math.sin(a)
        x1, y1 = 160 + r1 * math.cos(a), 160 + r1 * math.sin(a)
        parts.append(stroked(f"M{num(x0)} {num(y0)} L{num(x1)} {num(y1)}", colour, 10 if long else 7))
        parts.append(circle(160 + (r1 + 16) * math.cos(a), 160 + (r1 + 16) * math.sin(a), 7 if long else 5,
                            fill=lighter(colour, 0.5)))
    parts.append(circle(160, 160, 16, fill=lighter(colour, 0.6)))
    return parts


def calendar_page():
    # 360 x 400: a tear-off page; the weekday goes on the red band, the day number on the white.
    return [
        rect(10, 34, 340, 360, 40, fill="#c8b8a6"),
        rect(6, 24, 348, 360, 40, fill="#fffdf8", stroke="#b8a38c", stroke_width=6),
        path("M9 110 V64 Q9 27 46 27 H314 Q351 27 351 64 V110 Z", fill=BAD),
        path("M9 110 V64 Q9 27 46 27 H314 Q351 27 351 64 V110 Z", fill="none", stroke=BAD_DARK, stroke_width=6),
        rect(24, 36, 312, 18, 9, fill="#ff8f8f"),
        rect(9, 104, 342, 8, 0, fill=BAD_DARK),
        path("M30 350 Q180 366 330 350", fill="none", stroke="#efe4d6", stroke_width=8, stroke_linecap="round"),
    ] + [ring(x) for x in (90, 180, 270)]


def ring(x):
    return (rect(x - 9, 4, 18, 50, 9, fill="#8c7a68", stroke="#5f5042", stroke_width=4) +
            rect(x - 4, 10, 5, 24, 2.5, fill="#c9b9a8"))


def calendar_back():
    # The pages below the top one, seen at their bottom edge when the top page flies off.
    return [
        rect(10, 34, 340, 360, 40, fill="#c8b8a6"),
        rect(6, 24, 348, 360, 40, fill="#f4ece1", stroke="#b8a38c", stroke_width=6),
        path("M9 110 V64 Q9 27 46 27 H314 Q351 27 351 64 V110 Z", fill="#e9897f", stroke="#b8524a",
             stroke_width=6),
    ] + [ring(x) for x in (90, 180, 270)]


# Logo --------------------------------------------------------------------------------------------------------

# "Quarn" as thick round strokes: centre lines of each letter in a 900 x 360 picture.
LOGO_LETTERS = [
    # Q: a ring and its tail
    ("M150 92 A86 86 0 1 0 150.01 92 Z", "M190 228 L250 292"),
    # u
    ("M296 150 V222 Q296 268 342 268 Q388 268 388 222 V150 M388 222 V268",),
    # a
    ("M512 178 Q500 150 468 150 Q424 150 424 209 Q424 268 468 268 Q512 268 512 209 M512 150 V268",),
    # r
    ("M564 268 V150 M564 196 Q574 150 624 152",),
    # n
    ("M664 268 V150 M664 200 Q666 150 714 150 Q758 150 758 196 V268",),
]


def logo():
    layers = []
    strokes = [d for letter in LOGO_LETTERS for d in letter]
    d_all = " ".join(strokes)
    # Shadow, outline, body, lit top, shine: each a stroke of the same centre lines.
    layers.append(path(d_all, fill="none", stroke="#2a1640", stroke_width=86, stroke_linecap="round",
                       stroke_linejoin="round", transform="translate(6 14)", opacity=0.35))
    layers.append(path(d_all, fill="none", stroke="#7a2e12", stroke_width=86, stroke_linecap="round",
                       stroke_linejoin="round"))
    layers.append(path(d_all, fill="none", stroke="#ffffff", stroke_width=66, stroke_linecap="round",
                       stroke_linejoin="round"))
    layers.append(path(d_all, fill="none", stroke=FRAME, stroke_width=54, stroke_linecap="round",
                       stroke_linejoin="round"))
    layers.append(path(d_all, fill="none", stroke="#ffb36b", stroke_width=30, stroke_linecap="round",
                       stroke_linejoin="round", transform="translate(-4 -6)"))
    layers.append(path(d_all, fill="none", stroke="#ffe1bf", stroke_width=10, stroke_linecap="round",
                       stroke_linejoin="round", transform="translate(-8 -12)", opacity=0.9))
    # A star over the n, the game's gold.
    layers.append(group([path(poly(star_points(0, 0, 38, 16)), fill=GOLD, stroke="#a86a00", stroke_width=8,
                              stroke_linejoin="round"),
                         circle(-8, -10, 6, fill=GOLD_SHINE)], transform="translate(812 92) rotate(14)"))
    return layers


def app_icon():
    """The window's and the home screen's icon: the logo's Q with its gold star on a warm rounded tile."""
    tile = [
        rect(10, 14, 236, 236, 58, fill=FRAME_DARK),
        rect(10, 8, 236, 236, 58, fill=FRAME),
        rect(24, 20, 208, 208, 46, fill=PANEL),
        shine(40, 32, 110, 26, 0.8),
    ]
    q = " ".join(LOGO_LETTERS[0])
    strokes = []
    for colour, width, shift, opacity in (("#7a2e12", 86, (0, 0), None), ("#ffffff", 66, (0, 0), None),
                                          (FRAME, 54, (0, 0), None), ("#ffb36b", 30, (-4, -6), None),
                                          ("#ffe1bf", 10, (-8, -12), 0.9)):
        strokes.append(path(q, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
                            stroke_linejoin="round", transform=f"translate({shift[0]} {shift[1]})",
                            opacity=opacity))
    star = group([path(poly(star_points(0, 0, 38, 16)), fill=GOLD, stroke="#a86a00", stroke_width=8,
                       stroke_linejoin="round"),
                  circle(-8, -10, 6, fill=GOLD_SHINE)], transform="translate(186 70) rotate(14) scale(0.9)")
    # The Q's ring and tail span x 64..250, y 92..292 (strokes included, about 20..293 and 49..335).
    return tile + [group(strokes, transform="translate(126 134) scale(0.56) translate(-157 -192)"), star]


def main():
    out("Panel", 240, 240, panel(), "nine-slice: 80 px on every side")
    out("PanelInset", 120, 120, panel_inset(), "nine-slice: 40 px on every side")
    out("Ribbon", 760, 180, ribbon(), "nine-slice: 190 px left and right, none above and below")
    for tone in ("Blue", "Green", "Orange", "Grey"):
        out("Button" + tone, 400, 150, pill(tone), "nine-slice: 72 px on every side")
    for name in ICONS:
        out(name, 168, 168, icon(name))
    out("IconOff", 168, 168, [off_bar(84, 78)], "laid over a sound or music button when it is off")
    out("Coin", 96, 96, coin())
    out("CoinBig", 192, 192, coin(192))
    out("CoinCounter", 320, 96, coin_counter(), "nine-slice: 50 px left and right")
    out("CoinPlus", 80, 80, coin_plus())
    out("ProgressBack", 640, 80, progress_back(), "nine-slice: 40 px left and right")
    for kind in ("Normal", "Pass", "Fail"):
        out("StageMark" + kind, 90, 90, mark(kind))
    out("LevelBadge", 120, 120, level_badge("Blue"))
    out("LevelBadgeNext", 120, 120, level_badge("Grey"))
    out("LevelBadgeCurrent", 120, 120, level_badge("Green"))
    out("LevelBadgeSpecial", 120, 120, level_badge("Orange"))
    out("StarOn", 128, 128, star(True))
    out("StarOff", 128, 128, star(False))
    out("NotifyDot", 56, 56, notify_dot())
    out("CheckMark", 140, 144, result_mark(True))
    out("CrossMark", 140, 144, result_mark(False))
    out("ItemButton", 300, 300, item_button(), "nine-slice: 60 px left, top and right, 72 px below")
    out("ItemButtonMask", 300, 300, item_button_mask(), "the pressed overlay")
    out("Backdrop", 8, 8, backdrop(), "the fade panel: opaque; the game fades its alpha")
    out("GiftBox", 320, 320, gift_base() + gift_lid())
    out("GiftBase", 320, 320, gift_base())
    out("GiftLid", 320, 320, gift_lid())
    for colour, name in (("#46b3ff", "Blue"), ("#ff6f91", "Pink"), (GOLD, "Yellow"), (GOOD, "Green")):
        out("Confetti" + name, 28, 48, confetti(colour, "strip"))
    out("ConfettiDot", 32, 32, confetti("#b592f0", "dot"))
    out("ConfettiCurl", 48, 40, confetti("#ff9b3d", "curl"))
    out("ConfettiStar", 48, 48, confetti(GOLD, "star"))
    out("Sparkle", 80, 80, sparkle())
    out("FireworkGold", 320, 320, firework("#ffc93a"))
    out("FireworkPink", 320, 320, firework("#ff6f91"))
    out("FireworkBlue", 320, 320, firework("#46b3ff"))
    out("CalendarPage", 360, 400, calendar_page())
    out("CalendarBack", 360, 400, calendar_back())
    out("Logo", 900, 360, logo())
    out("AppIcon", 256, 256, app_icon(), "the window's icon")
    for name, w, h in made:
        border = NINE_SLICE.get(name)
        print(f"{name:24} {w}x{h}" + (f"  nine-slice {border}" if border else ""))


if __name__ == "__main__":
    main()
