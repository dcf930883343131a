"""The people of the game, built on one front-facing rig: Mia, Mr. Bo and the cafe customer.

Heights are pixels (100 per unit). The rig, from the ground up: feet at 26, knees, hip at 170 (the rig's
centre of motion), shoulders at 296, neck at 300, head from 308. Parts are drawn around their bone with y
down; the left limbs are the ones on the left of the screen, and the right ones are their mirror.
"""

from rig import Skeleton
from svgkit import capsule, circle, darker, ellipse, ellipse_d, lighter, mix, path, shaded

HIP = 170
THIGH, SHIN = 74, 66
UPPER_ARM, FOREARM = 68, 60
SHOULDER_X, SHOULDER_Y = 55, 126
NECK_Y = 130
HEAD_Y = 8


def tone(fill, ink=None):
    """Fill, lit band, shaded band and outline of one colour."""
    return {"fill": fill, "light": lighter(fill, 0.35), "dark": darker(fill, 0.18), "ink": ink or darker(fill, 0.55)}


def shade_part(d, t, lw=5, dw=8, extra=""):
    return shaded(d, t["fill"], t["ink"], t["light"], t["dark"], lw, dw, 6, extra)


# Parts ---------------------------------------------------------------------------------------------------------


def thigh(look):
    t = look["pants"]
    d = "M-22 -8 Q-22 -16 -12 -16 H12 Q22 -16 22 -8 L20 78 Q20 86 12 86 H-12 Q-20 86 -20 78 Z"
    return (-28, -22, 56, 114), [shade_part(d, t)]


def shin(look):
    t = look["pants"]
    cuff = look.get("cuff")
    d = "M-19 -8 Q-19 -14 -10 -14 H10 Q19 -14 19 -8 L18 62 Q18 68 10 68 H-10 Q-18 68 -18 62 Z"
    body = [shade_part(d, t)]
    if cuff:
        c = tone(cuff)
        body.append(shade_part("M-21 46 Q-21 42 -16 42 H16 Q21 42 21 46 V60 Q21 66 15 66 H-15 Q-21 66 -21 60 Z",
                               c, 3, 4))
    return (-26, -20, 52, 94), body


def foot(look):
    t = look["shoes"]
    sole = look.get("sole", "#fff4ea")
    d = "M-26 24 Q-28 2 -14 -6 Q0 -13 14 -6 Q30 2 28 24 Q28 28 24 28 H-22 Q-26 28 -26 24 Z"
    stripe = path("M-27 17 H29 V30 H-27 Z", fill=sole)
    return (-34, -20, 70, 54), [shade_part(d, t, 4, 6, stripe),
                                 path("M-8 -4 Q2 -8 10 -3", fill="none", stroke=t["light"], stroke_width=5,
                                      stroke_linecap="round")]


def torso(look):
    t = look["top"]
    d = ("M-26 -136 Q-52 -136 -60 -122 L-64 -100 Q-54 -70 -50 -48 Q-54 -20 -60 6 Q-30 18 0 18 Q30 18 60 6 "
         "Q54 -20 50 -48 Q54 -70 64 -100 L60 -122 Q52 -136 26 -136 Q0 -120 -26 -136 Z")
    extra = look["torso_extra"](t) if look.get("torso_extra") else ""
    return (-72, -146, 144, 172), [shade_part(d, t, 6, 12, extra)] + (
        [look["torso_over"](t)] if look.get("torso_over") else [])


def upper_arm(look):
    t = look["sleeve"]
    d = capsule(0, -4, 0, 62, 17)
    return (-26, -30, 52, 120), [shade_part(d, t, 4, 7)]


def forearm(look):
    t = look["forearm"]
    d = capsule(0, -2, 0, 56, 14)
    extra = ""
    if look.get("cuff_forearm"):
        extra = path("M-16 -16 H16 V22 H-16 Z", fill=look["cuff_forearm"]["fill"])
    return (-20, -22, 40, 98), [shade_part(d, t, 3, 5, extra)]


def hand(look, kind):
    t = look["skin"]
    if kind == "open":
        thumb = ellipse_d(15, 4, 8, 10)
        d = ellipse_d(0, 12, 17, 20)
        return (-24, -16, 54, 56), [shade_part(thumb, t, 2, 3), shade_part(d, t, 3, 5),
                                     path("M-6 24 Q0 28 6 24", fill="none", stroke=t["dark"], stroke_width=3,
                                          stroke_linecap="round")]
    if kind == "fist":
        d = ellipse_d(0, 10, 17, 17)
        return (-24, -16, 54, 56), [shade_part(d, t, 3, 5),
                                     path("M-8 16 Q0 20 8 16 M-10 8 Q0 12 10 8", fill="none", stroke=t["dark"],
                                          stroke_width=3, stroke_linecap="round")]
    # point: a fist with the finger straight along the arm
    finger = capsule(-4, 10, -4, 46, 7)
    return (-24, -16, 54, 72), [shade_part(finger, t, 2, 3), shade_part(ellipse_d(0, 8, 17, 16), t, 3, 5)]


def head(look):
    t = look["skin"]
    face = ellipse_d(0, -80, look.get("face_rx", 80), look.get("face_ry", 74))
    ear = lambda x: ellipse_d(x, -74, 14, 18)
    body = [
        path("M-12 -20 H12 V10 H-12 Z", fill=t["dark"]),
        shade_part(ear(-76), t, 3, 4), shade_part(ear(76), t, 3, 4),
        path("M-78 -80 Q-76 -70 -74 -66 M78 -80 Q76 -70 74 -66", stroke=t["dark"], stroke_width=4,
             stroke_linecap="round"),
        shaded(face, t["fill"], t["ink"], t["light"], mix(t["fill"], t["dark"], 0.6), 6, 7, 6),
    ]
    if look.get("head_extra"):
        body.append(look["head_extra"](t))
    return (-100, -166, 200, 182), body


# Faces: one sprite per look, all in the same box so they swap in place --------------------------------------------

FACE_BOX = (-80, -140, 160, 140)


def eyes_open(look, style="open"):
    ink = look.get("eye", "#3b2417")
    iris = look.get("iris", "#7a4a2c")
    ex, ey, rx, ry = look.get("eye_x", 30), look.get("eye_y", -70), look.get("eye_rx", 13), look.get("eye_ry", 17)
    out = []
    for side in (-1, 1):
        x = side * ex
        if style == "wide":
            out += [ellipse(x, ey, rx + 5, ry + 4, fill="#ffffff", stroke=ink, stroke_width=4),
                    circle(x, ey + 2, 5.5, fill=ink), circle(x - 2, ey, 1.8, fill="#ffffff")]
        elif style == "round":
            out += [ellipse(x, ey, rx + 2, ry + 2, fill=ink), ellipse(x, ey + 6, rx - 2, ry - 8, fill=iris),
                    circle(x - 5, ey - 7, 6, fill="#ffffff"), circle(x + 5, ey + 7, 2.5, fill="#ffffff")]
        else:
            out += [ellipse(x, ey, rx, ry, fill=ink), ellipse(x, ey + 6, rx - 4, ry - 9, fill=iris),
                    circle(x - 4, ey - 6, 5, fill="#ffffff"), circle(x + 4, ey + 7, 2.2, fill="#ffffff")]
        if look.get("lashes") and style != "wide":
            out.append(path(f"M{x + side * (rx - 3)} {ey - ry + 4} l{side * 8} -5", stroke=ink, stroke_width=4,
                            stroke_linecap="round"))
    return out


def eyes_closed(look, up):
    ink = look.get("eye", "#3b2417")
    ex, ey = look.get("eye_x", 30), look.get("eye_y", -70)
    bend = -9 if up else 7
    return [path(f"M{x - 13} {ey + 2} Q{x} {ey + 2 + 2 * bend} {x + 13} {ey + 2}", fill="none", stroke=ink,
                 stroke_width=5, stroke_linecap="round") for x in (-ex, ex)]


def brows(look, kind):
    colour = look.get("brow", darker(look["hair_colour"], 0.2))
    ex, by = look.get("eye_x", 30), look.get("brow_y", -100)
    w = look.get("brow_w", 5)
    shapes = {
        "calm": [(-ex - 12, by + 2, -ex, by - 3, -ex + 12, by + 1)],
        "up": [(-ex - 12, by - 6, -ex, by - 12, -ex + 12, by - 7)],
        "worried": [(-ex - 13, by + 4, -ex, by - 2, -ex + 11, by - 9)],
    }[kind]
    out = []
    for side in (-1, 1):
        m = (lambda x: x) if side < 0 else (lambda x: -x)
        for x0, y0, x1, y1, x2, y2 in shapes:
            out.append(path(f"M{m(x0)} {y0} Q{m(x1)} {y1} {m(x2)} {y2}", fill="none", stroke=colour,
                            stroke_width=w, stroke_linecap="round"))
    return out


def blush(look):
    return [ellipse(x, -46, 13, 8, fill="#ff8f80", opacity=0.45) for x in (-52, 52)]


def mouth(look, kind):
    ink = look.get("lip", "#8a3b2a")
    my = look.get("mouth_y", -38)
    if kind == "smile":
        return [path(f"M-12 {my - 2} Q0 {my + 7} 12 {my - 2}", fill="none", stroke=ink, stroke_width=5,
                     stroke_linecap="round")]
    if kind == "grin":
        d = f"M-20 {my - 6} Q0 {my - 2} 20 {my - 6} Q18 {my + 18} 0 {my + 18} Q-18 {my + 18} -20 {my - 6} Z"
        return [path(d, fill="#a8322a", stroke=ink, stroke_width=4, stroke_linejoin="round"),
                path(f"M-9 {my + 12} Q0 {my + 4} 9 {my + 12} Q0 {my + 17} -9 {my + 12} Z", fill="#ff8a80"),
                path(f"M-15 {my - 4} Q0 {my} 15 {my - 4} L14 {my + 1} Q0 {my + 4} -14 {my + 1} Z", fill="#ffffff")]
    if kind == "frown":
        return [path(f"M-13 {my + 4} Q0 {my - 6} 13 {my + 4}", fill="none", stroke=ink, stroke_width=5,
                     stroke_linecap="round")]
    if kind == "wobble":
        return [path(f"M-16 {my + 2} Q-12 {my - 6} -6 {my + 1} Q0 {my + 7} 6 {my + 1} Q12 {my - 6} 16 {my + 2} "
                     f"Q0 {my + 12} -16 {my + 2} Z", fill="#a8322a", stroke=ink, stroke_width=4,
                     stroke_linejoin="round")]
    if kind == "o":
        return [ellipse(0, my + 4, 10, 13, fill="#a8322a", stroke=ink, stroke_width=4),
                ellipse(0, my + 10, 6, 4, fill="#ff8a80")]
    if kind == "talk":
        return [path(f"M-14 {my - 3} Q0 {my} 14 {my - 3} Q12 {my + 12} 0 {my + 12} Q-12 {my + 12} -14 {my - 3} Z",
                     fill="#a8322a", stroke=ink, stroke_width=4, stroke_linejoin="round"),
                ellipse(0, my + 8, 6, 3, fill="#ff8a80")]
    raise ValueError(kind)


def nose(look):
    t = look["skin"]
    return [path("M-4 -52 Q0 -48 4 -52", fill="none", stroke=t["ink"], stroke_width=4, stroke_linecap="round")]


def tear():
    return [path("M-38 -54 Q-44 -42 -44 -36 Q-44 -30 -38 -30 Q-32 -30 -32 -36 Q-32 -42 -38 -54 Z", fill="#8fd3ff",
                 stroke="#3d8fd1", stroke_width=3)]


def sweat():
    return [path("M60 -118 Q52 -104 52 -98 Q52 -90 60 -90 Q68 -90 68 -98 Q68 -104 60 -118 Z", fill="#d9f2ff",
                 stroke="#3d8fd1", stroke_width=3)]


def faces(look):
    base = lambda: nose(look) + blush(look)
    extra = look.get("face_extra", lambda kind: [])
    return {
        "neutral": brows(look, "calm") + eyes_open(look) + base() + mouth(look, "smile") + extra("neutral"),
        "blink": brows(look, "calm") + eyes_closed(look, False) + base() + mouth(look, "smile") + extra("blink"),
        "talk": brows(look, "calm") + eyes_open(look) + base() + mouth(look, "talk") + extra("talk"),
        "happy": brows(look, "up") + eyes_closed(look, True) + base() + mouth(look, "grin") + extra("happy"),
        "sad": brows(look, "worried") + eyes_closed(look, False) + base() + mouth(look, "frown") + tear()
               + extra("sad"),
        "scared": brows(look, "worried") + eyes_open(look, "wide") + base() + mouth(look, "wobble") + sweat()
                  + extra("scared"),
        "surprised": brows(look, "up") + eyes_open(look, "round") + base() + mouth(look, "o") + extra("surprised"),
    }


# The rig --------------------------------------------------------------------------------------------------------


def build(name, look, comment, held=()):
    """Writes the parts of one person and their skeleton with every animation."""
    sk = Skeleton(f"Characters/{name}", comment)
    folder = f"Characters/{name}/"
    sk.bone("root")
    sk.bone("shadow", "root")
    sk.bone("hip", "root", y=HIP)
    for side, s in (("L", -1), ("R", 1)):
        sk.bone(f"thigh{side}", "hip", x=s * 28, y=-4)
        sk.bone(f"shin{side}", f"thigh{side}", y=-THIGH)
        sk.bone(f"foot{side}", f"shin{side}", y=-SHIN)
    sk.bone("torso", "hip", rotation=look.get("lean", 0))
    sk.bone("neck", "torso", y=NECK_Y)
    sk.bone("head", "neck", y=HEAD_Y, rotation=-look.get("lean", 0) * 0.5)
    for side, s in (("L", -1), ("R", 1)):
        sk.bone(f"upperArm{side}", "torso", x=s * SHOULDER_X, y=SHOULDER_Y, rotation=s * 8)
        sk.bone(f"forearm{side}", f"upperArm{side}", y=-UPPER_ARM, rotation=-s * 6)
        sk.bone(f"hand{side}", f"forearm{side}", y=-FOREARM)

    box, body = (-130, -14, 260, 28), [ellipse(0, 0, 120, 12, fill="#000000", opacity=0.2)]
    sk.part("shadow", "Characters/Shadow", box, body)

    if look.get("hair_back"):
        sk.part("hairBack", folder + "HairBack", *look["hair_back"](look))
    sk.part("thighL", folder + "Thigh", *thigh(look))
    sk.place("thighR", folder + "Thigh", thigh(look)[0], flip=True)
    sk.part("shinL", folder + "Shin", *shin(look))
    sk.place("shinR", folder + "Shin", shin(look)[0], flip=True)
    sk.part("footL", folder + "Foot", *foot(look))
    sk.place("footR", folder + "Foot", foot(look)[0], flip=True)
    sk.part("torso", folder + "Torso", *torso(look))
    sk.part("upperArmL", folder + "UpperArm", *upper_arm(look))
    sk.place("upperArmR", folder + "UpperArm", upper_arm(look)[0], flip=True)
    sk.part("forearmL", folder + "Forearm", *forearm(look))
    sk.place("forearmR", folder + "Forearm", forearm(look)[0], flip=True)
    for kind, file in (("open", "Hand"), ("fist", "HandFist"), ("point", "HandPoint")):
        box, body = hand(look, kind)
        sk.part(f"hand/{kind}L", folder + file, box, body)
        sk.place(f"hand/{kind}R", folder + file, box, flip=True)
    sk.part("head", folder + "Head", *head(look))
    for kind, body in faces(look).items():
        sk.part(f"face/{kind}", folder + "Face" + kind.capitalize(), FACE_BOX, body)
    if look.get("glasses"):
        sk.part("glasses", folder + "Glasses", *look["glasses"](look))
    if look.get("hair_front"):
        sk.part("hairFront", folder + "HairFront", *look["hair_front"](look))
    if look.get("prop"):
        sk.part("prop", folder + look["prop_name"], *look["prop"](look))
    for item, sprite in held:
        # A held picture (a 240-square item picture) in the right hand, upright while the arm holds it up.
        sk.place(f"held/{item}", sprite, (-120, -120, 240, 240), scale=0.6, dy=-24, rotation=-95)

    sk.slot("shadow", "shadow", "shadow")
    if look.get("hair_back"):
        sk.slot("hairBack", "head", "hairBack")
    for side in ("L", "R"):
        # The thigh over the shin hides the knee's joint; the shoe covers the ankle.
        sk.slot(f"shin{side}", f"shin{side}", f"shin{side}")
        sk.slot(f"foot{side}", f"foot{side}", f"foot{side}")
        sk.slot(f"thigh{side}", f"thigh{side}", f"thigh{side}")
    if look.get("prop") and look.get("prop_behind"):
        sk.slot("prop", "handL", "prop")
    sk.slot("torso", "torso", "torso")
    sk.slot("head", "head", "head")
    sk.slot("face", "head", "face/neutral")
    if look.get("glasses"):
        sk.slot("glasses", "head", "glasses")
    if look.get("hair_front"):
        sk.slot("hairFront", "head", "hairFront")
    for side in ("L", "R"):
        # The sleeve over the forearm, the hand over the wrist.
        sk.slot(f"forearm{side}", f"forearm{side}", f"forearm{side}")
        sk.slot(f"upperArm{side}", f"upperArm{side}", f"upperArm{side}")
        if side == "R":
            sk.slot("held", "handR")
        sk.slot(f"hand{side}", f"hand{side}", f"hand/open{side}")
    if look.get("prop") and not look.get("prop_behind"):
        sk.slot("prop", "handL", "prop")

    animations(sk, look.get("pace", 1.0), held)
    sk.save()
    return sk


def animations(sk, pace, held):
    """The same acting for everyone; `pace` above 1 slows it (an old man moves slower)."""
    p = pace

    def t(x):
        return x * p

    a = sk.anim("idle", t(6))
    a.scale("torso", (0, 1, 1), (t(1.5), 1.012, 1.025), (t(3), 1, 1), (t(4.5), 1.012, 1.025), (t(6), 1, 1))
    a.rot("head", (0, 0), (t(1.5), 2), (t(3), 0), (t(4.5), -1.5), (t(6), 0))
    a.rot("upperArmL", (0, 0), (t(1.5), -2), (t(3), 0), (t(4.5), -2), (t(6), 0))
    a.rot("upperArmR", (0, 0), (t(1.5), 2), (t(3), 0), (t(4.5), 2), (t(6), 0))
    blink(a, [t(2.0), t(5.1)])

    a = sk.anim("happy", 1.0)
    a.move("hip", (0, 0, 0, "OutQuad"), (0.14, 0, -14, "OutQuad"), (0.42, 0, 64, "InQuad"), (0.66, 0, 0, "OutQuad"),
           (0.78, 0, -8, "OutQuad"), (1.0, 0, 0))
    a.scale("shadow", (0, 1, 1), (0.42, 0.62, 0.62), (0.66, 1, 1))
    a.scale("torso", (0, 1, 1), (0.14, 1.04, 0.95), (0.3, 0.97, 1.04), (0.66, 1.04, 0.95), (0.8, 1, 1))
    for side, s in (("L", -1), ("R", 1)):
        a.rot(f"upperArm{side}", (0, s * 150), (0.25, s * 165), (0.5, s * 142), (0.75, s * 165), (1.0, s * 150))
        a.rot(f"forearm{side}", (0, s * 12), (0.5, s * 24), (1.0, s * 12))
        a.rot(f"thigh{side}", (0, 0), (0.42, s * -8), (0.66, 0))
        a.scale(f"thigh{side}", (0, 1, 1), (0.42, 1, 0.88), (0.66, 1, 1))
    a.rot("head", (0, 0), (0.42, 4), (0.8, -2), (1.0, 0))
    a.show("face", (0, "face/happy"))

    a = sk.anim("sad", t(3))
    a.move("hip", (0, 0, -4))
    a.rot("torso", (0, 2), (t(1.5), 4), (t(3), 2))
    a.scale("torso", (0, 1, 0.97), (t(1.5), 1.01, 0.94), (t(3), 1, 0.97))
    a.rot("head", (0, 7), (t(1.5), 10), (t(3), 7))
    a.move("head", (0, 0, -8))
    a.rot("upperArmL", (0, 6), (t(1.5), 8), (t(3), 6))
    a.rot("upperArmR", (0, -6), (t(1.5), -8), (t(3), -6))
    a.rot("forearmL", (0, 4))
    a.rot("forearmR", (0, -4))
    a.show("face", (0, "face/sad"))

    a = sk.anim("scared", 0.6)
    xs = [(0.075 * i, (-3 if i % 2 else 3), -14) for i in range(9)]
    a.move("hip", *[(k[0], k[1], k[2], "Linear") for k in xs])
    a.scale("torso", (0, 0.97, 0.97))
    for side, s in (("L", -1), ("R", 1)):
        a.rot(f"thigh{side}", (0, -s * 10))
        a.rot(f"shin{side}", (0, s * 16))
        a.rot(f"upperArm{side}", (0, s * 35), (0.3, s * 38), (0.6, s * 35))
        a.rot(f"forearm{side}", (0, s * 165), (0.15, s * 160), (0.3, s * 166), (0.45, s * 160), (0.6, s * 165))
    a.rot("head", (0, -2, "Linear"), (0.15, 2, "Linear"), (0.3, -2, "Linear"), (0.45, 2, "Linear"), (0.6, -2))
    a.show("face", (0, "face/scared"))
    for side in ("L", "R"):
        a.show(f"hand{side}", (0, f"hand/open{side}"))

    a = sk.anim("surprised", 1.2)
    a.move("hip", (0, 0, 0, "OutQuad"), (0.12, 0, 34, "InQuad"), (0.3, 0, 0, "OutQuad"), (0.42, 0, -6), (0.6, 0, 0))
    a.scale("shadow", (0, 1, 1), (0.12, 0.75, 0.75), (0.3, 1, 1))
    a.scale("torso", (0, 1, 1), (0.12, 0.96, 1.05), (0.3, 1.03, 0.96), (0.5, 1, 1))
    a.scale("head", (0, 1, 1), (0.12, 1.08, 1.08, "OutBack"), (0.4, 1.03, 1.03), (1.2, 1.03, 1.03))
    for side, s in (("L", -1), ("R", 1)):
        a.rot(f"upperArm{side}", (0, 0, "OutBack"), (0.14, s * 80), (0.6, s * 70), (1.2, s * 72))
        a.rot(f"forearm{side}", (0, 0, "OutBack"), (0.14, s * 40), (1.2, s * 34))
        a.show(f"hand{side}", (0, f"hand/open{side}"))
    a.show("face", (0, "face/surprised"))

    a = sk.anim("walk", 0.8)
    a.move("hip", (0, 0, 0), (0.2, 0, 9), (0.4, 0, 0), (0.6, 0, 9), (0.8, 0, 0))
    a.scale("thighL", (0, 1, 1), (0.2, 1, 0.8), (0.4, 1, 1), (0.8, 1, 1))
    a.scale("thighR", (0, 1, 1), (0.4, 1, 1), (0.6, 1, 0.8), (0.8, 1, 1))
    a.rot("thighL", (0, 0), (0.2, -5), (0.4, 0), (0.8, 0))
    a.rot("thighR", (0, 0), (0.4, 0), (0.6, 5), (0.8, 0))
    a.scale("shadow", (0, 1, 1), (0.2, 0.94, 1), (0.4, 1, 1), (0.6, 0.94, 1), (0.8, 1, 1))
    a.rot("torso", (0, 2), (0.4, -2), (0.8, 2))
    a.rot("head", (0, -2), (0.4, 2), (0.8, -2))
    a.rot("upperArmL", (0, -14), (0.4, 8), (0.8, -14))
    a.rot("upperArmR", (0, -8), (0.4, 14), (0.8, -8))
    a.rot("forearmL", (0, 10), (0.4, 4), (0.8, 10))
    a.rot("forearmR", (0, -4), (0.4, -10), (0.8, -4))

    a = sk.anim("talk", t(1.2))
    talk_mouth(a, t(1.2))
    a.rot("upperArmR", (0, 24), (t(0.6), 50), (t(1.2), 24))
    a.rot("forearmR", (0, 50), (t(0.6), 80), (t(1.2), 50))
    a.rot("head", (0, 0), (t(0.3), 3), (t(0.6), -1), (t(0.9), 3), (t(1.2), 0))
    a.scale("torso", (0, 1, 1), (t(0.6), 1.01, 1.02), (t(1.2), 1, 1))

    a = sk.anim("point", 1.0)
    a.rot("upperArmR", (0, 8, "OutBack"), (0.25, 92), (1.0, 90))
    a.rot("forearmR", (0, -6, "OutBack"), (0.25, 4), (1.0, 0))
    a.show("handR", (0, "hand/pointR"))
    a.rot("torso", (0, 0), (0.25, -4), (1.0, -3))
    a.rot("head", (0, 0), (0.25, -6), (1.0, -5))
    talk_mouth(a, 1.0)

    a = sk.anim("wave", 2.0)
    a.rot("upperArmR", (0, 8, "OutBack"), (0.25, 150), (2.0, 150))
    a.rot("forearmR", (0, 0), (0.25, 20), (0.5, -20), (0.75, 20), (1.0, -20), (1.25, 20), (1.5, -20), (1.75, 20),
          (2.0, 0))
    a.rot("head", (0, 0), (0.5, 4), (2.0, 3))
    a.show("face", (0, "face/happy"))

    a = sk.anim("lookAround", 4.0)
    a.rot("head", (0, 0), (0.6, 10), (1.6, 10), (2.2, -10), (3.2, -10), (4.0, 0))
    a.rot("torso", (0, 0), (0.6, 2), (1.6, 2), (2.2, -2), (3.2, -2), (4.0, 0))
    a.rot("upperArmL", (0, 0), (2.0, -4), (4.0, 0))
    blink(a, [1.9])

    # Overlays for track 1: a face over whatever the body does, and things held in the right hand.
    for kind in ("neutral", "happy", "sad", "scared", "surprised", "blink"):
        sk.anim(f"face/{kind}", 0.1).show("face", (0, f"face/{kind}"))
    talk_mouth(sk.anim("face/talk", 1.2), 1.2)
    for item, _ in held:
        a = sk.anim(f"hold/{item}", 0.3)
        a.rot("upperArmR", (0, 8, "OutQuad"), (0.3, 30))
        a.rot("forearmR", (0, -6, "OutQuad"), (0.3, 70))
        a.show("held", (0, f"held/{item}"))
        a.show("handR", (0, "hand/fistR"))


def blink(a, times):
    keys = [(0, "face/neutral")]
    for x in times:
        keys += [(x, "face/blink"), (x + 0.12, "face/neutral")]
    a.show("face", *keys)


def talk_mouth(a, length):
    keys, x, open_ = [], 0.0, True
    beats = [0.16, 0.12, 0.2, 0.1, 0.18, 0.14]
    i = 0
    while x < length - 0.05:
        keys.append((x, "face/talk" if open_ else "face/neutral"))
        x += beats[i % len(beats)]
        open_ = not open_
        i += 1
    a.show("face", *keys)
