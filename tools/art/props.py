"""The levels' props at their size in the world (100 px per unit): boxes, kitchen things, the leak and the
lights, the park's tree, the cafe's machine and the bakery's bread. Each entry draws into its own canvas;
things that stand on the ground carry their soft contact shadow at their lower edge.
"""

import math

from objects import S, glint, rr
from svgkit import circle, darker, ellipse, ellipse_d, group, lighter, path, poly, rect, star_points, stroked

CARD, CARD_INK = "#d9a46a", "#7a4a22"
TAPE = "#f0d79a"


def shadow(cx, cy, rx, ry=None):
    return ellipse(cx, cy, rx, ry or max(8, rx * 0.12), fill="#000000", opacity=0.2)


def box_closed():
    return (260, 230), [
        shadow(130, 214, 118),
        S("M14 70 L42 40 H246 L222 70 Z", lighter(CARD, 0.18), CARD_INK, 3, 4),
        S("M14 70 H222 V214 H14 Z", CARD, CARD_INK),
        S("M222 70 L246 40 V184 L222 214 Z", darker(CARD, 0.12), CARD_INK, 2, 4),
        path("M96 70 L124 40 H150 L122 70 Z", fill=TAPE, opacity=0.9),
        rect(96, 70, 26, 56, 0, fill=TAPE, opacity=0.9),
        stroked("M50 150 V118 M40 128 L50 116 L60 128 M76 150 V118 M66 128 L76 116 L86 128", "#7a4a22", 5),
        path("M150 170 H200 M150 186 H186", stroke="#b9824a", stroke_width=6, stroke_linecap="round"),
    ]


def box_open():
    inside = "#7a4a22"
    return (280, 260), [
        shadow(140, 244, 118),
        S("M34 98 L6 40 L120 52 L150 100 Z", lighter(CARD, 0.1), CARD_INK, 3, 4),
        S("M150 100 L180 44 L276 64 L250 100 Z", lighter(CARD, 0.1), CARD_INK, 3, 4),
        path("M34 100 L60 76 H250 L236 100 Z", fill=inside),
        S("M34 100 H236 V244 H34 Z", CARD, CARD_INK),
        S("M236 100 L258 76 V216 L236 244 Z", darker(CARD, 0.12), CARD_INK, 2, 4),
        S("M34 100 L10 130 L38 150 L60 100 Z", darker(CARD, 0.06), CARD_INK, 2, 3),
        path("M80 180 H190", stroke="#b9824a", stroke_width=6, stroke_linecap="round"),
    ]


def box_collapsed():
    return (320, 140), [
        shadow(160, 124, 150, 14),
        S("M10 110 L40 70 L120 84 L170 58 L250 72 L308 96 L300 120 L20 124 Z", CARD, CARD_INK),
        S("M40 70 L70 30 L120 84 Z", lighter(CARD, 0.12), CARD_INK, 2, 3),
        S("M250 72 L276 40 L308 96 Z", lighter(CARD, 0.12), CARD_INK, 2, 3),
        path("M60 104 L100 96 L140 110 M180 92 L220 100 L260 90", fill="none", stroke="#9a6a3a", stroke_width=5,
             stroke_linecap="round", stroke_linejoin="round"),
        path("M150 70 L160 110", stroke=TAPE, stroke_width=20, opacity=0.85),
    ]


def box_small():
    return (180, 160), [
        shadow(90, 146, 80),
        S("M10 50 L30 28 H172 L156 50 Z", lighter("#c9935a", 0.18), CARD_INK, 3, 4),
        S("M10 50 H156 V146 H10 Z", "#c9935a", CARD_INK),
        S("M156 50 L172 28 V124 L156 146 Z", darker("#c9935a", 0.12), CARD_INK, 2, 3),
        rect(40, 76, 60, 36, 6, fill="#fff8ee", stroke="#9a6a3a", stroke_width=4),
        path("M50 88 H90 M50 100 H78", stroke="#c9935a", stroke_width=4, stroke_linecap="round"),
    ]


def tape():
    return (100, 100), [
        S(ellipse_d(50, 50, 42, 42), TAPE, "#9a7a3a", extra=path("M20 40 Q30 20 50 16", fill="none",
                                                                  stroke="#ffffff", stroke_width=6, opacity=0.6)),
        S(ellipse_d(50, 50, 18, 18), "#c9935a", "#7a4a22", 2, 3),
        path("M84 66 L98 90 L76 96 Z", fill=TAPE, stroke="#9a7a3a", stroke_width=4, stroke_linejoin="round"),
    ]


def oven():
    return (340, 380), [
        shadow(170, 366, 150),
        S(rr(14, 40, 312, 326, 26), "#f3eee6", "#7d756e"),
        S(rr(14, 40, 312, 64, 22), "#d9d2c8", "#7d756e", 3, 5),
        *[S(ellipse_d(x, 72, 15, 15), "#4a4f5a", "#22262c", 2, 3, 4) for x in (60, 110, 230, 280)],
        S(rr(150, 58, 50, 28, 8), "#2e333b", "#22262c", 0, 0, 4),
        rect(158, 64, 34, 16, 4, fill="#7fe0a8"),
        S(rr(44, 140, 252, 180, 22), "#3a3f4a", "#1d2026", 4, 6,
          extra=rect(44, 230, 252, 90, 0, fill="#ff9b3d", opacity=0.45)),
        glint(90, 170, 60, 10, -12, 0.35),
        S(rr(70, 118, 200, 16, 8), "#c9d3dc", "#5b6670", 2, 3, 5),
    ]


def cookie(cx, cy, burnt=False):
    fill = "#3a2a22" if burnt else "#e3a65a"
    ink = "#1d1410" if burnt else "#8a5a20"
    chips = "" if burnt else "".join(circle(cx + dx, cy + dy, 4, fill="#6e3f1c") for dx, dy in
                                     ((-8, -3), (6, -6), (2, 6), (-6, 7)))
    return S(ellipse_d(cx, cy, 24, 15), fill, ink, 2, 4, 4, chips)


def tray(burnt=False):
    body = [S("M6 56 L22 76 H218 L234 56 Z", "#c9d3dc", "#5b6670", 3, 4),
            path("M6 56 H234", stroke="#e6ecf2", stroke_width=6, stroke_linecap="round")]
    cookies = [cookie(x, 44, burnt) for x in (44, 96, 148, 200)]
    if burnt:
        wisps = [stroked(f"M{x} 30 Q{x - 10} 16 {x} 4 Q{x + 10} -8 {x}", "#8a8490", 6) for x in (70, 122, 174)]
        return (240, 90), [group(wisps, transform="translate(0 14)")] + body + cookies
    return (240, 90), body + cookies


def smoke():
    puffs = [(80, 150, 56), (150, 140, 64), (112, 92, 60), (170, 76, 44), (60, 96, 40)]
    return (240, 220), [circle(x, y, r, fill="#9a94a0", opacity=0.85) for x, y, r in puffs] + [
        circle(x - r * 0.3, y - r * 0.3, r * 0.5, fill="#c6c0cc", opacity=0.7) for x, y, r in puffs]


def door():
    """Mr. Bo's front door, the leaf alone: it swings open on its hinge (its left edge) inside Props/Doorway."""
    green, ink = "#6aa87a", "#2e5a3a"
    return (280, 560), [
        S(rr(10, 10, 260, 540, 12), green, ink,
          extra=rect(40, 50, 200, 170, 14, fill=darker(green, 0.12)) + rect(40, 270, 200, 230, 14,
                                                                            fill=darker(green, 0.12))),
        S(ellipse_d(140, 126, 34, 34), "#d9f2ff", "#5b86a6", 3, 4),
        S(ellipse_d(232, 300, 16, 16), "#ffd34d", "#a86a00", 3, 4),
        S(rr(90, 232, 100, 24, 8), "#ffd34d", "#a86a00", 2, 3, 4),
        S(rr(30, 530, 220, 30, 12), "#c9824a", "#6e3f1c", 2, 3, 5),
    ]


def doorway():
    """The frame of Mr. Bo's door and the warm, dim hall of his flat behind it, seen when the door is open."""
    hall = "#5a3e30"
    return (340, 600), [
        shadow(170, 586, 150, 12),
        S(rr(10, 10, 320, 580, 18), "#fff1dc", "#9a7a5a",
          extra=rect(40, 40, 260, 540, 12, fill=hall) + rect(40, 40, 260, 120, 12, fill=darker(hall, 0.2))
          + rect(40, 470, 260, 110, 0, fill=lighter(hall, 0.12)) + ellipse(170, 60, 60, 16, fill="#ffcf4a",
                                                                           opacity=0.35)),
    ]


def drop():
    return (48, 64), [S("M24 4 Q8 30 8 42 Q8 58 24 58 Q40 58 40 42 Q40 30 24 4 Z", "#8fd3ff", "#3d8fd1", 3, 4),
                      ellipse(18, 40, 4, 7, fill="#ffffff", opacity=0.8)]


def puddle():
    return (300, 70), [
        path("M14 40 Q20 14 80 16 Q140 6 200 14 Q290 12 286 40 Q290 62 200 58 Q130 66 70 58 Q10 62 14 40 Z",
             fill="#8fd3ff", opacity=0.8, stroke="#3d8fd1", stroke_width=4),
        ellipse(110, 30, 40, 6, fill="#ffffff", opacity=0.7), ellipse(210, 40, 22, 4, fill="#ffffff", opacity=0.6)]


def light_beam():
    grad = ('<defs><linearGradient id="beam" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#fff4c2" stop-opacity="0.95"/>'
            '<stop offset="1" stop-color="#fff4c2" stop-opacity="0"/></linearGradient></defs>')
    return (600, 320), [grad, path("M0 130 L600 0 V320 L0 190 Z", fill="url(#beam)"),
                        path("M0 146 L600 90 V230 L0 174 Z", fill="#ffffff", opacity=0.35)]


def sparks():
    rays = []
    for i in range(8):
        a = 2 * math.pi * i / 8 + 0.2
        pts = []
        for k in range(5):
            r = 26 + k * 20
            wob = (10 if k % 2 else -10)
            pts.append((110 + r * math.cos(a) - wob * math.sin(a), 110 + r * math.sin(a) + wob * math.cos(a)))
        rays.append(poly(pts, close=False))
    return (220, 220), [stroked(d, "#fff4c2", 7, "#ffb020", 4) for d in rays] + [
        circle(110, 110, 24, fill="#ffffff", stroke="#ffcf4a", stroke_width=8)]


def tree():
    leaf, ink = "#6cc46a", "#2e7a3a"
    trunk = "M330 1090 Q350 900 340 760 Q300 700 240 680 L250 660 Q320 676 352 720 Q360 640 350 560 H410 " \
            "Q404 660 414 720 Q450 660 520 640 L530 660 Q460 690 428 760 Q420 900 440 1090 Z"
    blobs = [(380, 360, 250), (200, 420, 170), (560, 420, 180), (280, 230, 170), (480, 220, 170), (380, 520, 190)]
    # One silhouette: every blob's outline first, then every fill over the inner outlines, then the tones.
    outline = [ellipse(x, y, r + 7, r * 0.92 + 7, fill=ink) for x, y, r in blobs]
    fill = [ellipse(x, y, r, r * 0.92, fill=leaf) for x, y, r in blobs]
    shade = [ellipse(x + r * 0.12, y + r * 0.16, r * 0.8, r * 0.7, fill=darker(leaf, 0.1)) for x, y, r in blobs[1:3]]
    # The light comes from the top left: only the upper-left blobs catch it.
    lit = [ellipse(x - r * 0.2, y - r * 0.34, r * 0.46, r * 0.28, fill=lighter(leaf, 0.22)) for x, y, r in
           (blobs[3], blobs[1], blobs[4])]
    apples = [circle(x, y, 14, fill="#ff6f61", stroke="#a8322a", stroke_width=4) for x, y in
              ((250, 360), (470, 300), (560, 480), (330, 520))]
    return (760, 1110), [shadow(385, 1090, 200, 22), S(trunk, "#a8643a", "#5a2c12", 8, 14)] + outline + fill + \
        shade + lit + apples


def ladder_tall():
    wood = "#d9a05b"
    rails = [S(rr(30, 10, 22, 500, 11), wood, "#6e3f1c"), S(rr(148, 10, 22, 500, 11), wood, "#6e3f1c")]
    rungs = [S(rr(44, y, 112, 16, 8), "#c98a55", "#6e3f1c", 2, 3, 5) for y in range(60, 500, 72)]
    return (200, 530), [shadow(100, 512, 90, 10)] + rungs + rails


def trampoline_prop():
    from objects import trampoline
    return (260, 260), [group(trampoline(), transform="scale(1.0833)")]


def coffee_machine():
    red, ink = "#e0574a", "#7a2020"
    return (320, 360), [
        shadow(160, 346, 140),
        S(rr(20, 30, 280, 80, 24), red, ink),
        S(rr(34, 100, 60, 200, 14), darker(red, 0.1), ink, 3, 5),
        S(rr(226, 100, 60, 200, 14), darker(red, 0.1), ink, 3, 5),
        S(rr(90, 110, 140, 26, 8), "#c9d3dc", "#5b6670", 2, 3, 5),
        S("M130 136 H190 V160 Q190 168 182 168 H138 Q130 168 130 160 Z", "#8d99a6", "#3d4650", 2, 3, 5),
        S(rr(20, 290, 280, 56, 18), "#4a4f5a", "#22262c", 3, 5),
        S(rr(120, 254, 80, 36, 10), "#fff8ee", "#9a8a7a", 2, 3, 5),
        S(ellipse_d(250, 64, 20, 20), "#4cd07a", "#1f6e3e", 3, 4),
        S(rr(60, 50, 110, 30, 8), "#2e333b", "#22262c", 0, 0, 4),
        rect(68, 56, 60, 18, 4, fill="#7fe0a8"),
        glint(60, 46, 50, 8, 0, 0.6),
    ]


def coffee_splash():
    return (260, 150), [
        path("M30 110 Q10 80 50 76 Q60 40 100 60 Q130 20 160 56 Q210 40 210 80 Q250 90 226 118 Q200 140 130 132 "
             "Q50 140 30 110 Z", fill="#8a5230", stroke="#4f2a14", stroke_width=5),
        *[circle(x, y, r, fill="#8a5230", stroke="#4f2a14", stroke_width=4) for x, y, r in
          ((30, 40, 10), (220, 30, 8), (246, 70, 6), (120, 20, 7))],
        ellipse(110, 84, 30, 8, fill="#c98a5a", opacity=0.8),
    ]


def coffee_cup():
    return (100, 90), [
        S(ellipse_d(50, 76, 44, 10), "#fff8ee", "#9a8a7a", 2, 3, 5),
        stroked("M76 36 Q96 36 92 52 Q88 64 72 60", "#fff8ee", 8, "#9a8a7a", 4),
        S("M16 28 H80 L74 66 Q72 74 62 74 H34 Q24 74 22 66 Z", "#fff8ee", "#9a8a7a"),
        S(ellipse_d(48, 30, 32, 7), "#8a5230", "#4f2a14", 0, 0, 4),
        stroked("M40 20 Q34 10 42 2 M56 20 Q50 10 58 2", "#ffffff", 4),
    ]


def serving_tray():
    return (240, 60), [S("M8 20 H232 L222 44 Q220 52 210 52 H30 Q20 52 18 44 Z", "#c9d3dc", "#5b6670"),
                       path("M20 24 H220", stroke="#e6ecf2", stroke_width=5, stroke_linecap="round")]


def spilled_cups():
    _, cup = coffee_cup()
    return (320, 150), [
        path("M20 120 Q10 100 60 98 Q120 88 190 100 Q300 96 300 122 Q290 144 170 140 Q40 146 20 120 Z",
             fill="#8a5230", stroke="#4f2a14", stroke_width=5),
        group([S("M8 20 H232 L222 44 Q220 52 210 52 H30 Q20 52 18 44 Z", "#c9d3dc", "#5b6670")],
              transform="translate(40 60) rotate(-12 120 30)"),
        group(cup, transform="translate(30 40) rotate(-80 50 50)"),
        group(cup, transform="translate(190 58) rotate(100 50 50)"),
    ]


def dough():
    return (190, 120), [shadow(95, 108, 80),
                        S("M14 96 Q6 60 40 44 Q70 14 120 26 Q176 34 178 80 Q182 108 150 110 H40 Q14 110 14 96 Z",
                          "#fbe6c4", "#b38a5a", extra=ellipse(150, 90, 10, 6, fill="#f0d2a2"))]


def bread(burnt=False):
    fill, ink = ("#3a2a22", "#1d1410") if burnt else ("#e09a4a", "#7a4a1a")
    slashes = path("M60 46 L80 30 M96 44 L116 28 M132 44 L152 30", fill="none",
                   stroke="#1d1410" if burnt else "#fff0c8", stroke_width=7, stroke_linecap="round")
    parts = [shadow(105, 104, 90),
             S("M14 86 Q4 40 60 26 Q106 14 152 26 Q206 40 196 86 Q194 104 170 104 H40 Q16 104 14 86 Z", fill, ink,
               extra=slashes)]
    if burnt:
        parts += [stroked(f"M{x} 24 Q{x - 10} 12 {x} 0", "#8a8490", 6) for x in (80, 130)]
        return (210, 120), [group(parts, transform="translate(0 6)")]
    return (210, 120), parts


def gold_star():
    return (90, 90), [path(poly(star_points(45, 47, 40, 17)), fill="#ffcf4a", stroke="#a86a00", stroke_width=5,
                           stroke_linejoin="round"),
                      path(poly(star_points(42, 43, 24, 10)), fill="#fff4c2", opacity=0.7)]


def moon():
    return (240, 240), [circle(120, 120, 110, fill="#fff4c2", opacity=0.18),
                        path("M150 30 A92 92 0 1 0 210 170 A76 76 0 1 1 150 30 Z", fill="#ffe9a0",
                             stroke="#e0b84a", stroke_width=5),
                        circle(100, 150, 10, fill="#f2d47a"), circle(80, 100, 6, fill="#f2d47a")]


PROPS = {
    "BoxClosed": box_closed, "BoxOpen": box_open, "BoxCollapsed": box_collapsed, "BoxSmall": box_small,
    "Tape": tape, "Oven": oven, "TrayCookies": tray, "TrayBurnt": lambda: tray(True), "Smoke": smoke,
    "Door": door, "Doorway": doorway, "Drop": drop, "Puddle": puddle, "LightBeam": light_beam, "Sparks": sparks, "Tree": tree,
    "Ladder": ladder_tall, "Trampoline": trampoline_prop, "CoffeeMachine": coffee_machine,
    "CoffeeSplash": coffee_splash, "CoffeeCup": coffee_cup, "Tray": serving_tray, "SpilledCups": spilled_cups,
    "Dough": dough, "Bread": bread, "BreadBurnt": lambda: bread(True), "Star": gold_star, "Moon": moon,
}
