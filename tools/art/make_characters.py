#!/usr/bin/env python3
"""Draws the cast into content/Characters: the parts of each character and its skeleton file with every
animation, and the templates under content/Actors that levels and the room nest.

    python3 tools/art/make_characters.py
"""

import json

import animals
import humans
from humans import tone
from svgkit import CONTENT, circle, darker, ellipse, ellipse_d, lighter, path, shaded

# Mia: chestnut bob with a bun, teal sweater, jeans, coral sneakers.
MIA_HAIR = tone("#8a4a2b", "#4f2716")


def mia_hair_back(look):
    t = MIA_HAIR
    d = ("M-92 -86 C-100 -176 100 -176 92 -86 L94 -34 Q86 -16 66 -24 Q40 -30 0 -28 Q-40 -30 -66 -24 "
         "Q-86 -16 -94 -34 Z")
    bun = ellipse_d(14, -172, 34, 30)
    return (-102, -210, 204, 196), [
        shaded(bun, t["fill"], t["ink"], t["light"], t["dark"], 5, 7, 6),
        path("M-6 -150 Q14 -160 34 -150", fill="none", stroke="#ff7a59", stroke_width=10, stroke_linecap="round"),
        shaded(d, t["fill"], t["ink"], t["light"], t["dark"], 5, 10, 6),
    ]


def mia_hair_front(look):
    t = MIA_HAIR
    d = ("M-90 -40 C-104 -130 -50 -172 6 -168 C66 -166 104 -124 90 -44 C84 -70 80 -96 64 -114 "
         "Q46 -96 26 -122 Q6 -100 -12 -124 Q-34 -100 -52 -120 Q-64 -106 -68 -88 Q-78 -64 -90 -40 Z")
    return (-100, -180, 200, 148), [
        shaded(d, t["fill"], t["ink"], t["light"], t["dark"], 6, 9, 6),
        path("M-54 -146 Q-20 -162 18 -154", fill="none", stroke=lighter(t["fill"], 0.45), stroke_width=8,
             stroke_linecap="round"),
    ]


def mia_collar(t):
    return (path("M-30 -140 Q0 -112 30 -140 L34 -128 Q0 -100 -34 -128 Z", fill="#fff8ee") +
            path("M-52 -8 Q0 4 52 -8 L62 8 Q0 24 -62 8 Z", fill=t["dark"]))


def mia_collar_over(t):
    return path("M-30 -138 Q0 -112 30 -138 M-33 -128 Q0 -102 33 -128", fill="none", stroke=t["ink"],
                stroke_width=4, stroke_linecap="round")


MIA = {
    "skin": tone("#ffd7b8", "#c4866a"),
    "hair_colour": MIA_HAIR["fill"],
    "brow": "#6b3520",
    "top": tone("#35b8b0", "#1c6b66"),
    "sleeve": tone("#35b8b0", "#1c6b66"),
    "forearm": tone("#ffd7b8", "#c4866a"),
    "pants": tone("#4a6fb0", "#27395e"),
    "cuff": "#6d8fcc",
    "shoes": tone("#ff7a59", "#a8452c"),
    "lashes": True,
    "hair_back": mia_hair_back,
    "hair_front": mia_hair_front,
    "torso_extra": mia_collar,
    "torso_over": mia_collar_over,
}

# Mr. Bo: the old neighbour. Bald with white tufts, round glasses, a white moustache, a mustard cardigan, a cane.
BO_HAIR = tone("#f4f1ea", "#9a948a")


def bo_head_extra(t):
    return path("M-40 -140 Q-20 -152 6 -150", fill="none", stroke="#ffffff", stroke_width=9, stroke_linecap="round",
                opacity=0.6)


def bo_hair_front(look):
    t = BO_HAIR
    tuft = lambda s: (f"M{s * 64} -124 Q{s * 96} -128 {s * 92} -96 Q{s * 100} -80 {s * 86} -60 "
                      f"Q{s * 80} -80 {s * 70} -84 Q{s * 60} -100 {s * 64} -124 Z")
    tash = "M0 -50 Q-16 -58 -34 -48 Q-44 -40 -36 -32 Q-20 -38 0 -40 Q20 -38 36 -32 Q44 -40 34 -48 Q16 -58 0 -50 Z"
    return (-104, -136, 208, 110), [shaded(tuft(-1), t["fill"], t["ink"], None, t["dark"], 0, 6, 5),
                                    shaded(tuft(1), t["fill"], t["ink"], None, t["dark"], 0, 6, 5),
                                    shaded(tash, t["fill"], t["ink"], None, t["dark"], 0, 5, 5)]


def bo_glasses(look):
    ink = "#4a3a30"
    return (-70, -100, 140, 56), [
        circle(-30, -72, 22, fill="#ffffff", opacity=0.25, stroke=ink, stroke_width=6),
        circle(30, -72, 22, fill="#ffffff", opacity=0.25, stroke=ink, stroke_width=6),
        path("M-8 -74 Q0 -80 8 -74 M-52 -76 L-64 -80 M52 -76 L64 -80", fill="none", stroke=ink, stroke_width=5,
             stroke_linecap="round"),
        path("M-42 -80 Q-36 -88 -28 -88 M18 -80 Q24 -88 32 -88", fill="none", stroke="#ffffff", stroke_width=4,
             stroke_linecap="round", opacity=0.9),
    ]


def bo_cardigan(t):
    buttons = "".join(circle(0, y, 6, fill="#8a5230", stroke="#5a3018", stroke_width=3) for y in (-96, -62, -28))
    return (path("M-26 -138 L0 -100 L26 -138 Z", fill="#d9e6f0") + path("M-3 -100 H3 V18 H-3 Z", fill=t["dark"]) +
            buttons + path("M-46 -50 H-22 V-30 Q-34 -24 -46 -30 Z", fill=t["dark"]))


def bo_cane(look):
    wood = tone("#8a5230", "#4f2a14")
    # Held in the left hand: the hook curls outwards (to the left), the shaft reaches the ground.
    d = ("M6 6 V-22 Q6 -46 -16 -46 Q-38 -46 -38 -24 L-28 -24 Q-28 -36 -16 -36 Q-4 -36 -4 -22 V150 Q-4 157 1 157 "
         "Q6 157 6 150 Z")
    return (-48, -56, 64, 222), [shaded(d, wood["fill"], wood["ink"], wood["light"], None, 3, 0, 5)]


MR_BO = {
    "skin": tone("#e8b08a", "#a86f4c"),
    "hair_colour": "#9a948a",
    "brow": "#ffffff",
    "brow_w": 8,
    "eye_rx": 9, "eye_ry": 11, "eye_y": -72,
    "mouth_y": -26,
    "top": tone("#e0a43a", "#8a5a12"),
    "sleeve": tone("#e0a43a", "#8a5a12"),
    "forearm": tone("#e0a43a", "#8a5a12"),
    "cuff_forearm": tone("#c98a24"),
    "pants": tone("#7b7f8c", "#43464f"),
    "shoes": tone("#7a4a2a", "#3e2212"),
    "sole": "#4a2e1c",
    "hair_front": bo_hair_front,
    "glasses": bo_glasses,
    "head_extra": bo_head_extra,
    "torso_extra": bo_cardigan,
    "lean": -4,
    "pace": 1.3,
    "prop": bo_cane,
    "prop_name": "Cane",
    "prop_behind": True,
}

# The cafe's customer: curly hair in two puffs, a yellow dress-top and plum trousers.
JUNE_HAIR = tone("#2e1d17", "#120806")


def june_hair_back(look):
    t = JUNE_HAIR
    puffs = [ellipse_d(-86, -128, 40, 38), ellipse_d(86, -128, 40, 38)]
    cap = "M-86 -90 C-96 -180 96 -180 86 -90 L88 -60 Q60 -46 0 -50 Q-60 -46 -88 -60 Z"
    out = [shaded(d, t["fill"], t["ink"], lighter(t["fill"], 0.25), None, 5, 0, 6) for d in puffs]
    out.append(shaded(cap, t["fill"], t["ink"], lighter(t["fill"], 0.25), None, 5, 0, 6))
    return (-132, -200, 264, 160), out


def june_hair_front(look):
    t = JUNE_HAIR
    d = ("M-84 -84 C-90 -150 -40 -172 0 -170 C40 -172 90 -150 84 -84 Q74 -110 56 -116 Q44 -104 30 -120 "
         "Q14 -104 0 -122 Q-14 -104 -30 -120 Q-44 -104 -56 -116 Q-74 -110 -84 -84 Z")
    return (-96, -182, 192, 108), [shaded(d, t["fill"], t["ink"], lighter(t["fill"], 0.25), None, 5, 0, 6),
                                   path("M-40 -150 Q-10 -162 20 -156", fill="none", stroke="#5a4038",
                                        stroke_width=7, stroke_linecap="round")]


def june_top(t):
    return path("M-60 -40 Q0 -28 60 -40 L62 -30 Q0 -18 -62 -30 Z", fill=darker(t["fill"], 0.25))


JUNE = {
    "skin": tone("#8a5a3c", "#4e2e1c"),
    "hair_colour": "#2e1d17",
    "brow": "#2e1d17",
    "iris": "#4a2e1c",
    "lip": "#5e1f1a",
    "top": tone("#ffcf4a", "#a87a10"),
    "sleeve": tone("#ffcf4a", "#a87a10"),
    "forearm": tone("#8a5a3c", "#4e2e1c"),
    "pants": tone("#8a4f9e", "#4d2a5a"),
    "shoes": tone("#fff8ee", "#9a8a7a"),
    "sole": "#e0d2c2",
    "lashes": True,
    "hair_back": june_hair_back,
    "hair_front": june_hair_front,
    "torso_extra": june_top,
}

# Things Mia can hold in her right hand (the "hold/<name>" overlays), by item picture.
MIA_HELD = [(n.lower(), f"Items/{n}") for n in (
    "BoxCutter", "Hammer", "Fish", "OvenMitt", "Flowers", "Cactus", "Bucket", "Towel", "Flashlight", "Fork",
    "Ball", "Sausage", "Mop", "BlowDryer", "Cake", "RollingPin", "Spoon")]


# What the dog runs off with, in its mouth ("hold/<name>" overlays): picture and scale.
DOG_HELD = [("hat", "Props/Hat", 0.8), ("ball", "Props/Ball", 1.0), ("sausage", "Props/Sausage", 0.9)]


def actor(name, skeleton, order, comment):
    """The template a level nests: the character's object with its skeleton playing idle."""
    file = CONTENT / "Actors" / f"{name}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    node = {"name": name, "components": [{"type": "SkeletonAnimation", "fields": {
        "skeletonData": skeleton, "animationName": "idle", "loop": True, "timeScale": 1, "sortingOrder": order}}]}
    file.write_text(f"// {comment}\n// Nest it: {{\"template\": \"Actors/{name}\", \"position\": [x, y, 0], "
                    "\"override\": {\"\": {\"SkeletonAnimation\": {\"animationName\": \"walk\"}}}}\n" +
                    json.dumps(node, indent=1) + "\n")


def main():
    import sys
    held = MIA_HELD if all((CONTENT / (s + ".svg")).exists() for _, s in MIA_HELD) else []
    humans.build("Mia", MIA, "Mia, the main character: the same person in every level and in the room.", held)
    humans.build("MrBo", MR_BO, "Mr. Bo, the old neighbour next door, with his cane.")
    humans.build("June", JUNE, "June, the cafe's first customer.")
    animals.build_cat()
    animals.build_dog(DOG_HELD)
    actor("Mia", "Characters/Mia", 10, "Mia, standing, feet at the object's position.")
    actor("MrBo", "Characters/MrBo", 10, "Mr. Bo, standing, feet at the object's position.")
    actor("June", "Characters/June", 10, "June, standing, feet at the object's position.")
    actor("Mochi", "Characters/Mochi", 11, "Mochi the cat, on four paws, facing right.")
    actor("Dog", "Characters/Dog", 11, "The park dog, on four paws, facing right.")
    # Later chapters bring their own people (tools/art/chapter<N>.py).
    import chapter2
    import chapter3
    for chapter in (chapter2, chapter3):
        for name, look, comment, actor_comment in chapter.CAST:
            humans.build(name, look, comment)
            actor(name, f"Characters/{name}", 10, actor_comment)
    if not held:
        print("note: item pictures missing, Mia's hold overlays left out", file=sys.stderr)


if __name__ == "__main__":
    main()
