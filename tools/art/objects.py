"""Things the player picks and the levels show: each drawn once in a 240-pixel square (centre 120, 120), and
written as an item picture for the choice buttons (Items/, 240 x 240) and, for the hand-held ones, as a
prop at its size in the world (Props/).
"""

import math

from svgkit import capsule, circle, darker, ellipse, ellipse_d, group, lighter, mix, path, poly, rect, shaded, \
    star_points, stroked


def S(d, fill, ink=None, lw=5, dw=8, sw=6, extra=""):
    """A shape of one colour with its light, shade and outline."""
    return shaded(d, fill, ink or darker(fill, 0.55), lighter(fill, 0.4), darker(fill, 0.16), lw, dw, sw, extra)


def rr(x, y, w, h, r):
    """Path data of a rounded rectangle."""
    return (f"M{x + r} {y} H{x + w - r} Q{x + w} {y} {x + w} {y + r} V{y + h - r} Q{x + w} {y + h} {x + w - r} "
            f"{y + h} H{x + r} Q{x} {y + h} {x} {y + h - r} V{y + r} Q{x} {y} {x + r} {y} Z")


def turn(angle, parts, cx=120, cy=120):
    return group(parts, transform=f"rotate({angle} {cx} {cy})")


def glint(x, y, w=26, h=10, angle=-30, opacity=0.75):
    return group([rect(x - w / 2, y - h / 2, w, h, h / 2, fill="#ffffff", opacity=opacity)],
                 transform=f"rotate({angle} {x} {y})")


STEEL, STEEL_INK = "#c9d3dc", "#5b6670"
WOOD, WOOD_INK = "#c98a55", "#6e3f1c"


def box_cutter():
    return [group([turn(-40, [
        S(rr(60, 100, 100, 40, 14), "#ffcf4a"),
        S(rr(76, 108, 60, 24, 10), "#4a4f5a", lw=3, dw=4, sw=4),
        S("M160 106 L206 112 L196 134 L160 134 Z", STEEL, STEEL_INK, 3, 4),
        path("M170 112 L172 130 M182 114 L184 132", stroke="#9aa6b0", stroke_width=3),
        circle(88, 120, 6, fill="#ffcf4a", stroke="#8a6a10", stroke_width=3),
    ])], transform="translate(120 120) scale(1.35) translate(-126 -120)")]


def hammer():
    return [turn(-35, [
        S(rr(110, 70, 24, 150, 12), WOOD, WOOD_INK),
        S("M70 50 Q70 36 86 36 H170 Q182 36 184 48 L190 70 Q192 84 178 84 H86 Q70 84 70 70 Z", "#8d99a6", "#3d4650"),
        path("M90 46 H160", stroke="#e6ecf2", stroke_width=7, stroke_linecap="round"),
        rect(104, 84, 36, 10, 4, fill="#6e3f1c"),
    ])]


def fish():
    body = "M40 120 Q70 64 140 74 Q180 80 196 120 Q180 160 140 166 Q70 176 40 120 Z"
    tail = "M192 120 L226 86 Q232 84 230 92 L218 120 L230 148 Q232 156 226 154 Z"
    fin = "M110 78 Q130 50 156 80 Z"
    return [
        S(fin, "#5aa8d8"),
        S(tail, "#5aa8d8"),
        S(body, "#8fd0f0", "#2e6f99", extra=path("M60 132 Q120 170 190 130 V180 H40 Z", fill="#d9f2ff")),
        path("M150 92 Q160 120 150 148", fill="none", stroke="#2e6f99", stroke_width=5, stroke_linecap="round"),
        circle(76, 110, 11, fill="#ffffff", stroke="#2e6f99", stroke_width=4), circle(78, 111, 5, fill="#2a2f3a"),
        path("M46 128 Q54 132 60 128", fill="none", stroke="#2e6f99", stroke_width=4, stroke_linecap="round"),
        glint(100, 90, 34, 9, -10),
    ]


def vacuum():
    hose = "M150 130 C200 120 214 60 170 46 C140 36 110 50 92 70"
    return [
        stroked(hose, "#6b7380", 16, "#2e333b", 5),
        S(rr(52, 56, 56, 20, 8), "#4a4f5a", lw=3, dw=4),
        S(rr(20, 176, 120, 22, 10), "#4a4f5a", lw=3, dw=4),
        S("M62 80 L86 74 L100 176 L80 180 Z", STEEL, STEEL_INK, 3, 4),
        S(ellipse_d(150, 156, 62, 48), "#ff5d5d", "#8e2626"),
        S(ellipse_d(150, 156, 26, 20), "#c23a3a", lw=2, dw=3, sw=4),
        circle(112, 198, 14, fill="#2e333b"), circle(188, 198, 14, fill="#2e333b"),
        circle(112, 198, 5, fill="#9aa6b0"), circle(188, 198, 5, fill="#9aa6b0"),
        glint(128, 122, 30, 10, -20),
    ]


def oven_mitt():
    d = ("M74 196 L66 96 Q62 40 112 36 Q156 34 160 82 L162 110 Q176 92 194 100 Q210 110 196 132 L166 176 "
         "L168 196 Z")
    check = "".join(rect(x, y, 16, 16, 0, fill="#ffffff", opacity=0.35) for x in range(62, 200, 32)
                    for y in range(36, 196, 32))
    check += "".join(rect(x + 16, y + 16, 16, 16, 0, fill="#ffffff", opacity=0.35) for x in range(62, 200, 32)
                     for y in range(36, 180, 32))
    return [S(d, "#ff7a59", "#a8452c", extra=check),
            S(rr(62, 182, 116, 32, 12), "#fff8ee", "#a8452c", 3, 5)]


def bare_hand():
    skin, ink = "#ffd7b8", "#c4866a"
    fingers = [capsule(x, y0, x, 120, 13) for x, y0 in ((82, 62), (110, 46), (138, 50), (164, 70))]
    thumb = "M70 150 Q40 132 44 112 Q50 96 70 110 L92 130 Z"
    palm = rr(66, 104, 112, 100, 44)
    return ([S(d, skin, ink, 3, 5) for d in fingers] + [S(thumb, skin, ink, 3, 5), S(palm, skin, ink, 5, 8)] +
            [path("M96 146 Q120 160 146 146", fill="none", stroke="#e8a888", stroke_width=5,
                  stroke_linecap="round")])


def flower(cx, cy, petal, centre="#ffcf4a", r=16):
    parts = [S(ellipse_d(cx + r * math.cos(a), cy + r * math.sin(a), 13, 13), petal, lw=2, dw=3, sw=4)
             for a in (i * 2 * math.pi / 5 - math.pi / 2 for i in range(5))]
    parts.append(S(ellipse_d(cx, cy, 10, 10), centre, lw=2, dw=2, sw=4))
    return parts


def flowers():
    stems = path("M120 180 L90 90 M120 180 L122 76 M120 180 L156 96", fill="none", stroke="#2e9e55",
                 stroke_width=7, stroke_linecap="round")
    leaves = S("M110 140 Q84 130 80 110 Q104 112 110 140 Z", "#4cd07a", lw=2, dw=3, sw=4)
    wrap = "M78 140 L162 140 L136 222 Q120 230 104 222 Z"
    return ([stems, leaves] + flower(90, 84, "#ff6f91") + flower(124, 64, "#ffd34d", "#ff9b3d") +
            flower(158, 92, "#8fd0ff") +
            [S(wrap, "#fff4c2", "#b38a3a"), path("M100 172 Q120 180 142 172", fill="none", stroke="#ff6f91",
                                                 stroke_width=9, stroke_linecap="round")])


def cactus():
    green, ink = "#5cc47a", "#1f6e3e"
    body = capsule(120, 62, 120, 170, 30)
    arm_l = "M92 140 H76 Q60 140 60 124 V102 Q60 92 70 92 Q80 92 80 102 V120 H92 Z"
    arm_r = "M148 124 H164 Q180 124 180 108 V90 Q180 80 170 80 Q160 80 160 90 V104 H148 Z"
    spines = path("M108 90 l-6 -4 M134 110 l6 -4 M108 140 l-6 -3 M132 150 l6 -3 M120 72 v-6", stroke=ink,
                  stroke_width=3, stroke_linecap="round")
    pot = "M70 166 H170 L160 216 Q158 222 150 222 H90 Q82 222 80 216 Z"
    return [S(arm_l, green, ink, 3, 5), S(arm_r, green, ink, 3, 5),
            S(body, green, ink, extra=path("M120 60 V180", stroke="#4aa866", stroke_width=5)), spines,
            *flower(120, 52, "#ff6f91", r=10),
            S(pot, "#e07a4a", "#8a3a1a"), S(rr(62, 160, 116, 22, 8), "#f0946a", "#8a3a1a", 3, 4)]


def bucket():
    blue, ink = "#46b3ff", "#165c9c"
    body = "M56 90 H184 L168 206 Q166 214 156 214 H84 Q74 214 72 206 Z"
    handle = "M62 96 Q120 10 178 96"
    return [stroked(handle, "#9aa6b0", 7, "#4a4f5a", 4),
            S(body, blue, ink, extra=path("M60 150 H180", stroke="#1f7fd1", stroke_width=8)),
            S(ellipse_d(120, 92, 66, 16), "#1f7fd1", ink, 2, 3),
            path("M82 92 Q120 104 158 92", fill="none", stroke="#8fd0ff", stroke_width=5, stroke_linecap="round"),
            glint(82, 126, 12, 36, 0, 0.6)]


def towel():
    pink, ink = "#ff8fb0", "#a83a5e"
    layers = []
    for i, (y, col) in enumerate(((150, "#8fd0ff"), (112, pink), (74, "#fff4c2"))):
        layers.append(S(rr(46, y, 148, 44, 18), col, darker(col, 0.55),
                        extra=path(f"M46 {y + 30} H194", stroke=darker(col, 0.1), stroke_width=6)))
    return layers


def flashlight():
    beam = path("M176 80 L236 40 V170 L176 130 Z", fill="#fff4c2", opacity=0.8)
    return [beam, turn(0, [
        S(rr(36, 92, 110, 46, 16), "#ffcf4a", "#8a6a10"),
        S("M140 84 H168 Q180 84 180 96 V134 Q180 146 168 146 H140 Z", "#4a4f5a", "#22262c", 3, 5),
        S(rr(70, 102, 22, 26, 6), "#ff5d5d", "#8e2626", 2, 3, 4),
        rect(172, 92, 8, 46, 4, fill="#fffbe0"),
        path("M44 100 H130", stroke="#fff4c2", stroke_width=6, stroke_linecap="round", opacity=0.8),
    ])]


def fork():
    return [turn(-30, [
        S(rr(112, 108, 18, 118, 9), STEEL, STEEL_INK),
        S("M94 40 V88 Q94 112 121 112 Q148 112 148 88 V40 H140 V86 H132 V40 H124 V86 H118 V40 H110 V86 H102 V40 Z",
          STEEL, STEEL_INK, 3, 4),
    ])]


def ball():
    return [S(ellipse_d(120, 120, 84, 84), "#c8e84a", "#5f7a14",
              extra=path("M60 60 Q120 120 60 180 M180 60 Q120 120 180 180", fill="none", stroke="#ffffff",
                         stroke_width=10)), glint(82, 76, 34, 14, -35)]


def sausage():
    d = "M44 136 Q40 100 76 92 Q120 84 164 92 Q200 100 196 136 Q190 160 164 156 Q120 148 76 156 Q48 160 44 136 Z"
    return [turn(-15, [
        stroked("M44 128 L24 118 M196 128 L216 118", "#b38a3a", 5, "#6e4a1a", 3),
        S(d, "#d9684a", "#7a2e1a"),
        path("M78 106 Q120 98 160 106", fill="none", stroke="#ff9c80", stroke_width=8, stroke_linecap="round"),
    ])]


def ladder():
    wood = "#d9a05b"
    rails = [S(rr(62, 20, 20, 204, 10), wood, WOOD_INK), S(rr(158, 20, 20, 204, 10), wood, WOOD_INK)]
    rungs = [S(rr(74, y, 92, 14, 7), "#c98a55", WOOD_INK, 2, 3, 5) for y in (46, 90, 134, 178)]
    return [turn(12, rungs + rails)]


def trampoline():
    return [
        stroked("M58 140 L44 204 M182 140 L196 204 M120 150 L120 210", "#4a4f5a", 10, "#22262c", 3),
        S(ellipse_d(120, 128, 100, 34), "#4a4f5a", "#22262c", 3, 4),
        S(ellipse_d(120, 124, 82, 24), "#46b3ff", "#165c9c", 3, 6),
        path("M52 122 l8 10 M80 110 l4 12 M120 104 v12 M160 110 l-4 12 M188 122 l-8 10", stroke="#9aa6b0",
             stroke_width=4, stroke_linecap="round"),
    ]


def power_button():
    return [
        S(rr(40, 40, 160, 160, 36), "#e8e4dd", "#7d756e"),
        S(ellipse_d(120, 124, 58, 58), "#4cd07a", "#1f6e3e"),
        stroked("M96 104 A34 34 0 1 0 144 104", "#ffffff", 12, "#1f6e3e", 4),
        stroked("M120 86 V122", "#ffffff", 12, "#1f6e3e", 4),
    ]


def boot():
    d = ("M70 40 H134 V130 Q134 140 146 142 L196 150 Q214 154 214 176 V196 Q214 204 204 204 H64 Q56 204 56 196 "
         "V54 Q56 40 70 40 Z")
    return [
        path("M20 90 H44 M14 120 H42 M24 150 H46", stroke="#b9a48f", stroke_width=7, stroke_linecap="round"),
        S(d, "#a8643a", "#5a2c12", extra=rect(50, 186, 170, 24, 0, fill="#5a2c12")),
        S(rr(60, 36, 80, 22, 10), "#c98a55", "#5a2c12", 3, 4),
        path("M86 80 h24 M86 100 h24", stroke="#fff4c2", stroke_width=5, stroke_linecap="round"),
    ]


def mop():
    strands = [stroked(f"M{96 + 10 * i} 168 Q{90 + 12 * i} 196 {84 + 14 * i} 220", "#e8e4dd", 12, "#7d756e", 3)
               for i in range(6)]
    return [turn(14, [S(rr(112, 10, 16, 170, 8), "#46b3ff", "#165c9c")] + strands +
                 [S(rr(86, 152, 68, 24, 10), "#ffcf4a", "#8a6a10", 3, 4)])]


def blow_dryer():
    body = "M52 60 Q52 30 88 30 H156 Q196 30 196 70 Q196 104 156 104 H88 Q52 104 52 60 Z"
    grip = "M100 98 H140 L132 206 Q130 214 120 214 Q110 214 108 206 Z"
    return [
        path("M200 48 H228 M204 70 H236 M200 92 H228", stroke="#8fd0ff", stroke_width=6, stroke_linecap="round"),
        S(grip, "#ff7fb0", "#a83a5e"),
        S(body, "#ff9cc4", "#a83a5e"),
        S(ellipse_d(70, 67, 18, 26), "#fff8ee", "#a83a5e", 2, 4, 5),
        path("M78 50 H150", stroke="#ffffff", stroke_width=7, stroke_linecap="round", opacity=0.7),
        rect(114, 130, 12, 26, 6, fill="#ffffff", opacity=0.7),
    ]


def cake():
    return [
        S(rr(44, 122, 152, 84, 16), "#f7d9b0", "#9a6a3a", extra=rect(44, 156, 152, 12, 0, fill="#ff8fb0")),
        S("M40 124 Q40 96 70 96 H170 Q200 96 200 124 Q190 140 176 128 Q164 146 150 128 Q138 146 122 128 "
          "Q108 146 94 128 Q80 146 66 128 Q52 142 40 124 Z", "#ff9cc4", "#a83a5e"),
        S(ellipse_d(120, 84, 18, 16), "#ff5d5d", "#8e2626", 3, 4),
        path("M116 70 Q120 58 130 60", fill="none", stroke="#2e9e55", stroke_width=5, stroke_linecap="round"),
        S(rr(36, 200, 168, 14, 7), "#e8e4dd", "#7d756e", 2, 3, 4),
    ]


def chili():
    d = "M66 70 Q48 110 70 156 Q94 204 170 214 Q186 214 178 200 Q120 184 104 130 Q96 96 104 74 Q88 60 66 70 Z"
    return [S(d, "#ff4a3a", "#8e2020"),
            S("M66 70 Q76 40 104 44 Q100 58 104 74 Q86 60 66 70 Z", "#4cd07a", "#1f6e3e", 2, 3),
            path("M80 100 Q82 140 108 170", fill="none", stroke="#ff9c80", stroke_width=7, stroke_linecap="round")]


def rolling_pin():
    return [turn(-25, [
        S(rr(14, 106, 44, 28, 14), WOOD, WOOD_INK, 3, 4), S(rr(182, 106, 44, 28, 14), WOOD, WOOD_INK, 3, 4),
        S(rr(52, 88, 136, 64, 30), "#e8b98a", WOOD_INK),
        path("M70 102 H170", stroke="#fff4e0", stroke_width=6, stroke_linecap="round"),
    ])]


def spoon():
    return [turn(-35, [
        S(rr(113, 100, 16, 126, 8), WOOD, WOOD_INK),
        S(ellipse_d(121, 72, 32, 46), WOOD, WOOD_INK, extra=ellipse(121, 76, 20, 32, fill="#a86e3e")),
    ])]


def star_sugar():
    jar = rr(60, 70, 120, 140, 28)
    stars = "".join(path(poly(star_points(x, y, 12, 5)), fill="#ffcf4a", stroke="#a86a00", stroke_width=3,
                         stroke_linejoin="round") for x, y in ((92, 150), (128, 176), (150, 138), (108, 116),
                                                               (146, 100), (86, 188)))
    return [S(jar, "#e6f5ff", "#5b86a6", extra=stars + path("M60 124 Q120 112 180 124", fill="none",
                                                          stroke="#ffffff", stroke_width=4, opacity=0.6)),
            S(rr(70, 44, 100, 32, 10), "#8a5cd6", "#3b2766", 3, 4),
            glint(80, 110, 10, 40, 0, 0.7)]


def salt():
    body = "M74 96 Q74 80 90 80 H150 Q166 80 166 96 L176 200 Q176 212 162 212 H78 Q64 212 64 200 Z"
    holes = "".join(circle(x, y, 4, fill="#7d756e") for x, y in ((106, 52), (120, 46), (134, 52), (120, 60)))
    return [S(body, "#ffffff", "#7d756e", extra=rect(64, 130, 112, 40, 0, fill="#d9f2ff")),
            S("M84 84 Q84 36 120 36 Q156 36 156 84 Z", STEEL, STEEL_INK, 3, 4), holes,
            path("M104 150 Q112 140 120 150 Q128 160 136 150", fill="none", stroke="#5b86a6", stroke_width=5,
                 stroke_linecap="round")]


def hat():
    # Mia's straw sun hat with a coral band.
    return [S(ellipse_d(120, 150, 104, 34), "#f2cf7a", "#8a6a20"),
            S("M66 148 Q62 84 120 80 Q178 84 174 148 Q120 164 66 148 Z", "#f7db8f", "#8a6a20",
              extra=path("M64 130 Q120 146 176 130 V150 Q120 166 64 150 Z", fill="#ff7a59")),
            S(ellipse_d(160, 134, 14, 10), "#ffcf4a", "#8a6a20", 2, 3, 4)]


# name: (drawing, prop size in px or None for no prop)
OBJECTS = {
    "BoxCutter": (box_cutter, None),
    "Hammer": (hammer, 150),
    "Fish": (fish, 130),
    "Vacuum": (vacuum, 200),
    "OvenMitt": (oven_mitt, None),
    "BareHand": (bare_hand, None),
    "Flowers": (flowers, 150),
    "Cactus": (cactus, 150),
    "Bucket": (bucket, 170),
    "Towel": (towel, 150),
    "Flashlight": (flashlight, 130),
    "Fork": (fork, 110),
    "Ball": (ball, 70),
    "Sausage": (sausage, 100),
    "Ladder": (ladder, None),
    "Trampoline": (trampoline, None),
    "PowerButton": (power_button, None),
    "Boot": (boot, None),
    "Mop": (mop, 260),
    "BlowDryer": (blow_dryer, 130),
    "Cake": (cake, 160),
    "Pepper": (chili, 100),
    "RollingPin": (rolling_pin, 150),
    "Spoon": (spoon, 120),
    "StarSugar": (star_sugar, 110),
    "Salt": (salt, 90),
    "Hat": (hat, 150),
}
