"""Chapter four, "Home Sweet Home", levels 31 to 40: Mia's flat becomes a home, room by room, with the friends
she has made. Her living room (the same room as the housewarming party, chapter one's Party backdrop) appears
in several moods: under dust sheets while it is painted, at night with the television on, laid for dinner, and
dressed for the last evening. Backdrops (1080 x 2280; floor from y 1250), props at 100 px per unit, item
pictures in the 240 square, the chapter's introduction and the level thumbnails. make_scenes.py, make_items.py,
make_levels.py and make_story.py merge these tables.
"""

import math

from backgrounds import FLOOR, H, W, baseboard, checker, glow, gradient, planks, rooftops, stripes, window
from objects import S, glint, rr, turn
from props import shadow
from rig import Skeleton
from svgkit import circle, darker, ellipse, ellipse_d, group, lighter, path, poly, rect, star_points, stroked

GOLD, GOLD_INK = "#ffd34d", "#a86a00"
WALL = "#ffe3c2"        # the living room's wall, as at the housewarming party
FRESH = "#ffd0dc"       # the colour Mia paints it
SOFA = "#46b3ff"


# Mia's living room in its moods ------------------------------------------------------------------------------


def framed_pictures():
    """What hangs in the living room's three frames once it is a home: the hills, Mochi, a sunflower."""
    return [path("M630 520 Q660 470 700 496 Q720 478 750 500 V520 Z", fill="#5aa85a"), circle(725, 455, 14,
                                                                                        fill="#fff4c2"),
            path("M630 520 V508 Q680 488 750 512 V520 Z", fill="#4a9a4a"),
            ellipse(865, 500, 42, 30, fill="#fff8ee"), circle(865, 458, 26, fill="#fff8ee"),
            path("M843 446 L846 420 L860 436 Z M887 446 L884 420 L870 436 Z", fill="#fff8ee"),
            circle(876, 452, 9, fill="#f2b880"), path("M905 505 Q930 490 920 462", fill="none", stroke="#f2b880",
                                                          stroke_width=10, stroke_linecap="round"),
            rect(1003, 490, 6, 40, 3, fill="#4a9a4a"), circle(1006, 478, 18, fill="#f0a400"),
            circle(1006, 478, 8, fill="#8a5230")]


def living(mode):
    """Mia's living room. `mode`: "paint" (furniture under dust sheets, the old wall), "day" (freshly painted,
    by day), "tv" (night, the old
    television glowing), "dinner" (evening, the lamp lit), "home" (the last evening: photos, plants, fairy
    lights), "night" (the same, late: lights low, stars in the window)."""
    dark = mode in ("tv", "night")
    wall = {"paint": "#efe0c8", "day": FRESH, "tv": "#6a5a8e", "dinner": FRESH, "home": FRESH,
            "night": "#7a5a86"}[mode]
    sky = {"paint": ("#8fd3ff", "#d9f2ff"), "day": ("#8fd3ff", "#d9f2ff"), "tv": ("#1c2446", "#2c3a66"),
           "dinner": ("#ffb98a", "#ffe2b8"),
           "home": ("#ff9e7a", "#ffd0a8"), "night": ("#1c2446", "#3a3a78")}[mode]
    gid = f"skyLiving{mode}"
    outside = [rooftops(130, 720, 380, darker(sky[1], 0.25))]
    if mode == "night":
        outside += [circle(420, 520, 40, fill="#fff4c2"), circle(404, 510, 36, fill=sky[0])]
        outside += [path(poly(star_points(x, y, 10, 4)), fill="#fff4c2") for x, y in ((200, 480), (300, 560),
                                                                                    (460, 640), (250, 650))]
    out = [rect(0, 0, W, FLOOR, fill=wall), stripes(150, FLOOR, darker(wall, 0.03)),
           rect(0, 0, W, 140, fill=darker(wall, 0.05)), rect(0, 136, W, 14, fill=darker(wall, 0.1)),
           *window(130, 420, 380, 540, sky[0], sky[1], "#fff8ee" if not dark else "#b8aed0", gid, outside)]
    if mode == "paint":
        # the wall half done: a stripe of the new colour by the window, tape along the skirting
        out += [rect(560, 150, 160, FLOOR - 150, fill=FRESH), rect(0, FLOOR - 40, W, 12, fill="#f0d79a")]
    sofa = [rect(560, 980, 480, 200, 50, fill=SOFA), rect(540, 1060, 520, 150, 40, fill="#3aa0e8"),
            rect(600, 1000, 190, 100, 30, fill="#8fd0ff"), rect(810, 1000, 190, 100, 30, fill="#8fd0ff"),
            rect(570, 1200, 30, 50, 8, fill="#8a5230"), rect(1000, 1200, 30, 50, 8, fill="#8a5230")]
    if mode == "paint":
        sofa = [path("M530 1250 Q520 1000 620 960 Q800 900 980 960 Q1080 1000 1070 1250 Z", fill="#fff8ee"),
                path("M600 1000 Q700 1060 760 1250 M900 980 Q880 1100 940 1250", stroke="#e6dccc", stroke_width=8,
                     fill="none")]
    if mode in ("tv", "night"):
        sofa = [
            rect(560, 980, 480, 200, 50, fill=darker(SOFA, 0.45)), rect(540, 1060, 520, 150, 40,
                                                                       fill=darker("#3aa0e8", 0.45)),
            rect(600, 1000, 190, 100, 30, fill=darker("#8fd0ff", 0.45)),
            rect(810, 1000, 190, 100, 30, fill=darker("#8fd0ff", 0.45))]
    deco = []
    if mode in ("dinner", "home", "night"):
        frames = [(620, 420, 140, 110, "#9fd68a"), (790, 380, 150, 170, "#8fd3ff"), (960, 440, 90, 100, "#ffcf4a")]
        for x, y, w, h, c in frames:
            f = darker("#c98a5a", 0.3) if mode == "night" else "#c98a5a"
            deco += [rect(x, y, w, h, 10, fill=f), rect(x + 10, y + 10, w - 20, h - 20, 6,
                                                        fill=darker(c, 0.4) if mode == "night" else c)]
        deco += [group(framed_pictures(), opacity=0.45 if mode == "night" else 1)]
        deco += [rect(40, 1040, 110, 210, 20, fill="#e07a4a" if mode != "night" else "#7a4a3a"),
                 ellipse(95, 980, 80, 90, fill="#6cb86a" if mode != "night" else "#3a6a4a"),
                 ellipse(70, 930, 46, 60, fill="#8fd68a" if mode != "night" else "#4a7a5a")]
    if mode in ("home", "night"):
        bulbs = []
        for i in range(12):
            t = (i + 0.5) / 12
            x = 40 + 1000 * t
            y = 230 + 120 * 4 * t * (1 - t)
            bulbs += [circle(x, y + 12, 22, fill="#fff1a8", opacity=0.45 if mode == "night" else 0.3),
                      circle(x, y + 12, 9, fill=("#ffcf4a", "#ff9cc4", "#8fd3ff")[i % 3])]
        deco += [path("M40 230 Q540 470 1040 230", fill="none", stroke="#6e5a4a", stroke_width=4)] + bulbs
    if mode == "dinner":
        deco += [glow("dinnerLamp", "#fff1c2", 0.5), circle(300, 300, 380, fill="url(#dinnerLamp)")]
    if mode == "tv":
        deco += [glow("tvGlow", "#bfe4ff", 0.55), circle(540, 1400, 560, fill="url(#tvGlow)")]
    floor = planks(FLOOR, "#dcae7e", "#d6a574", "#c9935f")
    if dark:
        floor = planks(FLOOR, "#6e5a6a", "#675366", "#5c4a5e")
    rug = [ellipse(540, 1600, 460, 120, fill="#ff9b7a" if not dark else "#7a4a5a"),
           ellipse(540, 1600, 380, 90, fill="#ffb99a" if not dark else "#8a5a6a")]
    if mode == "paint":
        rug = [path("M80 1500 L1000 1460 L1040 1900 L60 1940 Z", fill="#fff8ee", opacity=0.9),
               path("M300 1600 Q340 1580 360 1620 M700 1700 Q740 1680 760 1720", stroke="#ffb3c6",
                    stroke_width=10, fill="none")]
    shade = [rect(0, 0, W, H, fill="#0c1030", opacity=0.25)] if dark else []
    return out + deco + sofa + baseboard(darker(wall, 0.2)) + floor + rug + shade


def stairwell():
    """The building's stairwell: a flight of stairs turning up to the left, the banister, a tall window on the
    landing; the armchair stuck on the turn is a prop."""
    wall = "#d9ecd0"
    out = [rect(0, 0, W, FLOOR, fill=wall), stripes(150, FLOOR, "#cfe6c4", 110, 40),
           rect(0, 0, W, 130, fill="#c8e0bc"), rect(0, 126, W, 12, fill="#b0cea0")]
    out += window(700, 280, 260, 460, "#8fd3ff", "#d9f2ff", "#fff8ee", "skyStair", [rooftops(700, 560, 260, "#c3e4f2")])
    # the flight going up to the upper left, each step a lighter riser
    steps = []
    for i in range(9):
        x, y = 620 - i * 70, 1250 - i * 64
        steps += [rect(x - 300, y - 64, 300 + 70, 64, 0, fill="#b9784a"), rect(x - 300, y - 64, 370, 14, 0,
                                                                               fill="#d9a46a")]
    rail = [path("M660 1250 L20 676", stroke="#8a5230", stroke_width=18),
            *[rect(640 - i * 70, 1250 - i * 64 - 150, 12, 150, 4, fill="#a8683a") for i in range(9)],
            rect(640, 1080, 30, 170, 8, fill="#8a5230"), circle(655, 1076, 22, fill="#a8683a")]
    door = [rect(860, 900, 200, 350, 16, fill="#7a9ac8"), rect(880, 920, 160, 140, 10, fill="#8aaad8"),
            circle(1020, 1100, 10, fill="#ffd34d")]
    return out + steps + rail + door + baseboard("#9ab88a") + planks(FLOOR, "#c99a6e", "#c39366", "#b38258")


def mia_bedroom():
    """Mia's bedroom: a sloping ceiling, a round window, the bed on the right, a dresser; the cat bed and the
    scratching post are props."""
    wall = "#e6dcff"
    out = [rect(0, 0, W, FLOOR, fill=wall), stripes(150, FLOOR, "#ddd2fa", 90, 30),
           path("M0 0 H1080 V140 L720 420 H0 Z", fill="#d6caf5")]
    out += [circle(300, 560, 150, fill="#fff8ee"), circle(300, 560, 126, fill="#bfe8ff"),
            path("M300 434 V686 M174 560 H426", stroke="#fff8ee", stroke_width=14),
            circle(240, 520, 26, fill="#ffffff", opacity=0.7)]
    bed = [rect(640, 900, 420, 350, 30, fill="#c98a5a"), rect(660, 1010, 420, 180, 30, fill="#ff9cc4"),
           rect(680, 960, 150, 70, 30, fill="#ffffff"), path("M660 1060 Q860 1020 1080 1060 V1190 H660 Z",
                                                              fill="#ff6f91")]
    dresser = [rect(60, 960, 300, 290, 20, fill="#b9784a"), rect(80, 990, 260, 110, 12, fill="#c98a5a"),
               rect(80, 1120, 260, 110, 12, fill="#c98a5a"), rect(190, 1030, 40, 14, 7, fill="#8a5230"),
               rect(190, 1160, 40, 14, 7, fill="#8a5230")]
    # on the dresser: a bedside lamp and a little potted plant
    dresser += [rect(150, 930, 20, 30, 6, fill="#8a5230"), ellipse(160, 958, 36, 8, fill="#8a5230"),
                path("M118 930 L136 872 H184 L202 930 Z", fill="#ffcf4a"), rect(118, 922, 84, 8, 4, fill="#f0a400"),
                path("M262 920 L270 960 H310 L318 920 Z", fill="#e07a4a"), rect(258, 912, 64, 14, 6, fill="#c9643a"),
                ellipse(276, 890, 16, 28, fill="#6cb86a", transform="rotate(-25 276 890)"),
                ellipse(304, 888, 16, 30, fill="#8fd68a", transform="rotate(25 304 888)"),
                ellipse(290, 880, 14, 32, fill="#7cc67a")]
    return out + bed + dresser + baseboard("#b8a8e0") + planks(FLOOR, "#d9b890", "#d2af86", "#c29e74") + [
        ellipse(540, 1620, 360, 90, fill="#c9b8ff", opacity=0.6)]


def balcony():
    """Mia's balcony at sunset: the town's roofs below, flower boxes along the railing, a small table."""
    out = [gradient("skyBalcony", "#ff9e7a", "#ffe2b8"), rect(0, 0, W, 1300, fill="url(#skyBalcony)"),
           circle(320, 760, 120, fill="#fff1c2", opacity=0.85), circle(320, 760, 200, fill="#fff1c2", opacity=0.25)]
    out += [rooftops(-40, 780, 600, "#d99a9a"), rooftops(460, 760, 660, "#c98a9a"),
            rect(0, 960, W, 300, fill="#b87a8a")]
    for x in range(40, W, 150):
        out += [rect(x, 1000, 90, 60, 6, fill="#ffe9a8"), rect(x + 20, 1100, 60, 50, 6, fill="#ffe9a8")]
    # the wall of Mia's flat on the right with the balcony door
    out += [rect(840, 0, 240, 1300, fill="#f2c4a0"), rect(880, 600, 160, 650, 12, fill="#8fb8d8"),
            rect(880, 600, 160, 650, 12, fill="none", stroke="#fff8ee", stroke_width=14),
            rect(954, 600, 12, 650, fill="#fff8ee")]
    rail = [rect(0, 1090, 840, 18, 8, fill="#5a4a6a"), *[rect(x, 1108, 10, 150, 4, fill="#5a4a6a")
                                                         for x in range(20, 840, 50)]]
    boxes = []
    for x in (60, 460):
        boxes += [rect(x, 1040, 300, 60, 12, fill="#c98a5a")]
        boxes += [circle(x + 30 + i * 40, 1030, 18, fill=("#ff6f91", "#ffcf4a", "#ffffff")[i % 3])
                  for i in range(7)]
    floor = [rect(0, 1250, W, H - 1250, fill="#d9a88a")]
    floor += [rect(x, y, 170, 100, 8, fill="#e3b89a") for y in range(1270, H, 120)
              for x in range(-40 + (y // 120 % 2) * 90, W, 190)]
    return out + rail + boxes + floor


def laundry():
    """The laundry corner off the bathroom: tiles, the washing machine (a prop, so it can shake), shelves of
    towels, a basket."""
    out = [rect(0, 0, W, FLOOR, fill="#e6f5ff"), rect(0, 0, W, 130, fill="#d2ecfb"), rect(0, 126, W, 12,
                                                                                          fill="#b8ddf2")]
    out += [rect(0, y, W, 4, fill="#cfe6f5") for y in range(200, FLOOR, 90)]
    out += [rect(x, 140, 4, FLOOR - 140, fill="#cfe6f5") for x in range(60, W, 90)]
    shelf = [rect(620, 420, 400, 16, 6, fill="#c98a5a"), rect(620, 620, 400, 16, 6, fill="#c98a5a")]
    # folded towels above, the washing things below: a tub of powder, a bottle, a spray
    for i, c in enumerate(("#ff9cc4", "#8fd3ff", "#ffcf4a", "#4cd07a")):
        x = 640 + i * 95
        shelf += [rect(x, 340, 80, 80, 16, fill=c), rect(x, 366, 80, 8, fill=darker(c, 0.1)),
                  rect(x, 392, 80, 8, fill=darker(c, 0.1)), rect(x + 6, 346, 68, 8, 4, fill=lighter(c, 0.4))]
    shelf += [rect(660, 550, 90, 70, 18, fill="#fff8ee"), rect(654, 540, 102, 18, 8, fill="#46b3ff"),
              circle(705, 590, 16, fill="#8fd3ff"),
              path("M790 620 V586 Q790 566 806 562 V548 H824 V562 Q840 566 840 586 V620 Z", fill="#8a5cd6"),
              rect(800, 530, 26, 20, 6, fill="#ffcf4a"), rect(796, 580, 38, 26, 6, fill="#fff8ee"),
              rect(882, 540, 56, 80, 16, fill="#46b3ff"), rect(896, 512, 28, 30, 6, fill="#fff8ee"),
              path("M896 516 H872 V530 H896 Z", fill="#fff8ee"), rect(890, 566, 40, 24, 6, fill="#d9f2ff")]
    line = [path("M20 800 H600", stroke="#9a8a7a", stroke_width=6), rect(14, 780, 16, 40, 6, fill="#6b7380"),
            rect(590, 780, 16, 40, 6, fill="#6b7380")]
    mirror = [rect(150, 340, 260, 340, 40, fill="#c9d3dc"), rect(166, 356, 228, 308, 32, fill="#e6f4fa")]
    # the washing basket: a towel spilling over its woven side
    basket = [path("M70 1104 Q90 1040 150 1060 Q200 1030 236 1104 Z", fill="#ff9cc4"),
              path("M150 1060 Q170 1050 190 1058 L200 1104 H150 Z", fill="#8fd3ff"),
              rect(40, 1100, 220, 150, 30, fill="#e3b86a"),
              *[rect(40, y, 220, 8, fill="#c99a4a") for y in (1150, 1190)],
              *[rect(x, 1130, 8, 100, 4, fill="#d4a85a") for x in (90, 146, 202)],
              rect(40, 1100, 220, 30, 14, fill="#c99a4a"), rect(60, 1108, 40, 12, 6, fill="#a87a3a"),
              rect(200, 1108, 40, 12, 6, fill="#a87a3a")]
    return out + line + mirror + shelf + basket + baseboard("#a8cce0") + checker(FLOOR, "#fff8ee", "#dcecf6")


BACKGROUNDS = {
    "LivingPaint": lambda: living("paint"), "LivingDay": lambda: living("day"), "LivingTV": lambda: living("tv"),
    "LivingDinner": lambda: living("dinner"), "LivingHome": lambda: living("home"),
    "LivingNight": lambda: living("night"),
    "Stairwell": stairwell, "MiaBedroom": mia_bedroom, "Balcony": balcony, "Laundry": laundry,
}


# Moving elements ----------------------------------------------------------------------------------------------


def birds_ambient():
    """Birds crossing a sunset sky, wings flapping."""
    sk = Skeleton("Ambient/Birds", "Three birds crossing the sky, far away, wings flapping.", "tools/art/make_scenes.py")
    sk.bone("root")
    sk.part("up", "Ambient/BirdUp", (-24, -14, 48, 28), [path("M-22 4 Q-10 -12 0 2 Q10 -12 22 4", fill="none",
                                                             stroke="#6a4a5a", stroke_width=5,
                                                             stroke_linecap="round")])
    sk.part("down", "Ambient/BirdDown", (-24, -14, 48, 28), [path("M-22 -4 Q-10 10 0 2 Q10 10 22 -4", fill="none",
                                                                 stroke="#6a4a5a", stroke_width=5,
                                                                 stroke_linecap="round")])
    spots = [(-360, 0), (-300, 50), (-420, 70)]
    for i, (x, y) in enumerate(spots):
        sk.bone(f"b{i}", "root", x=x, y=y)
        sk.slot(f"b{i}", f"b{i}", "up")
    a = sk.anim("loop", 16.0)
    for i in range(3):
        a.move(f"b{i}", (0, 0, 0, "Linear"), (16.0, 760, 60 - i * 20))
        keys = [(k * 0.3 + i * 0.1, "up" if k % 2 == 0 else "down") for k in range(53)]
        a.show(f"b{i}", *keys)
    sk.save()


def bubbles_ambient():
    """Soap bubbles floating up and popping."""
    import ambient
    sk = Skeleton("Ambient/SoapBubbles", "Soap bubbles floating up, wobbling, and fading away.",
                  "tools/art/make_scenes.py")
    sk.bone("root")
    sk.part("bubble", "Ambient/SoapBubble", (-22, -22, 44, 44),
            [circle(0, 0, 18, fill="#ffffff", opacity=0.35, stroke="#8fd0ff", stroke_width=3),
             ellipse(-6, -7, 5, 3, fill="#ffffff")])
    spots = [(-120, 0), (-40, 60), (60, -30), (140, 40), (0, -80), (100, 110)]
    ambient.drift(sk, "b", "bubble", spots, 7.0, 0.31, 30, 150, 300, [(0, 0), (0.2, 1), (0.8, 1), (1, 0)])
    sk.save()


AMBIENT = {
    "LivingPaint": ("Ambient/Dust", (400, 900)),
    "LivingDay": ("Ambient/Dust", (320, 800)),
    "LivingTV": ("Ambient/Rain", (320, 690)),
    "LivingDinner": ("Ambient/Dust", (320, 800)),
    "LivingHome": ("Ambient/Dust", (320, 800)),
    "LivingNight": ("Ambient/Twinkle", (320, 690)),
    "Stairwell": ("Ambient/Bulb", (420, 0)),
    "MiaBedroom": ("Ambient/Dust", (300, 700)),
    "Balcony": ("Ambient/Birds", (420, 620)),
    "Laundry": ("Ambient/SoapBubbles", (560, 900)),
}

AMBIENT_BUILDERS = [birds_ambient, bubbles_ambient]


# Props --------------------------------------------------------------------------------------------------------

# Where the living room's window and dust-sheeted sofa are, so the fresh paint leaves them showing.
WINDOW_HOLE = "M106 396 H534 V984 H106 Z"
SHEET_HOLE = "M530 1250 Q520 1000 620 960 Q800 900 980 960 Q1080 1000 1070 1250 Z"


def painted_wall():
    """The wall in its new colour, laid over the LivingPaint backdrop (window and sofa left showing): world
    (0, 2.4) on it, 1080 x 1100."""
    clip = ('<clipPath id="freshWall"><path fill-rule="evenodd" clip-rule="evenodd" d="M0 0 H1080 V1100 H0 Z '
            "M106 246 H534 V834 H106 Z M530 1100 Q520 850 620 810 Q800 750 980 810 Q1080 850 1070 1100 Z\"/>"
            "</clipPath>")
    body = [rect(0, 0, W, 1100, fill=FRESH), stripes(0, 1100, darker(FRESH, 0.03)), rect(0, 0, W, 10,
                                                                                        fill=darker(FRESH, 0.1))]
    return (1080, 1100), [clip, group(body, clip_path="url(#freshWall)")]


def paint_roller():
    return [turn(-30, [stroked("M120 150 V226", "#c98a55", 14, "#6e3f1c", 3),
                       stroked("M120 150 V110 H200 V70", "#9aa6b0", 8, "#3d4650", 2),
                       S(rr(40, 40, 180, 60, 24), FRESH, "#c96a86", extra=rect(40, 80, 180, 20, 0,
                                                                                 fill=darker(FRESH, 0.1)))])]


def spray_can():
    return [S(rr(80, 70, 80, 150, 16), "#8a5cd6", "#4a2a8a", extra=rect(80, 120, 80, 40, 0, fill="#ffcf4a")),
            S(rr(96, 44, 48, 30, 10), "#c9d3dc", "#5b6670", 2, 3, 4), S(rr(110, 26, 20, 20, 6), "#4a4f5a", "#22262c",
                                                                          1, 2, 3),
            *[circle(150 + i * 18, 36 - (i % 2) * 14, 6 - i, fill=c) for i, c in
              enumerate(("#ff6f91", "#46b3ff", "#4cd07a", "#ffcf4a"))], glint(100, 100, 10, 40, 0)]


def paint_splotches():
    blobs = [(120, 140, 60, "#ff6f91"), (300, 90, 44, "#46b3ff"), (480, 180, 70, "#4cd07a"), (220, 320, 50,
                                                                                             "#ffcf4a"),
             (420, 380, 60, "#8a5cd6"), (80, 420, 40, "#46b3ff"), (560, 60, 36, "#ff6f91")]
    out = []
    for x, y, r, c in blobs:
        out += [S(ellipse_d(x, y, r, r * 0.85), c, darker(c, 0.4), 3, 5, 5),
                *[S(ellipse_d(x + dx, y + dy, 10, 10), c, darker(c, 0.4), 1, 2, 3) for dx, dy in
                  ((r + 14, 10), (-r - 10, -6), (6, r + 12))]]
    return (640, 480), out


def paint_tray():
    return (260, 120), [shadow(130, 108, 120, 10),
                        S("M10 40 H250 L226 100 H34 Z", "#c9d3dc", "#5b6670",
                          extra=path("M30 50 H230 L214 90 H46 Z", fill=FRESH)),
                        ellipse(120, 66, 60, 10, fill="#ffffff", opacity=0.5)]


def paw(x, y, c, k=1.0, a=0):
    return group([ellipse(0, 8, 12, 10, fill=c), *[circle(dx, -8, 5, fill=c) for dx in (-12, -4, 4, 12)]],
                 transform=f"translate({x} {y}) rotate({a}) scale({k})")


def paw_trail():
    """Pink paw prints across the floor."""
    return (700, 160), [paw(40 + i * 84, 90 + (30 if i % 2 else -20), "#ff6f91", 1.4, 90) for i in range(8)]


def wall_paws():
    """Paw prints running up the freshly painted wall."""
    return (260, 520), [paw(60 + (i % 2) * 90, 480 - i * 64, "#d93a6a", 1.4, 0) for i in range(8)]


def news_sheets():
    lines = "".join(path(f"M{x} {y} H{x + 70}", stroke="#9a948a", stroke_width=5) for x in (40, 130) for y in
                    range(100, 190, 16))
    return [S("M20 70 L110 50 L200 66 L220 200 L120 214 L24 196 Z", "#f4f1ea", "#9a948a", extra=lines),
            rect(40, 70, 150, 20, 4, fill="#6b645d"), path("M110 50 L120 214", stroke="#c9c2b8", stroke_width=4)]


def news_floor():
    """Sheets of newspaper spread on the floor."""
    return (620, 160), [group([S("M10 40 L150 10 L290 36 L300 130 L160 150 L20 136 Z", "#f4f1ea", "#9a948a",
                                 extra="".join(path(f"M{x} {y} H{x + 90}", stroke="#b8b2a8", stroke_width=5)
                                               for x in (40, 170) for y in range(50, 130, 16)))],
                               transform=f"translate({dx} {dy}) rotate({a} 150 80)")
                        for dx, dy, a in ((0, 10, -4), (300, 0, 5))]


def armchair(half=None):
    """Mr. Bo's old armchair, green velvet with a fringe; `half` "L" or "R" draws it sawn in two."""
    cloth, ink = "#6cb86a", "#2e5e28"
    body = [shadow(160, 290, 150, 14),
            S("M40 60 Q40 20 80 20 H240 Q280 20 280 60 V200 H40 Z", cloth, ink,
              extra=path("M80 60 Q160 80 240 60", stroke=lighter(cloth, 0.2), stroke_width=10, fill="none")),
            S(rr(10, 120, 70, 140, 30), darker(cloth, 0.08), ink), S(rr(240, 120, 70, 140, 30), darker(cloth, 0.08),
                                                                     ink),
            S(rr(70, 180, 180, 70, 20), lighter(cloth, 0.1), ink),
            *[path(f"M{x} 250 V272", stroke="#ffcf4a", stroke_width=6) for x in range(30, 300, 18)],
            S(rr(40, 268, 24, 24, 6), "#8a5230", "#4a2a14", 1, 2, 4), S(rr(256, 268, 24, 24, 6), "#8a5230", "#4a2a14",
                                                                         1, 2, 4)]
    if half is None:
        return (320, 300), body
    clip = f'<clipPath id="half{half}"><rect x="{0 if half == "L" else 160}" y="0" width="160" height="300"/></clipPath>'
    jag = path("M160 0 L150 40 L170 80 L150 120 L170 160 L150 200 L170 240 L160 300", fill="none", stroke="#e3c98a",
               stroke_width=10)
    return (320, 300), [clip, group(body + [jag], clip_path=f"url(#half{half})")]


def rope():
    return [path("M60 60 Q20 120 60 170 Q100 220 160 190 Q220 160 190 100 Q160 40 100 70 Q60 100 90 140 Q120 170 "
                 "150 140", fill="none", stroke="#6e3f1c", stroke_width=22, stroke_linecap="round"),
            path("M60 60 Q20 120 60 170 Q100 220 160 190 Q220 160 190 100 Q160 40 100 70 Q60 100 90 140 Q120 170 "
                 "150 140", fill="none", stroke="#e3b86a", stroke_width=14, stroke_linecap="round"),
            # the twist of its strands
            path("M60 60 Q20 120 60 170 Q100 220 160 190 Q220 160 190 100 Q160 40 100 70 Q60 100 90 140 Q120 170 "
                 "150 140", fill="none", stroke="#b98a3e", stroke_width=14, stroke_dasharray="4 9")]


def saw():
    teeth = "".join(f"L{x + 8} 150 L{x + 16} 138 " for x in range(40, 200, 16))
    return [turn(-20, [S(f"M40 96 H210 V138 {teeth}L40 138 Z", "#c9d3dc", "#5b6670"),
                       S("M10 80 Q10 60 30 60 H60 V160 H30 Q10 160 10 140 Z", "#ff5d5d", "#8e2626",
                         extra=ellipse(34, 110, 10, 22, fill="#8e2626")), glint(120, 110, 60, 8, 0)])]


def book_stack():
    books = [(40, 170, 170, "#46b3ff"), (50, 136, 150, "#ff6f91"), (34, 102, 176, "#ffcf4a"), (56, 68, 140, "#4cd07a")]
    return [S(rr(x, y, w, 32, 6), c, darker(c, 0.55), 2, 3, 5, rect(x + w - 20, y + 4, 8, 24, 3, fill="#fff8ee"))
            for x, y, w, c in books]


def cushions():
    out = []
    for x, y, c in ((60, 150, "#ff9cc4"), (130, 120, "#ffcf4a"), (90, 70, "#8fd3ff")):
        # a plump square with its corners pinched out, and the tufted button in the middle
        out.append(S(f"M{x - 54} {y - 38} Q{x} {y - 26} {x + 54} {y - 38} Q{x + 42} {y} {x + 54} {y + 38} Q{x} "
                     f"{y + 26} {x - 54} {y + 38} Q{x - 42} {y} {x - 54} {y - 38} Z", c, darker(c, 0.55)))
        out.append(circle(x, y, 6, fill=darker(c, 0.3)))
    return [group(out, transform="translate(30 0)")]


def cat_bed():
    return (280, 140), [shadow(140, 126, 130, 12),
                        S("M10 70 Q10 20 140 20 Q270 20 270 70 V100 Q270 130 140 130 Q10 130 10 100 Z", "#8a5cd6",
                          "#4a2a8a", extra=path("M40 50 Q140 30 240 50", stroke="#ffcf4a", stroke_width=6,
                                                fill="none")),
                        S(ellipse_d(140, 74, 100, 30), "#fff1f4", "#b9a0b0", 2, 3, 5),
                        *[circle(x, 26, 8, fill="#ffcf4a") for x in (60, 100, 140, 180, 220)]]


def cardboard_box():
    card, ink = "#d9a46a", "#7a4a22"
    return [S("M40 100 L20 60 L110 70 L120 104 Z", lighter(card, 0.1), ink, 3, 4),
            S("M120 104 L140 60 L226 70 L200 104 Z", lighter(card, 0.1), ink, 3, 4),
            path("M40 104 L60 84 H200 L196 104 Z", fill="#7a4a22"),
            S("M40 104 H200 V214 H40 Z", card, ink, extra=path("M70 170 H170", stroke="#b9824a", stroke_width=6)),
            ellipse(120, 96, 40, 8, fill="#5a3a1a", opacity=0.5)]


def bell():
    return [stroked("M120 30 V56", "#ff5d5d", 8),
            S("M60 170 Q60 70 120 60 Q180 70 180 170 Q200 180 200 190 H40 Q40 180 60 170 Z", GOLD, GOLD_INK,
              extra=path("M70 150 H170", stroke="#ffe9a0", stroke_width=8)),
            S(ellipse_d(120, 200, 18, 16), GOLD, GOLD_INK, 2, 3, 4), glint(90, 110, 12, 40, 10),
            path("M30 90 Q16 120 30 150 M210 90 Q224 120 210 150", fill="none", stroke="#ff9b3d", stroke_width=6,
                 stroke_linecap="round")]


def scratch_post():
    wraps = "".join(path(f"M90 {y} H150", stroke="#c9a06a", stroke_width=5) for y in range(60, 200, 14))
    return [S(rr(40, 200, 160, 30, 10), "#8a5cd6", "#4a2a8a"), S(rr(90, 40, 60, 170, 10), "#e3c08a", "#8a6a3a",
                                                                 extra=wraps),
            S(rr(60, 20, 120, 30, 10), "#8a5cd6", "#4a2a8a", 2, 3, 4),
            S(ellipse_d(180, 80, 18, 18), "#ff6f91", "#a83a5e", 2, 3, 4), stroked("M150 40 Q180 50 180 62", "#9a8a7a", 3)]


def spray_bottle():
    return [S("M80 100 H160 L170 220 H70 Z", "#8fd0ff", "#2f7fb8", extra=rect(74, 150, 92, 30, 0, fill="#ffffff",
                                                                               opacity=0.6)),
            S("M96 60 H150 V100 H96 Z", "#ff5d5d", "#8e2626", 2, 3, 4),
            S("M150 64 H196 L190 80 H150 Z", "#ff5d5d", "#8e2626", 2, 3, 4),
            stroked("M110 100 Q100 130 118 130", "#ff5d5d", 8, "#8e2626", 2),
            *[circle(210 + i * 8, 60 + (i - 1) * 10, 4, fill="#8fd0ff") for i in range(3)]]


def scratch_marks():
    return (200, 140), [path(f"M{x} 20 Q{x + 10} 70 {x - 4} 120", fill="none", stroke="#6e3f1c", stroke_width=8,
                             stroke_linecap="round") for x in (40, 80, 120, 160)]


def fairy_lights(tangled=False):
    if tangled:
        out = [path("M20 100 Q80 20 140 90 T260 80 Q300 140 200 150 Q100 160 60 120 Q20 80 120 60 Q220 40 280 110",
                    fill="none", stroke="#4a8a4a", stroke_width=5)]
        for i in range(14):
            x, y = 30 + (i * 67) % 260, 40 + (i * 41) % 110
            out.append(circle(x, y, 10, fill=("#ffcf4a", "#ff9cc4", "#8fd3ff", "#4cd07a")[i % 4], stroke="#5a5a5a",
                              stroke_width=2))
        return (300, 180), out
    out = [path("M10 20 Q450 200 890 20", fill="none", stroke="#4a8a4a", stroke_width=5)]
    for i in range(16):
        t = (i + 0.5) / 16
        x = 10 + 880 * t
        y = 20 + 180 * 4 * t * (1 - t) * 0.5 * 2 * 0.5 + 4
        c = ("#ffcf4a", "#ff9cc4", "#8fd3ff", "#4cd07a")[i % 4]
        out += [circle(x, y + 16, 26, fill=c, opacity=0.35), circle(x, y + 16, 11, fill=c, stroke=darker(c, 0.4),
                                                                     stroke_width=3)]
    return (900, 200), out


def pigeon():
    return (160, 140), [S("M30 90 Q30 40 80 40 Q120 40 130 70 L150 80 L130 88 Q126 120 80 124 Q40 124 30 90 Z",
                          "#9aa6c0", "#4a5470"),
                        S("M50 80 Q90 60 110 90 Q90 110 50 100 Z", "#7a86a4", "#4a5470", 2, 3, 4),
                        circle(112, 58, 6, fill="#ff9b3d"), circle(113, 58, 3, fill="#22262c"),
                        path("M70 124 V138 M94 124 V138", stroke="#ff7a59", stroke_width=6),
                        path("M90 44 Q100 40 112 46", stroke="#6cc49a", stroke_width=8, fill="none")]


def sandwich():
    return (140, 90), [S("M10 60 L70 10 L130 60 Z", "#f2cf9a", "#8a5a20"),
                       path("M18 56 L70 16 L122 56", fill="none", stroke="#6cb86a", stroke_width=8),
                       path("M24 60 H116", stroke="#ff5d5d", stroke_width=8), S(rr(10, 60, 120, 18, 6), "#f2cf9a",
                                                                               "#8a5a20", 2, 3, 4)]


def bistro_table():
    return (220, 260), [shadow(110, 250, 80, 10), stroked("M110 60 V240 M70 244 H150", "#4a4f5a", 10, "#22262c", 3),
                        S(ellipse_d(110, 50, 100, 26), "#fff8ee", "#9a8a7a"), ellipse(110, 46, 70, 14,
                                                                                      fill="#ff9cc4", opacity=0.5)]


def bird_feeder():
    return [stroked("M120 10 V40", "#9a8a7a", 4),
            S("M50 80 L120 34 L190 80 Z", "#ff7a59", "#a8452c"),
            S(rr(70, 80, 100, 100, 10), "#d9ecf5", "#5b7a8a", extra="".join(
                circle(x, y, 5, fill="#e3a65a") for x, y in ((90, 150), (110, 160), (130, 146), (150, 164), (100, 170),
                                                            (140, 172)))),
            S(rr(50, 176, 140, 20, 8), "#c98a55", "#6e3f1c", 2, 3, 4), stroked("M120 196 V226", "#c98a55", 8)]


def water_pistol():
    return [S("M40 90 Q40 70 60 70 H190 Q210 70 210 90 V110 H40 Z", "#4cd07a", "#1f6e3e"),
            S("M70 110 H120 L110 200 Q108 210 96 210 H80 Q68 210 70 200 Z", "#ff9b3d", "#a8561a"),
            S(rr(80, 40, 60, 34, 10), "#46b3ff", "#165c9c", 2, 3, 4), S(rr(200, 84, 30, 14, 4), "#4cd07a", "#1f6e3e",
                                                                         1, 2, 3),
            path("M120 110 Q136 130 126 146", fill="none", stroke="#1f6e3e", stroke_width=6)]


def washing_machine(open_=False):
    return (320, 360), [shadow(160, 346, 150, 12), S(rr(20, 20, 280, 320, 24), "#fff8ee", "#9aa6b0"),
                        rect(20, 70, 280, 8, fill="#e6ecf2"), circle(70, 46, 10, fill="#46b3ff"),
                        circle(100, 46, 10, fill="#ff5d5d"), S(rr(200, 36, 80, 22, 6), "#c9d3dc", "#5b6670", 1, 2, 3),
                        circle(160, 200, 100, fill="#c9d3dc", stroke="#9aa6b0", stroke_width=10),
                        circle(160, 200, 76, fill="#8fd0ff"), path("M110 220 Q160 260 210 220", fill="none",
                                                                    stroke="#ffffff", stroke_width=10, opacity=0.6),
                        ellipse(130, 170, 20, 12, fill="#ffffff", opacity=0.7)]


def foam():
    puffs = [(100, 300, 110), (280, 260, 140), (470, 300, 120), (650, 260, 140), (820, 310, 110), (190, 160, 90),
             (400, 140, 100), (600, 150, 100), (760, 170, 80), (40, 200, 60), (980, 280, 90)]
    return (1060, 420), [S(ellipse_d(x, y, r, r * 0.8), "#ffffff", "#b8d8ec", 4, 8, 6) for x, y, r in puffs] + [
        circle(x, y, r, fill="none", stroke="#8fd0ff", stroke_width=4) for x, y, r in ((300, 80, 24), (520, 60, 16),
                                                                                      (720, 90, 20))]


def measuring_cup():
    ticks = "".join(path(f"M80 {y} H100", stroke="#2f7fb8", stroke_width=4) for y in (110, 140, 170))
    return [S("M60 70 H180 L170 210 Q168 220 156 220 H84 Q72 220 70 210 Z", "#e6f5ff", "#5b8aa8", extra=ticks +
              rect(62, 160, 116, 60, 0, fill="#ffffff", opacity=0.7)),
            stroked("M180 100 Q214 110 206 150 Q198 176 174 172", "#c9e6f5", 12, "#5b8aa8", 3),
            S("M60 70 L40 56 L70 66 Z", "#e6f5ff", "#5b8aa8", 1, 2, 3)]


def soap_box():
    return [S("M50 60 H190 V214 H50 Z", "#46b3ff", "#165c9c", extra=rect(50, 110, 140, 60, 0, fill="#ffffff")),
            S("M50 60 L80 30 H220 L190 60 Z", "#8fd0ff", "#165c9c", 2, 3, 4),
            S("M190 60 L220 30 V180 L190 214 Z", "#2f8fd8", "#165c9c", 2, 3, 4),
            *[circle(x, y, r, fill="#ffffff", stroke="#8fd0ff", stroke_width=3) for x, y, r in
              ((100, 140, 14), (130, 150, 10), (150, 132, 12))]]


def sock(c="#ff5d5d"):
    return (110, 130), [S("M30 10 H80 V70 Q80 80 90 86 Q106 96 100 112 Q94 124 70 120 L30 110 Q20 106 22 90 Z", c,
                          darker(c, 0.5), extra=rect(30, 10, 50, 16, 0, fill=darker(c, 0.15)))]


def laundry_pile(c):
    out = [shadow(130, 140, 120, 10)]
    for x, y, r in ((70, 100, 50), (150, 96, 60), (110, 60, 46), (190, 110, 40)):
        out.append(S(ellipse_d(x, y, r, r * 0.7), c, darker(c, 0.35), 3, 5, 5,
                     path(f"M{x - r * 0.6} {y} Q{x} {y - 10} {x + r * 0.6} {y}", stroke=darker(c, 0.1),
                          stroke_width=5, fill="none")))
    return (260, 150), out


def tongs():
    return [turn(-30, [stroked("M120 30 L90 210 M120 30 L150 210", "#c9d3dc", 14, "#5b6670", 3),
                       S(ellipse_d(120, 30, 20, 16), "#c9d3dc", "#5b6670", 2, 3, 4),
                       S(rr(80, 190, 24, 30, 8), "#ff5d5d", "#8e2626", 1, 2, 3),
                       S(rr(136, 190, 24, 30, 8), "#ff5d5d", "#8e2626", 1, 2, 3)])]


def sunglasses():
    return [S("M30 100 Q30 150 80 150 Q110 150 114 110 Z M126 110 Q130 150 160 150 Q210 150 210 100 Z", "#2e333b",
              "#101214"),
            stroked("M30 100 H210 M114 110 Q120 100 126 110", "#ff5d5d", 10, "#8e2626", 2),
            glint(60, 118, 20, 6, -20), glint(160, 118, 20, 6, -20)]


def pegs():
    """Two clothes pegs: each a pair of prongs held by a steel spring, the jaws a little open at the bottom."""
    def peg(cx, c):
        ink = darker(c, 0.5)
        return [turn(4, [S(rr(cx - 25, 34, 23, 176, 10), c, ink, 3, 5, 5)], cx, 96),
                turn(-4, [S(rr(cx + 2, 34, 23, 176, 10), c, ink, 3, 5, 5)], cx, 96),
                S(ellipse_d(cx, 96, 30, 11), "#c9d3dc", "#5b6670", 2, 3, 4),
                path(f"M{cx - 26} 96 H{cx + 26}", stroke="#5b6670", stroke_width=3)]
    return [turn(-14, peg(82, "#ff9cc4")), turn(14, peg(158, "#4cd07a"))]


def hung_washing():
    """Clean washing pegged along the line."""
    out = []
    for i, (x, c) in enumerate(((20, "#ffffff"), (150, "#ff9cc4"), (290, "#8fd3ff"), (420, "#ffffff"))):
        out += [S(f"M{x} 10 H{x + 110} L{x + 124} 40 L{x + 100} 46 V150 H{x + 10} V46 L{x - 14} 40 Z", c,
                  darker(c, 0.35), 3, 5, 5),
                S(rr(x + 46, 0, 14, 24, 4), "#ffcf4a", "#a86a00", 1, 2, 3)]
    return (560, 170), out


PROPS = {
    "PaintedWall": painted_wall, "PaintSplotches": paint_splotches, "PaintTray": paint_tray, "PawTrail": paw_trail,
    "WallPaws": wall_paws, "NewsFloor": news_floor, "Armchair": armchair, "ArmchairLeft": lambda: armchair("L"),
    "ArmchairRight": lambda: armchair("R"), "CatBed": cat_bed, "ScratchMarks": scratch_marks,
    "FairyLights": fairy_lights, "FairyTangle": lambda: fairy_lights(True), "Pigeon": pigeon, "Sandwich": sandwich,
    "BistroTable": bistro_table, "WashingMachine": washing_machine, "Foam": foam, "RedSock": sock,
    "WhitePile": lambda: laundry_pile("#fff8ee"), "PinkPile": lambda: laundry_pile("#ffb3cf"),
    "HungWashing": hung_washing,
}

OBJECTS = {
    "PaintRoller": (paint_roller, 160),
    "SprayCan": (spray_can, 110),
    "NewsSheets": (news_sheets, None),
    "Rope": (rope, 140),
    "Saw": (saw, 170),
    "BookStack": (book_stack, 110),
    "Cushions": (cushions, 170),
    "CardboardBox": (cardboard_box, None),
    "Bell": (bell, 90),
    "ScratchPost": (scratch_post, 200),
    "SprayBottle": (spray_bottle, 110),
    "BirdFeeder": (bird_feeder, 160),
    "WaterPistol": (water_pistol, 110),
    "MeasuringCup": (measuring_cup, 100),
    "SoapBox": (soap_box, 120),
    "Tongs": (tongs, 120),
    "Sunglasses": (sunglasses, 90),
    "Pegs": (pegs, None),
}

# The last five levels -----------------------------------------------------------------------------------------


def kitchen_night():
    """Mia's kitchen at night: moonlight through the window over the sink, the fridge humming, the cupboards
    dark; the window looks out on the garden where the mouse will live."""
    wall = "#3e4a7a"
    out = [rect(0, 0, W, FLOOR, fill=wall), stripes(150, FLOOR, darker(wall, 0.05), 100, 40),
           rect(0, 0, W, 130, fill=darker(wall, 0.1))]
    out += window(120, 300, 400, 420, "#1c2446", "#3a4a86", "#9aa6c8", "skyKitchen",
                  [circle(430, 380, 40, fill="#fff4c2"), path("M120 660 Q240 600 360 650 T520 640 V720 H120 Z",
                                                              fill="#2a4a3a")])
    out += [path("M150 720 L60 1250 H620 L490 720 Z", fill="#cfe0ff", opacity=0.12)]
    counter = [rect(0, 960, 700, 290, fill="#5a5a8a"), rect(0, 940, 720, 30, 10, fill="#8a94b8"),
               rect(240, 940, 180, 24, 8, fill="#6a7498"), rect(300, 900, 12, 50, 6, fill="#9aa6c8"),
               *[rect(x, 1000, 200, 220, 14, fill="#6a6a9a") for x in (20, 250, 480)]]
    fridge = [rect(780, 420, 260, 830, 30, fill="#c9d3ec"), rect(780, 700, 260, 10, fill="#9aa6c8"),
              rect(1000, 480, 16, 160, 8, fill="#9aa6c8"), rect(1000, 760, 16, 200, 8, fill="#9aa6c8"),
              glow("fridgeGlow", "#dff0ff", 0.25), circle(910, 800, 300, fill="url(#fridgeGlow)")]
    cupboards = [rect(560, 180, 480, 200, 10, fill="#4a4a7a"), rect(580, 200, 210, 160, 10, fill="#5a5a8a"),
                 rect(810, 200, 210, 160, 10, fill="#5a5a8a")]
    return out + cupboards + counter + fridge + baseboard("#2e3a6a") + checker(FLOOR, "#5a5a86", "#4e4e7a")


BACKGROUNDS["KitchenNight"] = kitchen_night
AMBIENT["KitchenNight"] = ("Ambient/Twinkle", (320, 480))


def tv(screen=None):
    """The old television on its legs; `screen` "snow", "picture" or "ghost" draws what is on."""
    body = [shadow(160, 330, 130, 12), stroked("M100 260 L70 330 M220 260 L250 330", "#6e3f1c", 10),
            S(rr(20, 60, 280, 210, 30), "#c98a55", "#6e3f1c"),
            S(rr(44, 84, 180, 160, 24), "#2e333b", "#101214", 3, 4, 5),
            circle(260, 120, 14, fill="#ffcf4a", stroke="#6e3f1c", stroke_width=4),
            circle(260, 170, 14, fill="#ffcf4a", stroke="#6e3f1c", stroke_width=4),
            *[rect(246, 200 + i * 12, 28, 6, 3, fill="#6e3f1c") for i in range(3)]]
    if screen == "snow":
        body += [rect(52 + (i * 37) % 164, 92 + (i * 53) % 144, 10, 6, 2, fill="#e6ecf2", opacity=0.8)
                 for i in range(40)]
    elif screen == "picture":
        body += [rect(52, 92, 164, 144, 18, fill="#8fd3ff"), path("M52 200 Q130 170 216 200 V236 H52 Z",
                                                                   fill="#7cc47a"),
                 circle(180, 120, 18, fill="#fff4c2"), circle(110, 170, 24, fill="#ff9cc4"),
                 circle(102, 164, 4, fill="#3a2a22"), circle(118, 164, 4, fill="#3a2a22")]
    elif screen == "ghost":
        body += [rect(52, 92, 164, 144, 18, fill="#2b2250"),
                 S("M100 220 V150 Q100 110 134 110 Q168 110 168 150 V220 L156 206 L146 220 L134 206 L122 220 "
                   "L112 206 Z", "#fff8ee", "#9a8aba", 2, 3, 4),
                 circle(122, 148, 6, fill="#2b2250"), circle(146, 148, 6, fill="#2b2250"),
                 ellipse(134, 172, 8, 10, fill="#2b2250")]
    return (320, 340), body


def rabbit_ears():
    return [stroked("M120 150 L60 30 M120 150 L190 40", "#9aa6b0", 7, "#3d4650", 2),
            circle(60, 30, 10, fill="#c9d3dc", stroke="#3d4650", stroke_width=4),
            circle(190, 40, 10, fill="#c9d3dc", stroke="#3d4650", stroke_width=4),
            S("M70 200 Q70 150 120 150 Q170 150 170 200 Z", "#4a4f5a", "#22262c")]


def popcorn_pot():
    return [S(rr(40, 100, 160, 110, 20), "#c9d3dc", "#5b6670"),
            S("M30 100 Q120 50 210 100 Z", "#9aa6b0", "#3d4650", 3, 4),
            S(ellipse_d(120, 62, 16, 12), "#4a4f5a", "#22262c", 2, 3, 4),
            stroked("M40 140 H10 M200 140 H230", "#4a4f5a", 12, "#22262c", 3),
            *[circle(x, y, 12, fill="#fff8e0", stroke="#e0c070", stroke_width=3) for x, y in ((90, 40), (150, 30),
                                                                                             (120, 20))]]


def frying_pan():
    return [stroked("M150 120 L230 60", "#4a4f5a", 18, "#22262c", 3),
            S(ellipse_d(100, 140, 90, 60), "#3d4650", "#101214", extra=ellipse(100, 136, 66, 40, fill="#5b6670")),
            *[circle(x, y, 12, fill="#fff8e0", stroke="#e0c070", stroke_width=3) for x, y in ((80, 120), (110, 140),
                                                                                             (130, 116))]]


def popcorn_bowl():
    kernels = [circle(50 + (i * 23) % 140, 60 - (i * 13) % 40, 14, fill="#fff8e0", stroke="#e0c070", stroke_width=3)
               for i in range(14)]
    return (240, 170), [shadow(120, 160, 100, 10)] + kernels + [
        S("M20 70 H220 Q210 150 120 156 Q30 150 20 70 Z", "#ff5d5d", "#8e2626",
          extra="".join(path(f"M{x} 70 L{x + 10} 150", stroke="#fff8ee", stroke_width=10) for x in range(40, 200, 40)))]


def popcorn_burst():
    out = []
    for i in range(34):
        x = 30 + (i * 89) % 640
        y = 30 + (i * 61) % 380
        out.append(circle(x, y, 14 + (i % 3) * 3, fill="#fff8e0", stroke="#e0c070", stroke_width=3))
    return (700, 440), out


def big_blanket():
    """A patchwork blanket thrown over the friends on the sofa: only their heads stick out."""
    patches = "".join(rect(x, y, 80, 70, 6, fill=c, opacity=0.9) for x, y, c in (
        (60, 120, "#ff9cc4"), (200, 150, "#ffcf4a"), (340, 120, "#8fd3ff"), (480, 150, "#4cd07a"),
        (130, 240, "#8a5cd6"), (280, 260, "#ff7a59"), (430, 250, "#ff9cc4"), (560, 240, "#ffcf4a")))
    return (720, 380), [S("M20 100 Q180 60 360 90 Q540 60 700 100 L690 360 Q360 390 30 360 Z", "#fff1e0", "#b9a08a",
                          5, 10, 6, patches)]


def quilt_item():
    """The patchwork quilt for its button: a folded square of patches with its stitching (the blanket of the
    level shrunk to the button read as a sheet of stickers)."""
    colours = ("#ff9cc4", "#ffcf4a", "#8fd3ff", "#4cd07a", "#fff1e0", "#8a5cd6", "#ff7a59", "#8fd3ff", "#ffcf4a")
    patches = "".join(rect(40 + (i % 3) * 54, 52 + (i // 3) * 46, 54, 46, fill=c) for i, c in enumerate(colours))
    stitches = path("M40 98 H202 M40 144 H202 M94 52 V190 M148 52 V190", stroke="#ffffff", stroke_width=3,
                    stroke_dasharray="6 5", opacity=0.8)
    return [shadow(120, 204, 96, 8),
            turn(-6, [S(rr(32, 44, 178, 154, 14), "#fff1e0", "#8a6a5a", 4, 6, 6, patches + stitches),
                      S("M210 150 L210 184 Q210 198 196 198 L162 198 Z", "#f2dcc0", "#8a6a5a", 2, 3, 5)])]


def mouse():
    return (110, 80), [stroked("M14 50 Q0 30 10 14", "#ff9cc4", 4),
                       S("M14 56 Q30 20 66 24 Q96 28 104 54 Q80 70 40 68 Q20 66 14 56 Z", "#9a92a0", "#4a4450"),
                       S(ellipse_d(70, 24, 12, 12), "#ffb3cf", "#4a4450", 2, 3, 4), circle(90, 44, 4, fill="#22262c"),
                       circle(104, 52, 5, fill="#ff6f91")]


def cheese_trap(down=False):
    """A gentle trap: a box propped on a stick with cheese under it (or dropped over the mouse)."""
    card, ink = "#d9a46a", "#7a4a22"
    cheese = S("M150 150 L210 130 V170 H150 Z", "#ffd34d", "#a86a00", 2, 3, 4,
               circle(180, 156, 6, fill="#e0b020") + circle(198, 144, 4, fill="#e0b020"))
    if down:
        return (260, 200), [shadow(130, 186, 110, 10),
                            S("M30 60 H230 V180 H30 Z", card, ink, extra=path("M60 130 H200", stroke="#b9824a",
                                                                             stroke_width=6)),
                            S("M30 60 L50 40 H210 L230 60 Z", lighter(card, 0.1), ink, 2, 3, 4)]
    return (260, 200), [shadow(130, 186, 110, 10), cheese,
                        group([S("M30 60 H230 V180 H30 Z", card, ink), S("M30 60 L50 40 H210 L230 60 Z",
                                                                         lighter(card, 0.1), ink, 2, 3, 4)],
                              transform="rotate(-24 30 180) translate(0 -20)"),
                        stroked("M40 180 L70 110", "#8a5230", 8, "#4a2a14", 2)]


def cheese_box_item():
    return [group(cheese_trap()[1], transform="translate(34 44) scale(0.78)")]


def mouse_house():
    """A teapot turned into a little house, with a round door and a chimney."""
    return [S("M40 200 Q20 110 120 100 Q220 110 200 200 Z", "#8fd3ff", "#2f7fb8",
              extra=ellipse(120, 190, 26, 30, fill="#6e3f1c")),
            S("M200 150 Q240 140 236 110 Q230 100 220 110 Q222 130 196 134 Z", "#8fd3ff", "#2f7fb8", 2, 3, 4),
            S(ellipse_d(120, 100, 64, 16), "#6ab8f0", "#2f7fb8", 2, 3, 4),
            S(ellipse_d(120, 80, 16, 14), "#ff9cc4", "#a83a6e", 2, 3, 4),
            rect(70, 140, 26, 24, 6, fill="#fff4c2"), rect(144, 140, 26, 24, 6, fill="#fff4c2"),
            circle(134, 192, 4, fill="#ffd34d")]


def sick_mia(happy=False):
    """Mia in bed with a cold, the blanket up to her chin (laid over the MiaBedroom backdrop's bed)."""
    import chapter3
    face = chapter3.portrait("Mia", "happy" if happy else "sad")
    out = [group(face, transform="translate(222 150) rotate(-80) scale(0.6)"),
           S("M150 70 Q300 30 420 80 Q440 170 420 230 H130 Q120 150 150 70 Z", "#ff6f91", "#a83a5e",
             extra=path("M180 110 Q300 90 410 120 M170 170 Q300 150 415 180", stroke="#ff9cc4", stroke_width=12,
                        fill="none"))]
    if not happy:
        out += [ellipse(119, 132, 11, 9, fill="#ff5d5d"),
                stroked("M128 142 L96 186", "#e6ecf2", 8, "#9aa6b0", 2), circle(96, 186, 6, fill="#ff5d5d")]
    return (440, 240), out


def soup():
    return [path("M90 60 Q80 40 94 24 M130 60 Q120 40 134 24", fill="none", stroke="#c9b8a8", stroke_width=6,
                 stroke_linecap="round"),
            S("M30 100 H210 Q200 200 120 206 Q40 200 30 100 Z", "#fff8ee", "#9a8a7a",
              extra=path("M50 130 Q120 150 190 130", stroke="#46b3ff", stroke_width=8, fill="none")),
            S(ellipse_d(120, 100, 90, 20), "#ffb84d", "#a8601a", 2, 3, 4),
            *[circle(x, 100, 6, fill=c) for x, c in ((90, "#ff7a59"), (120, "#4cd07a"), (150, "#ff7a59"))],
            stroked("M170 90 L220 40", "#c9d3dc", 8, "#5b6670", 2)]


def ice_cream():
    return [S("M80 120 L120 226 L160 120 Z", "#e3a65a", "#8a5a20",
              extra=path("M90 140 L150 140 M96 160 L144 160 M104 180 L136 180", stroke="#c9853a", stroke_width=5)),
            S(ellipse_d(120, 110, 46, 34), "#ff9cc4", "#a83a6e"), S(ellipse_d(100, 80, 34, 28), "#fff8ee", "#b9a8a0"),
            S(ellipse_d(140, 76, 32, 26), "#8a5230", "#4a2a14"), S(ellipse_d(120, 48, 12, 12), "#ff5d5d", "#8e2626",
                                                                     2, 3, 4)]


def hot_water_bottle():
    return [S("M60 80 Q60 60 80 60 H160 Q180 60 180 80 V200 Q180 220 160 220 H80 Q60 220 60 200 Z", "#ff7a59",
              "#a8452c", extra="".join(path(f"M70 {y} H170", stroke="#ff9b7a", stroke_width=6)
                                       for y in range(90, 210, 22))),
            S(rr(100, 30, 40, 36, 8), "#ff7a59", "#a8452c", 2, 3, 4), S(rr(96, 20, 48, 16, 6), "#4a4f5a", "#22262c",
                                                                         1, 2, 3),
            group([S("M0 14 C-8 -12 -48 -12 -48 18 C-48 46 -12 62 0 80 C12 62 48 46 48 18 C48 -12 8 -12 0 14 Z",
                     "#fff8ee", "#a8452c", 2, 3, 4)], transform="translate(120 110) scale(0.5)")]


def banquet_table():
    """A long table made of moving boxes under a tablecloth, laid with plates."""
    return (760, 300), [shadow(380, 290, 360, 14),
                        *[S(rr(x, 120, 170, 170, 8), "#d9a46a", "#7a4a22", 3, 4, 5,
                            path(f"M{x + 30} 200 H{x + 140}", stroke="#b9824a", stroke_width=6))
                          for x in (20, 200, 390, 570)],
                        S("M10 60 H750 L740 160 Q700 150 660 160 Q610 150 570 160 Q520 150 480 160 Q430 150 390 160 "
                          "Q340 150 300 160 Q250 150 210 160 Q160 150 120 160 Q70 150 20 160 Z", "#ffffff", "#b9c4d0",
                          extra="".join(rect(x, 60, 40, 100, 0, fill="#ff9cc4", opacity=0.35)
                                        for x in range(30, 740, 80))),
                        *[S(ellipse_d(x, 66, 46, 12), "#fff8ee", "#9a8a7a", 2, 3, 4) for x in (110, 290, 470, 650)]]


def ironing_board():
    return [S("M20 90 Q20 60 60 60 H200 Q230 70 230 90 Q230 110 200 120 H60 Q20 120 20 90 Z", "#8fd3ff", "#2f7fb8",
              extra="".join(circle(x, 90, 6, fill="#ffffff") for x in range(60, 210, 30))),
            stroked("M70 120 L160 220 M170 120 L80 220", "#9aa6b0", 8, "#3d4650", 2)]


def ironing_collapsed():
    return (300, 140), [shadow(150, 130, 140, 10),
                        S("M20 100 Q20 80 50 80 H240 Q280 90 270 110 Q260 124 230 124 H50 Q20 124 20 100 Z", "#8fd3ff",
                          "#2f7fb8"),
                        stroked("M60 124 L110 90 M220 124 L180 92", "#9aa6b0", 8, "#3d4650", 2)]


def roast():
    return (220, 160), [shadow(110, 150, 100, 10),
                        S(ellipse_d(110, 130, 100, 24), "#fff8ee", "#9a8a7a", 3, 4, 5),
                        S("M40 110 Q40 50 110 46 Q180 50 180 110 Q110 130 40 110 Z", "#d9823a", "#7a3a10",
                          extra=path("M70 70 Q110 56 150 72", stroke="#f0a65a", stroke_width=10, fill="none")),
                        S("M170 70 Q200 60 206 40 Q214 40 214 50 Q212 70 180 88 Z", "#d9823a", "#7a3a10", 2, 3, 4),
                        circle(210, 40, 8, fill="#fff8ee", stroke="#9a8a7a", stroke_width=3),
                        path("M80 30 Q70 10 84 0 M130 30 Q120 10 134 0", fill="none", stroke="#ffffff",
                             stroke_width=6, stroke_linecap="round", opacity=0.8)]


def home_sign(broken=False):
    """A wooden sign for the wall: a little house with a heart in its door."""
    body = [S(rr(10, 40, 300, 160, 20), "#c98a55", "#6e3f1c",
              extra=path("M20 90 H300 M20 150 H300", stroke="#b9784a", stroke_width=5)),
            stroked("M80 40 L160 0 L240 40", "#9a8a7a", 5),
            S("M110 180 V110 L160 74 L210 110 V180 Z", "#ff9b7a", "#a8452c",
              extra=rect(148, 140, 24, 40, 6, fill="#8a5230")),
            S("M100 112 L160 66 L220 112 L210 118 L160 82 L110 118 Z", "#c9583a", "#7a2a1a", 2, 3, 4),
            S("M160 152 C158 146 150 146 150 152 C150 158 158 162 160 166 C162 162 170 158 170 152 C170 146 162 146 "
              "160 152 Z", "#ff5d7e", "#8e1f3a", 0, 0, 3),
            *[S(ellipse_d(x, 120, 12, 12), c, darker(c, 0.5), 1, 2, 3) for x, c in ((50, "#ff9cc4"), (270, "#4cd07a"))]]
    if broken:
        body += [path("M150 40 L170 90 L140 130 L175 200", fill="none", stroke="#3a1e0a", stroke_width=8)]
    return (320, 210), body


def picture_hook():
    return [stroked("M120 40 V150 Q120 190 96 190 Q76 188 76 168", "#c9d3dc", 16, "#5b6670", 4),
            S(ellipse_d(120, 40, 20, 20), "#c9d3dc", "#5b6670"), circle(120, 40, 6, fill="#5b6670")]


def soda_bottle():
    return [S("M100 30 H140 V70 Q180 90 180 130 V210 Q180 224 166 224 H74 Q60 224 60 210 V130 Q60 90 100 70 Z",
              "#4cd07a", "#1f6e3e", extra=rect(60, 140, 120, 40, 0, fill="#ffcf4a")),
            S(rr(96, 14, 48, 22, 6), "#ff5d5d", "#8e2626", 2, 3, 4), glint(80, 120, 10, 60, 0),
            *[circle(x, y, 5, fill="#ffffff", opacity=0.8) for x, y in ((100, 110), (130, 100), (150, 120))]]


def soda_spray():
    return (300, 400), [path("M150 400 Q120 240 60 60 M150 400 Q150 200 150 20 M150 400 Q190 240 250 70",
                             fill="none", stroke="#b8f0c8", stroke_width=26, stroke_linecap="round", opacity=0.85)] + [
        circle(x, y, 10, fill="#e6fff0", stroke="#4cd07a", stroke_width=3) for x, y in ((50, 40), (150, 10),
                                                                                       (260, 50), (100, 120),
                                                                                       (210, 130))]


def glasses():
    glass = lambda x, a: group([S("M-40 -80 H40 L30 60 H-30 Z", "#e6f5ff", "#5b8aa8",
                                  extra=rect(-36, -20, 72, 80, 0, fill="#ffd34d", opacity=0.8)),
                                rect(-6, 60, 12, 40, 4, fill="#c9e6f5"), rect(-30, 96, 60, 12, 6, fill="#c9e6f5")],
                               transform=f"translate({x} 120) rotate({a})")
    return [glass(80, -15), glass(160, 15), path("M110 20 L120 0 M130 24 L146 8 M100 30 L84 14", stroke="#ffcf4a",
                                               stroke_width=6, stroke_linecap="round")]


def shooting_star():
    return (400, 200), [path("M20 180 Q200 120 340 40", fill="none", stroke="#fff4c2", stroke_width=10,
                             stroke_linecap="round", opacity=0.6),
                        path(poly(star_points(350, 36, 30, 13)), fill="#fff4c2", stroke="#ffcf4a", stroke_width=4,
                             stroke_linejoin="round")]


PROPS.update({
    "TV": tv, "TVSnow": lambda: tv("snow"), "TVPicture": lambda: tv("picture"), "TVGhost": lambda: tv("ghost"),
    "PopcornBowl": popcorn_bowl, "PopcornBurst": popcorn_burst, "BigBlanket": big_blanket, "Mouse": mouse,
    "CheeseTrap": cheese_trap, "TrapDown": lambda: cheese_trap(True), "SickMia": sick_mia,
    "SickMiaHappy": lambda: sick_mia(True), "BanquetTable": banquet_table, "IroningCollapsed": ironing_collapsed,
    "Roast": roast, "HomeSign": home_sign, "HomeSignBroken": lambda: home_sign(True), "SodaSpray": soda_spray,
    "ShootingStar": shooting_star,
})

OBJECTS.update({
    "RabbitEars": (rabbit_ears, 120),
    "PopcornPot": (popcorn_pot, 140),
    "FryingPan": (frying_pan, 150),
    "CheeseBox": (cheese_box_item, None),
    "MouseHouse": (mouse_house, 130),
    "Soup": (soup, 100),
    "IceCream": (ice_cream, 100),
    "HotWaterBottle": (hot_water_bottle, 110),
    "IroningBoard": (ironing_board, 260),
    "PictureHook": (picture_hook, 70),
    "SodaBottle": (soda_bottle, 110),
    "ToastGlasses": (glasses, 130),
    "Quilt": (quilt_item, None),
})


CAST = []


# Level thumbnails: each takes make_levels' thumbnail(backdrop, (x, y, size), [(drawing, x, y, scale)]) ---------

def _thumbs():
    import chapter3
    return {
        31: lambda t: t(living("paint"), (300, 500, 760), [
            (paint_roller(), 10, 30, 0.55), (paint_tray()[1], 90, 150, 0.4), (paw_trail()[1], 10, 170, 0.2)]),
        32: lambda t: t(stairwell(), (100, 600, 700), [(armchair()[1], 40, 50, 0.42), (rope(), 120, 110, 0.35)]),
        33: lambda t: t(mia_bedroom(), (300, 700, 700), [
            (cat_bed()[1], 20, 130, 0.4), (cardboard_box(), 100, 60, 0.45)]),
        34: lambda t: t(balcony(), (100, 620, 700), [
            (fairy_lights()[1], -10, 10, 0.25), (pigeon()[1], 110, 110, 0.5), (sandwich()[1], 40, 140, 0.45)]),
        35: lambda t: t(laundry(), (300, 700, 760), [
            (washing_machine()[1], 70, 40, 0.45), (sock()[1], 20, 110, 0.5), (foam()[1], 0, 150, 0.2)]),
        36: lambda t: t(living("tv"), (60, 700, 700), [
            (tv("ghost")[1], 10, 60, 0.42), (popcorn_bowl()[1], 110, 120, 0.38)]),
        37: lambda t: t(kitchen_night(), (60, 500, 760), [
            (cheese_trap()[1], 20, 90, 0.45), (mouse()[1], 120, 150, 0.55), (mouse_house(), 110, 10, 0.4)]),
        38: lambda t: t(mia_bedroom(), (560, 760, 520), [
            (sick_mia()[1], 0, 80, 0.44), (soup(), 120, 10, 0.35)]),
        39: lambda t: t(living("dinner"), (160, 700, 700), [
            (banquet_table()[1], 0, 110, 0.26), (roast()[1], 50, 60, 0.45)]),
        40: lambda t: t(living("night"), (60, 360, 640), [
            (home_sign()[1], 30, 100, 0.45), (shooting_star()[1], 0, 0, 0.4)]),
    }


THUMBNAILS = _thumbs()


# The chapter's introduction ------------------------------------------------------------------------------------


def intro_background():
    """Mia's building at dusk: every window dark but hers, warm and lit, with the moon coming up."""
    out = [gradient("introSky4", "#5b3f8c", "#ffb98a"), rect(0, 0, 1080, 1920, fill="url(#introSky4)"),
           circle(830, 300, 90, fill="#fff4c2"), circle(830, 300, 150, fill="#fff4c2", opacity=0.2)]
    out += [path(poly(star_points(x, y, 10, 4)), fill="#fff4c2", opacity=0.8) for x, y in
            ((120, 160), (300, 260), (560, 120), (980, 500), (700, 420), (200, 520))]
    out += [rooftops(-40, 900, 500, "#8a6a9a"), rooftops(560, 940, 560, "#7a5a8a")]
    out += [rect(200, 700, 680, 1220, 20, fill="#e6a88a"), path("M170 720 L540 520 L910 720 Z", fill="#b8645a")]
    for r in range(4):
        for c in range(3):
            x, y = 280 + c * 200, 800 + r * 220
            lit = (r, c) == (1, 1)
            out += [rect(x - 10, y - 10, 140, 160, 14, fill="#fff8ee"),
                    rect(x, y, 120, 140, 10, fill="#ffd98a" if lit else "#5a4a7a")]
            if lit:
                out += [glow("homeGlow", "#fff1c2", 0.7), circle(x + 60, y + 70, 200, fill="url(#homeGlow)"),
                        circle(x + 40, y + 80, 22, fill="#8a4a2b"), rect(x + 24, y + 100, 34, 40, 10, fill="#35b8b0"),
                        ellipse(x + 86, y + 118, 20, 14, fill="#f0a64a"), circle(x + 96, y + 100, 12, fill="#f0a64a")]
    out += [rect(0, 1780, 1080, 140, fill="#6a5a7a")]
    return out


def intro_mia_mochi():
    """Mia hugging Mochi, in a round frame."""
    import animals
    import make_results
    clip = '<clipPath id="disc4"><circle cx="200" cy="200" r="190"/></clipPath>'
    bust = group(make_results.mia_bust("happy"), transform="translate(200 470) scale(1.15)")
    _, head = animals.cat_head()
    cat = group(head + animals.cat_faces()["happy"], transform="translate(285 300) scale(1.2)")
    heart = group([S("M0 14 C-8 -12 -48 -12 -48 18 C-48 46 -12 62 0 80 C12 62 48 46 48 18 C48 -12 8 -12 0 14 Z",
                     "#ff6f91", "#a83a5e", 4, 6, 6)], transform="translate(90 70) scale(0.5)")
    return [clip, group([circle(200, 200, 190, fill="#ffe4ea"), bust, cat, heart], clip_path="url(#disc4)"),
            circle(200, 200, 186, fill="none", stroke="#ff9cc4", stroke_width=10)]


def intro_key():
    """Mia's key on a ring with a little house charm."""
    return [ellipse(250, 270, 200, 14, fill="#000000", opacity=0.15),
            circle(150, 110, 56, fill="none", stroke="#9aa6b0", stroke_width=14),
            S("M196 128 H420 V156 H392 V184 H364 V156 H336 V176 H308 V156 H196 Z", GOLD, GOLD_INK),
            S(ellipse_d(210, 140, 40, 40), GOLD, GOLD_INK, extra=circle(210, 140, 16, fill="#fff8ee")),
            group([S("M0 60 V20 L40 -10 L80 20 V60 Z", "#ff9b7a", "#a8452c",
                     extra=rect(30, 30, 20, 30, 4, fill="#8a5230") + rect(10, 24, 14, 14, 3, fill="#fff4c2")),
                   S("M-8 22 L40 -18 L88 22 L80 28 L40 -6 L0 28 Z", "#c9583a", "#7a2a1a", 2, 3, 4)],
                  transform="translate(90 170) scale(1.1)"),
            stroked("M130 160 Q120 180 130 190", "#9aa6b0", 6)]


INTRO = {
    "Intro/Chapter4Background": (1080, 1920, intro_background),
    "Intro/Chapter4Item1": (400, 400, intro_mia_mochi),
    "Intro/Chapter4Item2": (500, 300, intro_key),
}
