"""Chapter two, "Neighbours", levels 11 to 20: the people of the town. Two new faces (Leo, the boy from across the
street, and Rosa, whose dog it is), their backdrops (the cafe terrace, Mr. Bo's allotment, the pavement by the
park, our street by day, by night and dressed for the party, the town square, Mr. Bo's sitting room, a snow day,
the rooftops), props, item pictures, the level thumbnails and the chapter's introduction. make_characters.py,
make_scenes.py, make_items.py, make_levels.py and make_story.py merge these tables into theirs.
"""

from backgrounds import FLOOR, H, W, baseboard, glow, gradient, lettering, lettering_width, planks, rooftops, \
    stripes, window
from chapter1 import awning, cobbles, sky
from humans import tone
from objects import S, glint, rr, turn
from props import shadow
from rig import Skeleton
from svgkit import capsule, circle, darker, ellipse, ellipse_d, group, lighter, path, poly, rect, shaded, \
    star_points, stroked

# The cast ---------------------------------------------------------------------------------------------------------

LEO_HAIR = tone("#2a1a14", "#0e0604")


def leo_hair_front(look):
    t = LEO_HAIR
    d = ("M-86 -70 C-96 -150 -40 -178 4 -176 C56 -176 100 -146 88 -70 Q80 -96 70 -108 L58 -92 L50 -116 L34 -98 "
         "L24 -124 L8 -102 L-6 -128 L-20 -104 L-36 -124 L-46 -100 L-62 -114 Q-78 -96 -86 -70 Z")
    return (-100, -190, 200, 130), [shaded(d, t["fill"], t["ink"], lighter(t["fill"], 0.25), None, 5, 0, 6)]


def leo_shirt(t):
    return (path("M-60 -70 H60 V-52 H-60 Z", fill="#fff8ee") + path("M-56 -30 H56 V-14 H-56 Z", fill="#fff8ee") +
            path("M-24 -136 Q0 -118 24 -136", fill="none", stroke=t["dark"], stroke_width=8))


LEO = {
    "skin": tone("#6b4430", "#3a2216"),
    "hair_colour": "#2a1a14",
    "brow": "#2a1a14",
    "iris": "#3a2216",
    "lip": "#4e1f14",
    "eye_rx": 15, "eye_ry": 19,
    "top": tone("#ff7a3d", "#a8431a"),
    "sleeve": tone("#ff7a3d", "#a8431a"),
    "forearm": tone("#6b4430", "#3a2216"),
    "pants": tone("#46b3ff", "#165c9c"),
    "shoes": tone("#4cd07a", "#1f6e3e"),
    "hair_front": leo_hair_front,
    "torso_extra": leo_shirt,
    "pace": 0.85,
}

ROSA_HAIR = tone("#d9542e", "#7a2410")


def rosa_hair_back(look):
    t = ROSA_HAIR
    tail = "M60 -150 Q130 -150 120 -60 Q114 -10 90 10 Q100 -40 84 -80 Q76 -110 60 -120 Z"
    cap = "M-88 -86 C-98 -176 98 -176 88 -86 L90 -50 Q60 -40 0 -44 Q-60 -40 -90 -50 Z"
    return (-100, -200, 240, 220), [shaded(tail, t["fill"], t["ink"], t["light"], t["dark"], 5, 8, 6),
                                    shaded(cap, t["fill"], t["ink"], t["light"], t["dark"], 5, 8, 6)]


def rosa_hair_front(look):
    t = ROSA_HAIR
    d = ("M-88 -60 C-100 -140 -40 -174 6 -170 C60 -168 100 -132 88 -64 Q70 -120 20 -130 Q-30 -134 -60 -110 "
         "Q-80 -90 -88 -60 Z")
    return (-100, -182, 200, 130), [shaded(d, t["fill"], t["ink"], t["light"], t["dark"], 6, 8, 6),
                                    path("M-50 -146 Q-10 -162 30 -150", fill="none", stroke=lighter(t["fill"], 0.45),
                                         stroke_width=8, stroke_linecap="round")]


def rosa_jacket(t):
    return (path("M-4 -134 H4 V16 H-4 Z", fill=t["dark"]) + path("M-30 -138 L0 -110 L30 -138 Z", fill="#fff4c2") +
            "".join(circle(x, -40, 8, fill="#ffcf4a", stroke="#8a6a10", stroke_width=3) for x in (-34, 34)))


ROSA = {
    "skin": tone("#f2c29a", "#b07a52"),
    "hair_colour": ROSA_HAIR["fill"],
    "brow": "#8a3418",
    "iris": "#2e6e4a",
    "top": tone("#4cae6a", "#1f5e36"),
    "sleeve": tone("#4cae6a", "#1f5e36"),
    "forearm": tone("#4cae6a", "#1f5e36"),
    "cuff_forearm": tone("#3a9458"),
    "pants": tone("#5a4a6a", "#2e2438"),
    "shoes": tone("#e0574a", "#7a2020"),
    "lashes": True,
    "hair_back": rosa_hair_back,
    "hair_front": rosa_hair_front,
    "torso_extra": rosa_jacket,
}

# name, look, skeleton comment, actor comment
CAST = [
    ("Leo", LEO, "Leo, the boy from across the street (nest him at scale 0.72).",
     "Leo, standing, feet at the object's position; a boy: nest him at scale 0.72."),
    ("Rosa", ROSA, "Rosa, whose dog it is, in her green jacket.", "Rosa, standing, feet at the object's position."),
]


# Backdrops --------------------------------------------------------------------------------------------------------


def house_row(y, palette):
    out = []
    for i, (wall, roof) in enumerate(palette):
        x = -40 + i * 290
        out += [rect(x, y, 270, 1250 - y, 8, fill=wall),
                path(f"M{x - 20} {y + 6} L{x + 135} {y - 130} L{x + 290} {y + 6} Z", fill=roof),
                rect(x + 40, y + 90, 70, 90, 8, fill="#d9f2ff"), rect(x + 160, y + 90, 70, 90, 8, fill="#d9f2ff"),
                rect(x + 40, y + 280, 70, 90, 8, fill="#d9f2ff"), rect(x + 100, 1250 - 190, 70, 190, 8,
                                                                        fill=darker(wall, 0.25))]
    return out


def cafe_sign(cx, top):
    """The cafe's name board, standing on the awning: CAFE between two steaming cups."""
    word, h = "CAFE", 66
    tw = lettering_width(word, h)

    def cup(x, y):
        return [path(f"M{x + 34} {y + 10} Q{x + 52} {y + 10} {x + 50} {y + 24} Q{x + 48} {y + 36} {x + 32} {y + 34}",
                     fill="none", stroke="#2f6e5e", stroke_width=7, stroke_linecap="round"),
                path(f"M{x} {y} H{x + 40} V{y + 24} Q{x + 40} {y + 44} {x + 20} {y + 44} Q{x} {y + 44} {x} {y + 24} Z",
                     fill="#2f6e5e"),
                path(f"M{x + 12} {y - 10} Q{x + 4} {y - 22} {x + 12} {y - 34} M{x + 28} {y - 10} Q{x + 20} {y - 22} "
                     f"{x + 28} {y - 34}", fill="none", stroke="#b9784a", stroke_width=5, stroke_linecap="round")]

    return [rect(cx - 210, top, 420, 150, 22, fill="#8a5230"), rect(cx - 194, top + 16, 388, 118, 14, fill="#fff4c2"),
            rect(cx - 194, top + 16, 388, 14, 7, fill="#ffffff", opacity=0.5),
            lettering(word, cx - tw / 2, top + 42, h, "#2f6e5e", 15),
            *cup(cx - 186, top + 70), *cup(cx + 140, top + 70)]


def cake_window():
    """The cafe's window display: a shelf of cupcakes over a cake on its stand and a chocolate cake."""
    out = [rect(110, 930, 420, 14, fill="#c98a5a"), rect(110, 944, 420, 6, fill="#a86f44")]
    for x, icing in ((160, "#ff9cc4"), (250, "#fff8ee"), (340, "#c98a5a"), (430, "#ff9cc4")):
        out += [path(f"M{x - 26} 884 L{x + 26} 884 L{x + 20} 930 L{x - 20} 930 Z", fill="#46b3ff"),
                *[rect(x + dx, 888, 5, 40, 2, fill="#1f7fd1") for dx in (-14, -2, 10)],
                path(f"M{x - 32} 888 Q{x - 34} 850 {x} 846 Q{x + 34} 850 {x + 32} 888 Z", fill=icing),
                circle(x + 4, 842, 9, fill="#ff5d5d")]
    stand = [ellipse(230, 1072, 80, 14, fill="#e6ecf2"), rect(222, 1072, 16, 40, 6, fill="#c9d3dc"),
             ellipse(230, 1112, 40, 8, fill="#c9d3dc")]
    cake = [rect(170, 990, 120, 80, 18, fill="#ffb3cf"), rect(170, 1024, 120, 12, fill="#fff8ee"),
            path("M170 1004 Q170 990 184 990 H276 Q290 990 290 1004 V1010 Q275 1024 262 1010 Q248 1024 234 1010 "
                 "Q220 1024 206 1010 Q192 1024 178 1010 L170 1010 Z", fill="#fff8ee"),
            *[circle(x, 984, 9, fill="#ff5d5d") for x in (196, 230, 264)]]
    choc = [ellipse(420, 1100, 70, 12, fill="#e6ecf2"), rect(362, 1036, 116, 62, 16, fill="#8a5230"),
            path("M362 1050 Q362 1036 378 1036 H462 Q478 1036 478 1050 Q466 1064 452 1052 Q436 1066 420 1052 "
                 "Q404 1066 388 1052 Q374 1064 362 1050 Z", fill="#5a3420"),
            ellipse(420, 1030, 14, 10, fill="#fff8ee"), circle(424, 1022, 7, fill="#ff5d5d")]
    return out + [group(stand + cake + choc, transform="translate(0 -24)")]


def terrace():
    """Outside the cafe: its front and awning, a potted olive tree, a round table on the pavement."""
    out = sky("skyTerrace", 700)
    out += [rooftops(0, 380, 1080, "#c3e4f2")]
    out += [rect(0, 520, W, 740, fill="#f4d6b4"), stripes(520, 1250, "#efcfaa", 90, 44),
            rect(90, 760, 460, 420, 16, fill="#8a5230"), rect(110, 780, 420, 380, 10, fill="#ffe9b0"),
            *cake_window(),
            rect(640, 760, 300, 500, 14, fill="#2f6e5e"), rect(660, 780, 260, 460, 10, fill="#d9f2ff", opacity=0.7),
            *awning(60, 600, 960, "#2f6e5e", "#fff8ee", 8), *cafe_sign(540, 440)]
    out += [rect(0, 1250, W, H - 1250, fill="#d9cbbb")] + cobbles(1250, "#d9cbbb", "#e6dacb")[1:]
    tree = [rect(960, 1110, 100, 140, 16, fill="#c98a5a"), rect(1002, 900, 16, 220, 8, fill="#8a6a4a"),
            circle(1010, 860, 90, fill="#8fb86a"), circle(970, 820, 50, fill="#a2c87c")]
    table = [ellipse(330, 1266, 150, 30, fill="#000000", opacity=0.12), rect(318, 1110, 24, 150, 10, fill="#6b7380"),
             ellipse(330, 1106, 160, 30, fill="#fff8ee"), ellipse(330, 1100, 160, 26, fill="#ffffff")]
    return out + tree + table


def garden():
    """Mr. Bo's allotment: a fence, a tool shed, sunflowers, rows of beds in dark soil."""
    out = sky("skyGarden", 1000)
    out += [path("M0 880 Q300 780 620 860 T1080 830 V1000 H0 Z", fill="#b6e3a8")]
    shed = [path("M40 740 L230 620 L420 740 Z", fill="#c95a4a"), rect(60, 740, 340, 520, fill="#d9a46a"),
            *[rect(x, 750, 8, 510, fill="#c98f58") for x in range(90, 400, 50)],
            rect(170, 900, 120, 360, 10, fill="#8a5230"), rect(100, 800, 60, 60, 8, fill="#d9f2ff")]
    fence = [rect(0, 1000, W, 20, fill="#e8d6b8"), rect(0, 1120, W, 20, fill="#e8d6b8")]
    fence += [path(f"M{x} 1250 V960 L{x + 25} 930 L{x + 50} 960 V1250 Z", fill="#f2e3c8") for x in range(420, W, 80)]
    flowers = []
    for x, y in ((520, 860), (700, 820), (900, 880)):
        flowers += [rect(x - 6, y, 12, 1250 - y, 6, fill="#5a9e50"),
                    *[ellipse(x + 34 * dx, y + 34 * dy, 24, 24, fill="#ffcf4a") for dx, dy in
                      ((1, 0), (-1, 0), (0, 1), (0, -1), (0.7, 0.7), (-0.7, 0.7), (0.7, -0.7), (-0.7, -0.7))],
                    circle(x, y, 30, fill="#8a5230")]
    ground = [rect(0, 1250, W, H - 1250, fill="#9fd68a")]
    ground += [rect(0, y, W, 70, 30, fill="#8a6a4a") for y in (1560, 1820, 2080)]
    ground += [circle(x, y - 6, 22, fill="#6cb86a") for y in (1560, 1820, 2080) for x in range(80, W, 160)]
    return out + shed + fence + flowers + ground


def sidewalk():
    """The pavement by the park: railings, trees over them, a bench and a bin; the park's green behind."""
    out = sky("skySide", 1100)
    out += [path("M0 860 Q270 760 560 840 T1080 810 V1100 H0 Z", fill="#b6e3a8"),
            rect(0, 980, W, 280, fill="#a2d894")]
    out += [rect(x - 14, 700, 28, 560, 12, fill="#a8643a") for x in (160, 620, 980)]
    out += [circle(x + dx, y, r, fill=c) for x in (160, 620, 980) for dx, y, r, c in
            ((0, 640, 170, "#7cc47a"), (-60, 600, 100, "#8fd68a"), (70, 700, 110, "#6cb86a"))]
    railing = [rect(0, 1060, W, 14, fill="#4a4f5a"), rect(0, 1200, W, 14, fill="#4a4f5a")]
    railing += [rect(x, 1040, 10, 220, 5, fill="#4a4f5a") for x in range(20, W, 60)]
    bench = [rect(760, 1150, 260, 24, 10, fill="#c98a5a"), rect(760, 1100, 260, 20, 10, fill="#c98a5a"),
             rect(780, 1170, 16, 80, 6, fill="#6b7380"), rect(984, 1170, 16, 80, 6, fill="#6b7380")]
    ground = [rect(0, 1250, W, H - 1250, fill="#e3d9cc"), rect(0, 1250, W, 16, fill="#c9bfb2")]
    ground += [rect(x, 1266, 4, H - 1266, fill="#d6ccbf") for x in range(0, W, 216)]
    return out + railing + bench + ground


STREET_HOUSES = (("#ffd9b8", "#e07a6a"), ("#d9ecf5", "#6a9ac8"), ("#ffe9b0", "#c98a5a"), ("#e6dcff", "#8a6ac8"))


def street(mode="day"):
    """Our street: a row of houses, a lamp post, the pavement and the road. `mode` is "day", "night" (the lights
    still on), "dark" (the power cut: every window black) or "party" (a warm evening, bunting and lanterns)."""
    night = mode in ("night", "dark")
    if night:
        out = [gradient("skyNight" + mode, "#1c2446", "#3a3f7a"), rect(0, 0, W, 1250, fill=f"url(#skyNight{mode})"),
               circle(860, 260, 70, fill="#fff4c2", opacity=0.9)]
    elif mode == "party":
        out = [gradient("skyDusk", "#ff9b7a", "#ffd9a0"), rect(0, 0, W, 1250, fill="url(#skyDusk)")]
    else:
        out = sky("skyStreet", 1250)
    palette = STREET_HOUSES
    if night:
        palette = [(darker(w, 0.55), darker(r, 0.5)) for w, r in palette]
    out += house_row(640, palette)
    if mode == "dark":
        out += [rect(-40 + i * 290 + x, 640 + y, 70, 90, 8, fill="#141a33") for i in range(4)
                for x, y in ((40, 90), (160, 90), (40, 280))]
    elif night:
        out += [rect(-40 + i * 290 + x, 640 + y, 70, 90, 8, fill="#ffd27a") for i in range(4)
                for x, y in ((40, 90), (160, 90), (40, 280))]
    lamp = "#3a3f4a" if night else "#4a4f5a"
    out += [rect(880, 700, 22, 560, 10, fill=lamp), rect(850, 680, 82, 30, 10, fill=lamp),
            circle(891, 724, 26, fill="#3a3a4a" if mode == "dark" else "#fff4c2")]
    if mode == "night" or mode == "party":
        out += [glow("lamp" + mode, "#fff1c2", 0.6), circle(891, 740, 200, fill=f"url(#lamp{mode})")]
    if mode == "party":
        for row, y0 in enumerate((520, 600)):
            out.append(path(f"M0 {y0} Q540 {y0 + 90} 1080 {y0}", fill="none", stroke="#8a5230", stroke_width=4))
            for i in range(11):
                x = 30 + i * 100 + row * 50
                sag = 90 * (1 - ((x - 540) / 540) ** 2) * 0.9
                c = ("#ff6f91", "#ffd34d", "#46b3ff", "#4cd07a")[(i + row) % 4]
                out.append(path(f"M{x} {y0 + sag} L{x + 70} {y0 + sag + 2} L{x + 35} {y0 + sag + 70} Z", fill=c))
    pave = darker("#d9cbbb", 0.5) if night else "#d9cbbb"
    road = darker("#a8a3b0", 0.5) if night else "#a8a3b0"
    out += [rect(0, 1250, W, 300, fill=pave), rect(0, 1250, W, 14, fill=darker(pave, 0.1)),
            *[rect(x, 1264, 4, 286, fill=darker(pave, 0.06)) for x in range(0, W, 180)],
            rect(0, 1550, W, H - 1550, fill=road), rect(0, 1550, W, 18, fill=darker(road, 0.15)),
            *[rect(x, 1900, 140, 18, 9, fill="#f2f0f4", opacity=0.5 if night else 0.9) for x in range(40, W, 260)]]
    if mode == "dark":
        out.append(rect(0, 0, W, H, fill="#0c1030", opacity=0.3))
    return out


def square():
    """The town square on contest day: the town hall, a banner, the fountain in the middle, flags."""
    out = sky("skySquare", 900)
    hall = [rect(200, 420, 680, 840, 10, fill="#f2e3c8"), path("M170 430 L540 250 L910 430 Z", fill="#c95a4a"),
            circle(540, 360, 50, fill="#fff8ee"), path("M540 360 V330 M540 360 L560 372", stroke="#8a5230",
                                                      stroke_width=6, stroke_linecap="round"),
            *[rect(x, 540, 70, 260, 30, fill="#d9f2ff") for x in (260, 400, 610, 750)],
            # the double door: its frame, two leaves with their arched panes and brass knobs, a step
            rect(456, 986, 168, 274, 70, fill="#d9c7a8"), rect(470, 1000, 140, 260, 60, fill="#8a5230"),
            rect(537, 1010, 6, 250, fill="#6e3f1c"),
            path("M484 1070 Q484 1018 534 1014 V1070 Z M546 1014 Q596 1018 596 1070 H546 Z", fill="#d9f2ff",
                 opacity=0.8),
            *[rect(x, 1100, 38, 120, 8, fill="#9a6238") for x in (488, 554)],
            circle(528, 1140, 6, fill="#ffcf4a"), circle(552, 1140, 6, fill="#ffcf4a"),
            rect(440, 1246, 200, 14, 6, fill="#d9c7a8"),
            # window frames: a sill and a cross bar in each tall window
            *[rect(x - 6, 796, 82, 12, 6, fill="#e0ccaa") for x in (260, 400, 610, 750)],
            *[rect(x, 640, 70, 8, fill="#f2e3c8") for x in (260, 400, 610, 750)],
            *[rect(x + 31, 560, 8, 236, fill="#f2e3c8") for x in (260, 400, 610, 750)]]
    banner = [path("M150 860 Q540 920 930 860 L930 960 Q540 1020 150 960 Z", fill="#ff6f91"),
              path("M150 860 Q540 920 930 860", fill="none", stroke="#fff8ee", stroke_width=8),
              *[circle(x, 935 + 30 * (1 - ((x - 540) / 400) ** 2), 16, fill="#fff8ee") for x in range(250, 900, 110)
                if abs(x - 540) > 100],
              lettering("FAIR", 540 - lettering_width("FAIR", 52) / 2, 912, 52, "#fff8ee", 11)]
    side = [rect(0, 600, 200, 660, fill="#d9ecf5"), rect(880, 600, 200, 660, fill="#ffe9b0"),
            *[rect(x, 680, 60, 80, 8, fill="#ffffff") for x in (40, 120, 920, 1000)]]
    ground = [rect(0, 1250, W, H - 1250, fill="#e6d6c2")] + cobbles(1250, "#e6d6c2", "#efe3d3")[1:]
    fountain = [ellipse(540, 1330, 300, 60, fill="#8fb8d8"), ellipse(540, 1320, 300, 50, fill="#b8e0f5"),
                rect(240, 1320, 600, 60, 20, fill="#c9c0b8"), rect(510, 1160, 60, 170, 16, fill="#c9c0b8"),
                ellipse(540, 1160, 110, 24, fill="#c9c0b8")]
    return out + side + hall + banner + ground + fountain


def bo_room():
    """Mr. Bo's sitting room: patterned wallpaper, an armchair, a grandfather clock, photos, a fern."""
    wall = "#e6d2b0"
    out = [rect(0, 0, W, FLOOR, fill=wall),
           *[circle(x + (40 if (y // 80) % 2 else 0), y, 8, fill="#d9c29c") for y in range(200, FLOOR, 80)
             for x in range(20, W, 80)],
           rect(0, 0, W, 140, fill="#d9c29c"), rect(0, 820, W, 24, fill="#b9946a"),
           rect(0, 844, W, FLOOR - 844, fill="#8a6a8a")]
    out += [rect(0, 844 + i * 70, W, 6, fill="#7a5a7a") for i in range(6)]
    photos = [rect(x, y, w, h, 8, fill="#8a5230") for x, y, w, h in ((120, 380, 150, 180), (300, 420, 120, 140),
                                                                   (640, 360, 180, 140))]
    photos += [rect(x + 12, y + 12, w - 24, h - 24, 4, fill=c) for (x, y, w, h), c in
               (((120, 380, 150, 180), "#f2e3c8"), ((300, 420, 120, 140), "#d9f2ff"), ((640, 360, 180, 140),
                                                                                      "#e6f0d8"))]
    # what the photos show: a lady with a pearl necklace, a sailing boat, a cottage in the hills
    photos += [path("M146 548 Q150 490 195 488 Q240 490 244 548 Z", fill="#8a9ec9"),
               circle(195, 450, 34, fill="#e8b08a"), circle(183, 448, 3.5, fill="#5a3a2a"),
               circle(207, 448, 3.5, fill="#5a3a2a"),
               path("M186 464 Q195 471 204 464", fill="none", stroke="#a8614a", stroke_width=3,
                    stroke_linecap="round"),
               path("M159 452 Q158 404 195 402 Q234 404 231 452 Q222 424 195 426 Q170 426 159 452 Z", fill="#c9c4c0"),
               *[circle(177 + i * 9, 498 + (2 if i in (1, 3) else 4 if i == 2 else 0), 4, fill="#fff8ee")
                 for i in range(5)],
               rect(312, 510, 96, 38, fill="#8fc3e6"), path("M330 506 H392 L384 520 H338 Z", fill="#b9784a"),
               rect(359, 446, 4, 60, fill="#8a5230"), path("M365 450 L365 500 L396 500 Z", fill="#fff8ee"),
               path("M357 458 L357 500 L332 500 Z", fill="#ffcf4a"),
               path("M652 488 Q700 430 760 462 Q790 446 808 456 V488 Z", fill="#8fbf6a"),
               rect(690, 434, 50, 36, fill="#fff8ee"), path("M684 436 L715 408 L746 436 Z", fill="#c95a4a"),
               rect(708, 448, 14, 22, fill="#8a5230"), circle(782, 396, 14, fill="#ffcf4a")]
    clock = [rect(880, 420, 150, 830, 20, fill="#8a5230"), circle(955, 520, 56, fill="#fff8ee"),
             path("M955 520 V480 M955 520 L980 536", stroke="#4f2a14", stroke_width=8, stroke_linecap="round"),
             rect(905, 640, 100, 420, 14, fill="#6e3f1c"), circle(955, 960, 30, fill="#ffcf4a")]
    chair = [rect(80, 900, 320, 350, 60, fill="#c95a4a"), rect(60, 1000, 90, 250, 40, fill="#b84a3a"),
             rect(330, 1000, 90, 250, 40, fill="#b84a3a"), rect(140, 1060, 200, 120, 30, fill="#d96a5a")]
    fern = [rect(700, 1120, 110, 130, 20, fill="#c98a5a"),
            *[ellipse(755 + dx, 1080 + dy, 22, 70, fill="#5a9e50", transform=f"rotate({a} {755 + dx} {1080 + dy})")
              for dx, dy, a in ((-40, 0, -30), (0, -20, 0), (40, 0, 30), (-20, 10, -15), (20, 10, 15))]]
    return out + photos + clock + chair + fern + [*baseboard("#8a5230"), *planks(FLOOR, "#b9784a", "#b0704a",
                                                                                    "#9a5e3a")]


def snow():
    """A snow day in the park: white hills, snowy trees and rooftops, the path trodden through."""
    out = [gradient("skySnow", "#b8d4ea", "#eef6ff"), rect(0, 0, W, 1250, fill="url(#skySnow)")]
    out += [rooftops(0, 620, 1080, "#c9d6e6"), path("M0 640 H1080 V660 H0 Z", fill="#ffffff")]
    out += [path("M0 900 Q260 800 560 880 T1080 850 V1250 H0 Z", fill="#f4f8ff"),
            path("M0 1000 Q300 940 620 1000 T1080 980 V1250 H0 Z", fill="#e6eef8")]
    for x, y, k in ((140, 1000, 1.0), (930, 960, 1.2), (560, 900, 0.7)):
        out += [rect(x - 12 * k, y - 60 * k, 24 * k, 120 * k, 8, fill="#8a6a5a"),
                path(f"M{x - 110 * k} {y - 40 * k} L{x} {y - 300 * k} L{x + 110 * k} {y - 40 * k} Z", fill="#5a8a6a"),
                path(f"M{x - 80 * k} {y - 150 * k} L{x} {y - 300 * k} L{x + 80 * k} {y - 150 * k} Z", fill="#ffffff"),
                path(f"M{x - 100 * k} {y - 40 * k} Q{x} {y - 80 * k} {x + 100 * k} {y - 40 * k} Z", fill="#ffffff")]
    out += [rect(0, 1250, W, H - 1250, fill="#f4f8ff"),
            path(f"M380 {H} Q480 1700 450 1400 Q430 1280 520 1250 H600 Q540 1300 580 1420 Q640 1720 740 {H} Z",
                 fill="#dde7f2")]
    out += [circle(x, y, r, fill="#ffffff") for x, y, r in ((100, 1500, 40), (980, 1640, 50), (200, 1900, 60))]
    return out


def rooftop():
    """Up on the roof at dusk: a flat roof terrace with a railing, the tiled roof and its chimney behind, the
    town's roofs below and the first stars."""
    out = [gradient("skyRoof", "#3a3f7a", "#ff9b7a"), rect(0, 0, W, 1300, fill="url(#skyRoof)"),
           circle(200, 300, 6, fill="#fff4c2"), circle(420, 180, 5, fill="#fff4c2"), circle(900, 260, 6,
                                                                                          fill="#fff4c2")]
    out += [rooftops(0, 980, 1080, "#5a4a7a"), rooftops(0, 1040, 1080, "#6e5a8a")]
    roof = [path("M420 1250 L700 760 L1080 760 V1250 Z", fill="#c95a4a"),
            *[path(f"M{420 + i * 40} {1250 - i * 70} H1080", stroke="#a8443a", stroke_width=8) for i in range(1, 7)],
            rect(820, 480, 140, 300, 10, fill="#b9784a"), rect(800, 460, 180, 40, 10, fill="#8a5230"),
            *[rect(840 + (i % 2) * 50, 520 + i * 50, 40, 20, 4, fill="#a8643a") for i in range(5)]]
    terrace = [rect(0, 1250, W, H - 1250, fill="#9a8aa8"), rect(0, 1250, W, 16, fill="#7a6a8a"),
               *[rect(0, y, W, 4, fill="#8a7a98") for y in (1400, 1600, 1850)]]
    railing = [rect(0, 1130, 440, 14, fill="#4a4f5a"), *[rect(x, 1130, 10, 130, 5, fill="#4a4f5a")
                                                          for x in range(10, 440, 50)]]
    door = [rect(40, 760, 260, 490, 14, fill="#6a5a7a"), rect(60, 780, 220, 470, 10, fill="#8a5a4a"),
            circle(250, 1020, 14, fill="#ffcf4a")]
    return out + roof + door + railing + terrace


BACKGROUNDS = {"Terrace": terrace, "Garden": garden, "Sidewalk": sidewalk, "Street": street, "Square": square,
               "StreetNight": lambda: street("night"), "StreetDark": lambda: street("dark"),
               "StreetParty": lambda: street("party"), "BoRoom": bo_room, "Snow": snow, "Rooftop": rooftop}

AMBIENT = {
    "Terrace": ("Ambient/Clouds", (540, 200)),
    "Garden": ("Ambient/Butterflies", (700, 1000)),
    "Sidewalk": ("Ambient/Clouds", (540, 330)),
    "Street": ("Ambient/Clouds", (540, 250)),
    "Square": ("Ambient/Fountain", (540, 1150)),
    "StreetNight": ("Ambient/Twinkle", (300, 300)),
    "StreetDark": ("Ambient/Twinkle", (300, 300)),
    "StreetParty": ("Ambient/Balloons", (120, 1250)),
    "BoRoom": ("Ambient/Dust", (540, 600)),
    "Snow": ("Ambient/Snowfall", (540, 700)),
    "Rooftop": ("Ambient/Twinkle", (540, 300)),
}


def butterflies():
    sk = Skeleton("Ambient/Butterflies", "Two butterflies fluttering over a garden, wings beating.",
                  "tools/art/make_scenes.py")
    sk.bone("root")
    for i, (x, y, c) in enumerate(((-160, 0, "#ff9cc4"), (120, 90, "#ffcf4a"))):
        sk.bone(f"fly{i}", "root", x=x, y=y)
        for side, s in (("L", -1), ("R", 1)):
            sk.bone(f"wing{i}{side}", f"fly{i}")
            wing = [ellipse(s * 16, -10, 16, 20, fill=c), ellipse(s * 12, 14, 10, 12, fill=darker(c, 0.1))]
            sk.part(f"w{i}{side}", f"Ambient/Wing{i}{side}", (-34, -32, 68, 60), wing)
            sk.slot(f"w{i}{side}", f"wing{i}{side}", f"w{i}{side}")
        sk.part(f"body{i}", "Ambient/ButterflyBody", (-5, -18, 10, 36), [rect(-4, -16, 8, 32, 4, fill="#3a2a22")])
        sk.slot(f"body{i}", f"fly{i}", f"body{i}")
    a = sk.anim("loop", 8.0)
    a.move("fly0", (0, 0, 0), (2, 80, 60), (4, 160, -20), (6, 60, -60), (8, 0, 0))
    a.move("fly1", (0, 0, 0), (2, -90, -40), (4, -140, 40), (6, -40, 70), (8, 0, 0))
    for i in range(2):
        for side in ("L", "R"):
            keys = []
            for k in range(33):
                keys.append((k * 0.25, 1 if k % 2 == 0 else 0.25, 1))
            a.scale(f"wing{i}{side}", *keys)
    sk.save()


def fountain():
    sk = Skeleton("Ambient/Fountain", "The fountain's jets rising and falling, with drops sparkling in the sun.",
                  "tools/art/make_scenes.py")
    sk.bone("root")
    for i, (x, rot) in enumerate(((-50, 30), (0, 0), (50, -30))):
        sk.bone(f"jet{i}", "root", x=x, rotation=rot)
        jet = [path("M-10 0 Q-14 -90 0 -160 Q14 -90 10 0 Z", fill="#d9f2ff", opacity=0.85),
               circle(0, -160, 12, fill="#ffffff", opacity=0.9)]
        sk.part(f"jet{i}", "Ambient/Jet", (-16, -176, 32, 178), jet)
        sk.slot(f"jet{i}", f"jet{i}", f"jet{i}")
    a = sk.anim("loop", 3.0)
    for i in range(3):
        o = i * 0.5
        a.scale(f"jet{i}", (0, 1, 0.8 + 0.1 * i), (1.5 - o * 0.3, 1, 1.1), (3, 1, 0.8 + 0.1 * i))
    sk.save()


def snowfall():
    sk = Skeleton("Ambient/Snowfall", "Snowflakes drifting down, 1000 x 1200 around the centre.",
                  "tools/art/make_scenes.py")
    sk.bone("root")
    sk.part("flake", "Ambient/Snowflake", (-10, -10, 20, 20), [circle(0, 0, 8, fill="#ffffff", opacity=0.9)])
    spots = [(-440, 500), (-300, 200), (-160, 560), (-60, 320), (80, 520), (200, 240), (330, 460), (450, 300),
             (-380, -100), (-220, -300), (0, -60), (150, -260), (300, -80), (420, -380), (-100, -480), (260, 100)]
    from ambient import drift
    drift(sk, "f", "flake", spots, 6.0, 0.37, 40, -300, -600, [(0, 0), (0.15, 1), (0.85, 1), (1, 0)])
    sk.save()


AMBIENT_BUILDERS = [butterflies, fountain, snowfall]


# Props ------------------------------------------------------------------------------------------------------------


def newspaper():
    lines = "".join(rect(30 + (i % 2) * 90, 40 + (i // 2) * 22, 70, 8, 4, fill="#b9b0a6") for i in range(12))
    return (200, 200), [S("M10 30 L110 20 L190 30 V180 L110 170 L10 180 Z", "#f7f2ea", "#7d756e", 3, 5, 5,
                          lines + path("M110 20 V170", stroke="#d9d2c8", stroke_width=4)),
                        rect(30, 38, 70, 20, 4, fill="#4a4f5a")]


def glasses():
    ink = "#4a2e1c"
    return (140, 60), [circle(36, 30, 24, fill="#d9f2ff", opacity=0.5, stroke=ink, stroke_width=7),
                       circle(104, 30, 24, fill="#d9f2ff", opacity=0.5, stroke=ink, stroke_width=7),
                       path("M60 28 Q70 20 80 28", fill="none", stroke=ink, stroke_width=6),
                       path("M22 18 Q30 12 38 14 M90 18 Q98 12 106 14", fill="none", stroke="#ffffff", stroke_width=4)]


def sun_spot():
    return (120, 120), [glow("sunSpot", "#fff4c2", 1.0), circle(60, 60, 60, fill="url(#sunSpot)"),
                        circle(60, 60, 14, fill="#ffffff")]


def frost():
    flake = lambda x, y, r: stroked(f"M{x - r} {y} H{x + r} M{x} {y - r} V{y + r} M{x - r * 0.7} {y - r * 0.7} "
                                    f"L{x + r * 0.7} {y + r * 0.7} M{x + r * 0.7} {y - r * 0.7} L{x - r * 0.7} "
                                    f"{y + r * 0.7}", "#e6f5ff", 6, "#5b86a6", 2)
    return (220, 160), [flake(40, 60, 26), flake(120, 40, 20), flake(180, 90, 28), flake(90, 120, 18)]


def tomato(cx=30, cy=32, r=24):
    return [S(ellipse_d(cx, cy, r, r * 0.9), "#ff5d4a", "#8e2020", 3, 4, 4),
            path(f"M{cx - 10} {cy - r * 0.8} L{cx} {cy - r * 0.6} L{cx + 10} {cy - r * 0.8}", fill="none",
                 stroke="#2e9e55", stroke_width=5, stroke_linecap="round"),
            ellipse(cx - r * 0.35, cy - r * 0.3, r * 0.22, r * 0.14, fill="#ffffff", opacity=0.6)]


def tomato_plant(droopy=False):
    stem = "#4aa866"
    if droopy:
        leaves = [S(f"M120 {y} Q{120 + s * 70} {y + 30} {120 + s * 80} {y + 80} Q{120 + s * 40} {y + 50} 120 {y + 12} Z",
                    "#8aa85a", "#3e5a22", 2, 3, 4) for y, s in ((140, 1), (180, -1), (230, 1))]
        return (240, 360), [shadow(120, 346, 90), rect(40, 300, 160, 50, 14, fill="#8a6a4a"),
                            stroked("M120 310 Q110 220 150 160 Q170 130 190 150", "#6e8a4a", 10, "#3e5a22", 3),
                            *leaves, *[group(tomato(), transform=f"translate({x} {y}) scale(0.7)")
                                       for x, y in ((150, 200), (170, 240))]]
    leaves = [S(f"M120 {y} Q{120 + s * 70} {y - 20} {120 + s * 90} {y - 50} Q{120 + s * 50} {y + 10} 120 {y + 12} Z",
                "#4cd07a", "#1f6e3e", 2, 3, 4) for y, s in ((120, 1), (170, -1), (220, 1), (80, -1))]
    return (240, 360), [shadow(120, 346, 90), rect(40, 300, 160, 50, 14, fill="#8a6a4a"),
                        stroked("M120 310 V40", stem, 10, "#1f6e3e", 3),
                        stroked("M70 320 V30 M170 320 V30", "#c98a55", 6, "#6e3f1c", 2),
                        *leaves, *[group(tomato(), transform=f"translate({x} {y})")
                                   for x, y in ((60, 90), (130, 140), (70, 200), (140, 60))]]


def tomatoes():
    return (120, 70), [g for x in (0, 50) for g in [group(tomato(), transform=f"translate({x} 6)")]] + [
        group(tomato(), transform="translate(25 -8) scale(0.9)")]


def splat(colour="#ff5d4a"):
    return (200, 120), [path("M30 90 Q10 60 50 60 Q60 20 100 44 Q130 10 150 50 Q200 40 180 80 Q210 100 170 110 "
                             "Q100 124 30 90 Z", fill=colour, stroke=darker(colour, 0.5), stroke_width=5),
                        *[circle(x, y, r, fill=colour, stroke=darker(colour, 0.5), stroke_width=4)
                          for x, y, r in ((20, 30, 10), (190, 30, 8), (100, 12, 6))]]


def crow(flying=False):
    ink = "#1d1a26"
    body = [S("M30 120 Q20 70 70 60 Q120 56 150 90 L200 96 L150 110 Q120 150 70 150 Q40 148 30 120 Z", "#3a3648",
              ink, 3, 5, 5),
            S("M150 80 Q176 70 196 90 L176 100 Z", "#ffb020", "#8a5a10", 1, 2, 3),
            circle(150, 84, 7, fill="#ffffff"), circle(152, 84, 3, fill=ink)]
    if flying:
        wing = S("M70 90 Q40 10 120 20 Q110 60 110 96 Z", "#4a4658", ink, 3, 5, 5)
    else:
        wing = S("M60 90 Q90 70 130 100 Q100 130 60 120 Z", "#4a4658", ink, 3, 5, 5)
        body += [stroked("M80 150 V176 M110 150 V176", "#ffb020", 5, "#8a5a10", 2)]
    return (220, 190), body + [wing]


def scarecrow():
    return (260, 460), [shadow(130, 446, 70),
                        stroked("M130 440 V120 M30 200 H230", "#a8643a", 14, "#5a2c12", 4),
                        S("M70 180 H190 L210 330 H50 Z", "#46b3ff", "#165c9c",
                          extra="".join(rect(60 + 40 * i, 200, 20, 130, 0, fill="#ff9b3d", opacity=0.5)
                                        for i in range(4))),
                        *[stroked(f"M{x} 200 l{d} 30", "#f2cf7a", 6) for x, d in ((40, -10), (220, 10))],
                        S(ellipse_d(130, 110, 50, 54), "#f7db8f", "#8a6a20"),
                        circle(112, 104, 8, fill="#3a2a22"), circle(148, 104, 8, fill="#3a2a22"),
                        path("M110 130 Q130 142 150 130", fill="none", stroke="#3a2a22", stroke_width=5),
                        S("M60 70 Q130 40 200 70 L180 78 Q130 60 80 78 Z", "#c98a55", "#6e3f1c", 2, 3, 5),
                        S("M96 64 Q130 -10 164 64 Z", "#c98a55", "#6e3f1c")]


def water_jet():
    return (420, 200), [path("M0 90 Q200 30 420 120 L420 180 Q200 90 0 110 Z", fill="#8fd3ff", opacity=0.85,
                             stroke="#3d8fd1", stroke_width=4),
                        *[circle(x, y, r, fill="#d9f2ff", stroke="#3d8fd1", stroke_width=3)
                          for x, y, r in ((390, 90, 12), (410, 190, 10), (360, 196, 8))]]


def drops():
    return (160, 160), [path(f"M{x} {y} q-12 20 -12 30 a12 12 0 0 0 24 0 q0 -10 -12 -30 Z", fill="#8fd3ff",
                             stroke="#3d8fd1", stroke_width=3) for x, y in ((40, 20), (90, 60), (130, 10), (60, 100))]


def lemonade_stand():
    return (420, 420), [shadow(210, 406, 190),
                        rect(40, 120, 20, 280, 8, fill="#c98a55"), rect(360, 120, 20, 280, 8, fill="#c98a55"),
                        *awning(20, 40, 380, "#ffd34d", "#fff8ee", 6),
                        S(rr(20, 250, 380, 150, 14), "#ffe9b0", "#a87a10",
                          extra=rect(20, 300, 380, 30, 0, fill="#ffd34d")),
                        S(rr(10, 236, 400, 24, 10), "#c98a55", "#6e3f1c", 2, 3, 5)]


def jug():
    return (140, 170), [S("M30 40 H110 L120 150 Q120 162 108 162 H32 Q20 162 20 150 Z", "#fff4a0", "#a8941a",
                          extra=rect(20, 40, 100, 30, 0, fill="#ffffff", opacity=0.5) +
                          "".join(circle(x, y, 12, fill="#ffe34d", stroke="#c9a81a", stroke_width=3)
                                  for x, y in ((50, 110), (86, 130)))),
                        stroked("M110 60 Q140 70 136 100 Q132 124 114 124", "#e6f5ff", 9, "#5b86a6", 3),
                        S("M26 40 Q20 26 36 22 H104 Q118 26 114 40 Z", "#e6f5ff", "#5b86a6", 2, 3, 4)]


def sign():
    lemon = [S(ellipse_d(60, 70, 36, 28), "#ffe34d", "#a8941a", 3, 4, 5),
             path("M60 48 V92 M40 56 L80 84 M40 84 L80 56", stroke="#fff8c2", stroke_width=4)]
    cup = [S("M110 44 H170 L160 110 H120 Z", "#fff8ee", "#9a8a7a", 2, 3, 5), rect(116, 58, 50, 30, 0, fill="#fff4a0"),
           stroked("M150 30 L160 10", "#ff6f91", 6)]
    return (240, 180), [stroked("M120 170 V120", "#8a5230", 12, "#4f2a14", 3),
                        S(rr(10, 10, 220, 130, 18), "#fff8ee", "#8a5230", extra=rect(10, 110, 220, 30, 0,
                                                                                     fill="#ff9b3d")),
                        *lemon, *cup, path(poly(star_points(200, 40, 16, 7)), fill="#ffcf4a", stroke="#a86a00",
                                           stroke_width=3)]


def poster():
    dog_face = [S(ellipse_d(100, 92, 44, 40), "#e0a45a", "#7a4a1a", 3, 4, 5),
                S(ellipse_d(62, 80, 14, 26), "#8a5230", "#4f2a14", 2, 3, 4),
                S(ellipse_d(138, 80, 14, 26), "#8a5230", "#4f2a14", 2, 3, 4),
                circle(86, 84, 7, fill="#3a2a22"), circle(114, 84, 7, fill="#3a2a22"),
                ellipse(100, 104, 10, 7, fill="#3a2a22")]
    return (200, 260), [S(rr(10, 10, 180, 240, 10), "#fff8ee", "#9a8a7a"),
                        rect(30, 30, 140, 120, 8, fill="#d9f2ff"), *dog_face,
                        path(poly([(60, 176), (100, 160), (140, 176)], close=False), fill="none", stroke="#ff5d5d",
                             stroke_width=8, stroke_linecap="round"),
                        rect(40, 196, 120, 10, 5, fill="#b9b0a6"), rect(40, 216, 90, 10, 5, fill="#b9b0a6"),
                        circle(100, 16, 8, fill="#ff5d5d")]


def pumpkin():
    ridges = "".join(path(f"M{x} 40 Q{x + (x - 150) * 0.3} 130 {x} 220", fill="none", stroke="#c9641a", stroke_width=6)
                     for x in (90, 130, 170, 210))
    return (300, 260), [shadow(150, 244, 130, 14),
                        S("M40 140 Q40 40 150 40 Q260 40 260 140 Q260 240 150 240 Q40 240 40 140 Z", "#ff9b3d",
                          "#a8561a", 6, 10, 6, ridges),
                        S("M138 44 Q136 10 160 4 L166 14 Q150 20 154 46 Z", "#6e8a4a", "#3e5a22", 2, 3, 4),
                        glint(90, 80, 40, 14, -40)]


def wheelbarrow():
    return (360, 240), [shadow(180, 228, 150),
                        stroked("M80 130 L20 200 M240 140 L340 90", "#8a5230", 12, "#4f2a14", 3),
                        S("M60 80 H280 L250 170 H100 Z", "#4cd07a", "#1f6e3e"),
                        S(ellipse_d(160, 196, 30, 30), "#4a4f5a", "#22262c", 3, 4, 6),
                        circle(160, 196, 8, fill="#9aa6b0")]


def skateboard():
    return (300, 90), [shadow(150, 80, 120, 8), S(rr(10, 20, 280, 30, 15), "#ff6f91", "#a83a5e"),
                       *[S(ellipse_d(x, 62, 14, 14), "#fff4c2", "#8a6a10", 2, 3, 4) for x in (60, 240)]]


def ribbon():
    return (140, 220), [S("M50 100 L30 210 L60 190 L80 214 L90 110 Z", "#46b3ff", "#165c9c", 2, 3, 5),
                        S("M90 100 L110 210 L80 190 L60 214 L50 110 Z", "#1f7fd1", "#0e3a66", 2, 3, 5),
                        S(ellipse_d(70, 70, 60, 60), "#46b3ff", "#165c9c",
                          extra=circle(70, 70, 40, fill="#8fd0ff")),
                        path(poly(star_points(70, 70, 28, 12)), fill="#ffd34d", stroke="#a86a00", stroke_width=4,
                             stroke_linejoin="round")]


def candle_glow():
    return (600, 600), [glow("candleGlow", "#ffcf7a", 0.8), circle(300, 300, 300, fill="url(#candleGlow)")]


def candle_prop():
    return (120, 200), [group(candle(), transform="translate(-60 -30)")]


def rocket_prop():
    return (80, 240), [group(rocket(), transform="translate(-80 0)")]


def guitar_prop():
    return (200, 200), [group(guitar(), transform="translate(-20 -20)")]


def flames():
    flame = lambda x: [path(f"M{x} 10 Q{x + 14} 30 {x} 46 Q{x - 14} 30 {x} 10 Z", fill="#ffb020"),
                       path(f"M{x} 24 Q{x + 6} 34 {x} 42 Q{x - 6} 34 {x} 24 Z", fill="#fff4c2")]
    return (160, 60), flame(30) + flame(80) + flame(130)


def candles_on_cake():
    return (160, 70), [stroked(f"M{x} 64 V20", c, 10, darker(c, 0.4), 2) for x, c in
                       ((30, "#46b3ff"), (80, "#ff6f91"), (130, "#4cd07a"))]


def confetti_burst():
    bits = []
    for i in range(18):
        import math
        a = i * 2 * math.pi / 18
        r = 90 + (i % 3) * 40
        x, y = 200 + r * math.cos(a), 200 + r * math.sin(a)
        c = ("#ff6f91", "#ffd34d", "#46b3ff", "#4cd07a", "#8a5cd6")[i % 5]
        bits.append(rect(x - 8, y - 14, 16, 28, 4, fill=c, transform=f"rotate({i * 37} {x} {y})"))
    return (400, 400), bits


def cream_splat():
    return splat("#fff8ee")


def snowman():
    return (300, 460), [shadow(150, 446, 120, 14),
                        S(ellipse_d(150, 350, 120, 100), "#ffffff", "#8aa0b8"),
                        S(ellipse_d(150, 200, 86, 76), "#ffffff", "#8aa0b8"),
                        S(ellipse_d(150, 86, 62, 58), "#ffffff", "#8aa0b8"),
                        circle(128, 76, 8, fill="#3a2a22"), circle(172, 76, 8, fill="#3a2a22"),
                        *[circle(150, y, 9, fill="#3a2a22") for y in (180, 214, 250)],
                        path("M120 104 Q150 122 180 104", fill="none", stroke="#3a2a22", stroke_width=6,
                             stroke_linecap="round"),
                        stroked("M80 200 L20 150 M220 200 L280 140", "#8a5230", 8, "#4f2a14", 2),
                        S("M96 36 H204 V48 H96 Z", "#3a3648", "#1d1a26", 1, 2, 4),
                        S("M112 -6 H188 V40 H112 Z", "#3a3648", "#1d1a26", 2, 3, 5)]


def scarf_prop():
    return (220, 180), [S("M20 40 Q110 80 200 40 L200 80 Q110 120 20 80 Z", "#ff5d5d", "#8e2626",
                          extra="".join(rect(x, 30, 14, 100, 0, fill="#ffffff", opacity=0.6) for x in range(40, 200, 40))),
                        S("M140 80 L170 170 L130 176 L116 90 Z", "#ff5d5d", "#8e2626", 3, 4, 5)]


def grill():
    return (300, 300), [shadow(150, 290, 110),
                        stroked("M80 160 L50 280 M220 160 L250 280 M150 170 V280", "#4a4f5a", 10, "#22262c", 3),
                        S("M30 110 H270 Q260 180 150 180 Q40 180 30 110 Z", "#3a3f4a", "#1d2026"),
                        glow("coals", "#ff7a3d", 0.8), ellipse(150, 110, 120, 26, fill="url(#coals)"),
                        S(rr(24, 100, 252, 14, 7), "#9aa6b0", "#3d4650", 1, 2, 4)]


def sausages_grill():
    return (240, 60), [S(rr(10 + i * 58, 14, 52, 24, 12), "#d9684a", "#7a2e1a", 2, 3, 4) for i in range(4)]


def long_table():
    return (900, 260), [shadow(450, 250, 400, 14),
                        *[stroked(f"M{x} 110 V240", "#8a5230", 14, "#4f2a14", 3) for x in (80, 450, 820)],
                        S(rr(20, 60, 860, 60, 14), "#fff8ee", "#9a8a7a",
                          extra="".join(rect(x, 60, 40, 60, 0, fill="#ff9cc4", opacity=0.5)
                                        for x in range(20, 880, 80))),
                        *[group(tomato(x, 44, 18)) for x in (200, 700)],
                        S(ellipse_d(450, 50, 60, 16), "#fff4c2", "#a8941a", 2, 3, 4)]


def umbrella_flipped():
    return (240, 240), [stroked("M120 220 V60", "#6e3f1c", 9, "#3a1e0a", 3),
                        S("M30 40 Q60 120 120 130 Q180 120 210 40 Q190 60 170 50 Q150 70 120 60 Q90 70 70 50 Q50 "
                          "60 30 40 Z", "#ff6f91", "#a83a5e")]


def bush():
    return (320, 200), [shadow(160, 188, 140), *[S(ellipse_d(x, y, r, r * 0.8), "#5a9e50", "#2e5e2a", 4, 6, 6)
                                                  for x, y, r in ((90, 120, 70), (230, 120, 74), (160, 80, 80))]]


PROPS = {
    "Newspaper": newspaper, "Glasses": glasses, "SunSpot": sun_spot, "Frost": frost,
    "TomatoPlant": tomato_plant, "TomatoPlantDroopy": lambda: tomato_plant(True), "Tomatoes": tomatoes,
    "SplatTomato": splat, "Crow": crow, "CrowFlying": lambda: crow(True), "Scarecrow": scarecrow,
    "WaterJet": water_jet, "Drops": drops, "LemonadeStand": lemonade_stand, "Jug": jug, "Sign": sign,
    "Poster": poster, "Pumpkin": pumpkin, "SplatPumpkin": lambda: splat("#ff9b3d"), "Wheelbarrow": wheelbarrow,
    "Skateboard": skateboard, "Ribbon": ribbon,
}
# The second half of the chapter (levels 16 to 20).
PROPS.update({
    "CandleGlow": candle_glow, "Candle": candle_prop, "Rocket": rocket_prop, "Guitar": guitar_prop,
    "Flames": flames, "Candles": candles_on_cake, "ConfettiBurst": confetti_burst, "CreamSplat": cream_splat,
    "Snowman": snowman, "Scarf": scarf_prop, "Grill": grill, "SausagesGrill": sausages_grill,
    "LongTable": long_table, "UmbrellaFlipped": umbrella_flipped, "Bush": bush,
})


# Items (and hand-held props) --------------------------------------------------------------------------------------


def mirror():
    return [S(ellipse_d(120, 96, 70, 80), "#c98a55", "#6e3f1c"),
            S(ellipse_d(120, 96, 54, 64), "#d9f2ff", "#5b86a6", 0, 0, 4,
              path("M90 60 L130 40 M86 90 L150 50", stroke="#ffffff", stroke_width=10, opacity=0.7)),
            S(rr(108, 170, 24, 60, 10), "#c98a55", "#6e3f1c")]


def magnifier():
    return [turn(-40, [S(rr(110, 150, 22, 80, 10), "#8a5230", "#4f2a14"),
                       S(ellipse_d(121, 96, 62, 62), "#4a4f5a", "#22262c"),
                       S(ellipse_d(121, 96, 48, 48), "#d9f2ff", "#5b86a6", 0, 0, 3,
                         path("M96 76 Q110 60 130 62", fill="none", stroke="#ffffff", stroke_width=8))])]


def kettle():
    return [stroked("M70 70 Q120 20 170 70", "#4a4f5a", 12, "#22262c", 3),
            S("M50 200 Q30 110 120 90 Q210 110 190 200 Z", "#ff5d5d", "#8e2626",
              extra=path("M50 170 H190", stroke="#ffffff", stroke_width=8, opacity=0.5)),
            S("M186 150 L226 110 L232 122 L200 172 Z", "#ff5d5d", "#8e2626", 2, 3, 5),
            S(ellipse_d(120, 92, 20, 10), "#4a4f5a", "#22262c", 2, 3, 4),
            stroked("M226 90 Q216 70 228 52", "#ffffff", 6), glint(80, 130, 30, 10, -40)]


def ice_cubes():
    cube = lambda x, y: [S(rr(x, y, 70, 70, 14), "#d9f2ff", "#5b86a6", 3, 5, 5,
                           path(f"M{x + 14} {y + 20} L{x + 30} {y + 12}", stroke="#ffffff", stroke_width=8))]
    return cube(40, 120) + cube(120, 130) + cube(80, 50)


def watering_can():
    return [stroked("M150 110 L214 60", "#46b3ff", 14, "#165c9c", 4),
            S(ellipse_d(218, 58, 16, 10), "#8fd0ff", "#165c9c", 2, 3, 4),
            S("M40 100 Q40 80 60 80 H150 Q170 80 170 100 V190 Q170 206 154 206 H56 Q40 206 40 190 Z", "#46b3ff",
              "#165c9c", extra=rect(40, 150, 130, 20, 0, fill="#1f7fd1")),
            stroked("M60 80 Q100 20 150 80", "#46b3ff", 12, "#165c9c", 4), glint(66, 120, 12, 40, 0, 0.6)]


def hose():
    return [stroked("M30 200 Q20 140 80 130 Q140 120 120 70 Q100 30 150 30 L200 40", "#4cd07a", 16, "#1f6e3e", 4),
            S(rr(190, 26, 40, 26, 8), "#ffcf4a", "#8a6a10", 2, 3, 4),
            path("M232 30 l10 -10 M234 40 h14 M232 50 l10 10", stroke="#3d8fd1", stroke_width=5,
                 stroke_linecap="round")]


def scarecrow_item():
    _, body = scarecrow()
    return [group(body, transform="translate(50 6) scale(0.5)")]


def bread_item():
    from props import bread
    _, body = bread()
    return [group(body, transform="translate(10 50) scale(1.05)")]


def sign_item():
    _, body = sign()
    return [group(body, transform="translate(10 30) scale(0.92)")]


def trumpet():
    return [turn(-15, [S("M30 110 H150 V130 H30 Z", "#ffd34d", "#a86a00", 2, 3, 5),
                       S("M150 120 L220 70 V170 Z", "#ffd34d", "#a86a00"),
                       S(ellipse_d(220, 120, 12, 50), "#f0a400", "#a86a00", 2, 3, 4),
                       *[S(rr(x, 88, 14, 24, 6), "#ffe680", "#a86a00", 1, 2, 3) for x in (70, 94, 118)],
                       S(rr(16, 108, 20, 24, 6), "#f0a400", "#a86a00", 1, 2, 3)])]


def poster_item():
    _, body = poster()
    return [group(body, transform="translate(30 10) scale(0.85)")]


def whistle():
    return [stroked("M60 60 Q40 110 80 130", "#ff5d5d", 6, "#8e2626", 2),
            S("M70 110 H170 Q200 110 200 150 Q200 190 160 190 Q120 190 120 150 H70 Z", "#c9d3dc", "#5b6670"),
            S(ellipse_d(160, 150, 16, 16), "#4a4f5a", "#22262c", 2, 3, 4),
            path("M40 90 l-16 -10 M36 116 h-20 M40 140 l-16 10", stroke="#ffcf4a", stroke_width=6,
                 stroke_linecap="round")]


def wheelbarrow_item():
    _, body = wheelbarrow()
    return [group(body, transform="translate(0 30) scale(0.66)")]


def skateboard_item():
    _, body = skateboard()
    return [turn(-20, [group(body, transform="translate(0 90) scale(0.8)")])]


def pumpkin_item():
    _, body = pumpkin()
    return [group(body, transform="translate(0 10) scale(0.8)")]


def candle():
    return [glow("flameGlow", "#ffcf7a", 0.7), circle(120, 60, 50, fill="url(#flameGlow)"),
            path("M120 30 Q140 60 120 84 Q100 60 120 30 Z", fill="#ffb020", stroke="#c9641a", stroke_width=4),
            path("M120 54 Q128 66 120 80 Q112 66 120 54 Z", fill="#fff4c2"),
            S(rr(96, 90, 48, 110, 12), "#fff4e0", "#b9a48f", extra=rect(96, 90, 48, 14, 6, fill="#ffffff")),
            S(ellipse_d(120, 210, 70, 16), "#c9d3dc", "#5b6670", 2, 3, 4)]


def rocket():
    return [stroked("M120 170 V234", "#c98a55", 6, "#6e3f1c", 2),
            S("M96 60 L120 10 L144 60 Z", "#ffd34d", "#a86a00", 2, 3, 5),
            S(rr(98, 56, 44, 120, 10), "#ff5d5d", "#8e2626",
              extra=rect(98, 100, 44, 16, 0, fill="#ffffff", opacity=0.7)),
            S("M98 150 L76 186 L98 176 Z M142 150 L164 186 L142 176 Z", "#46b3ff", "#165c9c", 2, 3, 4),
            *[path(poly(star_points(x, y, 12, 5)), fill="#ffd34d") for x, y in ((50, 60), (190, 90), (180, 30))]]


def guitar():
    return [turn(-35, [S(rr(108, 20, 24, 110, 8), "#8a5230", "#4f2a14"),
                       S(rr(100, 6, 40, 30, 8), "#6e3f1c", "#3a1e0a", 1, 2, 4),
                       S("M120 120 Q60 110 66 160 Q60 200 90 210 Q120 230 150 210 Q180 200 174 160 Q180 110 120 120 Z",
                         "#ff9b3d", "#a8561a"),
                       S(ellipse_d(120, 166, 18, 18), "#3a2a22", "#1d1410", 0, 0, 3),
                       path("M114 30 V200 M126 30 V200", stroke="#fff4c2", stroke_width=2)])]


def book():
    return [S("M40 60 L120 80 L200 60 V190 L120 210 L40 190 Z", "#8a5cd6", "#3b2766"),
            path("M120 80 V210", stroke="#3b2766", stroke_width=6),
            path("M60 90 L104 100 M60 110 L104 120 M136 100 L180 90 M136 120 L180 110", stroke="#d9c8f5",
                 stroke_width=5),
            S("M150 130 Q170 110 186 130 Q190 160 176 170 L170 160 L164 172 L158 160 L152 172 Z", "#ffffff",
              "#6b645d", 2, 3, 4),
            circle(162, 136, 4, fill="#3a2a22"), circle(174, 136, 4, fill="#3a2a22")]


def party_popper():
    return [turn(30, [S("M100 220 L140 220 L170 90 L70 90 Z", "#46b3ff", "#165c9c",
                        extra="".join(path(f"M70 {y} L170 {y + 20}", stroke="#ffd34d", stroke_width=10)
                                      for y in (110, 150, 190)))]),
            *[rect(x, y, 14, 24, 4, fill=c, transform=f"rotate({r} {x} {y})") for x, y, c, r in
              ((40, 40, "#ff6f91", 20), (80, 20, "#ffd34d", -30), (130, 30, "#4cd07a", 40), (30, 90, "#8a5cd6", 60),
               (170, 40, "#ff6f91", -20))]]


def mask():
    return [S("M30 80 Q120 40 210 80 Q220 180 120 220 Q20 180 30 80 Z", "#4cd07a", "#1f6e3e"),
            S("M60 100 L100 110 L90 140 L60 130 Z", "#1d2026", "#1d2026", 0, 0, 3),
            S("M180 100 L140 110 L150 140 L180 130 Z", "#1d2026", "#1d2026", 0, 0, 3),
            path("M70 170 L90 160 L110 172 L130 160 L150 172 L170 160", fill="none", stroke="#ffffff",
                 stroke_width=8, stroke_linejoin="round"),
            S("M50 70 L40 20 L80 60 Z M190 70 L200 20 L160 60 Z", "#2e9e55", "#1f6e3e", 2, 3, 5)]


def matches():
    return [S(rr(40, 110, 160, 90, 14), "#ff5d5d", "#8e2626", extra=rect(40, 150, 160, 18, 0, fill="#fff4c2")),
            turn(-30, [S(rr(114, 30, 12, 110, 4), "#f2cf9a", "#8a6a20", 1, 2, 3),
                       S(ellipse_d(120, 34, 10, 14), "#c23a3a", "#6e1a1a", 1, 2, 3),
                       path("M120 0 Q134 14 120 26 Q106 14 120 0 Z", fill="#ffb020")])]


def carrot():
    return [turn(-30, [S("M90 50 Q120 40 150 50 L124 220 Q120 228 116 220 Z", "#ff9b3d", "#a8561a",
                         extra=path("M100 90 H120 M110 130 H128 M114 170 H124", stroke="#d9691f", stroke_width=5)),
                       S("M110 50 Q96 10 110 4 Q120 30 120 48 Z M130 50 Q150 10 138 4 Q124 30 122 48 Z", "#4cd07a",
                         "#1f6e3e", 2, 3, 4)])]


def scarf_item():
    _, body = scarf_prop()
    return [group(body, transform="translate(10 30)")]


def ice_cream():
    return [S("M80 110 L120 226 L160 110 Z", "#e3a65a", "#8a5a20",
              extra=path("M90 130 L150 190 M150 130 L96 184", stroke="#c98a4a", stroke_width=5)),
            S(ellipse_d(120, 100, 50, 44), "#ff9cc4", "#a83a5e"),
            S(ellipse_d(120, 58, 38, 34), "#fff4e0", "#b9a48f"),
            S(ellipse_d(120, 26, 12, 12), "#ff5d5d", "#8e2626", 2, 3, 4)]


def box_item():
    from props import box_open
    _, body = box_open()
    return [group(body, transform="translate(-10 0) scale(0.93)")]


def tongs():
    return [turn(-20, [stroked("M100 30 L80 210 M140 30 L160 210", "#c9d3dc", 12, "#5b6670", 3),
                       S(rr(90, 20, 60, 30, 12), "#ff5d5d", "#8e2626", 2, 3, 4)])]


def fireworks():
    return [*rocket()[:5], *[path(poly(star_points(x, y, r, r * 0.45)), fill=c, stroke=darker(c, 0.4),
                                  stroke_width=3) for x, y, r, c in ((50, 60, 26, "#ff6f91"), (190, 80, 22, "#46b3ff"),
                                                                     (180, 24, 16, "#ffd34d"))]]


OBJECTS = {
    "Mirror": (mirror, 150),
    "Magnifier": (magnifier, 140),
    "Kettle": (kettle, 150),
    "IceCubes": (ice_cubes, 110),
    "WateringCan": (watering_can, 170),
    "Hose": (hose, 180),
    "Scarecrow": (scarecrow_item, None),
    "Bread": (bread_item, None),
    "Sign": (sign_item, None),
    "Trumpet": (trumpet, 140),
    "Poster": (poster_item, None),
    "Whistle": (whistle, 90),
    "Wheelbarrow": (wheelbarrow_item, None),
    "Skateboard": (skateboard_item, None),
}
# The second half of the chapter (levels 16 to 20).
OBJECTS.update({
    "Candle": (candle, None),
    "Fireworks": (fireworks, None),
    "Guitar": (guitar, None),
    "Book": (book, 130),
    "PartyPopper": (party_popper, 130),
    "Mask": (mask, 150),
    "Matches": (matches, 100),
    "Carrot": (carrot, 90),
    "Scarf": (scarf_item, None),
    "IceCream": (ice_cream, 110),
    "Box": (box_item, None),
    "Tongs": (tongs, 130),
})


# The chapter's introduction: the street where the neighbours live, June waving, a basket of welcome gifts --------


def bust(look, face, hair_back=None, hair_front=None, glasses=None):
    """Head and shoulders of one of the cast from their skeleton's parts, standing on (0, 0) at the hip line."""
    import humans
    head_at = f"translate(0 {-humans.NECK_Y - humans.HEAD_Y})"
    parts = []
    if hair_back:
        parts.append(group(hair_back(look)[1], transform=head_at))
    parts.append(group(humans.torso(look)[1]))
    top = humans.head(look)[1] + humans.faces(look)[face]
    if glasses:
        top += glasses(look)[1]
    if hair_front:
        top += hair_front(look)[1]
    parts.append(group(top, transform=head_at))
    return parts


def intro_background():
    """Our street on a sunny morning, a neighbour's window box and bunting from the last street party."""
    return [group(street("day"), transform="translate(0 -200)"),
            *[circle(x, 1480, 22, fill=c) for x, c in ((120, "#ff6f91"), (170, "#ffd34d"), (220, "#ff9cc4"))]]


def intro_neighbours():
    import make_characters as cast
    june = bust(cast.JUNE, "happy", cast.june_hair_back, cast.june_hair_front)
    bo = bust(cast.MR_BO, "happy", None, cast.bo_hair_front, cast.bo_glasses)
    clip = '<clipPath id="disc2"><circle cx="200" cy="200" r="190"/></clipPath>'
    return [clip, group([circle(200, 200, 190, fill="#d9f2ff"),
                         group(bo, transform="translate(125 400) scale(0.95)"),
                         group(june, transform="translate(285 420) scale(0.95)")], clip_path="url(#disc2)"),
            circle(200, 200, 186, fill="none", stroke="#46b3ff", stroke_width=10)]


def intro_gifts():
    """A basket of welcome gifts from the neighbours: flowers, a cake, tomatoes from the allotment."""
    import objects
    from chapter1 import bike_basket
    _, basket = bike_basket()
    return [ellipse(250, 284, 200, 14, fill="#000000", opacity=0.2),
            group(objects.flowers(), transform="translate(80 -30) scale(1.0)"),
            group(objects.cake(), transform="translate(210 10) scale(0.8)"),
            group(tomatoes()[1], transform="translate(180 120) scale(1.1)"),
            group(basket, transform="translate(85 160) scale(2.2 1.3)")]


INTRO = {
    "Intro/Chapter2Background": (1080, 1920, intro_background),
    "Intro/Chapter2Item1": (400, 400, intro_neighbours),
    "Intro/Chapter2Item2": (500, 300, intro_gifts),
}


# Level thumbnails: each takes make_levels' thumbnail(backdrop, (x, y, size), [(drawing, x, y, scale)]) ---------

def _mochi_head():
    import animals
    _, head = animals.cat_head()
    return [group(head + animals.cat_faces()["scared"], transform="translate(100 100)")]


def _thumbs():
    return {
        11: lambda t: t(terrace(), (120, 820, 600), [(newspaper()[1], 40, 40, 0.5), (glasses()[1], 110, 30, 0.6),
                                                      (mirror(), 120, 100, 0.4)]),
        12: lambda t: t(garden(), (380, 760, 600), [(tomato_plant()[1], 10, 20, 0.45), (crow()[1], 110, 90, 0.45)]),
        13: lambda t: t(sidewalk(), (240, 760, 600), [(lemonade_stand()[1], 10, 40, 0.4),
                                                       (jug()[1], 120, 60, 0.5)]),
        14: lambda t: t(street(), (480, 760, 600), [(poster()[1], 20, 20, 0.55), (whistle(), 110, 110, 0.35)]),
        15: lambda t: t(square(), (240, 820, 600), [(pumpkin()[1], 20, 60, 0.5), (ribbon()[1], 130, 30, 0.5)]),
        16: lambda t: t(street("dark"), (200, 700, 600), [(candle_glow()[1], 20, 40, 0.28), (candle(), 60, 80, 0.4),
                                                          (rocket(), 120, 10, 0.45)]),
        17: lambda t: t(bo_room(), (280, 700, 600), [(party_popper(), 10, 30, 0.5), (confetti_burst()[1], 80, 0, 0.3),
                                                      (mask(), 110, 100, 0.35)]),
        18: lambda t: t(snow(), (300, 800, 600), [(snowman()[1], 30, 20, 0.36), (carrot(), 120, 90, 0.35)]),
        19: lambda t: t(rooftop(), (480, 560, 600), [(box_item(), 10, 110, 0.35), (_mochi_head(), 110, 30, 0.4)]),
        20: lambda t: t(street("party"), (100, 380, 600), [(grill()[1], 20, 90, 0.35), (fireworks(), 100, 10, 0.45)]),
    }


THUMBNAILS = _thumbs()
