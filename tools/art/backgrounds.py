"""The levels' backdrops, 1080 x 2280: no outlines and soft contrast, so the story in front reads first.

The camera shows the full width on every phone and cuts the height: a 1080 x 1920 phone sees y 180 to 2100,
a tall one all of it, a 4:3 tablet only y 420 to 1860. Interiors put the foot of the wall at y 1250 (world
y -1.1); the item buttons cover the lowest 500 pixels of the screen.
"""

from svgkit import circle, darker, ellipse, group, lighter, mix, path, rect

W, H = 1080, 2280
FLOOR = 1250


def gradient(gid, top, bottom, x2=0, y2=1):
    return (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient></defs>')


def glow(gid, colour, opacity):
    return (f'<defs><radialGradient id="{gid}"><stop offset="0" stop-color="{colour}" stop-opacity="{opacity}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>')


def stripes(y0, y1, colour, step=120, width=56):
    return "".join(rect(x, y0, width, y1 - y0, fill=colour) for x in range(30, W, step))


def rows(y0, first=36, growth=1.16):
    """Floor rows that deepen towards the viewer, so a flat floor reads as going back to the wall."""
    y, h = y0, first
    while y < H:
        yield y, h
        y += h
        h *= growth


def planks(y0, base, alt, seam):
    out = [rect(0, y0, W, H - y0, fill=base)]
    for i, (y, h) in enumerate(rows(y0)):
        if i % 2:
            out.append(rect(0, y, W, h, fill=alt))
        out.append(rect(0, y, W, 3 + h / 40, fill=seam))
        off = 140 if i % 2 else 0
        for x in range(off + 90, W, 300):
            out.append(rect(x, y, 4, h, fill=seam))
    out.append(rect(0, y0, W, 60, fill="#000000", opacity=0.06))
    return out


def checker(y0, a, b, size=120):
    out = [rect(0, y0, W, H - y0, fill=a)]
    for j, (y, h) in enumerate(rows(y0, 44, 1.14)):
        for i, x in enumerate(range(0, W, size)):
            if (i + j) % 2:
                out.append(rect(x, y, size, h, fill=b))
    out.append(rect(0, y0, W, 60, fill="#000000", opacity=0.05))
    return out


def window(x, y, w, h, sky_top, sky_bottom, frame, gid, outside=()):
    return [rect(x - 24, y - 24, w + 48, h + 48, 26, fill=frame),
            gradient(gid, sky_top, sky_bottom), rect(x, y, w, h, 10, fill=f"url(#{gid})"),
            *outside,
            rect(x + w / 2 - 9, y, 18, h, fill=frame), rect(x, y + h * 0.45 - 9, w, 18, fill=frame),
            rect(x - 40, y + h + 14, w + 80, 30, 12, fill=darker(frame, 0.08))]


def baseboard(colour, y=FLOOR):
    return [rect(0, y - 26, W, 30, fill=colour), rect(0, y - 26, W, 6, fill=lighter(colour, 0.3))]


def rooftops(x, y, w, colour):
    d = (f"M{x} {y + 200} V{y + 120} H{x + w * 0.2} V{y + 70} L{x + w * 0.3} {y + 30} L{x + w * 0.4} {y + 70} "
         f"V{y + 110} H{x + w * 0.6} V{y + 50} H{x + w * 0.75} V{y + 100} H{x + w} V{y + 200} Z")
    return path(d, fill=colour)


def lettering(word, x, y, h, colour, width=None):
    """Shop-sign capitals as round strokes (the pictures carry no fonts): each letter h tall, 0.62 h wide, a
    quarter of h apart. Knows the letters the town's signs spell."""
    w, gap = h * 0.62, h * 0.25
    strokes = {
        "A": lambda x0: (f"M{x0} {y + h} L{x0 + w / 2} {y} L{x0 + w} {y + h} "
                         f"M{x0 + w * 0.22} {y + h * 0.64} H{x0 + w * 0.78}"),
        "C": lambda x0: (f"M{x0 + w} {y + h * 0.2} Q{x0 + w * 0.8} {y} {x0 + w * 0.5} {y} Q{x0} {y} {x0} {y + h / 2} "
                         f"Q{x0} {y + h} {x0 + w * 0.5} {y + h} Q{x0 + w * 0.8} {y + h} {x0 + w} {y + h * 0.8}"),
        "E": lambda x0: f"M{x0 + w} {y} H{x0} V{y + h} H{x0 + w} M{x0} {y + h / 2} H{x0 + w * 0.8}",
        "F": lambda x0: f"M{x0 + w} {y} H{x0} V{y + h} M{x0} {y + h / 2} H{x0 + w * 0.8}",
        "I": lambda x0: (f"M{x0 + w / 2} {y} V{y + h} M{x0 + w * 0.2} {y} H{x0 + w * 0.8} "
                         f"M{x0 + w * 0.2} {y + h} H{x0 + w * 0.8}"),
        "R": lambda x0: (f"M{x0} {y + h} V{y} H{x0 + w * 0.55} Q{x0 + w} {y} {x0 + w} {y + h * 0.27} "
                         f"Q{x0 + w} {y + h * 0.52} {x0 + w * 0.55} {y + h * 0.52} H{x0} "
                         f"M{x0 + w * 0.5} {y + h * 0.52} L{x0 + w} {y + h}"),
    }
    d = " ".join(strokes[c](x + i * (w + gap)) for i, c in enumerate(word))
    return path(d, fill="none", stroke=colour, stroke_width=width or h * 0.2, stroke_linecap="round",
                stroke_linejoin="round")


def lettering_width(word, h):
    return len(word) * h * 0.62 + (len(word) - 1) * h * 0.25


def mug(x, y, colour, w=52, h=56):
    """A mug on a shelf, handle to the right."""
    return [path(f"M{x + w - 4} {y + h * 0.25} Q{x + w + 22} {y + h * 0.25} {x + w + 20} {y + h * 0.5} "
                 f"Q{x + w + 18} {y + h * 0.78} {x + w - 4} {y + h * 0.75}", fill="none",
                 stroke=darker(colour, 0.12), stroke_width=9, stroke_linecap="round"),
            rect(x, y, w, h, 12, fill=colour), rect(x, y, w, 10, 5, fill=darker(colour, 0.12)),
            rect(x + 8, y + 16, 8, h - 28, 4, fill=lighter(colour, 0.45))]


# The levels ----------------------------------------------------------------------------------------------------


def level1():
    """Mia's new flat on moving day: bare warm walls, a big window, bare floorboards."""
    wall = "#ffe3c2"
    return [
        rect(0, 0, W, FLOOR, fill=wall), stripes(150, FLOOR, "#ffdcb9"),
        rect(0, 0, W, 140, fill="#f7d6b0"), rect(0, 136, W, 14, fill="#f2c89c"),
        *window(130, 420, 380, 540, "#8fd3ff", "#d9f2ff", "#fff8ee", "sky1",
                [rooftops(130, 720, 380, "#c3e4f2"), circle(420, 520, 46, fill="#fff8d8", opacity=0.9)]),
        rect(900, 720, 56, 86, 12, fill="#fff8ee"), rect(918, 742, 20, 30, 6, fill="#f2d9bf"),
        rect(760, 1120, 70, 70, 12, fill="#fff8ee"), circle(782, 1155, 6, fill="#d9c2a8"),
        circle(808, 1155, 6, fill="#d9c2a8"),
        *baseboard("#f2b880"),
        *planks(FLOOR, "#dcae7e", "#d6a574", "#c9935f"),
        path(f"M150 {FLOOR + 10} L560 {FLOOR + 10} L760 1720 L250 1720 Z", fill="#ffffff", opacity=0.16),
    ]


def level2():
    """The kitchen: tiles, a window with a plant, cupboards, a counter on the left."""
    wood = "#e2b488"
    tiles = [rect(0, 660, W, FLOOR - 660, fill="#e6f3ec")]
    tiles += [rect(0, y, W, 4, fill="#d3e6dc") for y in range(740, FLOOR, 80)]
    tiles += [rect(x, 660, 4, FLOOR - 660, fill="#d3e6dc") for x in range(60, W, 80)]
    counter = [rect(0, 1000, 540, FLOOR - 1000, fill=wood), rect(0, 980, 560, 36, 10, fill="#f7f2ea"),
               rect(0, 1012, 560, 8, fill="#d9d2c8"),
               rect(30, 1046, 230, 180, 14, fill=lighter(wood, 0.12)), rect(290, 1046, 230, 180, 14,
                                                                             fill=lighter(wood, 0.12)),
               rect(226, 1110, 18, 48, 9, fill="#b9824a"), rect(306, 1110, 18, 48, 9, fill="#b9824a")]
    pot = [ellipse(360, 980, 96, 14, fill="#000000", opacity=0.1),
           rect(280, 890, 160, 90, 24, fill="#8d99a6"), rect(268, 880, 184, 24, 12, fill="#a7b2bd"),
           rect(340, 860, 40, 24, 10, fill="#6b7380")]
    jars = [rect(80, 880, 70, 100, 18, fill="#f2c4a0"), rect(80, 870, 70, 20, 8, fill="#c98a5a"),
            rect(170, 910, 56, 70, 14, fill="#d9ecf5"), rect(170, 900, 56, 16, 8, fill="#8fb8d8")]
    cupboards = [rect(600, 180, 480, 400, 0, fill=wood), rect(620, 200, 210, 360, 16, fill=lighter(wood, 0.12)),
                 rect(850, 200, 210, 360, 16, fill=lighter(wood, 0.12)),
                 rect(806, 480, 14, 40, 7, fill="#b9824a"), rect(862, 480, 14, 40, 7, fill="#b9824a"),
                 rect(600, 576, 480, 12, fill=darker(wood, 0.1))]
    plant = [rect(210, 650, 90, 70, 16, fill="#e07a4a"),
             ellipse(230, 630, 30, 16, fill="#7cc47a"), ellipse(280, 620, 34, 18, fill="#6cb86a"),
             ellipse(255, 600, 26, 30, fill="#8fd68a")]
    return [rect(0, 0, W, 660, fill="#fff0dc"), *tiles,
            *window(90, 300, 360, 380, "#8fd3ff", "#d9f2ff", "#fff8ee", "sky2"), *plant,
            *cupboards, *counter, *pot, *jars,
            *baseboard("#d9b08a"), *checker(FLOOR, "#f2dcc0", "#ead0ae")]


def level2_door():
    """The landing outside Mr. Bo's flat: his door goes in the middle (a prop)."""
    panel = "#d9a877"
    wainscot = [rect(0, 880, W, FLOOR - 880, fill=panel)]
    wainscot += [rect(x, 920, 150, FLOOR - 960, 12, fill=lighter(panel, 0.1)) for x in range(40, W, 190)]
    wainscot += [rect(0, 872, W, 16, fill=darker(panel, 0.08))]
    painting = [rect(80, 380, 240, 180, 10, fill="#c98a5a"), rect(96, 396, 208, 148, 6, fill="#d9f2ff"),
                path("M96 544 L170 450 L220 510 L260 470 L304 544 Z", fill="#9fd68a"),
                circle(260, 430, 18, fill="#fff4c2")]
    lamp = [glow("lampglow", "#fff1c2", 0.8), circle(840, 560, 220, fill="url(#lampglow)"),
            rect(816, 560, 48, 90, 14, fill="#f7e3b8"), path("M800 560 L880 560 L860 500 L820 500 Z",
                                                             fill="#ffcf7a")]
    runner = [path(f"M380 {H} L460 {FLOOR + 6} H620 L700 {H} Z", fill="#d9685a"),
              path(f"M410 {H} L472 {FLOOR + 6} H608 L670 {H} Z", fill="none", stroke="#f2a65a", stroke_width=10)]
    plant = [rect(40, 1100, 120, 150, 24, fill="#c98a5a"),
             ellipse(70, 1070, 40, 70, fill="#6cb86a"), ellipse(130, 1060, 40, 80, fill="#7cc47a"),
             ellipse(100, 1020, 36, 90, fill="#8fd68a")]
    return [rect(0, 0, W, 880, fill="#f5dcc4"), stripes(0, 880, "#f2d6bb", 100, 40), *wainscot, *painting,
            *lamp, *baseboard("#b9784a"), *planks(FLOOR, "#c99a6e", "#c39366", "#b38258"), *runner, *plant]


def level3(dark=False):
    """The living room on a rainy night, lit by a floor lamp; with `dark`, the lights are out."""
    wall = "#2a2d52" if dark else "#5c5a8e"
    floor = ("#262842", "#23253e", "#1e2036") if dark else ("#6e5a7a", "#675370", "#5c4866")
    sky = ("#2c3a6e", "#44558e") if dark else ("#1c2446", "#2c3a66")
    out = [rect(0, 0, W, FLOOR, fill=wall), stripes(150, FLOOR, darker(wall, 0.06)),
           rect(0, 0, W, 140, fill=darker(wall, 0.1)), rect(0, 136, W, 14, fill=darker(wall, 0.16))]
    stain = [ellipse(540, 170, 120, 34, fill="#000000" if dark else "#4a4470", opacity=0.35),
             ellipse(540, 168, 70, 18, fill="#000000" if dark else "#3e3866", opacity=0.4)]
    out += stain
    out += window(140, 380, 420, 560, sky[0], sky[1], "#9a94b8" if dark else "#d9d2e6", "sky3d" if dark else "sky3",
                  [rooftops(140, 720, 420, "#141a33" if dark else "#161c38")])
    out += [rect(680, 1130, 70, 70, 12, fill="#6e6a96" if dark else "#e6e0f0"),
            circle(702, 1165, 6, fill="#2a2d52"), circle(728, 1165, 6, fill="#2a2d52")]
    if not dark:
        out += [glow("lamp3", "#ffd08a", 0.55), circle(880, 760, 420, fill="url(#lamp3)"),
                rect(872, 700, 16, 540, 8, fill="#8a7a9a"), ellipse(880, 1246, 80, 14, fill="#8a7a9a"),
                path("M790 700 L970 700 L930 580 L830 580 Z", fill="#ffd08a")]
    else:
        out += [rect(872, 700, 16, 540, 8, fill="#3a3c60"), ellipse(880, 1246, 80, 14, fill="#3a3c60"),
                path("M790 700 L970 700 L930 580 L830 580 Z", fill="#4a4c74")]
    out += baseboard(darker(wall, 0.2))
    out += planks(FLOOR, *floor)
    if dark:
        out.append(rect(0, 0, W, H, fill="#0c1030", opacity=0.25))
    return out


def level4():
    """The park on a sunny day: hills, a path, a bench; the big tree is a prop of its own."""
    hills = [path("M0 1000 Q200 880 420 960 T820 930 T1080 960 V1200 H0 Z", fill="#b6e3a8"),
             path("M0 1080 Q260 980 520 1060 T1080 1040 V1240 H0 Z", fill="#a2d894")]
    trees = [circle(x, y, r, fill="#8ccc84") for x, y, r in ((120, 980, 70), (190, 1000, 56), (900, 960, 80),
                                                             (980, 990, 60))]
    grass = [rect(0, 1150, W, H - 1150, fill="#9fd68a"),
             path(f"M420 {H} Q520 1700 480 1400 Q460 1250 560 1150 H640 Q560 1260 600 1420 Q660 1720 760 {H} Z",
                  fill="#f2dcae")]
    dots = [circle(x, y, 7, fill=c) for x, y, c in ((120, 1400, "#ffffff"), (200, 1600, "#ffcf4a"),
                                                    (900, 1500, "#ff9cc4"), (980, 1750, "#ffffff"),
                                                    (300, 1900, "#ffcf4a"), (840, 1950, "#ff9cc4"))]
    bench = [rect(760, 1120, 240, 24, 10, fill="#c98a5a"), rect(760, 1070, 240, 20, 10, fill="#c98a5a"),
             rect(780, 1140, 16, 60, 6, fill="#8a6a5a"), rect(964, 1140, 16, 60, 6, fill="#8a6a5a")]
    post = [rect(150, 700, 18, 500, 9, fill="#6b7380"), circle(159, 690, 34, fill="#fff4c2"),
            rect(130, 650, 58, 20, 8, fill="#6b7380")]
    return [gradient("sky4", "#8fd3ff", "#d9f2ff"), rect(0, 0, W, 1200, fill="url(#sky4)"),
            circle(860, 300, 90, fill="#fff8d8", opacity=0.9), circle(860, 300, 140, fill="#fff8d8", opacity=0.25),
            *hills, *trees, *grass, *dots, *bench, *post]


def level5():
    """The little cafe: chalkboard, shelves of mugs, pendant lamps and the counter."""
    board = [rect(100, 280, 420, 320, 18, fill="#8a5230"), rect(116, 296, 388, 288, 10, fill="#3e4a44"),
             path("M170 380 Q190 340 230 380 M160 420 H300 M160 460 H260 M340 420 H460 M340 460 H430 "
                  "M170 520 H450", fill="none", stroke="#e6efe9", stroke_width=8, stroke_linecap="round",
                  opacity=0.8),
             rect(340, 330, 60, 50, 12, fill="none", stroke="#ffcf4a", stroke_width=6, opacity=0.9)]
    mugs = []
    for shelf_y in (400, 580):
        mugs.append(rect(620, shelf_y, 400, 18, 6, fill="#b9784a"))
        for i, c in enumerate(("#ff9b3d", "#46b3ff", "#fff8ee", "#4cd07a", "#ff9cc4")):
            mugs += mug(636 + i * 76, shelf_y - 56, c)
    lamps = []
    for x in (260, 540, 820):
        lamps += [rect(x - 2, 0, 4, 150, fill="#6e5a4a"), path(f"M{x - 60} 210 Q{x} 120 {x + 60} 210 Z",
                                                               fill="#2f6e5e"),
                  circle(x, 214, 22, fill="#fff4c2")]
    counter = [rect(0, 1000, W, FLOOR - 1000, fill="#b9784a"),
               rect(0, 976, W, 36, 10, fill="#f7f2ea"), rect(0, 1008, W, 10, fill="#d9d2c8")]
    counter += [rect(x, 1040, 200, 180, 16, fill="#c98a5a") for x in (40, 300, 560, 820)]
    cups = [rect(880, 920, 60, 56, 14, fill="#fff8ee"), ellipse(910, 924, 26, 6, fill="#8a5230")]
    plant = [rect(40, 890, 90, 90, 16, fill="#e07a4a"), ellipse(70, 860, 36, 40, fill="#6cb86a"),
             ellipse(100, 850, 30, 46, fill="#8fd68a")]
    return [rect(0, 0, W, FLOOR, fill="#f4d6b4"), stripes(620, FLOOR, "#efcfaa", 90, 44),
            rect(0, 612, W, 16, fill="#e0b98e"), *board, *mugs, *lamps,
            glow("cafe", "#fff1c2", 0.5), *[circle(x, 240, 180, fill="url(#cafe)") for x in (260, 540, 820)],
            *counter, *cups, *plant, *baseboard("#8a5230"), *checker(FLOOR, "#efe3d3", "#e0ceb8")]


def bakery():
    """The Starlight Bakery at night: purple walls, a glowing oven, loaves on the shelves, the moon outside."""
    wall = "#3b2f66"
    oven = [path("M620 1250 V640 Q620 420 830 420 Q1040 420 1040 640 V1250 Z", fill="#7a4a4a"),
            *[rect(620, y, 420, 6, fill="#6a3e40") for y in range(480, 1250, 60)],
            path("M700 1160 V760 Q700 600 830 600 Q960 600 960 760 V1160 Z", fill="#2a1a2a"),
            glow("fire", "#ffb04a", 0.9), circle(830, 1000, 260, fill="url(#fire)"),
            path("M730 1160 Q760 1060 800 1120 Q820 1020 860 1110 Q900 1040 930 1160 Z", fill="#ffcf4a")]
    shelves = []
    for y in (760, 960):
        shelves.append(rect(60, y, 480, 18, 6, fill="#6e4a8a"))
        for i in range(4):
            shelves.append(ellipse(120 + i * 110, y - 30, 48, 30, fill="#c98a4a" if i % 2 else "#b9784a"))
    lamps = []
    for x in (300, 560):
        lamps += [rect(x - 2, 0, 4, 140, fill="#8a7aa8"), path(f"M{x - 50} 200 Q{x} 110 {x + 50} 200 Z",
                                                               fill="#ffcf4a"),
                  circle(x, 204, 18, fill="#fff4c2")]
    return [rect(0, 0, W, FLOOR, fill=wall), stripes(150, FLOOR, "#372c60", 110, 50),
            rect(0, 0, W, 120, fill="#31275a"),
            *window(80, 220, 420, 440, "#2b2250", "#5b3f8c", "#6e5a9a", "skyb",
                    [circle(380, 320, 48, fill="#fff4c2"), circle(362, 310, 44, fill="#2f2556")]),
            *shelves, *oven, *lamps,
            glow("warm", "#ffcf4a", 0.22), circle(540, 300, 420, fill="url(#warm)"),
            *baseboard("#2a2050"), *planks(FLOOR, "#4a3a6e", "#453667", "#3a2d5a")]


def room():
    """Mia's home room, behind the home screen: the decor (rug, sofa, lamp) stands on its floor, the days-left
    calendar of the interface hangs over the wall on the left."""
    wall = "#ffe3c2"
    floor_y = 1420
    # The rod hangs low enough that on a 3:4 screen, which sees the wall from y 420 down, it passes under the
    # coin counter rather than behind its coin.
    curtains = [path("M330 576 Q300 820 340 1100 H420 Q380 820 410 576 Z", fill="#ff9b7a"),
                path("M750 576 Q780 820 740 1100 H660 Q700 820 670 576 Z", fill="#ff9b7a"),
                rect(300, 556, 480, 24, 12, fill="#c98a5a")]
    # A pot plant and two books on the window sill, between the curtains: the top corners of the wall stay
    # plain, as the coin counter and the settings button sit over them on every screen shape.
    sill = [rect(444, 1014, 60, 60, 12, fill="#e07a4a"), ellipse(474, 1000, 36, 26, fill="#7cc47a"),
            rect(578, 1024, 40, 50, 6, fill="#46b3ff"), rect(622, 1014, 34, 60, 6, fill="#ff9cc4"),
            # the books' spines: a band near each end
            *[rect(x, y, w, 5, fill="#ffffff", opacity=0.6) for x, w, y in ((578, 40, 1034), (578, 40, 1060),
                                                                          (622, 34, 1024), (622, 34, 1062))]]
    # The clock hangs high on the right wall, and a picture of the room's decor under it, clear of Mia's head and,
    # with the room popup open on a 3:4 screen, of the coin counter.
    cx, cy = 960, 830
    clock = [circle(cx, cy, 86, fill="#c98a5a"), circle(cx, cy, 70, fill="#fffdf8"),
             path(f"M{cx} {cy} V{cy - 48} M{cx} {cy} L{cx + 34} {cy + 20}", stroke="#8a5230", stroke_width=10,
                  stroke_linecap="round"),
             circle(cx, cy, 8, fill="#8a5230")]
    return [rect(0, 0, W, floor_y, fill=wall), stripes(160, floor_y, "#ffdcb9"),
            rect(0, 0, W, 150, fill="#f7d6b0"), rect(0, 146, W, 14, fill="#f2c89c"),
            *window(360, 604, 360, 456, "#8fd3ff", "#d9f2ff", "#fff8ee", "skyr",
                    [rooftops(360, 820, 360, "#c3e4f2"), circle(640, 680, 40, fill="#fff8d8")]),
            *curtains, *sill, *clock,
            *baseboard("#f2b880", floor_y), *planks(floor_y, "#dcae7e", "#d6a574", "#c9935f"),
            path(f"M360 {floor_y + 10} H720 L860 1900 H300 Z", fill="#ffffff", opacity=0.12)]


BACKGROUNDS = {
    "Level1": level1, "Level2": level2, "Level2Door": level2_door, "Level3": level3,
    "Level3Dark": lambda: level3(True), "Level4": level4, "Level5": level5, "Bakery": bakery, "Room": room,
}
