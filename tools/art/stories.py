"""The premium stories after the Starlight Bakery: "A Night at the Museum" (Mia's first night shift in the town
museum, with its dinosaur) and "The Moonlight Garden" (Mr. Bo's garden on a summer night: lanterns, the
moonflower, fireflies). Night palette with gold, as every premium story. Backdrops (1080 x 2280, the wall meets
the floor at y 1250), their moving elements, props at 100 px per unit, and the story cards (480 x 640, the same
picture at 240 x 320 for the home button). make_scenes.py and make_story.py merge these tables into theirs.
"""

import math

import make_results
import props as base_props
from backgrounds import FLOOR, H, W, baseboard, checker, glow, gradient, window
from objects import S, glint, rr
from props import shadow
from svgkit import circle, darker, ellipse, group, lighter, path, poly, rect, star_points, stroked

NIGHT, NIGHT_LIGHT, GOLD, GOLD_INK = "#2b2250", "#5b3f8c", "#ffcf4a", "#a86a00"
BONE, BONE_INK = "#f4f1ea", "#8a7aa8"


def night_stars(count, y1, seed=7):
    """Small stars scattered over the sky above `y1`."""
    out, x, y = [], seed * 97 % W, seed * 53 % y1
    for i in range(count):
        x = (x * 31 + 173) % W
        y = (y * 17 + 89) % y1
        r = 4 + (i * 7) % 6
        out.append(path(poly(star_points(x, y, r, r * 0.45)), fill="#fff4c2", opacity=0.5 + (i % 4) * 0.12))
    return out


# Backdrops ------------------------------------------------------------------------------------------------------


def museum():
    """The museum's great hall at night: columns, a tall arched window with the moon, old paintings along the
    wall and a marble floor. The dinosaur, its plinth and the painting are props, so they can move."""
    wall = "#33295e"
    arch = "M360 980 V480 Q360 300 540 300 Q720 300 720 480 V980 Z"
    out = [rect(0, 0, W, FLOOR, fill=wall), rect(0, 0, W, 170, fill="#2a2150"), rect(0, 164, W, 16, fill="#403572"),
           gradient("museumSky", NIGHT, NIGHT_LIGHT), path(arch, fill="url(#museumSky)"),
           circle(620, 430, 54, fill="#fff4c2"), circle(600, 420, 50, fill="#3b2f6a"),
           *night_stars(9, 700, 3),
           path(arch, fill="none", stroke="#4a3d80", stroke_width=30),
           rect(532, 300, 16, 680, fill="#4a3d80"), rect(360, 640, 360, 16, fill="#4a3d80"),
           rect(330, 980, 420, 30, 12, fill="#4a3d80")]
    for x in (60, 900):
        out += [rect(x, 190, 120, 1060, 10, fill="#3e3270"), rect(x - 14, 190, 148, 40, 10, fill="#4a3d80"),
                rect(x - 14, 1200, 148, 50, 10, fill="#4a3d80"),
                *[rect(x + 18 + k * 30, 240, 12, 950, 6, fill="#372c66") for k in range(3)]]
    for x in (210, 760):
        out += [rect(x, 560, 110, 140, 8, fill="#c9a04a"), rect(x + 12, 572, 86, 116, 4, fill="#2a2150")]
    # a portrait and a landscape, dim in the night hall
    out += [rect(222, 572, 86, 116, 4, fill="#4a3a6e"),
            path("M232 688 Q234 648 265 646 Q296 648 298 688 Z", fill="#6a4a8a"),
            circle(265, 620, 22, fill="#b89a8a"), path("M241 616 Q244 590 265 592 Q288 590 290 618 Q276 604 262 606 "
                                                       "Q250 606 241 616 Z", fill="#5a3a4a"),
            rect(772, 572, 86, 116, 4, fill="#3e4a7a"), circle(830, 598, 10, fill="#e6d9a8"),
            path("M772 660 Q800 626 826 648 Q846 632 858 644 V688 H772 Z", fill="#4a6a6a"),
            path("M772 688 V672 Q810 652 858 676 V688 Z", fill="#3a5656")]
    out += [glow("hallLight", "#d9f2ff", 0.32), circle(540, 1100, 520, fill="url(#hallLight)"),
            *baseboard("#2a2150"), *checker(FLOOR, "#3d3470", "#463c7c"),
            glow("floorLight", "#fff4c2", 0.18), ellipse(540, 1500, 520, 220, fill="url(#floorLight)")]
    return out


def garden():
    """Mr. Bo's garden on a summer night: the moon over the rooftops, a wooden fence, his greenhouse, a tree
    with a branch for lanterns and the flower beds."""
    out = [gradient("nightGardenSky", "#1f1a44", "#4a3a7c"), rect(0, 0, W, 1200, fill="url(#nightGardenSky)"),
           *night_stars(16, 900, 5),
           circle(820, 330, 120, fill="#fff4c2", opacity=0.16), circle(820, 330, 80, fill="#ffe9a0"),
           circle(796, 310, 16, fill="#f2d47a"), circle(842, 356, 10, fill="#f2d47a"),
           path("M0 980 V860 H120 V800 L200 740 L280 800 V880 H420 V820 H560 V900 H700 V840 L780 780 L860 840 "
                "V900 H1080 V980 Z", fill="#2c2458")]
    # The greenhouse on the left, glowing a little from the moon.
    out += [path("M40 1200 V880 L200 780 L360 880 V1200 Z", fill="#4a6a8a", opacity=0.55),
            path("M40 880 L200 780 L360 880", fill="none", stroke="#8ab0c8", stroke_width=10),
            *[rect(x, 880, 8, 320, fill="#8ab0c8", opacity=0.7) for x in (120, 200, 280)]]
    # The fence.
    for x in range(0, W + 40, 90):
        out.append(path(f"M{x} 1250 V1030 L{x + 35} 995 L{x + 70} 1030 V1250 Z", fill="#7a5434"))
    out += [rect(0, 1070, W, 22, fill="#6a4628"), rect(0, 1170, W, 22, fill="#6a4628")]
    # The tree whose low branch takes the lantern, on the right.
    out += [path("M860 1260 Q880 1000 860 760 H940 Q930 1000 960 1260 Z", fill="#5a3a24"),
            path("M880 900 Q760 860 620 880 L624 904 Q760 890 886 930 Z", fill="#5a3a24"),
            circle(900, 640, 200, fill="#2f5a44"), circle(770, 700, 140, fill="#386a50"),
            circle(1010, 720, 130, fill="#2a5040")]
    # Grass and the flower beds.
    out += [rect(0, 1230, W, H - 1230, fill="#2e5a3e"),
            *[rect(0, y, W, 8, fill="#295236") for y in range(1300, H, 90)],
            ellipse(230, 1330, 240, 60, fill="#5a3a2a"), ellipse(830, 1350, 220, 56, fill="#5a3a2a")]
    for x, y, c in ((120, 1300, "#ff9cc4"), (200, 1320, "#fff4c2"), (300, 1300, "#b592f0"), (760, 1320, "#ff9cc4"),
                    (860, 1330, "#fff4c2"), (940, 1310, "#b592f0")):
        out += [rect(x - 3, y, 6, 40, fill="#3a7a4a"), circle(x, y, 16, fill=c)]
    out += [glow("gardenMoon", "#d9e8ff", 0.16), ellipse(540, 1500, 600, 260, fill="url(#gardenMoon)")]
    return out


BACKGROUNDS = {"Museum": museum, "NightGarden": garden}

AMBIENT = {
    "Museum": ("Ambient/Twinkle", (540, 520)),
    "NightGarden": ("Ambient/Twinkle", (420, 360)),
}

AMBIENT_BUILDERS = []


# Props ----------------------------------------------------------------------------------------------------------


def bone_line(d, width):
    return [path(d, fill="none", stroke=BONE_INK, stroke_width=width + 10, stroke_linecap="round"),
            path(d, fill="none", stroke=BONE, stroke_width=width, stroke_linecap="round")]


def dinosaur():
    """The long-necked dinosaur's skeleton on its plinth, facing right (620 x 560)."""
    spine = "M60 330 Q150 250 260 250 Q360 250 420 190 Q460 140 470 90"
    out = [shadow(310, 540, 280)]
    out += bone_line("M60 330 Q30 360 14 400", 14)
    for x, y in ((150, 262), (190, 252), (230, 248), (270, 249), (310, 246), (350, 236)):
        out += bone_line(f"M{x} {y} Q{x + 6} {y + 50} {x - 4} {y + 86}", 12)
    out += bone_line(spine, 22)
    out += bone_line("M200 300 L180 400 L196 470", 20) + bone_line("M340 280 L360 390 L346 470", 20)
    out += [S("M440 92 Q450 56 500 58 Q560 60 566 88 Q560 114 500 112 Q460 110 440 92 Z", BONE, BONE_INK, 4, 6, 5),
            circle(520, 80, 8, fill=NIGHT),
            path("M470 102 Q500 108 540 102", fill="none", stroke=BONE_INK, stroke_width=4)]
    out += [S(rr(110, 470, 400, 60, 16), "#8a7aa8", "#4a3d80"),
            rect(230, 488, 160, 24, 8, fill=GOLD, stroke=GOLD_INK, stroke_width=3)]
    return (620, 560), out


def dino_bone():
    """One loose bone of the dinosaur (160 x 70)."""
    d = "M30 35 H130"
    ends = [circle(x, y, 15, fill=BONE, stroke=BONE_INK, stroke_width=5) for x, y in
            ((24, 24), (24, 46), (136, 24), (136, 46))]
    return (160, 70), [shadow(80, 62, 60)] + ends + bone_line(d, 20)


def vase():
    """A tall blue-and-white vase on a little stand (170 x 260)."""
    body = "M60 30 H110 Q104 60 124 90 Q160 140 140 200 Q128 236 85 236 Q42 236 30 200 Q10 140 46 90 Q66 60 60 30 Z"
    pattern = [path("M40 130 Q85 100 130 130", fill="none", stroke="#2f5fb0", stroke_width=8),
               path("M40 170 Q85 200 130 170", fill="none", stroke="#2f5fb0", stroke_width=8),
               circle(85, 150, 14, fill="#2f5fb0")]
    return (170, 260), [shadow(85, 248, 60), S(body, "#eef4ff", "#2f4a80", extra="".join(pattern)),
                        S(rr(52, 18, 66, 20, 8), "#dce8ff", "#2f4a80", 3, 4, 4), glint(60, 110)]


def painting():
    """A painting in a gold frame: Mochi in the moonlight (300 x 240)."""
    inner = [gradient("paintingSky", NIGHT, NIGHT_LIGHT), rect(30, 30, 240, 180, 6, fill="url(#paintingSky)"),
             circle(220, 76, 24, fill="#fff4c2"), path("M30 180 Q150 150 270 182 V210 H30 Z", fill="#3e6a52"),
             path("M120 176 Q112 140 130 128 L140 112 L150 128 Q166 126 176 138 L186 122 L192 140 Q204 160 196 176 Z",
                  fill="#fff8ee", stroke="#8a7a6a", stroke_width=3),
             circle(160, 150, 4, fill=NIGHT), circle(178, 150, 4, fill=NIGHT)]
    return (300, 240), [S(rr(6, 6, 288, 228, 16), GOLD, GOLD_INK, extra="".join(inner)),
                        rect(30, 30, 240, 180, 6, fill="none", stroke="#c99a2a", stroke_width=4)]


def paint_spill():
    """A pool of pink paint with a tipped tin (320 x 120)."""
    return (320, 120), [
        path("M20 80 Q10 56 70 56 Q130 40 200 52 Q300 50 300 82 Q290 108 180 104 Q40 112 20 80 Z", fill="#ff7aa8",
             stroke="#c23a6a", stroke_width=5),
        ellipse(120, 70, 40, 8, fill="#ffffff", opacity=0.5),
        group([S(rr(0, 0, 70, 80, 10), "#c9d3dc", "#5b6670", 3, 5, 4),
               ellipse(35, 2, 35, 10, fill="#ff7aa8", stroke="#5b6670", stroke_width=4)],
              transform="translate(230 10) rotate(70 35 40)")]


def dust():
    """A grey cloud of museum dust (300 x 220)."""
    blobs = [(90, 130, 70), (160, 100, 80), (230, 136, 64), (140, 160, 60), (200, 170, 50)]
    return (300, 220), [circle(x, y, r, fill="#b9b0c8", opacity=0.85) for x, y, r in blobs] + [
        circle(x - r * 0.3, y - r * 0.3, r * 0.35, fill="#ffffff", opacity=0.25) for x, y, r in blobs[:3]]


def lantern(lit=False):
    """A round paper lantern on its string (140 x 220); lit, it glows gold."""
    paper, ink = ("#ffd34d", "#c97a1a") if lit else ("#f2c4a0", "#9a6a4a")
    ribs = "".join(path(f"M{20 + k * 25} {90 + abs(k - 2) * 4} Q{70} {150} {20 + k * 25} {210 - abs(k - 2) * 4}",
                        fill="none", stroke=darker(paper, 0.18), stroke_width=3) for k in (1, 3))
    out = []
    if lit:
        out += [glow("lanternGlow", "#ffcf4a", 0.7), circle(70, 150, 70, fill="url(#lanternGlow)")]
    out += [path("M70 0 V70", stroke="#6a4a2a", stroke_width=4),
            S(rr(50, 64, 40, 16, 6), "#c9302c", "#7a1a1a", 3, 4, 4),
            S("M70 78 Q128 82 130 145 Q128 208 70 212 Q12 208 10 145 Q12 82 70 78 Z", paper, ink, extra=ribs),
            S(rr(52, 206, 36, 12, 5), "#c9302c", "#7a1a1a", 3, 4, 4)]
    if lit:
        out.append(ellipse(56, 120, 16, 26, fill="#fff8d8", opacity=0.8))
    return (140, 220), out


def moonflower(opened=False):
    """Mr. Bo's moonflower in its pot (220 x 300): a drooping bud, or the white flower open."""
    pot = [shadow(110, 290, 70), S("M50 220 H170 L156 284 H64 Z", "#c96a3a", "#6e3416"),
           S(rr(42, 208, 136, 24, 8), "#d9804a", "#6e3416", 3, 4, 4)]
    stem = [path("M110 212 Q106 150 112 100", fill="none", stroke="#2e7a3a", stroke_width=10, stroke_linecap="round"),
            S("M110 170 Q70 150 60 120 Q96 124 112 160 Z", "#4cae5a", "#1f5a2a", 3, 4, 4),
            S("M112 150 Q150 130 166 104 Q130 108 112 140 Z", "#4cae5a", "#1f5a2a", 3, 4, 4)]
    if not opened:
        bud = S("M112 104 Q92 70 110 40 Q130 70 112 104 Z", "#e8f0d8", "#6a8a5a")
        return (220, 300), pot + stem + [bud]
    petals = []
    for k in range(5):
        a = -90 + k * 72
        petals.append(group([S("M0 0 Q-26 -40 0 -70 Q26 -40 0 0 Z", "#fffdf8", "#9a9ab8", 3, 5, 4)],
                            transform=f"translate(112 70) rotate({a + 90})"))
    glow_ = [glow("bloom", "#fff4c2", 0.6), circle(112, 70, 96, fill="url(#bloom)")]
    return (220, 300), pot + stem + glow_ + petals + [circle(112, 70, 14, fill=GOLD, stroke=GOLD_INK, stroke_width=3)]


def firefly():
    """A firefly's glow (60 x 60)."""
    return (60, 60), [glow("fly", "#eaff7a", 0.9), circle(30, 30, 28, fill="url(#fly)"),
                      circle(30, 30, 7, fill="#fbffd0")]


def jar():
    """A glass jar with a cloth lid (150 x 200)."""
    return (150, 200), [shadow(75, 192, 54),
                        path("M30 50 H120 Q134 60 134 90 V170 Q134 190 112 190 H38 Q16 190 16 170 V90 Q16 60 30 50 Z",
                             fill="#d9f2ff", opacity=0.45, stroke="#7aa8c8", stroke_width=5),
                        S(rr(26, 26, 98, 30, 10), "#ff9cc4", "#b0406a", 3, 4, 4),
                        rect(34, 80, 12, 80, 6, fill="#ffffff", opacity=0.5)]


PROPS = {
    "Dinosaur": dinosaur, "DinoBone": dino_bone, "Vase": vase, "Painting": painting, "PaintSpill": paint_spill,
    "Dust": dust, "Lantern": lantern, "LanternLit": lambda: lantern(True), "Moonflower": moonflower,
    "MoonflowerOpen": lambda: moonflower(True), "Firefly": firefly, "Jar": jar,
}


# Story cards (480 x 640) ----------------------------------------------------------------------------------------


def card_garden(card_frame, night_sky):
    """The Moonlight Garden: lanterns on a branch, the moonflower open and fireflies around Mia."""
    moon = [circle(380, 120, 60, fill="#ffe9a0"), circle(380, 120, 90, fill="#fff4c2", opacity=0.2)]
    fence = [path(f"M{x} 520 V420 L{x + 20} 400 L{x + 40} 420 V520 Z", fill="#6a4628") for x in range(0, 480, 52)]
    branch = [path("M480 250 Q360 230 200 260", fill="none", stroke="#5a3a24", stroke_width=18, stroke_linecap="round"),
              circle(470, 200, 90, fill="#2f5a44"), circle(400, 220, 60, fill="#386a50")]
    lanterns = [group(lantern(True)[1], transform=f"translate({x} {y}) scale({s})")
                for x, y, s in ((230, 240, 0.7), (330, 236, 0.6))]
    flies = [group(firefly()[1], transform=f"translate({x} {y})") for x, y in
             ((80, 300), (150, 380), (420, 380), (360, 460), (60, 460))]
    flower = group(moonflower(True)[1], transform="translate(300 360) scale(0.8)")
    grass = [rect(0, 520, 480, 120, fill="#2e5a3e")]
    mia = group(make_results.mia_bust("happy"), transform="translate(130 700) scale(0.7)")
    return card_frame(night_sky("skyGarden") + moon + branch + fence + grass + lanterns + [flower, mia] + flies)


STORIES = {"Story3": card_garden}
