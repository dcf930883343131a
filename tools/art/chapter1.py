"""Chapter one, "A New Home", levels 6 to 10: the town market, the lost key at the front door, the old bike in
the courtyard, the picnic by the lake and the housewarming party. Backdrops (1080 x 2280, the ground from
y 1250 down, feet at about y 1460), props at 100 px per unit, item pictures in the 240 square, and the level
thumbnails. make_scenes.py, make_items.py and make_levels.py merge these tables into theirs.
"""

from backgrounds import FLOOR, H, W, baseboard, checker, glow, gradient, planks, rooftops, stripes, window
from objects import S, glint, rr, turn
from props import shadow
from rig import Skeleton
from svgkit import capsule, circle, darker, ellipse, ellipse_d, group, lighter, path, poly, rect, star_points, \
    stroked

SKY = ("#8fd3ff", "#d9f2ff")


def sky(gid, bottom=1250):
    return [gradient(gid, *SKY), rect(0, 0, W, bottom, fill=f"url(#{gid})")]


def cobbles(y0, base, stone, first=30):
    """A square of cobbles whose rows deepen towards the viewer, from a first row `first` px deep."""
    out = [rect(0, y0, W, H - y0, fill=base)]
    y, h, row = y0, first, 0
    while y < H:
        off = 0 if row % 2 else h * 0.9
        x = -off
        while x < W:
            out.append(rect(x + 4, y + 3, h * 1.8 - 8, h - 6, h * 0.35, fill=stone))
            x += h * 1.8
        y += h
        h *= 1.12
        row += 1
    return out


def awning(x, y, w, a, b, n=6):
    """A striped shop awning with a scalloped edge."""
    sw = w / n
    out = [rect(x + i * sw, y, sw, 110, fill=a if i % 2 == 0 else b) for i in range(n)]
    edge = "".join(f"M{x + i * sw} {y + 110} Q{x + (i + 0.5) * sw} {y + 160} {x + (i + 1) * sw} {y + 110} Z"
                   for i in range(n))
    out.append(path(edge, fill=a))
    out.append(rect(x - 10, y - 14, w + 20, 22, 10, fill=darker(a, 0.2)))
    return out


def shopfront(x, y, w, h, wall, a, b, glass="#d9f2ff"):
    return [rect(x, y, w, h, 10, fill=wall), rect(x + 40, y + 200, w - 80, h - 240, 12, fill=glass),
            rect(x + 40, y + 200 + (h - 240) * 0.55, w - 80, 10, fill=darker(wall, 0.1)),
            *awning(x + 10, y + 120, w - 20, a, b)]


# Backdrops ------------------------------------------------------------------------------------------------------


def market():
    """The market square: shopfronts under striped awnings, cobbles, and the fruit stall on the right."""
    out = sky("skyMarket", 900)
    out += [rooftops(0, 460, 540, "#c3e4f2"), rooftops(520, 420, 560, "#b5dbee")]
    out += shopfront(0, 620, 380, 640, "#ffd9b8", "#ff7a59", "#fff8ee")
    out += shopfront(380, 580, 340, 680, "#d9ecf5", "#46b3ff", "#fff8ee")
    out += shopfront(720, 640, 360, 620, "#ffe9b0", "#4cd07a", "#fff8ee")
    out += [rect(0, 1240, W, 20, fill="#d6c7b4")]
    out += cobbles(1250, "#d9cbbb", "#e6dacb")
    # The fruit stall: a table with a cloth, crates in front, its own little awning on poles.
    stall = [rect(600, 900, 16, 360, 8, fill="#8a5230"), rect(1010, 900, 16, 360, 8, fill="#8a5230"),
             *awning(580, 860, 460, "#ff5d5d", "#fff8ee", 5),
             rect(590, 1240, 460, 30, 10, fill="#c98a5a"),
             path("M590 1266 H1050 L1036 1380 H604 Z", fill="#fff4c2"),
             *[rect(x, 1266, 30, 114, fill="#ff9b7a", opacity=0.6) for x in range(610, 1040, 60)],
             rect(610, 1380, 200, 90, 10, fill="#b9784a"), rect(830, 1380, 200, 90, 10, fill="#b9784a"),
             *[circle(x, 1376, 24, fill="#8fd068") for x in range(640, 800, 44)],
             *[circle(x, 1376, 24, fill="#ffcf4a") for x in range(860, 1020, 44)]]
    # A flower bucket at the shop door on the left.
    flowers = [rect(80, 1170, 110, 90, 16, fill="#8fb8d8"),
               *[circle(x, y, 20, fill=c) for x, y, c in ((96, 1150, "#ff6f91"), (134, 1136, "#ffd34d"),
                                                           (172, 1152, "#ff9cc4"), (116, 1116, "#8fd0ff"))]]
    return out + stall + flowers


def doorstep():
    """The front of Mia's building: her blue door up two steps, a drain grate on the pavement, a window box."""
    brick = "#e7a88a"
    out = sky("skyDoor", 400)
    out += [rect(0, 200, W, 1080, fill=brick)]
    out += [rect((x + (60 if (y // 60) % 2 else 0)) % (W + 120) - 60, y, 110, 50, 6, fill=lighter(brick, 0.12))
            for y in range(220, 1260, 60) for x in range(0, W + 120, 120)]
    out += [rect(0, 180, W, 40, fill="#c97a5a")]
    # The door frame (the door itself is a prop), the steps, a lamp, a window with a flower box.
    out += [rect(300, 560, 400, 700, 30, fill="#fff1dc"), rect(330, 590, 340, 680, 20, fill="#5a4a6a"),
            path("M330 700 Q500 560 670 700", fill="none", stroke="#fff1dc", stroke_width=20),
            rect(270, 1250, 460, 40, 12, fill="#cfc6bd"), rect(240, 1284, 520, 40, 12, fill="#bdb3a8"),
            rect(760, 660, 30, 110, 12, fill="#4a4f5a"), circle(775, 790, 30, fill="#fff4c2"),
            *window(820, 380, 200, 260, SKY[0], SKY[1], "#fff8ee", "winDoor"),
            rect(800, 680, 240, 60, 14, fill="#8a5230"),
            *[circle(x, 676, 22, fill=c) for x, c in ((830, "#ff6f91"), (880, "#ffd34d"), (930, "#ff9cc4"),
                                                      (980, "#ff6f91"), (1020, "#ffd34d"))],
            *window(60, 380, 180, 260, SKY[0], SKY[1], "#fff8ee", "winDoor2"),
            rect(120, 1040, 18, 220, 8, fill="#6b7380"), rect(80, 980, 98, 70, 10, fill="#e0574a"),
            rect(92, 994, 74, 16, 6, fill="#fff8ee")]
    out += [rect(0, 1320, W, H - 1320, fill="#b5adb8"), rect(0, 1320, W, 14, fill="#9a92a0")]
    out += [rect(x, 1334, 4, H - 1334, fill="#a59eaa") for x in range(0, W, 180)]
    out += [rect(0, y, W, 4, fill="#a59eaa") for y in (1480, 1700, 1980)]
    return out


def yard():
    """The courtyard behind the building: brick walls, a bike shed, a washing line, a tree in a tub."""
    out = sky("skyYard", 700)
    out += [rooftops(0, 360, 1080, "#c3e4f2")]
    out += [rect(0, 560, W, 700, fill="#d98c6e"),
            *[rect((x + (70 if (y // 56) % 2 else 0)) % (W + 140) - 70, y, 130, 46, 6, fill="#e39b7e")
              for y in range(580, 1250, 56) for x in range(0, W + 140, 140)],
            rect(0, 548, W, 30, 8, fill="#b86e54")]
    shed = [path("M560 700 L1080 640 V740 L560 790 Z", fill="#6a9ac8"), rect(580, 780, 500, 480, fill="#8ab3d8"),
            *[rect(x, 790, 8, 470, fill="#7aa0c4") for x in range(620, 1080, 70)],
            rect(640, 900, 240, 360, 12, fill="#5a7aa0")]
    line = [path("M40 520 Q300 600 540 520", fill="none", stroke="#fff8ee", stroke_width=5),
            path("M120 548 h70 v90 h-70 Z", fill="#ff9cc4"), path("M260 568 h90 l-10 110 h-70 Z", fill="#ffd34d"),
            path("M400 556 h60 v70 h-60 Z", fill="#8fd0ff"), rect(30, 500, 16, 760, 8, fill="#8a7a6a")]
    tub = [rect(60, 1080, 160, 170, 20, fill="#c98a5a"), rect(60, 1080, 160, 24, 10, fill="#b9784a"),
           circle(140, 980, 110, fill="#7cc47a"), circle(185, 1020, 60, fill="#6ab46a"),
           circle(100, 940, 70, fill="#8fd68a"),
           # a little lemon tree: its fruit among the leaves
           *[ellipse(x, y, 15, 12, fill="#ffd34d") for x, y in ((90, 1000), (160, 930), (200, 990), (130, 1040))]]
    ground = [rect(0, 1250, W, H - 1250, fill="#c9bfb2"),
              *[rect(x, y, 170, 96, 12, fill="#d6cdc2") for y in range(1270, H, 120)
                for x in range(-40 + (y // 120 % 2) * 90, W, 190)]]
    return out + shed + line + tub + ground


def lake():
    """A meadow by the lake: far hills, water with reeds and lily pads, grass to the front."""
    out = sky("skyLake", 1000)
    out += [path("M0 900 Q240 760 520 860 T1080 820 V1000 H0 Z", fill="#b6e3a8"),
            path("M0 960 Q300 880 620 950 T1080 930 V1020 H0 Z", fill="#a2d894"),
            gradient("water", "#7fc8f0", "#b8e6ff"), path("M0 1000 H1080 V1180 Q540 1240 0 1180 Z",
                                                          fill="url(#water)"),
            *[rect(x, y, w, 6, 3, fill="#ffffff", opacity=0.6) for x, y, w in
              ((120, 1050, 140), (520, 1080, 200), (820, 1040, 120), (320, 1130, 160))],
            *[ellipse(x, y, 50, 14, fill="#6cb86a") for x, y in ((700, 1130), (860, 1150))],
            circle(700, 1124, 10, fill="#ff9cc4")]
    reeds = [path(f"M{x} 1200 Q{x - 6} 1100 {x + 4} 1040", fill="none", stroke="#5a9e50", stroke_width=8,
                  stroke_linecap="round") for x in (30, 60, 90, 1000, 1030, 1060)]
    reeds += [rect(x - 6, 1030, 14, 50, 7, fill="#8a5230") for x in (60, 1030)]
    grass = [path("M0 1170 Q540 1250 1080 1170 V2280 H0 Z", fill="#9fd68a")]
    grass += [circle(x, y, 7, fill=c) for x, y, c in ((120, 1420, "#ffffff"), (940, 1360, "#ffcf4a"),
                                                      (860, 1700, "#ff9cc4"), (180, 1800, "#ffffff"),
                                                      (500, 2000, "#ffcf4a"), (980, 1960, "#ffffff"))]
    tree = [rect(870, 620, 40, 400, 14, fill="#a8643a"), circle(890, 580, 150, fill="#7cc47a"),
            circle(830, 520, 90, fill="#8fd68a")]
    return out + tree + reeds + grass


def party():
    """Mia's flat, unpacked at last and dressed for a party: sofa, rug, a picture, bunting across the wall."""
    wall = "#ffe3c2"
    out = [rect(0, 0, W, FLOOR, fill=wall), stripes(150, FLOOR, "#ffdcb9"),
           rect(0, 0, W, 140, fill="#f7d6b0"), rect(0, 136, W, 14, fill="#f2c89c"),
           *window(130, 420, 380, 540, "#ffb98a", "#ffe2b8", "#fff8ee", "skyParty",
                   [rooftops(130, 720, 380, "#f2c4a0")])]
    flags = []
    for i in range(11):
        x = 20 + i * 100
        sag = 40 * (1 - ((i - 5) / 5.5) ** 2)
        c = ("#ff6f91", "#ffd34d", "#46b3ff", "#4cd07a")[i % 4]
        flags.append(path(f"M{x} {260 + sag} L{x + 80} {262 + sag} L{x + 40} {340 + sag} Z", fill=c))
    flags.insert(0, path("M0 250 Q540 330 1080 250", fill="none", stroke="#c98a5a", stroke_width=5))
    picture = [rect(640, 470, 300, 220, 12, fill="#c98a5a"), rect(660, 490, 260, 180, 8, fill="#d9f2ff"),
               path("M660 670 L740 570 L800 630 L850 590 L920 670 Z", fill="#9fd68a"),
               circle(860, 530, 20, fill="#fff4c2")]
    sofa = [rect(560, 980, 480, 200, 50, fill="#46b3ff"), rect(540, 1060, 520, 150, 40, fill="#3aa0e8"),
            rect(600, 1000, 190, 100, 30, fill="#8fd0ff"), rect(810, 1000, 190, 100, 30, fill="#8fd0ff"),
            rect(570, 1200, 30, 50, 8, fill="#8a5230"), rect(1000, 1200, 30, 50, 8, fill="#8a5230")]
    lamp = [rect(76, 800, 14, 450, 7, fill="#8a7a6a"), path("M30 820 H136 L110 720 H56 Z", fill="#ffcf4a"),
            glow("partyLamp", "#fff1c2", 0.6), circle(83, 800, 200, fill="url(#partyLamp)")]
    rug = [ellipse(540, 1600, 460, 120, fill="#ff9b7a"), ellipse(540, 1600, 380, 90, fill="#ffb99a")]
    return out + flags + picture + sofa + lamp + [*baseboard("#f2b880"),
                                                  *planks(FLOOR, "#dcae7e", "#d6a574", "#c9935f")] + rug


BACKGROUNDS = {"Market": market, "Doorstep": doorstep, "Yard": yard, "Lake": lake, "Party": party}


# The moving element of each backdrop, where it goes in backdrop pixels.
AMBIENT = {
    "Market": ("Ambient/Clouds", (540, 260)),
    "Doorstep": ("Ambient/Clouds", (540, 120)),
    "Yard": ("Ambient/Clouds", (540, 240)),
    "Lake": ("Ambient/Clouds", (540, 420)),
    "Party": ("Ambient/Balloons", (250, 760)),
}


def balloons_ambient():
    sk = Skeleton("Ambient/Balloons", "Three party balloons on their strings, bobbing and turning a little.",
                  "tools/art/make_scenes.py")
    sk.bone("root")
    for i, (x, c) in enumerate(((-70, "#ff6f91"), (0, "#ffd34d"), (70, "#46b3ff"))):
        sk.bone(f"b{i}", "root", x=x * 0.4, rotation=-x * 0.12)
        body = [path("M0 0 Q-10 -60 0 -120", fill="none", stroke="#9a8a7a", stroke_width=3),
                ellipse(0, -170, 46, 56, fill=c), ellipse(-14, -190, 12, 18, fill="#ffffff", opacity=0.6),
                path("M-6 -114 L6 -114 L0 -124 Z", fill=c)]
        sk.part(f"b{i}", f"Ambient/Balloon{i}", (-50, -230, 100, 234), body)
        sk.slot(f"b{i}", f"b{i}", f"b{i}")
    a = sk.anim("loop", 6.0)
    for i in range(3):
        a.rot(f"b{i}", (0, 0), (1.5 + i * 0.5, 4 - i * 3), (3 + i * 0.3, 0), (4.5, -3 + i * 2), (6, 0))
        a.move(f"b{i}", (0, 0, 0), (3, 0, 12 + i * 4), (6, 0, 0))
    sk.save()


AMBIENT_BUILDERS = [balloons_ambient]


# Props ----------------------------------------------------------------------------------------------------------


def orange():
    return (70, 70), [S(ellipse_d(35, 37, 30, 29), "#ff9b3d", "#a8561a", 3, 5, 5),
                      path("M35 8 Q40 2 46 4", fill="none", stroke="#2e9e55", stroke_width=5,
                           stroke_linecap="round"),
                      ellipse(25, 26, 7, 4, fill="#ffffff", opacity=0.6)]


def shopping_bag_full():
    return (200, 240), [shadow(100, 228, 80), group(shopping_bag(), transform="translate(-20 -8)")]


def balloons_bunch():
    out = []
    for x, y, c in ((70, 90, "#ff6f91"), (140, 70, "#ffd34d"), (105, 150, "#46b3ff"), (170, 140, "#4cd07a")):
        out.append(stroked(f"M{x} {y + 56} Q{x * 0.5 + 60} {y + 160} 120 330", "#9a8a7a", 3))
    for x, y, c in ((70, 90, "#ff6f91"), (140, 70, "#ffd34d"), (105, 150, "#46b3ff"), (170, 140, "#4cd07a")):
        out += [S(ellipse_d(x, y, 44, 54), c, darker(c, 0.5), 4, 6, 5), ellipse(x - 14, y - 22, 10, 16,
                                                                                  fill="#ffffff", opacity=0.6)]
    return (240, 340), out


def trolley_prop():
    return (220, 260), [shadow(110, 246, 96)] + [group(trolley(), transform="translate(-10 10)")]


def key():
    return (90, 40), [S("M4 20 A16 16 0 1 1 36 20 A16 16 0 1 1 4 20 Z M14 20 A6 6 0 1 0 26 20 A6 6 0 1 0 14 20 Z",
                        "#ffd34d", "#a86a00", 2, 3, 4),
                      S("M34 16 H86 V24 H78 V32 H70 V24 H62 V30 H54 V24 H34 Z", "#ffd34d", "#a86a00", 1, 2, 4)]


def magnet_string():
    """A horseshoe magnet hanging from a string, for fishing the key out of the drain."""
    return (120, 520), [stroked("M60 0 V430", "#fff8ee", 4, "#9a8a7a", 2),
                        group(magnet(), transform="translate(0 400) scale(0.5)")]


def front_door(opened=False):
    blue, ink = "#4a7fc8", "#22406e"
    if opened:
        return (340, 680), [S(rr(0, 0, 340, 680, 14), "#2a2238", "#1d1626", 0, 0, 6),
                            path("M0 0 L60 40 V640 L0 680 Z", fill=lighter(blue, 0.1), stroke=ink, stroke_width=6),
                            ellipse(180, 660, 140, 16, fill="#ffe9a0", opacity=0.35)]
    return (340, 680), [
        S(rr(0, 0, 340, 680, 14), blue, ink,
          extra=rect(40, 60, 260, 230, 16, fill=darker(blue, 0.12)) + rect(40, 340, 260, 290, 16,
                                                                           fill=darker(blue, 0.12))),
        S(rr(130, 290, 80, 30, 10), "#ffd34d", "#a86a00", 2, 3, 4),
        S(ellipse_d(280, 380, 18, 18), "#ffd34d", "#a86a00", 3, 4),
        S(rr(262, 410, 36, 50, 10), "#ffd34d", "#a86a00", 2, 3, 4), rect(276, 424, 8, 22, 4, fill="#5a3a10"),
    ]


def grate():
    bars = "".join(rect(x, 10, 12, 56, 6, fill="#3d4650") for x in range(26, 200, 30))
    return (220, 80), [S(rr(6, 6, 208, 68, 16), "#6b7380", "#2e333b", 3, 4, 6),
                       rect(20, 14, 180, 52, 10, fill="#1d2026"), bars]


def bike(flat=False, dirty=False):
    wheel = lambda cx: [circle(cx, 190, 70, fill="none", stroke="#2e333b", stroke_width=22),
                        circle(cx, 190, 70, fill="none", stroke="#4a4f5a", stroke_width=10),
                        circle(cx, 190, 10, fill="#9aa6b0"),
                        *[path(f"M{cx} 190 L{cx + 60 * c} {190 + 60 * s}", stroke="#c9d3dc", stroke_width=3)
                          for c, s in ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7),
                                       (-0.7, -0.7))]]
    frame = "#ff7a59"
    rear = wheel(80)
    if flat:
        rear = [ellipse(80, 236, 78, 26, fill="#2e333b"), circle(80, 200, 58, fill="none", stroke="#4a4f5a",
                                                                   stroke_width=8), circle(80, 200, 10,
                                                                                          fill="#9aa6b0")]
    body = [shadow(180, 262, 170, 12), *rear, *wheel(290),
            stroked("M80 190 L150 100 L260 100 L290 190 M150 100 L180 190 L80 190 M180 190 L260 100", frame, 14,
                    darker(frame, 0.5), 4),
            stroked("M150 100 L140 70 M260 100 L250 50 L280 44", "#4a4f5a", 10, "#22262c", 3),
            S(rr(116, 56, 56, 20, 10), "#4a4f5a", "#22262c", 2, 3, 4),
            S(ellipse_d(180, 190, 16, 16), "#9aa6b0", "#3d4650", 2, 3, 4)]
    if dirty:
        body += [ellipse(x, y, r * 1.4, r, fill="#8a6a4a", opacity=0.75) for x, y, r in
                 ((130, 120, 18), (220, 110, 14), (90, 170, 16), (290, 160, 14), (190, 160, 12))]
    return (380, 280), body


def dirt():
    """Mud and dust over the old bike: a separate picture so it can fade away once the bike is washed."""
    return (380, 280), [ellipse(x, y, r * 1.5, r, fill="#8a6a4a", opacity=0.8) for x, y, r in
                        ((120, 110, 22), (210, 96, 18), (84, 180, 24), (290, 170, 22), (180, 170, 16),
                         (250, 130, 14), (60, 220, 12))] + [
        ellipse(x, y, r, r * 0.6, fill="#6e5238", opacity=0.8) for x, y, r in ((150, 130, 10), (270, 190, 9))]


def bubbles():
    spots = ((40, 120, 30), (90, 70, 22), (140, 110, 34), (190, 60, 20), (220, 120, 26), (110, 30, 16))
    return (260, 160), [circle(x, y, r, fill="#e6f5ff", opacity=0.7, stroke="#8fd0ff", stroke_width=4)
                        for x, y, r in spots] + [ellipse(x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.15,
                                                         fill="#ffffff") for x, y, r in spots]


def bike_basket():
    weave = "".join(path(f"M{x} 10 V90", stroke="#8a5230", stroke_width=4) for x in range(20, 140, 20))
    return (150, 100), [S("M6 10 H144 L130 92 Q128 98 120 98 H30 Q22 98 20 92 Z", "#d9a05b", "#6e3f1c",
                          extra=weave + path("M10 50 H140", stroke="#8a5230", stroke_width=4)),
                        S(rr(0, 0, 150, 18, 9), "#c98a55", "#6e3f1c", 2, 3, 4)]


def blanket():
    check = "".join(rect(x, y, 40, 20, 0, fill="#ffffff", opacity=0.55) for x in range(0, 400, 80)
                    for y in range(0, 120, 40))
    check += "".join(rect(x + 40, y + 20, 40, 20, 0, fill="#ffffff", opacity=0.55) for x in range(0, 400, 80)
                     for y in range(0, 100, 40))
    return (420, 140), [S("M40 20 H380 L410 120 H10 Z", "#ff5d5d", "#8e2626", 4, 6, 6, check)]


def stone():
    return (70, 50), [shadow(35, 44, 30, 6), S(ellipse_d(35, 28, 30, 18), "#bdb6ae", "#6b645d", 3, 4, 5)]


def ant():
    return (44, 30), [ellipse(10, 18, 8, 7, fill="#3a2a22"), ellipse(22, 16, 6, 5, fill="#3a2a22"),
                      ellipse(34, 14, 7, 6, fill="#3a2a22"),
                      path("M16 22 L10 30 M22 20 L22 30 M28 20 L34 30 M36 8 L42 2", stroke="#3a2a22",
                           stroke_width=3, stroke_linecap="round")]


def record_player_prop():
    return (240, 200), [shadow(120, 190, 110)] + [group(record_player(), transform="translate(0 -20)")]


def music_notes():
    note = lambda x, y, c: [S(ellipse_d(x, y, 16, 12), c, darker(c, 0.5), 2, 3, 4),
                            stroked(f"M{x + 14} {y - 2} V{y - 60} L{x + 36} {y - 50}", darker(c, 0.5), 6)]
    return (200, 200), note(40, 160, "#8a5cd6") + note(110, 110, "#ff6f91") + note(150, 180, "#46b3ff")


def flash():
    return (400, 400), [glow("flashGlow", "#ffffff", 1.0), circle(200, 200, 200, fill="url(#flashGlow)")]


def photo_frame():
    people = [circle(x, 120, 26, fill=c) for x, c in ((70, "#ffd7b8"), (130, "#e8b08a"), (190, "#8a5a3c"))]
    people += [rect(x - 30, 146, 60, 60, 24, fill=c) for x, c in ((70, "#35b8b0"), (130, "#e0a43a"),
                                                                  (190, "#ffcf4a"))]
    return (260, 230), [S(rr(0, 0, 260, 230, 14), "#c98a5a", "#6e3f1c"),
                        rect(20, 20, 220, 190, 8, fill="#ffe9c8"), *people,
                        path("M60 100 Q70 84 80 100", fill="none", stroke="#8a4a2b", stroke_width=10)]


def side_table():
    wood, ink = "#c98a55", "#6e3f1c"
    return (240, 200), [shadow(120, 190, 70, 10),
                        S("M108 60 H132 L140 186 H100 Z", darker(wood, 0.1), ink, 2, 3, 5),
                        S(rr(90, 176, 60, 14, 7), wood, ink, 2, 3, 4),
                        S(ellipse_d(120, 50, 112, 26), lighter(wood, 0.1), ink, 4, 6, 6),
                        S(rr(8, 46, 224, 22, 11), wood, ink, 2, 3, 5)]


PROPS = {
    "SideTable": side_table,
    "Orange": orange, "ShoppingBagFull": shopping_bag_full, "BalloonBunch": balloons_bunch,
    "Trolley": trolley_prop, "Key": key, "MagnetString": magnet_string, "FrontDoor": front_door,
    "FrontDoorOpen": lambda: front_door(True), "Grate": grate, "Bike": bike, "BikeFlat": lambda: bike(True),
    "Dirt": dirt, "Bubbles": bubbles, "BikeBasket": bike_basket, "Blanket": blanket, "Stone": stone,
    "Ant": ant, "RecordPlayer": record_player_prop, "MusicNotes": music_notes, "Flash": flash,
    "PhotoFrame": photo_frame,
}


# Items (and the hand-held props drawn from them) ------------------------------------------------------------------


def shopping_bag():
    leaves = [S(ellipse_d(x, y, 16, 30), "#4cd07a", "#1f6e3e", 2, 3, 4) for x, y in ((96, 70), (118, 60))]
    return [*leaves, S(ellipse_d(150, 74, 22, 22), "#ff9b3d", "#a8561a", 2, 3, 4),
            S(rr(130, 30, 20, 56, 10), "#fff4c2", "#b38a3a", 2, 3, 4),
            stroked("M86 96 Q86 50 120 50 Q154 50 154 96", "#c98a55", 8, "#6e3f1c", 3),
            S("M56 90 H184 L172 214 Q170 222 160 222 H80 Q70 222 68 214 Z", "#f2cf9a", "#8a5a20",
              extra=rect(56, 140, 130, 22, 0, fill="#4cd07a")),
            glint(84, 124, 10, 34, 0, 0.5)]


def trolley():
    return [stroked("M40 40 H70 L96 170 H200", "#6b7380", 10, "#2e333b", 3),
            S("M80 70 H214 L196 150 H96 Z", "#46b3ff", "#165c9c",
              extra="".join(path(f"M{x} 70 L{x - 8} 150", stroke="#8fd0ff", stroke_width=4)
                            for x in range(110, 214, 26))),
            S(ellipse_d(110, 200, 16, 16), "#4a4f5a", "#22262c", 2, 3, 4),
            S(ellipse_d(186, 200, 16, 16), "#4a4f5a", "#22262c", 2, 3, 4)]


def balloons_item():
    _, body = balloons_bunch()
    return [group(body, transform="translate(36 10) scale(0.7)")]


def magnet():
    d = "M40 40 H96 V130 Q96 160 120 160 Q144 160 144 130 V40 H200 V130 Q200 216 120 216 Q40 216 40 130 Z"
    return [S(d, "#ff5d5d", "#8e2626", extra=rect(40, 40, 160, 40, 0, fill="#e6ecf2")),
            path("M40 80 H96 M144 80 H200", stroke="#8e2626", stroke_width=5),
            path("M20 20 l14 12 M220 20 l-14 12 M120 10 v16", stroke="#ffcf4a", stroke_width=6,
                 stroke_linecap="round")]


def oil_can():
    return [stroked("M150 96 L222 40", "#9aa6b0", 10, "#3d4650", 4),
            S("M50 110 Q50 84 76 84 H150 Q176 84 176 110 V190 Q176 206 160 206 H66 Q50 206 50 190 Z", "#4cd07a",
              "#1f6e3e", extra=rect(50, 140, 126, 26, 0, fill="#ffcf4a")),
            S(rr(92, 62, 42, 26, 8), "#9aa6b0", "#3d4650", 2, 3, 4),
            stroked("M52 120 Q20 130 30 170 Q36 190 52 186", "#4a4f5a", 9, "#22262c", 3),
            S("M222 40 Q232 56 226 64 Q216 64 216 54 Z", "#5a3a10", "#2a1a08", 0, 0, 3)]


def pump():
    return [S(rr(100, 60, 40, 150, 14), "#ff5d5d", "#8e2626"),
            S(rr(60, 24, 120, 30, 14), "#4a4f5a", "#22262c", 3, 4), S(rr(112, 50, 16, 20, 4), "#9aa6b0",
                                                                        "#3d4650", 1, 2, 3),
            S(rr(70, 200, 100, 22, 10), "#4a4f5a", "#22262c", 3, 4),
            stroked("M140 180 Q200 190 200 140 Q200 110 216 100", "#2e333b", 8, "#22262c", 2),
            glint(112, 110, 8, 40, 0, 0.6)]


def basket_item():
    return [group(bike_basket()[1], transform="translate(45 70)")]


def helmet():
    return [S("M30 160 Q30 60 120 56 Q210 60 210 160 Z", "#46b3ff", "#165c9c",
              extra=path("M80 60 Q100 100 96 160 M150 60 Q136 100 144 160", stroke="#8fd0ff", stroke_width=12)),
            S(rr(20, 150, 200, 24, 12), "#2e333b", "#22262c", 2, 3, 4),
            stroked("M60 174 Q80 210 120 212 Q160 210 180 174", "#2e333b", 6),
            glint(70, 100, 40, 12, -40)]


def stones_item():
    return [S(ellipse_d(84, 160, 56, 36), "#bdb6ae", "#6b645d"), S(ellipse_d(156, 170, 50, 30), "#a8a198",
                                                                      "#5e5850"),
            S(ellipse_d(120, 110, 44, 30), "#cfc8c0", "#6b645d"), glint(100, 96, 24, 8, -10)]


def umbrella():
    canopy = "M20 120 Q30 30 120 28 Q210 30 220 120 Q200 104 180 120 Q160 104 140 120 Q120 104 100 120 " \
             "Q80 104 60 120 Q40 104 20 120 Z"
    return [stroked("M120 30 V200 Q120 222 98 220 Q84 218 84 204", "#6e3f1c", 9, "#3a1e0a", 3),
            S(canopy, "#ff6f91", "#a83a5e",
              extra=path("M120 28 Q90 70 80 116 M120 28 Q150 70 160 116", stroke="#ffffff", stroke_width=16,
                         opacity=0.5))]


def cookie_item():
    chips = "".join(circle(x, y, 9, fill="#6e3f1c") for x, y in ((90, 96), (140, 88), (120, 130), (84, 146),
                                                                    (156, 140), (118, 172)))
    return [S(ellipse_d(120, 130, 84, 80), "#e3a65a", "#8a5a20", extra=chips), glint(80, 86, 30, 10, -30)]


def record_player():
    return [S(rr(20, 110, 200, 90, 18), "#c98a55", "#6e3f1c"),
            S(ellipse_d(110, 112, 80, 22), "#2e333b", "#1d2026", 2, 3, 4),
            ellipse(110, 112, 50, 12, fill="none", stroke="#4a4f5a", stroke_width=3),
            S(ellipse_d(110, 112, 16, 5), "#ff5d5d", "#8e2626", 0, 0, 2),
            stroked("M196 96 L170 118", "#c9d3dc", 6, "#5b6670", 2),
            S(ellipse_d(200, 94, 10, 10), "#c9d3dc", "#5b6670", 1, 2, 3),
            S(ellipse_d(60, 170, 12, 12), "#ffd34d", "#a86a00", 1, 2, 3),
            S(ellipse_d(180, 170, 12, 12), "#ffd34d", "#a86a00", 1, 2, 3)]


def drum():
    return [stroked("M150 30 L100 110 M190 40 L120 116", "#c98a55", 9, "#6e3f1c", 3),
            S("M40 120 V190 Q120 230 200 190 V120 Z", "#ff5d5d", "#8e2626",
              extra="".join(path(f"M{x} 130 L{x + 30} 200", stroke="#fff4c2", stroke_width=5)
                            for x in range(40, 200, 40))),
            S(ellipse_d(120, 120, 80, 24), "#fff8ee", "#9a8a7a", 3, 4)]


def camera():
    return [S(rr(30, 80, 180, 120, 22), "#4a4f5a", "#22262c"),
            S(rr(60, 60, 60, 30, 10), "#4a4f5a", "#22262c", 2, 3, 4),
            S(ellipse_d(120, 140, 46, 46), "#2e333b", "#1d2026", 3, 4),
            S(ellipse_d(120, 140, 28, 28), "#46b3ff", "#165c9c", 3, 4), circle(110, 130, 8, fill="#ffffff"),
            S(rr(160, 96, 30, 18, 6), "#fff4c2", "#b38a3a", 1, 2, 3), rect(40, 110, 160, 8, fill="#6b7380")]


# name: (drawing, prop size in px or None for no prop)
OBJECTS = {
    "ShoppingBag": (shopping_bag, 160),
    "Trolley": (trolley, None),
    "Balloons": (balloons_item, None),
    "Magnet": (magnet, None),
    "OilCan": (oil_can, 110),
    "Pump": (pump, 150),
    "Basket": (basket_item, None),
    "Helmet": (helmet, 150),
    "Stones": (stones_item, None),
    "Umbrella": (umbrella, 220),
    "Cookie": (cookie_item, None),
    "RecordPlayer": (record_player, None),
    "Drum": (drum, 160),
    "Camera": (camera, 110),
}


# Level thumbnails: each takes make_levels' thumbnail(backdrop, (x, y, size), [(drawing, x, y, scale)]) ---------

def _thumbs():
    import objects
    import props as base
    return {
        6: lambda t: t(market(), (520, 760, 600), [
            (orange()[1], 120, 110, 0.6), (orange()[1], 150, 110, 0.6), (orange()[1], 135, 88, 0.6),
            (shopping_bag(), 10, 80, 0.45)]),
        7: lambda t: t(doorstep(), (240, 640, 600), [
            (front_door()[1], 40, 30, 0.3), (key()[1], 120, 140, 0.9), (magnet(), 120, 20, 0.3)]),
        8: lambda t: t(yard(), (400, 800, 600), [(bike(True)[1], 10, 80, 0.48), (pump(), 130, 40, 0.4)]),
        9: lambda t: t(lake(), (200, 900, 600), [
            (blanket()[1], 10, 120, 0.42), (objects.cake(), 70, 80, 0.28), (ant()[1], 140, 170, 0.9),
            (ant()[1], 168, 176, 0.9)]),
        10: lambda t: t(party(), (480, 220, 600), [
            (record_player(), 20, 100, 0.42), (music_notes()[1], 100, 40, 0.45),
            (base.gold_star()[1], 150, 10, 0.4)]),
    }


THUMBNAILS = _thumbs()
