#!/usr/bin/env python3
"""Draws the pictures of the results popups and the tutorial into content/UI/Results and content/UI: the
calendar's day pages, Mia's portraits as she settles in, the pointing hands and the "unlocked" ribbon.

    python3 tools/art/make_results.py
"""

import math

import humans
import make_characters as cast
import make_ui
from svgkit import circle, darker, ellipse, ellipse_d, group, lighter, path, poly, rect, shaded, star_points, \
    stroked, write

TEXT = "#4a2f1f"
GOLD, GOLD_DARK, GOLD_SHINE = "#ffd34d", "#f0a400", "#fff4c2"

# Digits as centre lines in a 100 x 160 cell, drawn as thick round strokes (the logo's lettering).
DIGITS = {
    "0": "M50 12 C92 12 92 148 50 148 C8 148 8 12 50 12 Z",
    "1": "M28 38 L56 14 V148",
    "2": "M16 46 C16 4 86 4 86 46 C86 84 22 110 16 148 H88",
    "3": "M18 30 C38 2 84 10 82 42 C80 70 54 76 44 78 C62 78 86 88 86 114 C86 152 30 158 14 128",
    "4": "M66 148 V14 L12 108 H92",
    "5": "M82 14 H28 L20 72 C42 56 88 62 88 104 C88 152 30 158 14 128",
    "6": "M80 22 C52 2 14 30 14 96 C14 140 44 150 52 150 C78 150 88 128 88 108 C88 82 70 70 50 70 C30 70 14 84 "
         "14 102",
    "7": "M14 14 H88 L42 148",
    "8": "M50 78 C20 78 20 14 50 14 C80 14 80 78 50 78 C14 78 12 148 50 148 C88 148 86 78 50 78 Z",
    "9": "M20 138 C48 158 86 130 86 64 C86 20 56 10 48 10 C22 10 12 32 12 52 C12 78 30 90 50 90 C70 90 86 76 86 "
         "58",
}


def number(text, cx, cy, height, colour=TEXT, shadow=None):
    """A number drawn with the digit strokes, centred on (cx, cy)."""
    k = height / 160
    advance = 100 * k
    x0 = cx - advance * len(text) / 2 - 6 * k * (len(text) - 1) / 2
    d = []
    parts = []
    for i, ch in enumerate(text):
        d.append((DIGITS[ch], x0 + i * (advance + 6 * k)))
    for colour_, width, dy in (((shadow or "#e8d9c8"), 34, 8), (colour, 30, 0)):
        for digit, x in d:
            parts.append(path(digit, fill="none", stroke=colour_, stroke_width=width, stroke_linecap="round",
                              stroke_linejoin="round",
                              transform=f"translate({x:.1f} {cy - height / 2 + dy * k:.1f}) scale({k:.3f})"))
    return parts


def calendar_day(n):
    return make_ui.calendar_page() + number(str(n), 180, 250, 170)


# Portraits -----------------------------------------------------------------------------------------------------


def blossom(x, y, r, petal, middle=GOLD):
    """A five-petalled flower centred on (x, y)."""
    petals = [circle(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.5, fill=petal,
                     stroke=darker(petal, 0.35), stroke_width=3)
              for a in (math.radians(-90 + 72 * k) for k in range(5))]
    return petals + [circle(x, y, r * 0.34, fill=middle, stroke="#a86a00", stroke_width=3)]


def flower_crown():
    """A ring of small flowers and leaves over Mia's hair, for the wedding."""
    parts = []
    for k, (x, y, col) in enumerate(((-78, -262, "#ff9fb8"), (-48, -292, "#fff8ee"), (-14, -306, "#ffb0c8"),
                                     (22, -304, "#fff8ee"), (56, -290, "#ff9fb8"), (84, -262, "#fff8ee"))):
        parts.append(path(f"M{x - 14} {y + 12} q10 -16 26 -8 q-10 14 -26 8 Z", fill="#6cc24a", stroke="#2f7a2a",
                          stroke_width=3, transform=f"rotate({k * 30 - 70} {x} {y})"))
        parts += blossom(x, y, 22 if k % 2 else 26, col)
    return parts


def bouquet():
    """The bride's bouquet, caught: a posy of roses in a ribbon."""
    stems = stroked("M-10 20 L-4 90 M8 20 L4 90 M0 22 V92", "#4c9a3c", 8, "#2f6a2a", 3)
    flowers = []
    for x, y, col in ((-34, -6, "#ff9fb8"), (0, -22, "#fff8ee"), (34, -6, "#ffb0c8"), (-16, 16, "#fff8ee"),
                      (18, 16, "#ff9fb8")):
        flowers += blossom(x, y, 26, col)
    ribbon = [path("M-16 56 H16 L10 74 H-10 Z", fill="#8a5cd6", stroke="#3b2766", stroke_width=4),
              path("M-4 70 L-22 104 M4 70 L20 104", stroke="#8a5cd6", stroke_width=8, stroke_linecap="round")]
    return [stems] + flowers + ribbon


def mia_bust(face="happy", hat=False, apron=False, crown=False):
    """Mia's head and shoulders, built from her skeleton's parts, standing on (0, 0) at the torso's hip line."""
    look = dict(cast.MIA)
    if apron:
        look["torso_over"] = lambda t: (cast.mia_collar_over(t) + path(
            "M-40 -116 H40 V14 Q0 22 -40 14 Z", fill="#fff8ee", stroke="#b9a48f", stroke_width=5) + path(
            "M-40 -112 Q-44 -126 -30 -136 M40 -112 Q44 -126 30 -136", fill="none", stroke="#fff8ee",
            stroke_width=8) + path("M-18 -60 H18 V-34 H-18 Z", fill="#ffe3c2", stroke="#b9a48f", stroke_width=4))
    parts = []
    _, hair_back = cast.mia_hair_back(look)
    _, torso = humans.torso(look)
    _, head = humans.head(look)
    _, hair_front = cast.mia_hair_front(look)
    face_body = humans.faces(look)[face]
    head_at = f"translate(0 {-humans.NECK_Y - humans.HEAD_Y})"
    parts.append(group(hair_back, transform=head_at))
    parts.append(group(torso))
    parts.append(group(head + face_body + hair_front, transform=head_at))
    if crown:
        parts.append(group(flower_crown()))
    if hat:
        cone = "M-40 -306 L6 -420 L50 -300 Q6 -290 -40 -306 Z"
        parts.append(group([shaded(cone, "#8a5cd6", "#3b2766", "#b592f0", "#5b3f8c", 5, 8, 6,
                                   path("M-24 -330 L36 -344 M-10 -368 L26 -376", stroke=GOLD, stroke_width=9)),
                            circle(6, -420, 14, fill=GOLD, stroke="#a86a00", stroke_width=5)],
                           transform="rotate(12 0 -300)"))
    return parts


def suitcase():
    body = "M-70 -60 Q-70 -76 -54 -76 H54 Q70 -76 70 -60 V40 Q70 56 54 56 H-54 Q-70 56 -70 40 Z"
    return [stroked("M-24 -76 V-96 H24 V-76", "#6e3f1c", 9, None, 0),
            shaded(body, "#ff9b3d", "#9a4612", "#ffc27a", "#d9691f", 5, 8, 6,
                   path("M-70 -14 H70", stroke="#d9691f", stroke_width=10)),
            rect(-40, -40, 26, 18, 5, fill="#fff4c2", stroke="#9a4612", stroke_width=3)]


def watering_can():
    body = "M-50 -50 H40 L46 40 Q46 50 36 50 H-44 Q-54 50 -54 40 Z"
    return [stroked("M40 -20 L96 -70", "#46b3ff", 16, "#165c9c", 5),
            stroked("M-40 -50 Q-6 -110 30 -50", "#46b3ff", 12, "#165c9c", 5),
            shaded(body, "#46b3ff", "#165c9c", "#8fd0ff", "#1f7fd1", 5, 8, 6),
            path("M84 -84 l20 -6 M88 -72 l22 2 M80 -92 l10 -16", stroke="#8fd3ff", stroke_width=6,
                 stroke_linecap="round")]


def mochi_head():
    # Mochi's head from the cat's own parts, looking out at the viewer.
    import animals
    _, head = animals.cat_head()
    return head + animals.cat_faces()["happy"]


PORTRAITS = [
    # background, then what is around Mia, then her face
    dict(bg=("#ffe3c2", "#f2b880"), face="neutral", extra_back=[("suitcase", (306, 318, 0.9))]),
    dict(bg=("#d9f2ff", "#8fd3ff"), face="happy", extra_front=[("mochi", (80, 340, 1.25))]),
    dict(bg=("#e6f7d9", "#9fd68a"), face="happy", extra_front=[("can", (292, 300, 0.8))]),
    dict(bg=("#ffe6ee", "#f7a8c0"), face="happy", crown=True, extra_front=[("bouquet", (288, 286, 1.0))]),
    dict(bg=("#e7dcff", "#b592f0"), face="happy", hat=True, confetti=True),
]


def portrait(plan):
    light, deep = plan["bg"]
    clip = '<clipPath id="frame"><circle cx="200" cy="200" r="168"/></clipPath>'
    scene = [rect(0, 0, 400, 400, fill=light),
             ellipse(200, 430, 260, 150, fill=deep, opacity=0.55)]
    for what, (x, y, s) in plan.get("extra_back", []):
        scene.append(group(suitcase(), transform=f"translate({x} {y}) scale({s})"))
    if plan.get("confetti"):
        for i, (x, y, col) in enumerate(((70, 110, "#ff6f91"), (320, 90, "#46b3ff"), (300, 200, GOLD),
                                          (90, 230, "#4cd07a"), (250, 60, "#ff9b3d"))):
            scene.append(rect(x, y, 14, 26, 4, fill=col, transform=f"rotate({i * 37} {x} {y})"))
    scene.append(group(mia_bust(plan["face"], plan.get("hat"), plan.get("apron"), plan.get("crown")),
                       transform="translate(200 440) scale(1.05)"))
    for what, (x, y, s) in plan.get("extra_front", []):
        art = {"mochi": mochi_head, "can": watering_can, "bouquet": bouquet}[what]()
        scene.append(group(art, transform=f"translate({x} {y}) scale({s})"))
    ring = [circle(200, 206, 180, fill="none", stroke="#a86a00", stroke_width=16),
            circle(200, 200, 178, fill="none", stroke=GOLD_DARK, stroke_width=24),
            circle(200, 200, 178, fill="none", stroke=GOLD, stroke_width=14),
            path("M60 120 A160 160 0 0 1 140 44", fill="none", stroke=GOLD_SHINE, stroke_width=8,
                 stroke_linecap="round"),
            circle(200, 200, 166, fill="none", stroke="#a86a00", stroke_width=4)]
    return [clip, group(scene, clip_path="url(#frame)")] + ring


# Hands and the ribbon ------------------------------------------------------------------------------------------


def pointing_hand():
    """A gloved cartoon hand pointing straight up with its index finger, centred on (0, 0), 140 tall."""
    skin, ink = "#ffffff", "#5a4a6a"
    finger = "M-14 -66 Q-14 -80 0 -80 Q14 -80 14 -66 V0 H-14 Z"
    fist = "M-34 -14 Q-40 -26 -26 -30 H30 Q42 -28 42 -10 V26 Q42 50 16 52 H-16 Q-40 50 -40 26 Z"
    thumb = "M-36 2 Q-58 -6 -56 -22 Q-52 -34 -36 -22 Z"
    cuff = "M-32 50 H34 V70 Q34 76 28 76 H-26 Q-32 76 -32 70 Z"
    return [
        shaded(finger, skin, ink, None, "#e0dbe8", 0, 6, 6),
        shaded(thumb, skin, ink, None, "#e0dbe8", 0, 5, 6),
        shaded(fist, skin, ink, None, "#e0dbe8", 0, 8, 6,
               path("M-12 -6 Q0 -2 12 -6 M-4 12 Q10 16 22 12", fill="none", stroke="#d4cde0", stroke_width=4,
                    stroke_linecap="round")),
        shaded(cuff, "#46b3ff", "#165c9c", "#8fd0ff", "#1f7fd1", 3, 4, 6),
        path("M-6 -70 V-30", stroke="#ffffff", stroke_width=5, stroke_linecap="round", opacity=0.8),
    ]


def unlock_ribbon():
    body, dark, light, ink = "#8a5cd6", "#5b3f8c", "#b592f0", "#3b2766"
    band = make_ui.ribbon_band(body, dark, light, ink, GOLD_DARK, "#7a4a00", "#a86a00", square_bottom=False)
    stars = [path(poly(star_points(x, 79, 10, 4)), fill=GOLD_SHINE) for x in (124, 636)]
    return band + [
        rect(96, 24, 568, 110, 18, fill="none", stroke=GOLD, stroke_width=6),
        make_ui.shine(116, 32, 120, 14, 0.6),
    ] + stars


def countdown_ring(fill):
    """The fail popup's countdown: a thick ring, transparent inside (the popup fills it round as time runs)."""
    outer, inner, c = 168, 118, 180

    def ring(r_out, r_in, **kw):
        d = (f"M{c - r_out} {c} A{r_out} {r_out} 0 1 0 {c + r_out} {c} A{r_out} {r_out} 0 1 0 {c - r_out} {c} Z "
             f"M{c - r_in} {c} A{r_in} {r_in} 0 1 1 {c + r_in} {c} A{r_in} {r_in} 0 1 1 {c - r_in} {c} Z")
        return path(d, fill_rule="evenodd", **kw)

    return [
        ring(outer, inner, fill=fill, stroke=darker(fill, 0.45), stroke_width=8),
        ring(outer - 10, outer - 26, fill=lighter(fill, 0.45), opacity=0.55),
        ring(inner + 14, inner + 4, fill=darker(fill, 0.15), opacity=0.6),
    ]


def main():
    for n in range(1, 11):
        write(f"UI/Results/CalendarDay{n}", 360, 400, calendar_day(n))
    for i, plan in enumerate(PORTRAITS):
        write(f"UI/Results/Portrait{i}", 400, 400, portrait(plan))
    write("UI/Results/Hand", 160, 160, [group(pointing_hand(), transform="translate(84 84) rotate(-45)")],
          "finger to the upper left")
    write("UI/Hand", 140, 140, [group(pointing_hand(), transform="translate(70 68) rotate(180) scale(0.8)")],
          "finger down")
    write("UI/Results/UnlockRibbon", 760, 180, unlock_ribbon(), "nine-slice: 190 px left and right")
    write("UI/Results/CountdownRing", 360, 360, countdown_ring("#ff5d5d"), "filled round by the countdown")
    write("UI/Results/CountdownBack", 360, 360, countdown_ring("#efe3d0"), "the countdown's empty track")


if __name__ == "__main__":
    main()
