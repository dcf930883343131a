"""Chapter three, "The Big Day", levels 21 to 30: June and Theo's wedding, from the proposal at the fountain to
the bouquet in the garden. Backdrops (1080 x 2280; the ground meets the back at y 1250, feet stand at about
y 1460), props at 100 px per unit, item pictures in the 240 square, the chapter's introduction, the level
thumbnails, and the two new people (Theo, the postman; June and Theo dressed for the wedding).
make_scenes.py, make_items.py, make_levels.py, make_story.py and make_characters.py merge these tables.
"""

from backgrounds import FLOOR, H, W, baseboard, checker, glow, gradient, planks, rooftops, stripes, window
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


def cobbles(y0, base, stone, first=30):
    """A square of cobbles whose rows deepen towards the viewer."""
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


def bunting(y, sag, colours, x0=0, x1=W, n=11):
    out = [path(f"M{x0} {y} Q{(x0 + x1) / 2} {y + 2 * sag} {x1} {y}", fill="none", stroke="#9a7a5a",
                stroke_width=4)]
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + 4 * sag * t * (1 - t)
        out.append(path(f"M{x - 30} {yy} L{x + 30} {yy} L{x} {yy + 60} Z", fill=colours[i % len(colours)]))
    return out


def string_lights(y, sag, x0=0, x1=W, n=13, colour="#fff1a8"):
    out = [path(f"M{x0} {y} Q{(x0 + x1) / 2} {y + 2 * sag} {x1} {y}", fill="none", stroke="#6e5a4a",
                stroke_width=3)]
    for i in range(n):
        t = (i + 0.5) / n
        x = x0 + (x1 - x0) * t
        yy = y + 4 * sag * t * (1 - t)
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


BACKGROUNDS = {"Fountain": fountain_square, "DressShop": dress_shop, "PostOffice": post_office}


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


AMBIENT = {
    "Fountain": ("Ambient/FountainJet", (540, 920)),
    "DressShop": ("Ambient/HeartsMobile", (560, 130)),
    "PostOffice": ("Ambient/WallClock", (480, 760)),
}

AMBIENT_BUILDERS = [fountain_ambient, hearts_mobile_ambient, pendulum_ambient]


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


PROPS = {
    "FountainRim": fountain_rim, "RingBox": lambda: ring_box(True), "RingBoxShut": lambda: ring_box(False),
    "Splash": splash, "OldBoot": old_boot, "Notes": notes, "Blast": blast, "Hearts": hearts,
    "BalloonRing": balloon_ring,
    "Podium": podium, "TrainLong": lambda: train(True), "TrainShort": lambda: train(False), "Rags": rags,
    "VeilHanging": veil_hanging, "VeilHeap": veil_heap, "VeilWorn": veil_worn,
    "LetterStack": lambda: letter_stack(True), "LetterStackStamped": lambda: letter_stack(True, True),
    "Letter": letter, "StuckLetters": stuck_letters, "Wind": wind, "Bark": bark, "Ring": ring,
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
    }


THUMBNAILS = _thumbs()
