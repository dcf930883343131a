"""Chapter three, "The Big Day", levels 21 to 30: June and Theo's wedding, from the proposal at the fountain to
the bouquet in the garden. Backdrops (1080 x 2280; the ground meets the back at y 1250, feet stand at about
y 1460), props at 100 px per unit, item pictures in the 240 square, the chapter's introduction, the level
thumbnails, and the two new people (Theo, the postman; June and Theo dressed for the wedding).
make_scenes.py, make_items.py, make_levels.py, make_story.py and make_characters.py merge these tables.
"""

from backgrounds import FLOOR, H, W, baseboard, checker, glow, gradient, planks, rooftops, stripes, window
from chapter1 import cobbles
from humans import shade_part, tone
from objects import S, glint, rr, turn
from props import shadow
from rig import Skeleton
from svgkit import darker, ellipse, ellipse_d, group, lighter, path, poly, rect, shaded, star_points, stroked
from svgkit import circle

SUNSET = ("#ff9e7a", "#ffe2b8")
GOLD, GOLD_INK = "#ffd34d", "#a86a00"
WHITE, WHITE_INK = "#fff8ee", "#9a8a7a"
PINK, PINK_INK = "#ff9cc4", "#a83a6e"
WATER, WATER_INK = "#8fd3ff", "#2f7fb8"


def facade(x, y, w, h, wall, roof, lit="#fff0b8", rows=2):
    """A town house front: pitched roof, two rows of windows (lit at dusk), a door."""
    out = [rect(x, y, w, h, 6, fill=wall),
           path(f"M{x - 16} {y + 4} L{x + w / 2} {y - h * 0.32} L{x + w + 16} {y + 4} Z", fill=roof)]
    cols = max(2, int(w // 110))
    for r in range(rows):
        for c in range(cols):
            wx = x + (c + 0.5) * w / cols - 26
            out.append(rect(wx, y + 40 + r * 130, 52, 74, 8, fill=lit))
    return out


def hung_string(y, sag, x0, x1, n, stroke, width):
    """A string hung from (x0, y) to (x1, y), sagging `sag` px at its middle, and n points spaced along it
    (the middles of n equal stretches), where its flags or bulbs hang."""
    line = path(f"M{x0} {y} Q{(x0 + x1) / 2} {y + 2 * sag} {x1} {y}", fill="none", stroke=stroke,
                stroke_width=width)
    points = []
    for i in range(n):
        t = (i + 0.5) / n
        points.append((x0 + (x1 - x0) * t, y + 4 * sag * t * (1 - t)))
    return line, points


def bunting(y, sag, colours, x0=0, x1=W, n=11):
    line, points = hung_string(y, sag, x0, x1, n, "#9a7a5a", 4)
    out = [line]
    for i, (x, yy) in enumerate(points):
        out.append(path(f"M{x - 30} {yy} L{x + 30} {yy} L{x} {yy + 60} Z", fill=colours[i % len(colours)]))
    return out


def string_lights(y, sag, x0=0, x1=W, n=13, colour="#fff1a8"):
    line, points = hung_string(y, sag, x0, x1, n, "#6e5a4a", 3)
    out = [line]
    for x, yy in points:
        out += [circle(x, yy + 14, 22, fill=colour, opacity=0.35), circle(x, yy + 14, 10, fill=colour)]
    return out


# Backdrops ------------------------------------------------------------------------------------------------------


def fountain_square():
    """The town square at sunset: house fronts with lit windows, lights strung across, the old fountain in the
    middle (its front rim is the prop FountainRim, so things can fall into the basin)."""
    out = [gradient("skySunset", *SUNSET), rect(0, 0, W, 1250, fill="url(#skySunset)"),
           circle(760, 820, 130, fill="#fff1c2", opacity=0.8), circle(760, 820, 210, fill="#fff1c2", opacity=0.25)]
    out += [rooftops(0, 620, 540, "#e8a3a0"), rooftops(500, 600, 580, "#dc9aa6")]
    for x, w, wall, roof in ((-30, 300, "#f6c7a6", "#c9736a"), (270, 250, "#f2d3b8", "#b86a78"),
                             (780, 330, "#f0c0b0", "#a8607a")):
        out += facade(x, 760, w, 500, wall, roof)
    out += string_lights(560, 60)
    out += cobbles(1250, "#d9b9a6", "#e6cbb8")
    # The fountain: a column and a bowl on top, the back of the basin (its front rim is a prop).
    out += [ellipse(540, 1300, 330, 64, fill="#7fb8d8"),
            path("M210 1300 Q540 1220 870 1300 L870 1250 Q540 1170 210 1250 Z", fill="#c9bdb4"),
            ellipse(540, 1262, 300, 50, fill="#8fcde8"),
            rect(505, 980, 70, 290, 20, fill="#d6ccc4"), rect(495, 1240, 90, 30, 10, fill="#c9bdb4"),
            path("M400 990 Q540 1050 680 990 Q660 960 540 958 Q420 960 400 990 Z", fill="#d6ccc4"),
            ellipse(540, 978, 140, 22, fill="#8fcde8"), rect(528, 930, 24, 50, 10, fill="#c9bdb4"),
            circle(540, 926, 18, fill="#d6ccc4")]
    return out


def dress_shop():
    """The bridal shop: blush walls, a big mirror, a rail of dresses, a curtain to the fitting room."""
    wall = "#ffe4ea"
    out = [rect(0, 0, W, FLOOR, fill=wall), stripes(150, FLOOR, "#ffdbe3", 90, 30),
           rect(0, 0, W, 130, fill="#ffd0dc"), rect(0, 126, W, 12, fill="#f2b8c8")]
    # The fitting-room curtain on the left.
    out += [rect(20, 180, 320, 20, 10, fill="#c98a5a")]
    out += [path(f"M{x} 200 Q{x + 30} 700 {x} 1250 H{x + 80} Q{x + 50} 700 {x + 80} 200 Z", fill=c)
            for x, c in ((30, "#c97aa8"), (110, "#b86a98"), (190, "#c97aa8"), (250, "#b86a98"))]
    # The mirror in its gold frame, in the middle.
    out += [rect(400, 300, 300, 620, 150, fill="#e0b860"), rect(420, 320, 260, 580, 130, fill="#e6f4fa"),
            path("M470 420 L560 340 M460 520 L620 360", stroke="#ffffff", stroke_width=18, stroke_linecap="round",
                 opacity=0.7)]
    # A rail of dresses on the right.
    out += [rect(760, 400, 300, 14, 7, fill="#a8a0a8"), rect(900, 300, 14, 110, 7, fill="#a8a0a8")]
    for i, c in enumerate(("#fff8ee", "#ffeef3", "#f4f1ea", "#fff8ee")):
        x = 780 + i * 72
        out += [path(f"M{x + 30} 414 V430", stroke="#a8a0a8", stroke_width=4),
                path(f"M{x + 10} 430 H{x + 50} L{x + 70} 640 Q{x + 30} 660 {x - 10} 640 Z", fill=c),
                rect(x + 8, 470, 44, 10, 5, fill="#f2c4d4")]
    out += [rect(740, 1120, 320, 130, 20, fill="#f2c4d4"), rect(760, 1080, 280, 50, 16, fill="#ffdbe3")]
    out += [*baseboard("#e8a8bc"), *planks(FLOOR, "#e9cfc2", "#e3c6b8", "#d6b3a4")]
    out += [ellipse(540, 1560, 420, 110, fill="#fff0f4", opacity=0.7)]
    return out


def post_office():
    """The post office: a long counter, pigeonholes full of letters, parcels on shelves, a poster on the wall."""
    wall = "#d9ecf5"
    top = 1060
    out = [rect(0, 0, W, FLOOR, fill=wall), stripes(150, FLOOR, "#cfe6f0", 120, 50),
           rect(0, 0, W, 130, fill="#c3dcea"), rect(0, 126, W, 12, fill="#a8c8dc")]
    holes = [rect(600, 440, 440, 400, 14, fill="#b9784a")]
    for r in range(4):
        for c in range(5):
            x, y = 616 + c * 84, 456 + r * 94
            holes.append(rect(x, y, 72, 80, 6, fill="#7a4a2a"))
            if (r * 5 + c) % 3 != 1:
                holes.append(rect(x + 9, y + 38, 54, 38, 4, fill="#fff8ee"))
    shelf = [rect(40, 720, 340, 16, 6, fill="#8a5230"), rect(40, 940, 340, 16, 6, fill="#8a5230")]
    for x, y, w, h, c in ((60, 640, 110, 80, "#d9a46a"), (180, 660, 80, 60, "#c9935a"), (270, 620, 100, 100,
                                                                                       "#d9a46a"),
                          (70, 870, 140, 70, "#c9935a"), (230, 840, 90, 100, "#d9a46a")):
        shelf += [rect(x, y, w, h, 6, fill=c), rect(x + w / 2 - 8, y, 16, h, 0, fill="#f0d79a")]
    poster = [rect(120, 400, 200, 170, 10, fill="#ff7a59"), rect(138, 418, 164, 134, 8, fill="#fff8ee"),
              path("M162 520 L220 450 L278 520 Z", fill="#46b3ff"), circle(262, 458, 15, fill="#ffcf4a")]
    counter = [rect(0, top + 20, W, FLOOR - top - 20, fill="#46b3ff"), rect(0, top, W, 32, 10, fill="#f7f2ea"),
               rect(0, top + 28, W, 8, fill="#d9d2c8"),
               *[rect(x, top + 56, 220, FLOOR - top - 80, 16, fill="#5ab8ff") for x in (30, 300, 570, 840)],
               rect(480, top + 70, 120, 50, 10, fill="#ffcf4a"), rect(500, top + 84, 80, 10, 5, fill="#a86a00")]
    return (out + holes + shelf + poster + counter + baseboard("#2f7fb8") +
            checker(FLOOR, "#e6e1d8", "#d8d0c4"))


def pastry_kitchen():
    """June's cake kitchen behind the cafe: pink tiles, a long worktop at chest height, shelves of tins, a stove
    with a kettle, a window with a striped awning."""
    wall = "#ffe9ee"
    top = 1060
    out = [rect(0, 0, W, FLOOR, fill=wall), rect(0, 0, W, 130, fill="#f7d2dc"), rect(0, 126, W, 12, fill="#f2b8c8")]
    tiles = [rect(0, 700, W, top - 700, fill="#ffd6e0")]
    tiles += [rect(0, y, W, 4, fill="#f2bccb") for y in range(760, top, 60)]
    tiles += [rect(x, 700, 4, top - 700, fill="#f2bccb") for x in range(40, W, 80)]
    win = window(90, 300, 340, 320, "#8fd3ff", "#d9f2ff", "#fff8ee", "skyPastry",
                 [rooftops(90, 480, 340, "#c3e4f2")])
    awning = [rect(60 + i * 50, 250, 50, 70, fill=("#ff9cc4" if i % 2 == 0 else "#fff8ee")) for i in range(8)]
    awning += [path("".join(f"M{60 + i * 50} 320 Q{85 + i * 50} 350 {110 + i * 50} 320 Z" for i in range(8)),
                    fill="#ff9cc4")]
    shelves = [rect(560, 330, 460, 16, 6, fill="#c98a5a"), rect(560, 520, 460, 16, 6, fill="#c98a5a")]
    for x, w, h, c in ((580, 90, 60, "#c9d3dc"), (690, 70, 90, "#ffcf4a"), (780, 110, 50, "#c9d3dc"),
                       (910, 90, 80, "#8fd0ff")):
        # a tin: its lid, its label
        shelves += [rect(x, 330 - h, w, h, 10, fill=c), rect(x - 4, 330 - h - 6, w + 8, 16, 6, fill=darker(c, 0.18)),
                    rect(x + 10, 330 - h * 0.62, w - 20, h * 0.36, 4, fill="#fff8ee"),
                    circle(x + w / 2, 330 - h * 0.44, min(w, h) * 0.1, fill="#ff9cc4")]
    for x in range(590, 1000, 70):
        # glazed buns cooling
        shelves += [circle(x + 20, 490, 26, fill="#f2c890"), path(f"M{x - 4} 486 Q{x + 20} 456 {x + 44} 486 "
                                                                  f"Q{x + 20} 476 {x - 4} 486 Z", fill="#fff4e0"),
                    circle(x + 12, 476, 4, fill="#ffffff", opacity=0.7)]
    stove = [rect(760, 760, 280, 300, 16, fill="#e6ecf2"), rect(780, 800, 240, 140, 12, fill="#3d4650"),
             rect(840, 720, 140, 50, 20, fill="#ff6f91"), rect(880, 696, 60, 30, 12, fill="#e0446a"),
             path("M980 740 Q1020 720 1010 690", fill="none", stroke="#e0446a", stroke_width=12)]
    counter = [rect(0, top + 20, W, FLOOR - top - 20, fill="#f2a6bc"), rect(0, top, W, 34, 10, fill="#fff8ee"),
               rect(0, top + 30, W, 8, fill="#e6d6cc"),
               *[rect(x, top + 56, 230, FLOOR - top - 80, 16, fill="#f7b8ca") for x in (20, 290, 560, 830)],
               *[rect(x + 95, top + 70, 40, 12, 6, fill="#c98a5a") for x in (20, 290, 560, 830)]]
    return out + tiles + win + awning + shelves + stove + counter + baseboard("#e08aa4") + checker(
        FLOOR, "#fff1e6", "#f6dccc")


def greenhouse():
    """The flower nursery's glasshouse: white frames against the sky, benches of pots, a high shelf of roses on
    the right (the pot Mia reaches for is the prop RosePot)."""
    out = [gradient("skyGlass", "#bfe8ff", "#eefaff"), rect(0, 0, W, FLOOR, fill="url(#skyGlass)")]
    out += [path("M0 360 L540 120 L1080 360", fill="none", stroke="#ffffff", stroke_width=30)]
    out += [rect(x, 240 if x in (0, 1064) else 200, 16, FLOOR, fill="#ffffff") for x in (0, 260, 520, 780, 1064)]
    out += [rect(0, y, W, 14, fill="#ffffff") for y in (560, 900)]
    out += [path("M140 360 L200 300 M640 260 L700 200", stroke="#ffffff", stroke_width=10, opacity=0.8)]
    for x in (180, 900):
        out += [path(f"M{x} 200 V330", stroke="#8a7a6a", stroke_width=4), ellipse(x, 350, 70, 34, fill="#c98a5a"),
                ellipse(x - 30, 330, 40, 26, fill="#6cb86a"), ellipse(x + 30, 325, 40, 26, fill="#7cc47a"),
                circle(x - 20, 320, 10, fill="#ff6f91"), circle(x + 24, 316, 10, fill="#ffcf4a")]
    out += [rect(640, 640, 440, 22, 8, fill="#b9784a"), rect(700, 662, 18, 80, 6, fill="#8a5230"),
            rect(1020, 662, 18, 80, 6, fill="#8a5230")]
    for x in (700, 1000):
        out += [path(f"M{x - 40} 580 H{x + 40} L{x + 30} 640 H{x - 30} Z", fill="#d9734a"),
                circle(x - 20, 560, 22, fill="#ff5d7e"), circle(x + 18, 556, 22, fill="#ff6f91"),
                circle(x, 536, 20, fill="#e0446a"), ellipse(x, 580, 46, 14, fill="#5a9e50")]
    bench = [rect(0, 1060, W, 24, 8, fill="#b9784a"), rect(40, 1084, 20, 170, 6, fill="#8a5230"),
             rect(1020, 1084, 20, 170, 6, fill="#8a5230"), rect(520, 1084, 20, 170, 6, fill="#8a5230")]
    for i, x in enumerate(range(60, 1060, 110)):
        c = ("#ffcf4a", "#ff9cc4", "#ffffff", "#8a5cd6")[i % 4]
        bench += [path(f"M{x - 36} 1010 H{x + 36} L{x + 28} 1060 H{x - 28} Z", fill="#d9734a"),
                  ellipse(x, 990, 40, 30, fill="#6cb86a"), circle(x - 14, 976, 12, fill=c),
                  circle(x + 14, 970, 12, fill=c)]
    ground = [rect(0, FLOOR, W, H - FLOOR, fill="#c9b89a")]
    ground += [rect(x, y, 150, 90, 14, fill="#d9caae") for y in range(FLOOR + 20, H, 110)
               for x in range(-30 + (y // 110 % 2) * 80, W, 170)]
    return out + bench + ground


def town_hall_inside():
    """The town hall's great room set for a wedding: tall arched windows with light falling in, rows of chairs,
    a red carpet up the aisle to a flowered arch, the old organ on the left."""
    import math
    wall = "#f2e2c8"
    out = [rect(0, 0, W, FLOOR, fill=wall), stripes(150, FLOOR, "#ecd9bc", 180, 70),
           rect(0, 0, W, 140, fill="#e6cfae"), rect(0, 136, W, 14, fill="#d4b890")]
    for x in (330, 820):
        out += [path(f"M{x} 900 V420 Q{x + 70} 300 {x + 140} 420 V900 Z", fill="#cfe9f7"),
                path(f"M{x + 70} 330 V900 M{x} 620 H{x + 140}", stroke="#f2e2c8", stroke_width=12),
                path(f"M{x} 900 L{x - 80} {FLOOR + 200} H{x + 260} L{x + 140} 900 Z", fill="#fff8dc", opacity=0.25)]
    out += [path("M470 1250 V700 Q570 580 670 700 V1250", fill="none", stroke="#fff8ee", stroke_width=26)]
    for i in range(11):
        a = math.pi * i / 10
        out.append(circle(570 + 100 * math.cos(a), 700 - 110 * math.sin(a), 20,
                          fill=("#ff9cc4", "#ffffff", "#ffcf4a")[i % 3]))
    organ = [rect(0, 560, 260, 700, 16, fill="#8a5230")]
    organ += [rect(18 + i * 40, 420 + abs(i - 3) * 30, 28, 300, 14, fill="#e6c46a") for i in range(6)]
    organ += [rect(20, 860, 220, 60, 8, fill="#fff8ee"),
              *[rect(26 + i * 20, 860, 12, 36, 3, fill="#3a2a22") for i in range(0, 11, 2)]]
    chairs = []
    for row, y in enumerate((1150, 1210)):
        for x in list(range(290, 440, 70)) + list(range(700, 1080, 70)):
            chairs += [rect(x, y - 70 + row * 10, 50, 60, 10, fill="#fff8ee"),
                       rect(x, y - 10 + row * 10, 50, 14, 5, fill="#e6d6cc")]
    floor = planks(FLOOR, "#c9935f", "#c28a58", "#b37c4c")
    carpet = [path(f"M500 {FLOOR} H640 L790 {H} H350 Z", fill="#d9485a"),
              path(f"M520 {FLOOR} H620 L750 {H} H390 Z", fill="none", stroke="#ffcf4a", stroke_width=8)]
    return out + organ + chairs + baseboard("#b38a5a") + floor + carpet


def wedding_garden(storm=False):
    """The garden where June and Theo marry: a white arch of roses, rows of white chairs, hedges and fruit trees;
    with `storm`, the same under grey clouds, wet and dim."""
    import math
    sky = ("#8a94a8", "#c3c9d4") if storm else ("#8fd3ff", "#e8f7ff")
    gid = "skyStorm" if storm else "skyWedding"
    dim = (lambda c: darker(c, 0.22)) if storm else (lambda c: c)
    out = [gradient(gid, *sky), rect(0, 0, W, 1250, fill=f"url(#{gid})")]
    if not storm:
        out += [circle(860, 300, 90, fill="#fff8d8", opacity=0.9), circle(860, 300, 140, fill="#fff8d8", opacity=0.25)]
    else:
        out += [ellipse(x, y, r * 1.6, r, fill=c) for x, y, r, c in (
            (200, 260, 110, "#6e7690"), (520, 200, 140, "#7a8298"), (880, 280, 120, "#6a728a"),
            (700, 360, 90, "#7e869c"))]
    out += [path("M0 900 Q270 820 540 880 T1080 860 V1260 H0 Z", fill=dim("#a8dc98"))]
    for x, y, r in ((90, 860, 90), (220, 900, 70), (880, 850, 100), (1010, 900, 70)):
        out += [rect(x - 12, y, 24, 300, 10, fill=dim("#a8643a")), circle(x, y, r, fill=dim("#7cc47a")),
                circle(x - r * 0.3, y - r * 0.3, r * 0.6, fill=dim("#8fd68a"))]
    out += [rect(0, 1080, W, 180, 60, fill=dim("#6cb86a"))]
    out += [circle(x, 1090, 40, fill=dim("#7cc47a")) for x in range(0, W + 40, 70)]
    arch = [stroked("M380 1250 V720 Q540 540 700 720 V1250", dim("#fff8ee"), 34, dim("#c9b8a8"), 5)]
    for i in range(13):
        a = math.pi * i / 12
        c = ("#ff9cc4", "#ffffff", "#ff6f91")[i % 3]
        arch.append(circle(540 + 160 * math.cos(a), 720 - 170 * math.sin(a), 26, fill=dim(c)))
    for y in range(760, 1250, 70):
        arch += [circle(380, y, 20, fill=dim("#8fd68a")), circle(700, y + 35, 20, fill=dim("#8fd68a"))]
    grass = [rect(0, 1250, W, H - 1250, fill=dim("#9fd68a"))]
    grass += [path(f"M470 1250 H610 L700 {H} H380 Z", fill=dim("#f2e6d8"))]
    chairs = []
    for y in (1250, 1330):
        for x in (20, 130, 240, 770, 880, 990):
            chairs += [rect(x, y - 90, 70, 80, 12, fill=dim("#ffffff")),
                       rect(x, y - 14, 70, 18, 6, fill=dim("#e6e0d8")),
                       rect(x + 4, y, 8, 40, 3, fill=dim("#d6d0c8")), rect(x + 58, y, 8, 40, 3, fill=dim("#d6d0c8"))]
    if storm:
        grass += [ellipse(x, y, w, 16, fill="#8fb8d8", opacity=0.6) for x, y, w in (
            (200, 1600, 120), (880, 1700, 140), (300, 2000, 160))]
    return out + arch + grass + chairs


BACKGROUNDS = {"Fountain": fountain_square, "DressShop": dress_shop, "PostOffice": post_office,
               "PastryKitchen": pastry_kitchen, "Greenhouse": greenhouse, "TownHallHall": town_hall_inside,
               "WeddingGarden": wedding_garden, "WeddingGardenStorm": lambda: wedding_garden(True)}


# Moving elements --------------------------------------------------------------------------------------------


def fountain_ambient():
    """Water arcing from the fountain's spout and falling into the bowl, drop after drop."""
    import ambient
    sk = Skeleton("Ambient/FountainJet", "The fountain's water: drops arcing out of the spout into the bowl.",
                  "tools/art/make_scenes.py")
    sk.bone("root")
    sk.part("drop", "Ambient/FountainDrop", (-10, -12, 20, 24),
            [ellipse(0, 0, 8, 11, fill="#e6f6ff"), ellipse(-2, -4, 3, 4, fill="#ffffff")])
    n = 12
    for i in range(n):
        sk.bone(f"d{i}", "root")
        sk.slot(f"d{i}", f"d{i}", "drop")
    a = sk.anim("loop", 1.6)
    for i in range(n):
        side = -1 if i % 2 else 1
        reach = 70 + (i % 3) * 22
        o = (i * 0.37) % 1
        arc = [(k / 6, side * reach * k / 6, 70 * (1 - ((k / 6) * 2 - 0.5) ** 2) - 60 * (k / 6)) for k in range(7)]
        a.move(f"d{i}", *ambient.cyclic(1.6, o, arc))
        a.colour(f"d{i}", *ambient.alpha_keys(ambient.cyclic(1.6, o, [(0, 0), (0.15, 1), (0.85, 1), (1, 0)])))
    sk.save()


def hearts_mobile_ambient():
    """Paper hearts on threads from the ceiling, turning slowly."""
    sk = Skeleton("Ambient/HeartsMobile", "Paper hearts hanging on threads from the ceiling, swaying.",
                  "tools/art/make_scenes.py")
    sk.bone("root")
    heart = "M0 8 C-4 -6 -26 -6 -26 10 C-26 26 -6 34 0 44 C6 34 26 26 26 10 C26 -6 4 -6 0 8 Z"
    for i, (x, length, c) in enumerate(((-160, 160, "#ff6f91"), (-40, 240, "#ff9cc4"), (90, 190, "#ffffff"),
                                        (200, 120, "#ff6f91"))):
        sk.bone(f"h{i}", "root", x=x)
        body = [path(f"M0 0 V{length}", stroke="#c9a0b0", stroke_width=3),
                group([path(heart, fill=c, stroke=darker(c, 0.3), stroke_width=3)],
                      transform=f"translate(0 {length})")]
        sk.part(f"h{i}", f"Ambient/MobileHeart{i}", (-30, -2, 60, length + 50), body)
        sk.slot(f"h{i}", f"h{i}", f"h{i}")
    a = sk.anim("loop", 6.0)
    for i in range(4):
        w = 5 + i
        a.rot(f"h{i}", (0, -w), (3.0, w), (6.0, -w))
    sk.save()


def pendulum_ambient():
    """The post office's wall clock, its pendulum swinging."""
    sk = Skeleton("Ambient/WallClock", "A wall clock with a swinging pendulum.", "tools/art/make_scenes.py")
    sk.bone("root")
    sk.bone("pend", "root", y=-40)
    case = [rect(-60, -240, 120, 300, 30, fill="#8a5230"), circle(0, -170, 50, fill="#fff8ee"),
            path("M0 -170 V-200 M0 -170 L22 -160", stroke="#4a2f1f", stroke_width=6, stroke_linecap="round"),
            rect(-40, -100, 80, 150, 16, fill="#6e3f1c")]
    sk.part("case", "Ambient/ClockCase", (-64, -244, 128, 308), case)
    sk.part("pend", "Ambient/ClockPendulum", (-20, -4, 40, 130),
            [rect(-3, 0, 6, 100, 3, fill="#ffd34d"), circle(0, 104, 16, fill="#ffd34d"),
             circle(-5, 99, 5, fill="#fff4c2")])
    sk.slot("case", "root", "case")
    sk.slot("pend", "pend", "pend")
    sk.anim("loop", 2.0).rot("pend", (0, -14, "InOutSine"), (1.0, 14, "InOutSine"), (2.0, -14))
    sk.save()


def petals_ambient():
    """Rose petals drifting down across the wedding garden."""
    import ambient
    sk = Skeleton("Ambient/Petals", "Rose petals drifting down and sideways, fading in and out.",
                  "tools/art/make_scenes.py")
    sk.bone("root")
    for i, c in enumerate(("#ff9cc4", "#ffffff", "#ff6f91")):
        sk.part(f"p{i}", f"Ambient/Petal{i}", (-12, -8, 24, 16), [ellipse(0, 0, 11, 6, fill=c, stroke=darker(c, 0.25),
                                                                         stroke_width=2)])
    spots = [(-380, 0), (-200, 120), (-40, -60), (120, 80), (300, -20), (420, 140), (-300, -160), (220, -180)]
    for i, (x, y) in enumerate(spots):
        sk.bone(f"b{i}", "root", x=x, y=y)
        sk.slot(f"b{i}", f"b{i}", f"p{i % 3}")
    a = sk.anim("loop", 10.0)
    for i in range(len(spots)):
        o = (i * 0.37) % 1
        a.move(f"b{i}", *ambient.cyclic(10.0, o, [(0, 0, 0), (0.25, 40, -90), (0.5, 0, -180), (0.75, 40, -270),
                                                    (1, 0, -360)]))
        a.rot(f"b{i}", *[(k[0], k[1] * 3, k[3]) for k in ambient.cyclic(10.0, o, [(0, 0, 0), (0.5, 120, 0),
                                                                                   (1, 0, 0)])])
        a.colour(f"b{i}", *ambient.alpha_keys(ambient.cyclic(10.0, o, [(0, 0), (0.15, 1), (0.85, 1), (1, 0)])))
    sk.save()


def downpour_ambient():
    """Rain falling over the whole garden."""
    import ambient
    sk = Skeleton("Ambient/Downpour", "Rain falling in slanting streaks over a wide scene.", "tools/art/make_scenes.py")
    sk.bone("root")
    sk.part("streak", "Ambient/Raindrop", (-4, -50, 8, 100), [rect(-3, -46, 6, 92, 3, fill="#dce8ff", opacity=0.8)])
    n = 22
    for i in range(n):
        x = -520 + (i * 47) % 1040
        y = -300 + (i * 137) % 900
        sk.bone(f"s{i}", "root", x=x, y=y, rotation=-10)
        sk.slot(f"s{i}", f"s{i}", "streak")
    a = sk.anim("loop", 0.8)
    for i in range(n):
        o = (i * 0.29) % 1
        a.move(f"s{i}", *ambient.cyclic(0.8, o, [(0, 0, 0), (1, -60, -340)]))
        a.colour(f"s{i}", *ambient.alpha_keys(ambient.cyclic(0.8, o, [(0, 0), (0.15, 1), (0.85, 1), (1, 0)])))
    sk.save()


AMBIENT = {
    "PastryKitchen": ("Ambient/Steam", (910, 690)),
    "Greenhouse": ("Ambient/Butterflies", (400, 760)),
    "TownHallHall": ("Ambient/Dust", (190, 700)),
    "WeddingGarden": ("Ambient/Petals", (540, 500)),
    "WeddingGardenStorm": ("Ambient/Downpour", (540, 700)),
    "Fountain": ("Ambient/FountainJet", (540, 920)),
    "DressShop": ("Ambient/HeartsMobile", (560, 130)),
    "PostOffice": ("Ambient/WallClock", (480, 760)),
}

AMBIENT_BUILDERS = [fountain_ambient, hearts_mobile_ambient, pendulum_ambient, petals_ambient, downpour_ambient]


# Props ----------------------------------------------------------------------------------------------------------


def fountain_rim():
    """The front of the fountain's basin, drawn over whatever falls in: world (0, -1.6) on the Fountain backdrop."""
    return (680, 150), [S("M20 40 Q340 140 660 40 L660 96 Q340 196 20 96 Z", "#d6ccc4", "#8a7a70", 6, 10, 6),
                        path("M40 60 Q340 150 640 60", fill="none", stroke="#ece6e0", stroke_width=8)]


def ring_box(open_=True):
    body = [S(rr(10, 50, 100, 60, 14), "#e0446a", "#8e1f3a")]
    if open_:
        body += [S("M14 52 L24 6 H96 L106 52 Z", "#e0446a", "#8e1f3a", 3, 4),
                 S(rr(30, 30, 60, 24, 10), "#fff8ee", "#9a8a7a", 2, 3, 4),
                 circle(60, 34, 14, fill="none", stroke=GOLD_INK, stroke_width=11),
                 circle(60, 34, 14, fill="none", stroke=GOLD, stroke_width=6),
                 S(poly([(60, 4), (70, 14), (60, 24), (50, 14)]), "#d9f2ff", "#3d8fd1", 2, 2, 3),
                 glint(56, 12, 8, 4, -30)]
    else:
        body += [S(rr(8, 34, 104, 28, 12), "#ea5a7e", "#8e1f3a", 3, 4)]
    return (120, 120), body


def splash():
    drops = [(40, 90, 14), (80, 50, 12), (130, 30, 16), (180, 56, 12), (220, 96, 14), (110, 80, 10)]
    return (260, 160), [S("M20 150 Q40 110 70 140 Q90 80 130 130 Q170 80 190 140 Q220 110 240 150 Z", WATER,
                          WATER_INK, 4, 6, 5)] + [S(ellipse_d(x, y, r * 0.7, r), "#d9f2ff", WATER_INK, 2, 3, 4)
                                                  for x, y, r in drops]


def net(tall=False):
    """A fishing net on its pole (the pole to the lower left)."""
    mesh = "".join(path(f"M{x} 40 L{x - 20} 150", stroke="#5a8a6a", stroke_width=3) for x in range(120, 240, 20))
    mesh += "".join(path(f"M110 {y} Q170 {y + 12} 230 {y}", stroke="#5a8a6a", stroke_width=3, fill="none")
                    for y in range(60, 150, 22))
    return [stroked("M20 220 L130 100", "#c98a55", 12, "#6e3f1c", 3),
            path("M110 40 Q170 30 236 44 Q230 120 180 160 Q130 150 110 40 Z", fill="#e6f5ea", opacity=0.6),
            mesh, stroked("M110 40 Q170 30 236 44", "#4a6a5a", 9, "#2e4a3a", 2)]


def fishing_rod():
    return [stroked("M30 220 L210 30", "#8a5230", 10, "#4a2a14", 3),
            stroked("M210 30 Q226 90 200 150", "#fff8ee", 3),
            S(ellipse_d(64, 184, 22, 22), "#9aa6b0", "#3d4650", 2, 3, 4),
            S(ellipse_d(200, 156, 14, 16), "#ff5d5d", "#8e2626", 2, 3, 4), rect(190, 154, 20, 5, 2, fill=WHITE)]


def old_boot():
    return (180, 180), [S("M40 30 H110 V110 Q150 112 166 134 Q172 160 150 162 H36 Q26 162 26 150 V44 Q26 30 40 30 Z",
                          "#7a6a4a", "#3a2e1a", extra=rect(26, 138, 146, 24, 0, fill="#4a3e2a")),
                        path("M50 50 H96 M50 70 H96", stroke="#c9b88a", stroke_width=5, stroke_linecap="round"),
                        S("M70 160 Q66 176 72 178 Q78 176 74 160 Z", "#d9f2ff", WATER_INK, 0, 0, 3),
                        S("M130 164 Q126 180 132 182 Q138 180 134 164 Z", "#d9f2ff", WATER_INK, 0, 0, 3),
                        S("M84 20 Q76 4 92 2 Q104 8 96 24 Z", "#6cb86a", "#2e6e3e", 0, 0, 3)]


def violin():
    body = ("M120 60 Q150 60 152 90 Q150 108 140 116 Q162 130 162 162 Q160 200 120 204 Q80 200 78 162 "
            "Q78 130 100 116 Q90 108 88 90 Q90 60 120 60 Z")
    return [turn(30, [S(body, "#c9733a", "#6e3a14",
                        extra=path("M108 140 Q104 150 108 160 M132 140 Q136 150 132 160", stroke="#4a2a14",
                                   stroke_width=5, fill="none")),
                      S(rr(112, 10, 16, 110, 6), "#3a2a22", "#1d1410", 2, 3, 4),
                      path("M116 20 V190 M124 20 V190", stroke="#fff4c2", stroke_width=2),
                      S(rr(104, 176, 32, 10, 4), "#3a2a22", "#1d1410", 1, 2, 3)]),
            stroked("M40 60 L210 190", "#c98a55", 5, "#6e3f1c", 2)]


def notes(colour="#8a5cd6"):
    note = lambda x, y, c: [S(ellipse_d(x, y, 18, 13), c, darker(c, 0.5), 2, 3, 4),
                            stroked(f"M{x + 15} {y - 2} V{y - 64} L{x + 40} {y - 52}", darker(c, 0.5), 6)]
    return (220, 220), note(40, 180, colour) + note(120, 120, "#ff6f91") + note(170, 196, "#46b3ff")


def blast():
    """A trumpet's blare: jagged rings of sound."""
    return (300, 240), [path("M40 60 Q90 120 40 180 M90 30 Q160 120 90 210 M150 10 Q240 120 150 230",
                             fill="none", stroke="#ff5d5d", stroke_width=14, stroke_linecap="round"),
                        path("M40 60 Q90 120 40 180 M90 30 Q160 120 90 210 M150 10 Q240 120 150 230",
                             fill="none", stroke="#ffd34d", stroke_width=5, stroke_linecap="round")]


HEART = "M0 14 C-8 -12 -48 -12 -48 18 C-48 46 -12 62 0 80 C12 62 48 46 48 18 C48 -12 8 -12 0 14 Z"


def hearts():
    out = []
    for x, y, k, c in ((70, 150, 1.0, "#ff5d7e"), (170, 100, 0.8, "#ff9cc4"), (120, 40, 0.6, "#ff6f91"),
                       (200, 190, 0.5, "#ff9cc4")):
        out.append(group([S(HEART, c, darker(c, 0.5), 4, 6, 6)], transform=f"translate({x} {y - 40}) scale({k})"))
    return (260, 240), out


def cupcake(ring=True):
    wrapper = "M60 130 H180 L166 210 Q164 218 156 218 H84 Q76 218 74 210 Z"
    stripes_ = "".join(path(f"M{x} 132 L{x + 6} 216", stroke="#d95a86", stroke_width=6) for x in range(80, 170, 20))
    out = [S(wrapper, PINK, PINK_INK, extra=stripes_),
           S("M50 132 Q44 96 80 92 Q86 56 120 60 Q156 56 160 92 Q196 96 190 132 Z", "#fff8ee", "#b9a8a0"),
           path("M80 96 Q100 84 120 90 Q140 84 160 96", fill="none", stroke="#e6d6cc", stroke_width=5)]
    if ring:
        out += [circle(120, 50, 20, fill="none", stroke=GOLD_INK, stroke_width=14),
                circle(120, 50, 20, fill="none", stroke=GOLD, stroke_width=8),
                S(poly([(120, 14), (132, 26), (120, 38), (108, 26)]), "#d9f2ff", "#3d8fd1", 2, 2, 3),
                glint(114, 22, 8, 4, -30)]
    else:
        out += [S(ellipse_d(120, 56, 16, 16), "#ff5d5d", "#8e2626", 2, 3, 4)]
    return out


def red_balloon():
    return [stroked("M120 150 Q100 190 126 232", "#9a8a7a", 3),
            S(ellipse_d(120, 86, 62, 74), "#ff5d5d", "#8e2626"), S("M112 156 H128 L120 146 Z", "#ff5d5d", "#8e2626",
                                                                    0, 0, 3),
            ellipse(96, 58, 14, 22, fill="#ffffff", opacity=0.6)]


def balloon_ring():
    """The red balloon with the ring tied to its string, floating off."""
    return (160, 300), [group(red_balloon(), transform="translate(-40 0)"),
                        circle(86, 262, 14, fill="none", stroke=GOLD_INK, stroke_width=10),
                        circle(86, 262, 14, fill="none", stroke=GOLD, stroke_width=5)]


def mochi_ring():
    """Mochi's face with the ring on her collar: the item picture for handing the ring to the cat."""
    import animals
    _, head = animals.cat_head()
    face = animals.cat_faces()["happy"]
    return [group(head + face, transform="translate(120 112) scale(1.1)"),
            path("M76 150 Q120 172 164 150", fill="none", stroke="#ff5d5d", stroke_width=14, stroke_linecap="round"),
            circle(120, 184, 18, fill="none", stroke=GOLD_INK, stroke_width=13),
            circle(120, 184, 18, fill="none", stroke=GOLD, stroke_width=7)]


# The dress shop

def podium():
    return (340, 120), [shadow(170, 104, 160, 16), S("M10 30 Q170 0 330 30 V80 Q170 110 10 80 Z", "#f2c4d4",
                                                     "#a86a80"),
                        S(ellipse_d(170, 30, 160, 26), "#ffdbe3", "#a86a80", 3, 4)]


def train(long_=True):
    """The wedding dress's train spread on the floor behind June (long, or neatly hemmed)."""
    if long_:
        return (520, 160), [S("M250 10 Q330 20 420 70 Q500 110 510 140 Q300 160 60 140 Q40 120 120 60 Q190 20 250 10 Z",
                              WHITE, "#b9a8a0", 6, 10, 6,
                              path("M160 80 Q260 70 360 100 M120 120 Q280 110 460 130", fill="none", stroke="#ece2d8",
                                   stroke_width=8)),
                            path("M130 134 Q150 124 170 136 Q190 124 210 138", fill="none", stroke="#f2c4d4",
                                 stroke_width=6)]
    return (300, 90), [S("M150 6 Q220 14 270 50 Q290 70 280 82 Q150 92 20 82 Q10 70 30 50 Q80 14 150 6 Z", WHITE,
                         "#b9a8a0", 5, 8, 6), path("M40 76 Q150 68 260 76", fill="none", stroke="#f2c4d4",
                                                   stroke_width=6)]


def rags():
    """The train cut to ribbons: strips of white cloth on the floor."""
    out = [shadow(230, 110, 200, 14)]
    for i, (x, a) in enumerate(((40, -20), (110, 15), (170, -8), (240, 22), (300, -14), (360, 10))):
        out.append(group([S(rr(0, 0, 90, 26, 12), WHITE, "#b9a8a0", 2, 4, 5)],
                         transform=f"translate({x} {60 + (i % 2) * 20}) rotate({a})"))
    return (460, 130), out


def sewing_machine():
    return [S("M40 200 H210 V176 H40 Z", "#8a5230", "#4a2a14", 2, 3, 5),
            S("M60 176 V80 Q60 56 84 56 H200 Q212 56 212 68 V92 Q212 104 200 104 H110 V176 Z", "#46b3ff", "#165c9c",
              extra=rect(96, 64, 90, 14, 6, fill="#fff8ee")),
            S(rr(180, 100, 22, 60, 6), "#9aa6b0", "#3d4650", 1, 2, 4), rect(188, 158, 6, 22, 2, fill="#3d4650"),
            S(ellipse_d(90, 48, 16, 12), "#ff6f91", "#a83a5e", 2, 3, 4), path("M90 48 Q140 40 190 100",
                                                                               fill="none", stroke="#ff6f91",
                                                                               stroke_width=3),
            S(ellipse_d(66, 128, 14, 14), "#c9d3dc", "#5b6670", 2, 3, 4), glint(110, 70, 30, 8, 0)]


def scissors():
    return [turn(-30, [S(ellipse_d(80, 160, 28, 22), "#ff5d5d", "#8e2626", 3, 4, 6,
                         circle(80, 160, 12, fill="#fff8ee")),
                       S(ellipse_d(150, 170, 28, 22), "#ff5d5d", "#8e2626", 3, 4, 6,
                         circle(150, 170, 12, fill="#fff8ee")),
                       S("M96 146 L170 30 L180 36 L120 150 Z", "#c9d3dc", "#5b6670", 2, 3, 4),
                       S("M136 150 L96 26 L106 22 L156 152 Z", "#dfe6ec", "#5b6670", 2, 3, 4),
                       circle(124, 132, 7, fill="#5b6670")])]


def yarn_ball():
    wraps = "".join(path(d, fill="none", stroke="#e0446a", stroke_width=5) for d in (
        "M70 90 Q120 60 170 100", "M60 130 Q120 90 180 140", "M76 170 Q120 120 168 176", "M100 70 Q80 130 110 196",
        "M150 70 Q170 130 140 196"))
    return [stroked("M170 170 Q200 200 226 190", "#ff6f91", 6), S(ellipse_d(120, 130, 66, 66), "#ff6f91", "#a83a5e",
                                                                  extra=wraps)]


def feather_duster():
    plumes = [S(ellipse_d(x, y, 34, 24), c, darker(c, 0.5), 2, 3, 5) for x, y, c in (
        (150, 70, "#ffcf4a"), (180, 100, "#ff9b3d"), (130, 50, "#ff6f91"), (170, 50, "#8a5cd6"), (190, 70, "#46b3ff"),
        (150, 100, "#4cd07a"))]
    return [stroked("M40 210 L140 90", "#8a5230", 12, "#4a2a14", 3)] + plumes


def veil_hanging():
    """The veil on its hanger by the mirror."""
    return (200, 320), [stroked("M100 10 V30 M50 50 Q100 20 150 50", "#a8a0a8", 5),
                        path("M50 50 Q30 200 40 310 Q100 290 160 310 Q170 200 150 50 Z", fill="#ffffff",
                             opacity=0.75, stroke="#d9ccd4", stroke_width=5),
                        path("M70 80 Q60 200 70 290 M100 60 V300 M130 80 Q140 200 130 290", stroke="#f2e6ee",
                             stroke_width=4, fill="none"),
                        *[circle(x, 56, 8, fill="#ff9cc4") for x in (70, 100, 130)]]


def veil_worn():
    """The veil as June wears it: from her crown it flares out behind her to her knees (drawn behind her)."""
    return (400, 440), [path("M140 20 Q200 0 260 20 Q340 200 396 420 Q200 450 4 420 Q60 200 140 20 Z",
                             fill="#ffffff", opacity=0.8, stroke="#f2c4d4", stroke_width=6),
                        path("M160 40 Q100 240 60 410 M200 30 V430 M240 40 Q300 240 340 410", stroke="#f2d6e2",
                             stroke_width=5, fill="none"),
                        path("M10 416 Q200 446 390 416", fill="none", stroke="#ffb3cf", stroke_width=8)]


def veil_heap():
    """Mochi tangled in the veil: a heap of tulle with a tail poking out."""
    return (260, 200), [shadow(130, 186, 110, 14),
                        path("M30 180 Q20 80 130 40 Q240 80 230 180 Z", fill="#ffffff", opacity=0.85,
                             stroke="#d9ccd4", stroke_width=6),
                        path("M70 170 Q80 100 130 70 M190 170 Q180 100 130 70", stroke="#f2e6ee", stroke_width=5,
                             fill="none"),
                        stroked("M228 170 Q262 150 248 110", "#f0a64a", 16, "#8a5020", 4),
                        *[circle(x, 60 + abs(x - 130) * 0.2, 8, fill="#ff9cc4") for x in (100, 130, 160)]]


# The post office

def envelope(c="#fff8ee", seal="#ff5d7e"):
    return [S(rr(0, 0, 120, 80, 8), c, "#9a8a7a", 2, 3, 4), path("M4 6 L60 46 L116 6", fill="none",
                                                                  stroke="#c9b8a8", stroke_width=4),
            S("M50 40 C46 30 34 32 36 42 C38 50 50 54 50 58 C50 54 62 50 64 42 C66 32 54 30 50 40 Z", seal,
              darker(seal, 0.4), 0, 0, 2)]


def letter_stack(tall=True, stamped=False):
    n = 9 if tall else 5
    out = [shadow(80, 12 + n * 18 + 10, 74, 10)]
    for i in range(n):
        y = (n - 1 - i) * 18
        dx = (i * 7) % 12 - 6
        body = envelope()
        if stamped:
            body += [rect(86, 8, 24, 28, 3, fill="#46b3ff", stroke="#165c9c", stroke_width=2)]
        out.append(group(body, transform=f"translate({20 + dx} {y})"))
    return (160, 12 + n * 18 + 30), out


def letter():
    return (130, 90), [group(envelope(), transform="translate(5 5)")]


def rubber_stamp():
    return [S("M80 150 H160 V176 H80 Z", "#8a5230", "#4a2a14", 2, 3, 5),
            S(rr(70, 176, 100, 24, 6), "#e0446a", "#8e1f3a", 2, 3, 4),
            S("M104 150 V90 Q104 70 120 70 Q136 70 136 90 V150 Z", "#c98a55", "#6e3f1c"),
            S(ellipse_d(120, 62, 30, 26), "#c98a55", "#6e3f1c"), glint(110, 52, 14, 6, -30)]


def glue_pot():
    return [S("M70 110 H170 L160 210 Q158 218 150 218 H90 Q82 218 80 210 Z", "#fff8ee", "#9a8a7a",
              extra=rect(74, 140, 92, 40, 0, fill="#46b3ff")),
            S(rr(62, 92, 116, 24, 10), "#ff9b3d", "#a8561a", 2, 3, 4),
            stroked("M150 100 L200 30", "#c98a55", 10, "#6e3f1c", 3),
            S("M92 92 Q90 70 104 72 Q110 86 108 92 Z", "#fff8ee", "#b9a8a0", 0, 0, 3)]


def stuck_letters():
    """Letters glued all over Mia: worn on her, at her scale."""
    out = []
    for x, y, a in ((10, 120, -20), (120, 40, 15), (60, 220, 8), (150, 180, -12), (40, 20, 25)):
        out.append(group(envelope(), transform=f"translate({x} {y}) rotate({a})"))
    return (300, 320), out


def wind():
    return (360, 220), [path(d, fill="none", stroke="#ffffff", stroke_width=12, stroke_linecap="round", opacity=0.85)
                        for d in ("M20 60 H220 Q280 60 280 20 Q280 0 256 4", "M40 120 H300 Q344 120 340 150",
                                  "M10 180 H200 Q240 180 236 206")]


def mail_bag():
    return [S("M50 90 Q40 200 70 214 H170 Q200 200 190 90 Z", "#8a5230", "#4a2a14",
              extra=rect(54, 120, 132, 20, 0, fill="#6e3f1c")),
            S("M46 80 H194 Q200 100 180 110 H60 Q40 100 46 80 Z", "#a8683a", "#4a2a14", 3, 4),
            stroked("M70 84 Q120 0 170 84", "#6e3f1c", 12, "#3a1e0a", 3),
            S(rr(104, 140, 32, 26, 6), GOLD, GOLD_INK, 2, 3, 4),
            group(envelope(), transform="translate(92 52) rotate(-14) scale(0.6)")]


def desk_fan():
    blades = "".join(group([S(ellipse_d(120, 70, 22, 40), "#8fd0ff", "#2f7fb8", 2, 3, 4)],
                           transform=f"rotate({a} 120 108)") for a in (0, 120, 240))
    return [S("M80 210 H160 V196 Q120 184 80 196 Z", "#4a4f5a", "#22262c", 2, 3, 5),
            S(rr(112, 140, 16, 60, 6), "#6b7380", "#2e333b", 1, 2, 4),
            circle(120, 108, 76, fill="#e6f5ff", stroke="#6b7380", stroke_width=8), blades,
            circle(120, 108, 14, fill="#4a4f5a")]


def dog_biscuit():
    bone = ("M70 100 Q50 80 60 66 Q76 52 92 72 H148 Q164 52 180 66 Q190 80 170 100 Q190 120 180 134 Q164 148 148 128 "
            "H92 Q76 148 60 134 Q50 120 70 100 Z")
    return [S(bone, "#e3a65a", "#8a5a20", extra="".join(circle(x, 100, 5, fill="#b9783a") for x in (100, 120, 140)))]


def bark():
    return (200, 160), [path(poly(star_points(100, 80, 80, 44, 9)), fill="#fff8ee", stroke="#c23a3a",
                             stroke_width=8, stroke_linejoin="round"),
                        path("M84 50 L86 92 M116 50 L114 92", stroke="#c23a3a", stroke_width=12,
                             stroke_linecap="round"),
                        circle(86, 110, 7, fill="#c23a3a"), circle(114, 110, 7, fill="#c23a3a")]


def ring():
    return (60, 60), [circle(30, 36, 16, fill="none", stroke=GOLD_INK, stroke_width=12),
                      circle(30, 36, 16, fill="none", stroke=GOLD, stroke_width=6),
                      S(poly([(30, 4), (40, 14), (30, 24), (20, 14)]), "#d9f2ff", "#3d8fd1", 2, 2, 3)]


# The cake kitchen

def mixing_bowl():
    return (260, 200), [shadow(130, 188, 110, 12),
                        S("M20 70 H240 Q236 180 130 186 Q24 180 20 70 Z", "#8fd0ff", "#2f7fb8",
                          extra=rect(20, 120, 220, 14, 0, fill="#ffffff", opacity=0.5)),
                        S(ellipse_d(130, 70, 112, 26), "#f7e3b8", "#b9904a", 3, 4, 5),
                        glint(60, 110, 40, 10, -20)]


def batter_foam():
    puffs = [(60, 70, 40), (110, 50, 46), (160, 60, 42), (200, 80, 32), (30, 90, 28)]
    return (240, 130), [S(ellipse_d(x, y, r, r * 0.8), "#fff4d6", "#c9a86a", 3, 5, 5) for x, y, r in puffs]


def batter_splat():
    """Cake batter splattered everywhere: over Mia and across the picture."""
    blobs = [(200, 200, 150), (420, 160, 90), (120, 380, 80), (520, 340, 110), (330, 420, 70), (640, 120, 50),
             (60, 120, 40)]
    out = [S(ellipse_d(x, y, r, r * 0.85), "#f7e3b8", "#c9a05a", 4, 8, 6) for x, y, r in blobs]
    out += [S(ellipse_d(x, y, 16, 22), "#f7e3b8", "#c9a05a", 2, 3, 4) for x, y in ((280, 300), (470, 260),
                                                                                   (600, 250), (160, 280))]
    return (700, 520), out


def drill():
    return [S("M40 90 H170 Q186 90 186 106 V130 Q186 146 170 146 H40 Z", "#ffcf4a", "#a86a00"),
            S("M80 146 H130 L140 214 Q140 222 132 222 H90 Q82 222 82 214 Z", "#4a4f5a", "#22262c"),
            S(rr(186, 108, 30, 20, 4), "#9aa6b0", "#3d4650", 1, 2, 4),
            stroked("M216 118 H236", "#c9d3dc", 8, "#5b6670", 2),
            S(rr(98, 150, 20, 20, 4), "#ff5d5d", "#8e2626", 1, 2, 3), glint(70, 100, 40, 8, 0)]


def whisk():
    # outlined wires, so the whisk reads on the pale button card
    wires = "".join(stroked(f"M120 200 Q{120 + d} 120 120 40", "#dfe6ec", 6, "#5b6670", 2.5)
                    for d in (-56, -28, 0, 28, 56))
    return [turn(30, [wires, stroked("M120 196 V236", "#c98a55", 18, "#6e3f1c", 3),
                      rect(108, 190, 24, 12, 5, fill="#9aa6b0", stroke="#5b6670", stroke_width=2.5)])]


def spatula():
    return [turn(-35, [S(rr(110, 130, 20, 100, 8), "#ff6f91", "#a83a5e"),
                       S("M90 20 H150 Q160 20 160 30 V120 Q160 134 146 134 H94 Q80 134 80 120 V30 Q80 20 90 20 Z",
                         "#dfe6ec", "#5b6670", extra=rect(96, 40, 48, 6, 3, fill="#ffffff"))])]


def tier(w, h, top="#fff8ee", band="#ff9cc4"):
    drips = "".join(path(f"M{x} {22} Q{x + 10} {44} {x + 20} 22", fill=top) for x in range(12, w - 20, 26))
    return (w + 20, h + 20), [shadow(w / 2 + 10, h + 12, w / 2, 8),
                              S(rr(10, 10, w, h, 18), "#fff1e0", "#b9a08a", extra=rect(10, h - 16, w, 12, 0,
                                                                                      fill=band)),
                              S(rr(8, 6, w + 4, 24, 12), top, "#b9a08a", 2, 3, 4), drips,
                              *[circle(x, h * 0.55 + 10, 7, fill=band) for x in range(30, w, 40)]]


def cake_slice():
    return (100, 90), [S("M10 30 L90 10 V70 L10 84 Z", "#fff1e0", "#b9a08a", 3, 4, 5,
                         rect(10, 50, 80, 10, 0, fill="#ff9cc4")),
                       S("M10 30 L90 10 L90 22 L10 40 Z", "#fff8ee", "#b9a08a", 2, 2, 4)]


# The greenhouse

def stool():
    return [S(ellipse_d(120, 70, 80, 22), "#c98a55", "#6e3f1c"),
            stroked("M60 84 L44 220 M180 84 L196 220 M96 90 L90 214 M144 90 L150 214", "#a8683a", 12, "#6e3f1c", 3),
            stroked("M56 160 H184", "#a8683a", 9, "#6e3f1c", 3), glint(90, 62, 30, 8, 0)]


def pogo_stick():
    return [stroked("M120 20 V200", "#9aa6b0", 12, "#3d4650", 3),
            S(rr(60, 30, 120, 20, 10), "#ff5d5d", "#8e2626", 2, 3, 4),
            S(rr(80, 130, 80, 18, 8), "#4a4f5a", "#22262c", 2, 3, 4),
            path("M106 150 L134 160 L106 170 L134 180 L106 190", fill="none", stroke="#ffcf4a", stroke_width=6),
            S(rr(108, 200, 24, 24, 8), "#2e333b", "#101214", 1, 2, 3)]


def rose_pot():
    return (120, 130), [S("M20 70 H100 L90 126 H30 Z", "#d9734a", "#7a3a1c", extra=rect(20, 70, 80, 12, 0,
                                                                                        fill="#c4623a")),
                        S(ellipse_d(60, 68, 44, 12), "#5a9e50", "#2e5e28", 2, 3, 4),
                        *[S(ellipse_d(x, y, 18, 17), c, darker(c, 0.5), 2, 3, 4) for x, y, c in
                          ((38, 48, "#ff5d7e"), (80, 44, "#ff6f91"), (60, 26, "#e0446a"))]]


def bee():
    return (90, 80), [ellipse(36, 22, 20, 14, fill="#ffffff", opacity=0.8, stroke="#8fd0ff", stroke_width=3),
                      ellipse(56, 20, 18, 13, fill="#ffffff", opacity=0.8, stroke="#8fd0ff", stroke_width=3),
                      S(ellipse_d(45, 50, 30, 22), "#ffcf4a", "#6e4a00",
                        extra=rect(30, 30, 10, 44, 0, fill="#3a2a22") + rect(52, 30, 10, 44, 0, fill="#3a2a22")),
                      circle(70, 44, 4, fill="#3a2a22"), path("M14 50 L4 54", stroke="#3a2a22", stroke_width=5)]


def bee_swarm():
    _, body = bee()
    out = []
    for x, y, k in ((20, 80, 0.8), (90, 20, 0.7), (150, 90, 0.9), (200, 30, 0.6), (70, 130, 0.6), (180, 150, 0.7)):
        out.append(group(body, transform=f"translate({x} {y}) scale({k})"))
    return (280, 220), [path("M30 120 Q80 40 140 100 T250 80", fill="none", stroke="#3a2a22", stroke_width=3,
                             stroke_dasharray="8 10")] + out


def sunflower():
    petals = "".join(group([S(ellipse_d(120, 44, 16, 34), "#ffcf4a", "#a86a00", 2, 3, 4)],
                           transform=f"rotate({a} 120 84)") for a in range(0, 360, 30))
    return [stroked("M120 120 Q110 180 120 232", "#4a9e40", 12, "#2e5e28", 3),
            S("M120 190 Q80 170 70 190 Q90 206 120 196 Z", "#6cb86a", "#2e5e28", 2, 3, 4),
            petals, S(ellipse_d(120, 84, 30, 30), "#8a5230", "#4a2a14", 2, 3, 4,
                      "".join(circle(120 + dx, 84 + dy, 3, fill="#5a3018") for dx, dy in
                              ((-10, -8), (8, -10), (0, 4), (-12, 8), (12, 8), (0, -16)))) ]


def fly_swatter():
    mesh = "".join(path(f"M{x} 30 V110", stroke="#2f7fb8", stroke_width=3) for x in range(70, 170, 16))
    mesh += "".join(path(f"M64 {y} H176", stroke="#2f7fb8", stroke_width=3) for y in range(40, 110, 16))
    return [turn(-25, [stroked("M120 120 V230", "#46b3ff", 10, "#165c9c", 3),
                       S(rr(60, 24, 120, 96, 18), "#8fd0ff", "#165c9c", 3, 4, 6, mesh)])]


def bouquet(taped=False):
    flowers = [S(ellipse_d(x, y, 26, 24), c, darker(c, 0.5), 3, 4, 5) for x, y, c in (
        (70, 70, "#ff5d7e"), (120, 50, "#ffffff"), (170, 72, "#ff6f91"), (96, 104, "#ffcf4a"), (146, 104, "#ff9cc4"),
        (120, 86, "#e0446a"))]
    leaves = [S(ellipse_d(x, y, 14, 30), "#6cb86a", "#2e5e28", 2, 3, 4) for x, y in ((50, 110), (190, 110))]
    stems = [stroked("M100 130 L110 240 M120 130 V244 M140 130 L130 240", "#4a9e40", 8, "#2e5e28", 2)]
    if taped:
        tape = [S("M64 120 Q120 150 176 120 L170 200 Q120 220 70 200 Z", "#b9bcc4", "#5b6670",
                  extra=path("M70 150 L170 140 M74 176 L166 182", stroke="#9aa0aa", stroke_width=6)),
                S(rr(150, 180, 60, 24, 6), "#b9bcc4", "#5b6670", 2, 3, 4)]
        return (240, 260), leaves + stems + flowers + tape
    bow = [S("M120 170 Q80 140 66 170 Q80 200 120 176 Z M120 170 Q160 140 174 170 Q160 200 120 176 Z", "#ff9cc4",
             "#a83a6e", 2, 3, 5), S(ellipse_d(120, 172, 12, 12), "#ff6f91", "#a83a6e", 2, 3, 4),
           stroked("M116 180 L100 230 M124 180 L142 228", "#ff9cc4", 8, "#a83a6e", 2)]
    return (240, 260), leaves + stems + flowers + bow


def bow_ribbon():
    return [S("M120 120 Q60 60 34 110 Q50 170 120 130 Z M120 120 Q180 60 206 110 Q190 170 120 130 Z", "#ff9cc4",
              "#a83a6e"), S(ellipse_d(120, 124, 20, 20), "#ff6f91", "#a83a6e"),
            stroked("M112 140 L80 220 M128 140 L164 216", "#ff9cc4", 16, "#a83a6e", 3)]


def duct_tape():
    return [S(ellipse_d(110, 120, 80, 80), "#b9bcc4", "#5b6670", extra=circle(110, 120, 34, fill="#e6e0d8")),
            circle(110, 120, 34, fill="none", stroke="#5b6670", stroke_width=5),
            S("M150 186 L226 196 L222 226 L144 210 Z", "#b9bcc4", "#5b6670", 2, 3, 5)]


# The town hall

def ring_cushion():
    return (170, 120), [shadow(85, 110, 70, 8),
                        S("M20 50 Q85 20 150 50 Q160 80 150 96 Q85 116 20 96 Q10 80 20 50 Z", "#ff6f91", "#a83a5e",
                          extra=path("M30 60 Q85 80 140 60", fill="none", stroke="#ffcf4a", stroke_width=4)),
                        *[c for x in (70, 100) for c in (
                            circle(x, 46, 13, fill="none", stroke=GOLD_INK, stroke_width=10),
                            circle(x, 46, 13, fill="none", stroke=GOLD, stroke_width=5))]]


def toy_mouse():
    return [stroked("M60 150 Q30 120 50 90 Q70 60 40 40", "#ff9cc4", 5),
            S("M60 150 Q90 100 150 110 Q200 120 206 150 Q170 176 100 172 Q70 170 60 150 Z", "#bdb6ae", "#6b645d"),
            S(ellipse_d(150, 110, 20, 20), "#ff9cc4", "#a83a6e", 2, 3, 4), circle(190, 144, 6, fill="#3a2a22"),
            circle(206, 150, 7, fill="#ff6f91"), glint(120, 126, 30, 8, -10)]


def catnip():
    leaves = [S(ellipse_d(x, y, 24, 34), "#6cb86a", "#2e5e28", 3, 4, 5) for x, y in ((90, 90), (150, 90), (80, 150),
                                                                                     (160, 150), (120, 60))]
    return [stroked("M120 230 V60", "#4a9e40", 8, "#2e5e28", 2)] + [turn(a, [l]) for a, l in
                                                                   zip((-30, 30, -40, 40, 0), leaves)] + [
        circle(x, y, 7, fill="#c9a8ff") for x, y in ((100, 40), (140, 36), (120, 24))]


def catnip_cloud():
    """Mochi's catnip frenzy: a swirl of little hearts and stars around her."""
    out = [path("M20 100 Q60 20 140 40 Q220 60 200 120 Q180 180 100 170 Q40 160 60 110", fill="none",
                stroke="#c9a8ff", stroke_width=8, stroke_linecap="round", opacity=0.8)]
    out += [group([S(HEART, "#ff9cc4", "#a83a6e", 3, 4, 5)], transform=f"translate({x} {y}) scale(0.35)")
            for x, y in ((40, 60), (180, 40), (200, 150))]
    out += [path(poly(star_points(x, y, 14, 6)), fill=GOLD, stroke=GOLD_INK, stroke_width=3) for x, y in
            ((110, 20), (30, 160), (130, 190))]
    return (240, 220), out


def zzz():
    return (160, 160), [path(d, fill="none", stroke="#8a5cd6", stroke_width=10, stroke_linejoin="round",
                             stroke_linecap="round") for d in
                        ("M20 130 H60 L20 160 H60", "M70 80 H110 L70 115 H110", "M110 20 H150 L110 60 H150")]


def sheet_music():
    lines = "".join(path(f"M20 {y} H180", stroke="#6b645d", stroke_width=3) for y in (40, 52, 64, 76, 88))
    lines += "".join(circle(x, y, 7, fill="#3a2a22") for x, y in ((50, 76), (90, 64), (130, 52), (160, 70)))
    return (200, 130), [S(rr(6, 6, 188, 118, 8), "#fff8ee", "#9a8a7a", 2, 3, 4, lines)]


def feather():
    return [turn(-30, [S("M120 20 Q180 80 150 200 Q120 220 110 200 Q70 100 120 20 Z", "#ffcf4a", "#a86a00",
                         extra="".join(path(f"M120 {y} L{150 - (y - 40) * 0.1} {y - 14}", stroke="#e0a43a",
                                            stroke_width=4) for y in range(60, 200, 20))),
                       stroked("M126 40 Q124 140 110 228", "#c98a24", 5)])]


def coffee_mug():
    return [S("M60 80 H170 V190 Q170 214 146 214 H84 Q60 214 60 190 Z", "#ff7a59", "#a8452c",
              extra=rect(60, 120, 110, 20, 0, fill="#fff8ee")),
            stroked("M170 110 Q210 110 210 145 Q210 176 170 176", "#ff7a59", 14, "#a8452c", 4),
            S(ellipse_d(115, 82, 52, 12), "#6e3f1c", "#3a1e0a", 2, 3, 4),
            path("M96 60 Q86 40 100 24 M130 60 Q120 40 134 24", fill="none", stroke="#c9b8a8", stroke_width=6,
                 stroke_linecap="round")]


def achoo():
    return (280, 200), [S("M20 120 Q10 60 70 60 Q90 10 150 30 Q220 10 240 70 Q280 90 260 140 Q250 190 180 180 "
                          "Q130 210 80 180 Q20 180 20 120 Z", "#ffffff", "#b9c4d0", 4, 6, 6)]


# The storm

def marquee():
    """A white wedding tent, open at the front, pegged on both sides."""
    return (720, 560), [shadow(360, 540, 330, 20),
                        S("M60 200 L360 30 L660 200 Z", "#ffffff", "#9aa6b0", 5, 10, 6,
                          path("M360 30 L260 200 M360 30 L460 200", stroke="#e6ecf2", stroke_width=10)),
                        S("M60 200 Q110 240 160 200 Q210 240 260 200 Q310 240 360 200 Q410 240 460 200 Q510 240 560 "
                          "200 Q610 240 660 200 V230 H60 Z", "#ff9cc4", "#a83a6e", 2, 3, 5),
                        stroked("M80 220 V530 M640 220 V530", "#e6e0d8", 18, "#9aa6b0", 4),
                        stroked("M80 240 L10 530 M640 240 L710 530", "#c9b8a8", 4),
                        S(ellipse_d(360, 26, 14, 14), GOLD, GOLD_INK, 2, 3, 4)]


def tent_item():
    """The wedding tent drawn for its button: the tent shrunk to the button loses its outline against the card."""
    ink = "#7a6a80"
    scallops = "".join(f"Q{x + 16} 130 {x} 110 " for x in range(184, 23, -32))
    return [shadow(120, 208, 104, 9),
            rect(40, 112, 160, 92, fill="#f2dde8"),
            stroked("M40 120 L12 208 M200 120 L228 208", "#c9b8a8", 3),
            stroked("M40 108 V206 M200 108 V206", "#eee8e0", 10, ink, 3),
            S("M22 102 L120 34 L218 102 Z", "#ffffff", ink, 4, 6, 5,
              path("M120 34 L74 102 H98 Z M120 34 L142 102 H166 Z", fill="#ffd6e6")),
            S(f"M22 100 H218 V110 {scallops}L22 110 Z", "#ff9cc4", "#a83a6e", 2, 3, 5),
            S(ellipse_d(120, 30, 9, 9), GOLD, GOLD_INK, 2, 3, 4)]


def rain_cloud():
    puffs = [(120, 150, 100), (230, 110, 120), (350, 140, 100), (440, 170, 70), (60, 190, 60)]
    return (520, 280), [S(ellipse_d(x, y, r, r * 0.75), "#7a8298", "#3e4458", 4, 8, 6) for x, y, r in puffs]


def tiny_umbrella():
    return [turn(-20, [stroked("M120 100 V226", "#8a5230", 7, "#4a2a14", 2),
                       S("M30 110 Q40 30 120 28 Q200 30 210 110 Q165 90 120 110 Q75 90 30 110 Z", "#ff9cc4",
                         "#a83a6e", extra=path("M120 28 L96 104 M120 28 L146 104", stroke="#ffffff",
                                               stroke_width=8, opacity=0.7))]),
            path(poly(star_points(190, 40, 18, 8)), fill=GOLD, stroke=GOLD_INK, stroke_width=3)]


def plank_row():
    return (480, 100), [shadow(240, 88, 230, 10)] + [
        S(rr(10 + i * 118, 14 + (i % 2) * 6, 110, 66, 8), c, "#6e3f1c", 3, 4, 5,
          path(f"M{30 + i * 118} {40 + (i % 2) * 6} H{100 + i * 118}", stroke=darker(c, 0.15), stroke_width=4))
        for i, c in enumerate(("#c98a55", "#d9a46a", "#c98a55", "#d9a46a"))]


def planks_item():
    return [turn(-20, [S(rr(30, 70 + i * 38, 180, 30, 6), c, "#6e3f1c", 3, 4, 5) for i, c in
                       enumerate(("#c98a55", "#d9a46a", "#c98a55"))])]


def sponge():
    holes = "".join(ellipse(x, y, r, r * 0.8, fill="#e0b020") for x, y, r in ((80, 110, 9), (130, 96, 7),
                                                                              (160, 140, 10), (100, 156, 8),
                                                                              (150, 176, 6)))
    return [S(rr(50, 70, 140, 120, 24), "#ffe066", "#a88a00", extra=holes),
            S(rr(50, 150, 140, 40, 16), "#4cd07a", "#1f6e3e", 2, 3, 5)]




PROPS = {
    "FountainRim": fountain_rim, "RingBox": lambda: ring_box(True), "RingBoxShut": lambda: ring_box(False),
    "Splash": splash, "OldBoot": old_boot, "Notes": notes, "Blast": blast, "Hearts": hearts,
    "BalloonRing": balloon_ring,
    "Podium": podium, "TrainLong": lambda: train(True), "TrainShort": lambda: train(False), "Rags": rags,
    "VeilHanging": veil_hanging, "VeilHeap": veil_heap, "VeilWorn": veil_worn,
    "LetterStack": lambda: letter_stack(True), "LetterStackStamped": lambda: letter_stack(True, True),
    "Letter": letter, "StuckLetters": stuck_letters, "Wind": wind, "Bark": bark, "Ring": ring,
    "MixingBowl": mixing_bowl, "BatterFoam": batter_foam, "BatterSplat": batter_splat,
    "TierBottom": lambda: tier(300, 120), "TierMiddle": lambda: tier(230, 110, band="#8fd0ff"),
    "TierTop": lambda: tier(160, 100, band="#ffcf4a"), "CakeSlice": cake_slice,
    "RosePot": rose_pot, "Bee": bee, "BeeSwarm": bee_swarm, "Bouquet": bouquet,
    "BouquetTaped": lambda: bouquet(True),
    "RingCushion": ring_cushion, "CatnipCloud": catnip_cloud, "Zzz": zzz, "SheetMusic": sheet_music,
    "Achoo": achoo, "Marquee": marquee, "RainCloud": rain_cloud, "Planks": plank_row,
}


OBJECTS = {
    "Net": (net, 300),
    "FishingRod": (fishing_rod, 300),
    "Violin": (violin, 160),
    "Cupcake": (cupcake, 110),
    "RedBalloon": (red_balloon, None),
    "MochiRing": (mochi_ring, None),
    "SewingMachine": (sewing_machine, 200),
    "Scissors": (scissors, 130),
    "YarnBall": (yarn_ball, 90),
    "FeatherDuster": (feather_duster, 160),
    "RubberStamp": (rubber_stamp, 110),
    "GluePot": (glue_pot, 110),
    "MailBag": (mail_bag, 180),
    "DeskFan": (desk_fan, 170),
    "DogBiscuit": (dog_biscuit, 70),
    "Drill": (drill, 150),
    "Whisk": (whisk, 130),
    "Spatula": (spatula, 130),
    "Stool": (stool, 200),
    "PogoStick": (pogo_stick, 300),
    "Sunflower": (sunflower, 300),
    "FlySwatter": (fly_swatter, 160),
    "BowRibbon": (bow_ribbon, 120),
    "DuctTape": (duct_tape, 110),
    "ToyMouse": (toy_mouse, 110),
    "Catnip": (catnip, 110),
    "Feather": (feather, 120),
    "CoffeeMug": (coffee_mug, 100),
    "TinyUmbrella": (tiny_umbrella, 110),
    "PlankPile": (planks_item, None),
    "Sponge": (sponge, 100),
    "Tent": (tent_item, None),
}


# People -------------------------------------------------------------------------------------------------------

THEO_HAIR = tone("#2a1d1a", "#0e0806")


def theo_hair_front(look):
    t = THEO_HAIR
    curls = "".join(f"Q{x + 12} {-178 + (6 if i % 2 else -4)} {x + 24} -150 " for i, x in enumerate(range(-84, 84, 24)))
    d = f"M-88 -84 C-100 -130 -90 -160 -84 -150 {curls}Q100 -150 88 -84 Q70 -120 40 -126 Q0 -112 -40 -126 " \
        f"Q-70 -120 -88 -84 Z"
    return (-104, -196, 208, 124), [shaded(d, t["fill"], t["ink"], lighter(t["fill"], 0.3), None, 5, 0, 6)]


def theo_jacket(t):
    return (path("M-24 -138 L0 -104 L24 -138 Z", fill="#d9f2ff") + path("M-3 -104 H3 V16 H-3 Z", fill=t["dark"]) +
            "".join(circle(0, y, 5, fill=GOLD, stroke=GOLD_INK, stroke_width=2) for y in (-84, -52, -20)) +
            path("M22 -96 H46 V-74 H22 Z", fill=t["light"]) + path("M28 -90 H40", stroke="#ff5d5d", stroke_width=4))


def groom_suit(t):
    return (path("M-26 -138 L0 -96 L26 -138 Z", fill="#fff8ee") + path("M-2 -96 H2 V16 H-2 Z", fill=t["dark"]) +
            path("M-22 -134 L-4 -122 L-22 -110 Z M22 -134 L4 -122 L22 -110 Z", fill="#e0446a",
                 stroke="#8e1f3a", stroke_width=3) + circle(0, -122, 6, fill="#e0446a") +
            circle(36, -98, 10, fill="#fff8ee", stroke="#c9b8a8", stroke_width=3) + circle(36, -98, 4, fill=GOLD))


THEO = {
    "skin": tone("#a8714e", "#603a22"),
    "hair_colour": "#2a1d1a",
    "brow": "#2a1d1a",
    "iris": "#3a2414",
    "top": tone("#3a5a9a", "#1c2e56"),
    "sleeve": tone("#3a5a9a", "#1c2e56"),
    "forearm": tone("#3a5a9a", "#1c2e56"),
    "cuff_forearm": tone("#8fd3ff"),
    "pants": tone("#2f3a56", "#151a2a"),
    "shoes": tone("#7a4a2a", "#3e2212"),
    "sole": "#4a2e1c",
    "hair_front": theo_hair_front,
    "torso_extra": theo_jacket,
}

GROOM = dict(THEO, top=tone("#4a4f5a", "#22262c"), sleeve=tone("#4a4f5a", "#22262c"),
             forearm=tone("#4a4f5a", "#22262c"), cuff_forearm=tone("#fff8ee"), pants=tone("#3d4250", "#1d2026"),
             shoes=tone("#2e333b", "#101214"), sole="#1d2026", torso_extra=groom_suit)


def bride_looks():
    import make_characters as cast
    june = cast.JUNE

    def crown_front(look):
        box, hair = june["hair_front"](look)
        flowers = [circle(x, -160 + abs(x) * 0.18, 12, fill=c, stroke=darker(c, 0.4), stroke_width=3)
                   for x, c in ((-60, "#ff9cc4"), (-30, "#ffffff"), (0, "#ff9cc4"), (30, "#ffffff"), (60, "#ff9cc4"))]
        return (-100, -186, 200, 114), hair + flowers

    def gown(t):
        return (path("M-40 -136 Q0 -116 40 -136", fill="none", stroke="#f2c4d4", stroke_width=8) +
                path("M-56 -46 Q0 -30 56 -46 L58 -36 Q0 -20 -58 -36 Z", fill="#f2c4d4"))

    white = tone("#fff8ee", "#a8988e")
    return dict(june, hair_front=crown_front, top=white, sleeve=white,
                pants=tone("#fff1f4", "#a8988e"), shoes=tone("#fff8ee", "#a8988e"), torso_extra=gown)


# name, look, the skeleton's comment, the actor template's comment
CAST = [
    ("Theo", THEO, "Theo, June's sweetheart and the town's postman.",
     "Theo, standing, feet at the object's position."),
    ("TheoGroom", GROOM, "Theo in his wedding suit, a pink bow tie and a flower in his buttonhole.",
     "Theo in his wedding suit, standing, feet at the object's position."),
    ("JuneBride", bride_looks(), "June dressed for her wedding, all in white with a crown of flowers.",
     "June as the bride, standing, feet at the object's position."),
]


def alley():
    """The yard behind the cafe: brick walls, bins and crates, a drainpipe and a gutter along the roof on the
    right, a washing line across."""
    brick = "#d9a08a"
    out = [gradient("skyAlley", "#8fd3ff", "#d9f2ff"), rect(0, 0, W, 600, fill="url(#skyAlley)")]
    out += [rooftops(0, 360, 560, "#c3e4f2")]
    out += [rect(0, 520, 440, 740, fill=brick), rect(660, 300, 420, 960, fill="#cf9480")]
    out += [rect((x + (60 if (y // 56) % 2 else 0)) % 500 - 60, y, 110, 46, 6, fill=lighter(brick, 0.1))
            for y in range(540, 1250, 56) for x in range(0, 500, 120)]
    out += [rect(660 + (x + (60 if (y // 56) % 2 else 0)) % 480 - 40, y, 110, 46, 6, fill=lighter("#cf9480", 0.1))
            for y in range(320, 1250, 56) for x in range(0, 480, 120)]
    # the roof edge and gutter on the right, the drainpipe down the wall
    out += [path("M640 300 L1080 240 V300 H640 Z", fill="#8a5a4a"), rect(640, 292, 440, 26, 10, fill="#9aa6b0"),
            rect(700, 318, 26, 940, 10, fill="#9aa6b0"), rect(690, 1220, 46, 30, 8, fill="#8a96a0")]
    out += [rect(800, 560, 180, 220, 12, fill="#fff1c2"), rect(800, 660, 180, 12, fill="#cf9480"),
            rect(884, 560, 12, 220, fill="#cf9480"), rect(60, 700, 300, 220, 12, fill="#5a6a8a"),
            rect(80, 720, 120, 180, 6, fill="#8fb8d8"), rect(220, 720, 120, 180, 6, fill="#8fb8d8")]
    # the gap between the buildings, the line across it
    out += [rect(440, 600, 220, 660, fill="#bfd8e6"),
            path("M0 470 Q540 560 1080 440", fill="none", stroke="#fff8ee", stroke_width=5)]
    out += [rect(60, 1100, 160, 160, 16, fill="#4a8a5a"), rect(50, 1090, 180, 30, 10, fill="#3a7a4a"),
            rect(240, 1130, 140, 130, 14, fill="#6b7380"), rect(232, 1120, 156, 26, 10, fill="#5b6370"),
            rect(880, 1120, 150, 130, 10, fill="#c98a5a"), rect(900, 1060, 110, 70, 8, fill="#d9a46a")]
    ground = [rect(0, 1250, W, H - 1250, fill="#b5adb8"), rect(0, 1250, W, 12, fill="#9a92a0")]
    ground += [rect(x, y, 220, 120, 10, fill="#c2bac4") for y in range(1280, H, 150)
               for x in range(-60 + (y // 150 % 2) * 110, W, 240)]
    return out + ground


def bedroom():
    """Theo's bedroom on the wedding morning: sunlight through the window, the bed (Theo asleep in it is a prop),
    a wardrobe with its door open and a long mirror."""
    wall = "#d9eef0"
    out = [rect(0, 0, W, FLOOR, fill=wall), stripes(150, FLOOR, "#cfe8ea", 100, 40),
           rect(0, 0, W, 130, fill="#c6e2e6"), rect(0, 126, W, 12, fill="#a8d0d6")]
    out += window(80, 300, 340, 420, "#ffd9a8", "#fff4d6", "#fff8ee", "skyBed",
                  [circle(330, 420, 50, fill="#fff4c2"), rooftops(80, 560, 340, "#f2d0b0")])
    out += [path("M440 300 L300 1250 H760 L560 300 Z", fill="#fff8d8", opacity=0.22)]
    wardrobe = [rect(760, 360, 300, 890, 16, fill="#a8683a"), rect(780, 380, 126, 840, 10, fill="#7a4a2a"),
                rect(912, 380, 128, 840, 10, fill="#b9784a"), rect(790, 430, 106, 14, 6, fill="#c9b8a8"),
                *[rect(x, 446, 40, 300, 10, fill=c) for x, c in ((796, "#4a4f5a"), (842, "#fff8ee"))],
                rect(920, 780, 12, 40, 6, fill="#ffd34d")]
    mirror = [rect(620, 560, 110, 520, 40, fill="#c98a5a"), rect(632, 572, 86, 496, 32, fill="#e6f4fa"),
              path("M650 640 L700 600 M650 700 L710 650", stroke="#ffffff", stroke_width=10, opacity=0.7)]
    bed = [rect(30, 1000, 80, 260, 20, fill="#8a5230"), rect(60, 1110, 560, 100, 20, fill="#fff8ee"),
           rect(560, 1060, 60, 200, 20, fill="#8a5230"), rect(90, 1080, 150, 60, 30, fill="#ffffff")]
    rug = [ellipse(600, 1560, 300, 80, fill="#ff9b7a", opacity=0.7)]
    return out + wardrobe + mirror + bed + baseboard("#8fc4cc") + planks(FLOOR, "#d9b890", "#d2af86", "#c29e74") + rug


BACKGROUNDS_MORE = {"Alley": alley, "Bedroom": bedroom}


def washing_ambient():
    """Washing pegged on a line, swinging in the breeze."""
    sk = Skeleton("Ambient/Washing", "Washing on a line: a shirt, socks and a towel swinging in the breeze.",
                  "tools/art/make_scenes.py")
    sk.bone("root")
    pieces = [(-300, "#ff9cc4", "M-40 0 H40 L50 30 L30 36 V110 H-30 V36 L-50 30 Z"),
              (-80, "#8fd0ff", "M-14 0 H14 V70 Q14 90 -6 90 H-24 V74 H-6 Q-14 74 -14 60 Z"),
              (120, "#ffcf4a", "M-50 0 H50 V120 H-50 Z"), (320, "#4cd07a", "M-30 0 H30 L40 100 H-40 Z")]
    for i, (x, c, d) in enumerate(pieces):
        sk.bone(f"w{i}", "root", x=x, y=-abs(x) * 0.05)
        sk.part(f"w{i}", f"Ambient/Washing{i}", (-56, -10, 112, 136),
                [path(d, fill=c, stroke=darker(c, 0.3), stroke_width=4), rect(-6, -8, 12, 16, 3, fill="#c98a55")])
        sk.slot(f"w{i}", f"w{i}", f"w{i}")
    a = sk.anim("loop", 5.0)
    for i in range(len(pieces)):
        w = 6 + i * 2
        a.rot(f"w{i}", (0, -w, "InOutSine"), (2.5, w, "InOutSine"), (5.0, -w))
    sk.save()


def curtain_ambient():
    """A light curtain at the open window, breathing in and out."""
    sk = Skeleton("Ambient/Curtain", "A sheer curtain at an open window, swaying in and out.",
                  "tools/art/make_scenes.py")
    sk.bone("root")
    sk.bone("c", "root")
    sk.part("c", "Ambient/CurtainSheer", (-90, -10, 180, 480),
            [path("M-80 0 H80 Q60 240 80 470 H-80 Q-50 240 -80 0 Z", fill="#ffffff", opacity=0.55,
                  stroke="#e6f4fa", stroke_width=4),
             path("M-40 10 Q-20 240 -40 460 M20 10 Q40 240 20 460", fill="none", stroke="#eef8fb", stroke_width=5)])
    sk.slot("c", "c", "c")
    a = sk.anim("loop", 6.0)
    a.rot("c", (0, 0, "InOutSine"), (3.0, 5, "InOutSine"), (6.0, 0))
    a.scale("c", (0, 1, 1, "InOutSine"), (3.0, 1.12, 1, "InOutSine"), (6.0, 1, 1))
    sk.save()


# Props of the last three levels -----------------------------------------------------------------------------


def rubber_duck():
    return [S("M60 150 Q50 210 120 214 Q200 214 200 160 Q196 120 150 130 Q120 136 100 130 Q70 124 60 150 Z",
              "#ffd34d", "#a86a00"),
            S(ellipse_d(110, 90, 46, 42), "#ffd34d", "#a86a00"), circle(124, 80, 8, fill="#3a2a22"),
            S("M150 96 Q184 92 186 104 Q170 116 148 110 Z", "#ff9b3d", "#a8561a", 2, 3, 4),
            glint(96, 70, 20, 8, -30)]


def sneakers():
    shoe = lambda dx, dy: group([S("M30 120 Q30 80 70 84 L120 110 Q170 112 196 130 Q210 150 190 160 H40 Q28 160 30 "
                                   "140 Z", "#ff7a59", "#a8452c",
                                   extra=rect(28, 140, 180, 20, 0, fill="#fff8ee")),
                                 path("M80 96 L96 110 M96 92 L112 106", stroke="#fff8ee", stroke_width=6)],
                                transform=f"translate({dx} {dy})")
    return [shoe(-10, 40), shoe(20, -10)]


def broom():
    bristles = "".join(path(f"M{x} 150 L{x + (x - 120) * 0.3} 226", stroke="#a8683a", stroke_width=5)
                       for x in range(80, 170, 10))
    return [turn(-25, [stroked("M120 10 V150", "#c98a55", 12, "#6e3f1c", 3),
                       S("M80 146 H160 L184 226 H56 Z", "#e3b86a", "#8a5a20", extra=bristles),
                       S(rr(76, 140, 88, 20, 6), "#ff5d5d", "#8e2626", 2, 3, 4)])]


def gutter_pour():
    """Rainwater from the gutter pouring down over someone."""
    return (200, 460), [path("M70 0 Q60 200 40 460 H160 Q140 200 130 0 Z", fill="#8fd3ff", opacity=0.75,
                             stroke="#2f7fb8", stroke_width=5),
                        path("M90 20 Q84 200 70 440 M110 20 Q116 200 130 440", stroke="#d9f2ff", stroke_width=6,
                             fill="none")]


def sleepy_theo():
    """Theo asleep: his head on the pillow, the blanket pulled up (laid over the bed of the Bedroom backdrop)."""
    face = portrait("Theo", "blink")
    return (560, 240), [group(face, transform="translate(222 140) rotate(-80) scale(0.6)"),
                        S("M170 80 Q300 40 540 90 Q560 180 540 230 H150 Q140 150 170 80 Z", "#8fd0ff", "#2f7fb8",
                          extra=path("M200 120 Q350 100 520 130 M190 180 Q350 160 530 190", stroke="#b8e2ff",
                                     stroke_width=12, fill="none"))]


def alarm_clock():
    return [S(ellipse_d(60, 60, 30, 26), "#ff5d5d", "#8e2626"), S(ellipse_d(180, 60, 30, 26), "#ff5d5d", "#8e2626"),
            stroked("M70 200 L56 222 M170 200 L184 222", "#8e2626", 10),
            S(ellipse_d(120, 130, 80, 80), "#ff5d5d", "#8e2626", extra=circle(120, 130, 62, fill="#fff8ee")),
            path("M120 130 V84 M120 130 L150 150", stroke="#3a2a22", stroke_width=8, stroke_linecap="round"),
            circle(120, 130, 8, fill="#3a2a22")]


def teddy_bear():
    fur, ink = "#c98a55", "#6e3f1c"
    return [S(ellipse_d(70, 60, 28, 28), fur, ink), S(ellipse_d(170, 60, 28, 28), fur, ink),
            S(ellipse_d(120, 170, 66, 60), fur, ink, extra=ellipse(120, 180, 36, 30, fill="#e3b07a")),
            S(ellipse_d(120, 96, 58, 52), fur, ink), S(ellipse_d(120, 112, 24, 18), "#e3b07a", ink, 2, 3, 4),
            circle(98, 86, 6, fill="#3a2a22"), circle(142, 86, 6, fill="#3a2a22"), circle(120, 106, 7, fill="#3a2a22"),
            S("M96 140 L120 156 L144 140 L120 148 Z", "#ff5d7e", "#8e1f3a", 1, 2, 3)]


def suit(kind):
    """Theo's wedding suit on its hanger: wrinkled, pressed, or pressed into a waffle."""
    body = "M40 60 Q90 40 120 70 Q150 40 200 60 L220 300 H20 Z"
    cloth = "#4a4f5a"
    extra = path("M120 70 L100 140 L120 300 M120 70 L140 140", stroke="#3a3e48", stroke_width=6, fill="none")
    if kind == "wrinkled":
        extra += path("M50 120 Q70 110 60 140 Q80 150 70 170 M180 110 Q160 130 180 150 Q150 170 176 190 "
                      "M60 220 Q90 210 80 240 M160 230 Q190 220 170 260", stroke="#6b7080", stroke_width=6,
                      fill="none")
    if kind == "waffle":
        extra += "".join(path(f"M{x} 70 V300", stroke="#8a6a3a", stroke_width=6) for x in range(50, 210, 26))
        extra += "".join(path(f"M30 {y} H210", stroke="#8a6a3a", stroke_width=6) for y in range(90, 300, 26))
        cloth = "#b98a4a"
    hanger = stroked("M120 10 Q140 10 140 28 Q140 40 120 46 M40 64 L120 46 L200 64", "#9aa6b0", 6, "#3d4650", 2)
    return (240, 320), [hanger, S(body, cloth, darker(cloth, 0.55), extra=extra),
                        S("M104 76 L120 110 L136 76 Z", "#fff8ee", "#9a8a7a", 2, 3, 4)]


def iron():
    return [S("M30 190 Q40 110 140 110 H200 Q216 110 216 130 V190 Z", "#46b3ff", "#165c9c",
              extra=rect(30, 176, 186, 14, 0, fill="#c9d3dc")),
            stroked("M90 110 Q100 60 160 60 H200 V110", "#4a4f5a", 14, "#22262c", 3),
            circle(170, 150, 10, fill="#ff5d5d"), glint(80, 140, 40, 10, -20),
            path("M70 100 Q60 80 74 64 M110 96 Q100 76 114 60", fill="none", stroke="#c9b8a8", stroke_width=6,
                 stroke_linecap="round")]


def waffle_iron():
    grid = "".join(path(f"M{x} 120 V200", stroke="#8a5a20", stroke_width=5) for x in range(60, 190, 20))
    grid += "".join(path(f"M44 {y} H196", stroke="#8a5a20", stroke_width=5) for y in range(130, 200, 20))
    return [S(rr(30, 110, 180, 100, 20), "#4a4f5a", "#22262c", extra=rect(44, 120, 152, 80, 8, fill="#e3a65a") + grid),
            S("M30 110 L60 40 H220 L210 110 Z", "#6b7380", "#22262c", 3, 4),
            stroked("M210 70 H236", "#c98a55", 12, "#6e3f1c", 3)]


def big_shoe():
    """Theo's wedding shoe, big enough for a cat to sleep in (its front is drawn over her)."""
    return (300, 160), [shadow(150, 150, 130, 10),
                        S("M20 130 Q20 60 80 60 L150 96 Q230 96 276 118 Q292 146 260 150 H36 Q20 150 20 130 Z",
                          "#2e333b", "#101214", 4, 6, 6, rect(20, 138, 270, 14, 0, fill="#1d2026")),
                        path("M90 76 L110 92 M110 70 L130 88", stroke="#c9d3dc", stroke_width=5),
                        glint(200, 112, 40, 8, -10)]


def cat_treats():
    return [S("M60 60 H180 L170 220 H70 Z", "#8a5cd6", "#4a2a8a",
              extra=rect(64, 120, 112, 40, 0, fill="#fff8ee")),
            S(rr(54, 40, 132, 26, 8), "#6a44b0", "#4a2a8a", 2, 3, 4),
            S("M96 140 Q120 120 144 140 Q120 160 96 140 Z", "#5aa8d8", "#2f6e94", 1, 2, 3),
            *[S(ellipse_d(x, y, 12, 8), "#c98a55", "#6e3f1c", 1, 2, 3) for x, y in ((200, 170), (214, 196),
                                                                                  (190, 210))]]


def petal_shower():
    out = []
    for i in range(22):
        x = 20 + (i * 73) % 380
        y = 20 + (i * 131) % 260
        c = ("#ff9cc4", "#ffffff", "#ff6f91")[i % 3]
        out.append(group([ellipse(0, 0, 14, 8, fill=c, stroke=darker(c, 0.25), stroke_width=2)],
                         transform=f"translate({x} {y}) rotate({(i * 47) % 180})"))
    return (420, 300), out


def flower_basket():
    weave = "".join(path(f"M{x} 130 L{x + 6} 210", stroke="#8a5230", stroke_width=4) for x in range(60, 190, 18))
    return [stroked("M60 130 Q120 20 180 130", "#c98a55", 10, "#6e3f1c", 3),
            *[S(ellipse_d(x, y, 14, 8), c, darker(c, 0.3), 1, 2, 3) for x, y, c in
              ((80, 120, "#ff9cc4"), (110, 110, "#ffffff"), (140, 116, "#ff6f91"), (166, 124, "#ff9cc4"),
               (124, 126, "#ff9cc4"))],
            S("M44 130 H196 L178 214 Q176 220 168 220 H72 Q64 220 62 214 Z", "#e3b86a", "#8a5a20", extra=weave)]


def leaf_blower():
    return [S("M40 100 Q40 60 90 60 H150 Q180 60 180 100 V150 Q180 180 150 180 H90 Q40 180 40 150 Z", "#ff9b3d",
              "#a8561a"),
            S("M180 100 L236 110 V140 L180 150 Z", "#4a4f5a", "#22262c", 3, 4),
            stroked("M80 60 Q90 20 140 24", "#4a4f5a", 10, "#22262c", 3),
            path("M236 100 Q226 80 236 70 M236 150 Q226 170 236 180", stroke="#c9d3dc", stroke_width=5,
                 fill="none"), glint(80, 84, 40, 10, 0)]


def metal_detector():
    return [turn(25, [stroked("M120 20 V190", "#9aa6b0", 10, "#3d4650", 3),
                      S(ellipse_d(120, 206, 60, 22), "#4a4f5a", "#22262c", 3, 4, 5,
                        ellipse(120, 206, 36, 10, fill="#6b7380")),
                      S(rr(96, 50, 48, 40, 10), "#ffcf4a", "#a86a00", 2, 3, 4), circle(120, 70, 8, fill="#ff5d5d"),
                      S(rr(108, 14, 24, 30, 8), "#2e333b", "#101214", 1, 2, 3)])]


def beep():
    return (200, 140), [path("M30 70 Q50 40 30 10 M60 80 Q90 40 60 0 M140 80 Q110 40 140 0 M170 70 Q150 40 170 10",
                             fill="none", stroke="#ff5d5d", stroke_width=8, stroke_linecap="round"),
                        path(poly(star_points(100, 90, 40, 18, 8)), fill="#ffcf4a", stroke="#a86a00",
                             stroke_width=5, stroke_linejoin="round")]


def confetti_cannon():
    return [S("M40 190 L150 60 L200 110 L80 220 Z", "#8a5cd6", "#4a2a8a",
              extra=path("M60 190 L150 90 M90 200 L176 106", stroke="#ffcf4a", stroke_width=8)),
            S(ellipse_d(176, 84, 36, 20), "#6a44b0", "#4a2a8a", 2, 3, 4),
            *[S(rr(x, y, 14, 22, 3), c, darker(c, 0.4), 1, 2, 3) for x, y, c in
              ((196, 30, "#ff6f91"), (214, 52, "#46b3ff"), (180, 16, "#ffcf4a"), (222, 20, "#4cd07a"))]]


def confetti():
    out = []
    for i in range(40):
        x = 20 + (i * 97) % 660
        y = 20 + (i * 53) % 440
        c = ("#ff6f91", "#46b3ff", "#ffcf4a", "#4cd07a", "#ffffff")[i % 5]
        if i % 3 == 0:
            out.append(circle(x, y, 9, fill=c, stroke=darker(c, 0.3), stroke_width=2))
        else:
            out.append(group([rect(-6, -12, 12, 24, 3, fill=c, stroke=darker(c, 0.3), stroke_width=2)],
                             transform=f"translate({x} {y}) rotate({(i * 37) % 180})"))
    return (700, 480), out


PROPS_MORE = {
    "GutterPour": gutter_pour, "SleepyTheo": sleepy_theo, "SuitWrinkled": lambda: suit("wrinkled"),
    "SuitPressed": lambda: suit("pressed"), "SuitWaffle": lambda: suit("waffle"), "BigShoe": big_shoe,
    "PetalShower": petal_shower, "Beep": beep, "Confetti": confetti,
}

OBJECTS_MORE = {
    "RubberDuck": (rubber_duck, 100),
    "Sneakers": (sneakers, None),
    "Broom": (broom, 260),
    "AlarmClock": (alarm_clock, 110),
    "TeddyBear": (teddy_bear, 130),
    "Iron": (iron, 130),
    "WaffleIron": (waffle_iron, 140),
    "CatTreats": (cat_treats, 110),
    "FlowerBasket": (flower_basket, 130),
    "LeafBlower": (leaf_blower, 150),
    "MetalDetector": (metal_detector, 220),
    "ConfettiCannon": (confetti_cannon, 160),
}


BACKGROUNDS.update(BACKGROUNDS_MORE)
PROPS.update(PROPS_MORE)
OBJECTS.update(OBJECTS_MORE)
AMBIENT_BUILDERS += [washing_ambient, curtain_ambient]
AMBIENT.update({"Alley": ("Ambient/Washing", (560, 480)), "Bedroom": ("Ambient/Curtain", (250, 520))})


# The chapter's introduction ------------------------------------------------------------------------------------


def intro_background():
    """The town square dressed for the wedding: bunting, an arch of flowers, a cake stall, the fountain."""
    out = [gradient("introSky3", "#ffc9a8", "#fff1dc"), rect(0, 0, 1080, 1920, fill="url(#introSky3)")]
    out += [rooftops(0, 500, 540, "#f2b8b0"), rooftops(500, 480, 580, "#e8aab6")]
    for x, w, wall, roof in ((-30, 300, "#f6d1b6", "#c9736a"), (270, 250, "#f7dcc6", "#b86a78"),
                             (520, 260, "#fde6c8", "#c98a5a"), (780, 330, "#f3cfc0", "#a8607a")):
        out += facade(x, 640, w, 520, wall, roof, "#fff8ee")
    out += bunting(520, 50, ("#ff9cc4", "#ffffff", "#ffd34d", "#8fd3ff"))
    out += bunting(700, 40, ("#ffffff", "#ff9cc4", "#8fd3ff", "#ffd34d"), n=9)
    out += cobbles(1160, "#e6c8b4", "#f0d6c4")
    arch = [stroked("M300 1560 V1020 Q540 760 780 1020 V1560", "#fff8ee", 40, "#c9b8a8", 6)]
    for i in range(15):
        t = i / 14
        import math
        a = math.pi * (1 - t)
        x, y = 540 + 240 * math.cos(a), 1020 - 240 * math.sin(a) * 1.08
        c = ("#ff9cc4", "#ffffff", "#ff6f91")[i % 3]
        arch.append(circle(x, y, 34, fill=c, stroke=darker(c, 0.3), stroke_width=4))
    for y in range(1060, 1560, 80):
        for x in (300, 780):
            arch.append(circle(x, y, 26, fill="#8fd68a", stroke="#4a8a4a", stroke_width=3))
    rings = [circle(500, 1300, 60, fill="none", stroke=GOLD_INK, stroke_width=26),
             circle(500, 1300, 60, fill="none", stroke=GOLD, stroke_width=16),
             circle(590, 1300, 60, fill="none", stroke=GOLD_INK, stroke_width=26),
             circle(590, 1300, 60, fill="none", stroke=GOLD, stroke_width=16)]
    hearts_ = [group([S(HEART, c, darker(c, 0.5), 4, 6, 6)], transform=f"translate({x} {y}) scale({k})")
               for x, y, k, c in ((180, 300, 0.9, "#ff6f91"), (900, 260, 0.7, "#ff9cc4"), (820, 420, 0.5, "#ff6f91"),
                                  (250, 460, 0.5, "#ff9cc4"))]
    return out + arch + rings + hearts_


def portrait(name, mood="happy"):
    """Head and shoulders of one of the cast, taken from their skeleton's parts."""
    import humans
    import make_characters as cast
    looks = {"Theo": THEO, "June": cast.JUNE, "JuneBride": bride_looks(), "TheoGroom": GROOM, "Mia": cast.MIA}
    look = looks[name]
    parts = []
    if look.get("hair_back"):
        parts.append(group(look["hair_back"](look)[1]))
    parts.append(group(humans.torso(look)[1], transform="translate(0 20)"))
    head = [group(humans.head(look)[1]), group(humans.faces(look)[mood])]
    if look.get("glasses"):
        head.append(group(look["glasses"](look)[1]))
    if look.get("hair_front"):
        head.append(group(look["hair_front"](look)[1]))
    parts.append(group(head, transform="translate(0 -120)"))
    return parts


def intro_couple():
    """June and Theo side by side in a round frame, a heart between them."""
    clip = '<clipPath id="disc3"><circle cx="200" cy="200" r="190"/></clipPath>'
    june = group(portrait("June"), transform="translate(130 360) scale(0.95)")
    theo = group(portrait("Theo"), transform="translate(275 360) scale(0.95)")
    heart = group([S(HEART, "#ff5d7e", "#8e1f3a", 4, 6, 6)], transform="translate(200 40) scale(0.6)")
    return [clip, group([circle(200, 200, 190, fill="#ffe4ea"), june, theo, heart], clip_path="url(#disc3)"),
            circle(200, 200, 186, fill="none", stroke="#ff9cc4", stroke_width=10)]


def intro_invitation():
    """The wedding invitation card with two gold rings and a pink ribbon."""
    card = [ellipse(250, 286, 210, 14, fill="#000000", opacity=0.15),
            S(rr(40, 20, 420, 260, 20), "#fff8ee", "#b9a8a0"),
            rect(60, 40, 380, 220, 14, fill="none", stroke="#f2c4d4", stroke_width=6),
            circle(210, 150, 44, fill="none", stroke=GOLD_INK, stroke_width=20),
            circle(210, 150, 44, fill="none", stroke=GOLD, stroke_width=12),
            circle(280, 150, 44, fill="none", stroke=GOLD_INK, stroke_width=20),
            circle(280, 150, 44, fill="none", stroke=GOLD, stroke_width=12),
            S(rr(60, 228, 380, 20, 8), "#ff9cc4", "#a83a6e", 2, 3, 4),
            S("M250 238 L200 200 L200 276 Z M250 238 L300 200 L300 276 Z", "#ff6f91", "#a83a6e", 2, 3, 5),
            circle(250, 238, 14, fill="#ff6f91", stroke="#a83a6e", stroke_width=4)]
    return card


INTRO = {
    "Intro/Chapter3Background": (1080, 1920, intro_background),
    "Intro/Chapter3Item1": (400, 400, intro_couple),
    "Intro/Chapter3Item2": (500, 300, intro_invitation),
}


# Level thumbnails: each takes make_levels' thumbnail(backdrop, (x, y, size), [(drawing, x, y, scale)]) ---------

def _thumbs():
    return {
        21: lambda t: t(fountain_square(), (140, 760, 800), [
            (fountain_rim()[1], 20, 128, 0.24), (ring_box()[1], 60, 40, 0.7), (hearts()[1], 120, 20, 0.3)]),
        22: lambda t: t(dress_shop(), (300, 320, 700), [
            (veil_hanging()[1], 110, 10, 0.5), (train()[1], 0, 150, 0.3), (scissors(), 10, 40, 0.4)]),
        23: lambda t: t(post_office(), (520, 420, 560), [
            (letter_stack()[1], 20, 60, 0.55), (rubber_stamp(), 110, 70, 0.45), (letter()[1], 120, 20, 0.5)]),
        24: lambda t: t(pastry_kitchen(), (60, 560, 760), [
            (tier(300, 120)[1], 30, 120, 0.45), (tier(230, 110, band="#8fd0ff")[1], 46, 74, 0.45),
            (tier(160, 100, band="#ffcf4a")[1], 62, 30, 0.45), (whisk(), 120, 60, 0.45)]),
        25: lambda t: t(greenhouse(), (160, 480, 760), [
            (bouquet()[1], 40, 30, 0.6), (bee()[1], 140, 40, 0.8)]),
        26: lambda t: t(town_hall_inside(), (240, 560, 660), [
            (ring_cushion()[1], 50, 110, 0.6), (zzz()[1], 10, 10, 0.5), (notes()[1], 120, 20, 0.35)]),
        27: lambda t: t(wedding_garden(True), (140, 380, 800), [
            (rain_cloud()[1], 10, 0, 0.35), (marquee()[1], 30, 90, 0.2), (tiny_umbrella(), 130, 110, 0.35)]),
        28: lambda t: t(alley(), (500, 240, 600), [
            (ring_box(False)[1], 110, 130, 0.45), (rubber_duck(), 10, 100, 0.4)]),
        29: lambda t: t(bedroom(), (40, 700, 700), [
            (sleepy_theo()[1], 0, 60, 0.36), (alarm_clock(), 120, 10, 0.36), (zzz()[1], 10, 10, 0.35)]),
        30: lambda t: t(wedding_garden(), (180, 420, 720), [
            (bouquet()[1], 60, 40, 0.5), (confetti()[1], 0, 0, 0.3), (hearts()[1], 120, 10, 0.3)]),
    }


THUMBNAILS = _thumbs()
