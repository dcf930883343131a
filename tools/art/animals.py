"""The animals: Mochi the cat and the park dog, on one four-legged rig seen from the side, facing right.

Pixels (100 per unit), y up from the ground. The body bone carries the legs (near ones in front of the body,
far ones behind it and a shade darker), the head and the two-part tail.
"""

from rig import Skeleton
from svgkit import capsule, circle, darker, ellipse, ellipse_d, lighter, mix, path, shaded


def tone(fill, ink):
    return {"fill": fill, "light": lighter(fill, 0.4), "dark": darker(fill, 0.14), "ink": ink}


def part_shape(d, t, lw=4, dw=7, extra="", sw=6):
    return shaded(d, t["fill"], t["ink"], t["light"], t["dark"], lw, dw, sw, extra)


def far(t):
    """The far legs: the same fur in shadow."""
    return {"fill": darker(t["fill"], 0.12), "light": darker(t["light"], 0.12), "dark": darker(t["dark"], 0.12),
            "ink": t["ink"]}


# Shared drawing ------------------------------------------------------------------------------------------------


def leg(t, length, width, paw_colour=None, extra=""):
    # Wider at the top, where it meets the body, narrower at the paw.
    w, n = width / 2 + 3, width / 2 - 2
    d = (f"M{-w} -10 Q{-w} -18 0 -18 Q{w} -18 {w} -10 L{n} {length - 10} Q{n} {length - 4} 0 {length - 4} "
         f"Q{-n} {length - 4} {-n} {length - 10} Z")
    paw = ellipse_d(4, length - 6, width / 2 + 5, 9)
    pc = tone(paw_colour, t["ink"]) if paw_colour else t
    return (-width / 2 - 10, -24, width + 28, length + 34), [part_shape(d, t, 3, 5, extra),
                                                              part_shape(paw, pc, 2, 3)]


def eyes(x0, x1, y, r, ink, kind):
    out = []
    for i, x in enumerate((x0, x1)):
        rr = r * (0.85 if i == 0 else 1.0)  # the far eye a touch smaller
        if kind == "open":
            out += [ellipse(x, y, rr, rr * 1.15, fill=ink), circle(x - rr * 0.3, y - rr * 0.4, rr * 0.38, fill="#fff"),
                    circle(x + rr * 0.3, y + rr * 0.45, rr * 0.16, fill="#fff")]
        elif kind == "closed":
            out.append(path(f"M{x - rr} {y + 1} Q{x} {y + rr * 0.7} {x + rr} {y + 1}", fill="none", stroke=ink,
                            stroke_width=4.5, stroke_linecap="round"))
        elif kind == "happy":
            out.append(path(f"M{x - rr} {y + 3} Q{x} {y - rr} {x + rr} {y + 3}", fill="none", stroke=ink,
                            stroke_width=5, stroke_linecap="round"))
        elif kind == "wide":
            out += [ellipse(x, y, rr + 3, rr * 1.15 + 3, fill="#fff", stroke=ink, stroke_width=3.5),
                    circle(x, y + 1, rr * 0.42, fill=ink)]
        elif kind == "sad":
            out += [ellipse(x, y + 2, rr, rr * 1.05, fill=ink), circle(x - rr * 0.3, y - rr * 0.2, rr * 0.36, fill="#fff"),
                    path(f"M{x - rr - 2} {y - rr * 0.5} Q{x} {y - rr * 1.4} {x + rr + 2} {y - rr * 0.9}", fill="none",
                         stroke=ink, stroke_width=4, stroke_linecap="round")]
    return out


# Mochi ---------------------------------------------------------------------------------------------------------

CAT = tone("#fff3e3", "#a4724c")
GINGER = tone("#f2a65a", "#a4724c")
PINK = "#ffb0b0"
CAT_INK = "#4a2f1f"


def cat_body(arched=False):
    if arched:
        d = ("M-74 10 Q-82 -30 -44 -58 Q0 -86 40 -52 Q72 -30 72 4 Q70 34 40 36 H-40 Q-70 36 -74 10 Z")
        spikes = path("M-40 -60 l6 -14 l6 12 l8 -14 l6 14 l8 -12 l4 14", fill="none", stroke=CAT["ink"],
                      stroke_width=5, stroke_linecap="round", stroke_linejoin="round")
        patch = ellipse_d(-18, -54, 38, 22)
    else:
        d = "M-78 4 Q-80 -34 -40 -38 H36 Q76 -36 76 2 Q74 34 40 36 H-40 Q-76 36 -78 4 Z"
        spikes = ""
        patch = ellipse_d(-22, -34, 40, 20)
    belly = path("M-40 30 Q0 40 40 30", fill="none", stroke=CAT["light"], stroke_width=8, stroke_linecap="round")
    return (-92, -96, 180, 146), [part_shape(d, CAT, 5, 9, path(patch, fill=GINGER["fill"]) + belly), spikes]


def cat_head():
    ear = lambda x: f"M{x - 22} -56 L{x - 6} -100 Q{x} -104 {x + 6} -98 L{x + 22} -60 Z"
    inner = lambda x: f"M{x - 10} -62 L{x - 3} -88 L{x + 10} -64 Z"
    d = ellipse_d(16, -38, 52, 44)
    cheek = "M56 -22 Q74 -20 68 -6 Q60 4 44 0 Z"
    return (-50, -114, 136, 136), [
        part_shape(ear(-8), GINGER, 3, 5), path(inner(-8), fill=PINK),
        part_shape(ear(38), GINGER, 3, 5), path(inner(38), fill=PINK),
        part_shape(d, CAT, 5, 8, path(ellipse_d(-12, -62, 26, 18), fill=GINGER["fill"])),
        path(cheek, fill=CAT["light"]),
    ]


def cat_faces():
    nose = path("M54 -28 Q60 -30 62 -24 Q58 -19 54 -24 Z", fill="#ff8f9a", stroke=CAT_INK, stroke_width=2.5)
    whiskers = path("M66 -18 L88 -22 M66 -12 L88 -10 M-16 -18 L-36 -22 M-16 -12 L-36 -8", fill="none",
                    stroke=CAT["ink"], stroke_width=2.5, stroke_linecap="round")
    blush = ellipse(46, -12, 9, 5, fill="#ff8f80", opacity=0.5)
    mouth_w = path("M50 -16 Q54 -10 58 -16 Q62 -10 66 -16", fill="none", stroke=CAT_INK, stroke_width=3,
                   stroke_linecap="round")
    mouth_open = path("M50 -16 Q58 -14 66 -16 Q64 -2 58 -2 Q52 -2 50 -16 Z", fill="#a8322a", stroke=CAT_INK,
                      stroke_width=3, stroke_linejoin="round")
    mouth_sad = path("M50 -10 Q58 -18 66 -10", fill="none", stroke=CAT_INK, stroke_width=3, stroke_linecap="round")
    tear = path("M8 -30 Q4 -22 4 -18 Q4 -13 9 -13 Q14 -13 14 -18 Q14 -22 8 -30 Z", fill="#8fd3ff", stroke="#3d8fd1",
                stroke_width=2.5)
    e = lambda kind: eyes(10, 40, -44, 10, CAT_INK, kind)
    common = [nose, whiskers, blush]
    return {
        "neutral": e("open") + common + [mouth_w],
        "blink": e("closed") + common + [mouth_w],
        "happy": e("happy") + common + [mouth_open],
        "scared": e("wide") + common + [mouth_open],
        "sad": e("sad") + common + [mouth_sad, tear],
    }


def cat_tail(segment, fluffy=False):
    w = 32 if fluffy else 21
    if segment == 1:
        d = capsule(0, -56, 0, 4, w / 2)
        return (-w / 2 - 8, -72, w + 16, 86), [part_shape(d, CAT, 3, 5)]
    d = capsule(0, -52, 0, 2, w / 2)
    tip = f"M{-w / 2} -30 H{w / 2} V-52 A{w / 2} {w / 2} 0 0 0 {-w / 2} -52 Z"
    return (-w / 2 - 8, -72, w + 16, 86), [part_shape(d, CAT, 3, 5, path(tip, fill=GINGER["fill"]))]


def build_cat():
    sk = Skeleton("Characters/Mochi", "Mochi, Mia's cat: cream with ginger patches. Faces right.")
    f = "Characters/Mochi/"
    quadruped_bones(sk, body_y=64, front=(46, -10), back=(-50, -8), head=(60, 22), tail=(-72, 12), tail_angle=40)
    sk.part("shadow", "Characters/ShadowSmall", (-90, -10, 180, 20), [ellipse(0, 0, 84, 9, fill="#000", opacity=0.2)])
    box, body = leg(CAT, 56, 22)
    sk.part("legNear", f + "Leg", box, body)
    box, body = leg(far(CAT), 56, 22)
    sk.part("legFar", f + "LegFar", box, body)
    sk.part("body", f + "Body", *cat_body())
    sk.part("bodyArched", f + "BodyArched", *cat_body(True))
    sk.part("head", f + "Head", *cat_head())
    for kind, body in cat_faces().items():
        sk.part(f"face/{kind}", f + "Face" + kind.capitalize(), (-30, -70, 130, 80), body)
    sk.part("tail1", f + "Tail1", *cat_tail(1))
    sk.part("tail2", f + "Tail2", *cat_tail(2))
    sk.part("tail1Fluffy", f + "Tail1Fluffy", *cat_tail(1, True))
    sk.part("tail2Fluffy", f + "Tail2Fluffy", *cat_tail(2, True))
    quadruped_slots(sk)
    quadruped_anims(sk, wag=0.9, scared_body="bodyArched", scared_tail=("tail1Fluffy", "tail2Fluffy"))
    sk.save()


# The dog -------------------------------------------------------------------------------------------------------

DOG = tone("#d99a52", "#7a4a22")
CREAM = tone("#fff0d9", "#7a4a22")
EAR = tone("#8a5230", "#4f2a14")
DOG_INK = "#3b2417"


def dog_body():
    d = "M-84 0 Q-86 -40 -44 -44 H40 Q84 -42 84 -2 Q82 38 46 40 H-46 Q-82 40 -84 0 Z"
    chest = path("M40 -30 Q78 -20 74 10 Q70 36 40 38 Q30 10 40 -30 Z", fill=CREAM["fill"])
    collar = ""
    return (-98, -58, 196, 112), [part_shape(d, DOG, 5, 9, chest), collar]


def dog_head():
    snout = "M34 -40 Q80 -46 88 -22 Q92 -4 70 0 H34 Z"
    d = ellipse_d(18, -42, 48, 44)
    return (-40, -96, 140, 112), [
        part_shape(d, DOG, 5, 8),
        part_shape(snout, CREAM, 3, 5),
        path("M-10 -80 Q14 -92 38 -80", fill="none", stroke=DOG["light"], stroke_width=6, stroke_linecap="round"),
    ]


def dog_ear():
    d = "M-14 -6 Q-20 30 -10 56 Q0 66 10 54 Q18 28 12 -6 Q0 -14 -14 -6 Z"
    return (-26, -20, 52, 92), [part_shape(d, EAR, 3, 5)]


def dog_collar():
    return (-30, -30, 60, 70), [
        path("M-18 -20 Q0 -12 18 -20 L20 -8 Q0 0 -20 -8 Z", fill="#ff5d5d", stroke="#8e2626", stroke_width=4),
        circle(2, 8, 9, fill="#ffd34d", stroke="#a86a00", stroke_width=3.5),
    ]


def dog_faces():
    nose = path("M80 -36 Q92 -38 92 -28 Q90 -20 82 -22 Q76 -26 80 -36 Z", fill=DOG_INK)
    shine = circle(84, -32, 2.5, fill="#fff", opacity=0.8)
    mouth = path("M60 -12 Q70 -6 80 -14", fill="none", stroke=DOG_INK, stroke_width=3.5, stroke_linecap="round")
    tongue = path("M64 -10 Q64 10 72 12 Q80 12 80 -4 Z", fill="#ff7a8a", stroke="#a8322a", stroke_width=3)
    open_mouth = path("M56 -16 Q70 -14 86 -18 Q82 0 70 2 Q58 0 56 -16 Z", fill="#a8322a", stroke=DOG_INK,
                      stroke_width=3, stroke_linejoin="round")
    sad_mouth = path("M60 -8 Q70 -16 80 -8", fill="none", stroke=DOG_INK, stroke_width=3.5, stroke_linecap="round")
    brows = path("M12 -66 Q20 -74 30 -70 M42 -70 Q50 -76 60 -68", fill="none", stroke=EAR["ink"], stroke_width=4,
                 stroke_linecap="round")
    e = lambda kind: eyes(22, 50, -50, 10, DOG_INK, kind)
    return {
        "neutral": e("open") + [nose, shine, mouth, tongue],
        "blink": e("closed") + [nose, shine, mouth, tongue],
        "happy": e("happy") + [nose, shine, open_mouth, tongue],
        "scared": e("wide") + [nose, shine, open_mouth],
        "sad": e("sad") + [brows, nose, shine, sad_mouth],
    }


def dog_tail(segment):
    if segment == 1:
        return (-20, -62, 40, 76), [part_shape(capsule(0, -46, 0, 4, 11), DOG, 3, 5)]
    tip = "M-10 -22 H10 V-40 A10 10 0 0 0 -10 -40 Z"
    return (-20, -62, 40, 76), [part_shape(capsule(0, -40, 0, 2, 9.5), DOG, 3, 5, path(tip, fill=CREAM["fill"]))]


def build_dog(held=()):
    sk = Skeleton("Characters/Dog", "The park dog: golden brown, floppy ears, a red collar. Faces right.")
    f = "Characters/Dog/"
    quadruped_bones(sk, body_y=74, front=(52, -12), back=(-56, -10), head=(68, 30), tail=(-80, 14), tail_angle=50,
                    ear=(-8, 72))
    sk.part("shadow", "Characters/ShadowSmall", (-90, -10, 180, 20), [ellipse(0, 0, 84, 9, fill="#000", opacity=0.2)])
    box, body = leg(DOG, 64, 26, CREAM["fill"])
    sk.part("legNear", f + "Leg", box, body)
    box, body = leg(far(DOG), 64, 26, darker(CREAM["fill"], 0.12))
    sk.part("legFar", f + "LegFar", box, body)
    sk.part("body", f + "Body", *dog_body())
    sk.part("head", f + "Head", *dog_head())
    sk.part("ear", f + "Ear", *dog_ear())
    sk.part("collar", f + "Collar", *dog_collar())
    for kind, body in dog_faces().items():
        sk.part(f"face/{kind}", f + "Face" + kind.capitalize(), (-10, -84, 110, 100), body)
    sk.part("tail1", f + "Tail1", *dog_tail(1))
    sk.part("tail2", f + "Tail2", *dog_tail(2))
    for item, sprite, size in held:
        # In the mouth: the picture's centre just under the snout.
        sk.place(f"held/{item}", sprite, (0, 0, 0, 0), scale=size, dx=72, dy=2)
    quadruped_slots(sk, ear=True, collar=True, held=bool(held))
    quadruped_anims(sk, wag=0.25, scared_body=None, scared_tail=None, tuck_tail=True, held=held)
    sk.save()


# The rig and its acting ----------------------------------------------------------------------------------------


def quadruped_bones(sk, body_y, front, back, head, tail, tail_angle, ear=None):
    sk.bone("root")
    sk.bone("shadow", "root")
    sk.bone("body", "root", y=body_y)
    sk.bone("legBackFar", "body", x=back[0] - 12, y=back[1])
    sk.bone("legFrontFar", "body", x=front[0] - 12, y=front[1])
    sk.bone("tail1", "body", x=tail[0], y=tail[1], rotation=tail_angle)
    sk.bone("tail2", "tail1", y=50, rotation=-25)
    sk.bone("legBackNear", "body", x=back[0], y=back[1])
    sk.bone("legFrontNear", "body", x=front[0], y=front[1])
    sk.bone("head", "body", x=head[0], y=head[1])
    if ear:
        sk.bone("ear", "head", x=ear[0], y=ear[1])


def quadruped_slots(sk, ear=False, collar=False, held=False):
    sk.slot("shadow", "shadow", "shadow")
    sk.slot("legBackFar", "legBackFar", "legFar")
    sk.slot("legFrontFar", "legFrontFar", "legFar")
    # The body covers the tops of all four legs, so they grow out from under it.
    sk.slot("legBackNear", "legBackNear", "legNear")
    sk.slot("legFrontNear", "legFrontNear", "legNear")
    sk.slot("tail1", "tail1", "tail1")
    sk.slot("tail2", "tail2", "tail2")
    sk.slot("body", "body", "body")
    if collar:
        sk.slot("collar", "head", "collar")
    sk.slot("head", "head", "head")
    sk.slot("face", "head", "face/neutral")
    if ear:
        sk.slot("ear", "ear", "ear")
    if held:
        sk.slot("held", "head")


def quadruped_anims(sk, wag, scared_body, scared_tail, tuck_tail=False, held=()):
    legs = ("legFrontNear", "legFrontFar", "legBackNear", "legBackFar")

    # Five seconds, blinking every two and a half.
    a = sk.anim("idle", 5.0)
    a.scale("body", (0, 1, 1), (1.25, 1.01, 1.03), (2.5, 1, 1), (3.75, 1.01, 1.03), (5.0, 1, 1))
    a.rot("head", (0, 0), (1.25, 3), (2.5, 0), (3.75, -2), (5.0, 0))
    n = 2 * max(1, round(5.0 / (4 * wag)))  # an even count of swings, so the loop closes
    step = 5.0 / n
    keys1, keys2 = [], []
    for i in range(n + 1):
        keys1.append((i * step, 0 if i % 2 == 0 else 12))
        keys2.append((i * step, 0 if i % 2 == 0 else -24))
    a.rot("tail1", *keys1)
    a.rot("tail2", *keys2)
    if "ear" in [b["name"] for b in sk.bones]:
        a.rot("ear", (0, 0), (1.25, -5), (2.5, 0), (3.75, -5), (5.0, 0))
    a.show("face", (0, "face/neutral"), (1.5, "face/blink"), (1.62, "face/neutral"), (4.0, "face/blink"),
           (4.12, "face/neutral"))

    a = sk.anim("happy", 0.8)
    a.move("body", (0, 0, 0, "OutQuad"), (0.1, 0, -6, "OutQuad"), (0.34, 0, 40, "InQuad"), (0.56, 0, 0, "OutQuad"),
           (0.8, 0, 0))
    a.rot("body", (0, 0), (0.2, 8), (0.45, -4), (0.6, 0))
    a.scale("shadow", (0, 1, 1), (0.34, 0.65, 0.65), (0.56, 1, 1))
    a.rot("legFrontNear", (0, 0), (0.34, 30), (0.56, 0))
    a.rot("legFrontFar", (0, 0), (0.34, 24), (0.56, 0))
    a.rot("legBackNear", (0, 0), (0.34, -30), (0.56, 0))
    a.rot("legBackFar", (0, 0), (0.34, -24), (0.56, 0))
    a.rot("tail1", (0, 20), (0.2, 34), (0.4, 14), (0.6, 34), (0.8, 20))
    a.rot("tail2", (0, -10), (0.2, 20), (0.4, -20), (0.6, 20), (0.8, -10))
    a.rot("head", (0, 0), (0.34, 8), (0.6, -4), (0.8, 0))
    a.show("face", (0, "face/happy"))

    a = sk.anim("scared", 0.5)
    shiver = [(0.0625 * i, (-2 if i % 2 else 2), 8 if scared_body else -10, "Linear") for i in range(9)]
    a.move("body", *shiver)
    a.rot("head", (0, 4 if scared_body else -10))
    if scared_body:
        a.show("body", (0, scared_body))
        a.show("tail1", (0, scared_tail[0]))
        a.show("tail2", (0, scared_tail[1]))
        a.rot("tail1", (0, 30))
        a.rot("tail2", (0, -5))
        for leg_ in legs:
            a.rot(leg_, (0, 6 if "Back" in leg_ else -6))
    if tuck_tail:
        a.rot("tail1", (0, -70))
        a.rot("tail2", (0, -20))
        a.rot("legFrontNear", (0, 10))
        a.rot("legFrontFar", (0, 10))
        a.rot("legBackNear", (0, -14))
        a.rot("legBackFar", (0, -14))
    a.show("face", (0, "face/scared"))

    a = sk.anim("sad", 3.0)
    a.move("body", (0, 0, -4))
    a.rot("head", (0, -12), (1.5, -15), (3.0, -12))
    a.rot("tail1", (0, -40), (1.5, -44), (3.0, -40))
    a.rot("tail2", (0, -10))
    if "ear" in [b["name"] for b in sk.bones]:
        a.rot("ear", (0, -10))
    a.scale("body", (0, 1, 0.98), (1.5, 1.01, 0.95), (3.0, 1, 0.98))
    a.show("face", (0, "face/sad"))

    a = sk.anim("run", 0.4)
    a.move("body", (0, 0, 0), (0.1, 0, 16), (0.2, 0, 0), (0.3, 0, 16), (0.4, 0, 0))
    a.rot("body", (0, 5), (0.2, -5), (0.4, 5))
    a.rot("legFrontNear", (0, 38), (0.2, -34), (0.4, 38))
    a.rot("legFrontFar", (0, 28), (0.2, -40), (0.4, 28))
    a.rot("legBackNear", (0, -38), (0.2, 34), (0.4, -38))
    a.rot("legBackFar", (0, -28), (0.2, 40), (0.4, -28))
    a.rot("tail1", (0, 60), (0.2, 50), (0.4, 60))
    a.rot("tail2", (0, 0), (0.2, -12), (0.4, 0))
    a.rot("head", (0, -5), (0.2, 5), (0.4, -5))
    a.scale("shadow", (0, 1, 1), (0.1, 0.9, 1), (0.2, 1, 1), (0.3, 0.9, 1), (0.4, 1, 1))

    for kind in ("neutral", "happy", "sad", "scared", "blink"):
        sk.anim(f"face/{kind}", 0.1).show("face", (0, f"face/{kind}"))
    for item, *_ in held:
        sk.anim(f"hold/{item}", 0.1).show("held", (0, f"held/{item}"))
