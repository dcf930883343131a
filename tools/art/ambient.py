"""The slow moving element of each backdrop, as small looping skeletons (animation "loop"): drifting clouds,
rising steam, rain on a window, twinkling stars, a swaying bulb and dust in the light.
"""

import math

from rig import Skeleton
from svgkit import circle, ellipse, group, path, rect

TOOL = "tools/art/make_scenes.py"


def cyclic(period, offset, points):
    """Keys of one value along a repeating cycle started `offset` (0..1) of the way in. `points` are
    (phase 0..1, value...) with the same value at 0 and 1, so the wrap cannot be seen."""
    def at(p):
        for (p0, *v0), (p1, *v1) in zip(points, points[1:]):
            if p0 <= p <= p1:
                f = 0 if p1 == p0 else (p - p0) / (p1 - p0)
                return [a + (b - a) * f for a, b in zip(v0, v1)]
        return list(points[-1][1:])

    keys = [(0.0, *at(offset))]
    for p, *v in points:
        t = (p - offset) % 1.0
        if 0 < t < 1:
            keys.append((t * period, *v))
    wrap = (1 - offset) % 1.0
    if 0 < wrap < 1:
        keys.append((wrap * period, *points[-1][1:]))
        keys.append((wrap * period, *points[0][1:]))
    keys.append((period, *at(offset)))
    keys.sort(key=lambda k: k[0])
    return [(*k, "Linear") for k in keys]


def alpha_keys(keys):
    return [(t, f"#ffffff{max(0, min(255, round(a * 255))):02x}", c) for t, a, c in keys]


def drift(sk, prefix, attachment, spots, period, stagger, sway, mid, end, fade):
    """Motes showing `attachment` on bones at `spots`, drifting on a loop of `period` s, each `stagger` of a
    cycle after the one before: by (sway, mid) halfway, leaning right and left in turn, and by (0, end) at the
    cycle's end, their alpha along `fade` ((phase, alpha) pairs)."""
    for i, (x, y) in enumerate(spots):
        sk.bone(f"{prefix}{i}", "root", x=x, y=y)
        sk.slot(f"{prefix}{i}", f"{prefix}{i}", attachment)
    a = sk.anim("loop", period)
    for i in range(len(spots)):
        o = (i * stagger) % 1
        dx = sway if i % 2 else -sway
        a.move(f"{prefix}{i}", *cyclic(period, o, [(0, 0, 0), (0.5, dx, mid), (1, 0, end)]))
        a.colour(f"{prefix}{i}", *alpha_keys(cyclic(period, o, fade)))


def cloud(w):
    h = w * 0.46
    puffs = [(0.3, 0.62, 0.26), (0.52, 0.45, 0.32), (0.74, 0.6, 0.24), (0.5, 0.72, 0.3)]
    body = [ellipse(w * x, h * y + 8, w * r, w * r * 0.8, fill="#cfe6f5") for x, y, r in puffs]
    body += [ellipse(w * x, h * y, w * r, w * r * 0.8, fill="#ffffff") for x, y, r in puffs]
    return (0, 0, w, h + 20), body


def clouds():
    sk = Skeleton("Ambient/Clouds", "Clouds drifting across the sky, back and forth over half a minute.", TOOL)
    sk.bone("root")
    spots = [("big", -260, 60, 360, 1.0), ("mid", 300, 180, 260, 0.7), ("small", -40, -120, 180, 0.5)]
    for name, x, y, w, _ in spots:
        sk.bone(name, "root", x=x, y=y)
    sk.part("big", "Ambient/Cloud", *cloud(360))
    sk.part("small", "Ambient/CloudSmall", *cloud(200))
    sk.place("mid", "Ambient/Cloud", cloud(360)[0], scale=0.75)
    for name, *_ in spots:
        sk.slot(name, name, name if name != "mid" else "mid")
    a = sk.anim("loop", 30)
    for name, x, y, w, speed in spots:
        d = 140 * speed
        a.move(name, (0, 0, 0), (15, d, 0), (30, 0, 0))
    sk.save()


def steam():
    sk = Skeleton("Ambient/Steam", "Steam rising from a pot or a cup: three soft puffs, one after the other.", TOOL)
    sk.bone("root")
    body = [circle(40, 48, 26, fill="#ffffff"), circle(26, 34, 18, fill="#ffffff"), circle(54, 30, 20, fill="#ffffff")]
    for i in range(3):
        sk.bone(f"puff{i}", "root", x=(i - 1) * 10)
        sk.slot(f"puff{i}", f"puff{i}", "puff")
    sk.part("puff", "Ambient/SteamPuff", (-40, -80, 80, 80), [group(body, transform="translate(-40 -80)")])
    a = sk.anim("loop", 2.4)
    for i in range(3):
        o = i / 3
        sway = 14 if i % 2 else -14
        a.move(f"puff{i}", *cyclic(2.4, o, [(0, 0, 0), (0.5, sway, 70), (1, 0, 150)]))
        a.scale(f"puff{i}", *cyclic(2.4, o, [(0, 0.4, 0.4), (1, 1.4, 1.4)]))
        a.colour(f"puff{i}", *alpha_keys(cyclic(2.4, o, [(0, 0), (0.3, 0.75), (1, 0)])))
    sk.save()


def rain():
    sk = Skeleton("Ambient/Rain", "Rain running down a window, 420 x 560 around its centre.", TOOL)
    sk.bone("root")
    sk.part("streak", "Ambient/RainStreak", (-4, -40, 8, 80), [rect(-3, -36, 6, 72, 3, fill="#cfe6ff", opacity=0.8)])
    spots = [(-170, 180), (-90, 60), (-20, 220), (60, 120), (140, 200), (180, -40), (-140, -100), (10, -60),
             (100, -160), (-60, -200)]
    for i, (x, y) in enumerate(spots):
        sk.bone(f"s{i}", "root", x=x, y=y, rotation=-8)
        sk.slot(f"s{i}", f"s{i}", "streak")
    a = sk.anim("loop", 0.9)
    for i in range(len(spots)):
        o = (i * 0.37) % 1
        a.move(f"s{i}", *cyclic(0.9, o, [(0, 0, 0), (1, -14, -110)]))
        a.colour(f"s{i}", *alpha_keys(cyclic(0.9, o, [(0, 0), (0.2, 1), (0.8, 1), (1, 0)])))
    sk.save()


def twinkle():
    sk = Skeleton("Ambient/Twinkle", "Stars twinkling in a night window, 420 x 440 around its centre.", TOOL)
    sk.bone("root")
    d = "M18 0 Q20 16 36 18 Q20 20 18 36 Q16 20 0 18 Q16 16 18 0 Z"
    sk.part("star", "Ambient/StarTwinkle", (-18, -18, 36, 36), [path(d, fill="#fff4c2", transform="translate(-18 -18)")])
    spots = [(-160, 160), (-60, 60), (-150, -40), (40, -120), (150, -60), (-40, -170), (120, 40)]
    for i, (x, y) in enumerate(spots):
        sk.bone(f"t{i}", "root", x=x, y=y)
        sk.slot(f"t{i}", f"t{i}", "star")
    a = sk.anim("loop", 3.0)
    for i in range(len(spots)):
        o = (i * 0.29) % 1
        a.scale(f"t{i}", *cyclic(3.0, o, [(0, 0.5, 0.5), (0.5, 1.15, 1.15), (1, 0.5, 0.5)]))
        a.colour(f"t{i}", *alpha_keys(cyclic(3.0, o, [(0, 0.35), (0.5, 1), (1, 0.35)])))
    sk.save()


def bulb():
    sk = Skeleton("Ambient/Bulb", "A bare bulb on its cord from the ceiling (the object's position), swaying.", TOOL)
    sk.bone("root")
    sk.bone("cord", "root")
    body = [rect(-3, 0, 6, 300, 3, fill="#6e5a4a"), rect(-14, 296, 28, 26, 6, fill="#9a8a7a"),
            circle(0, 344, 30, fill="#fff4c2"), circle(-8, 336, 10, fill="#ffffff", opacity=0.8)]
    sk.part("bulb", "Ambient/Bulb", (-40, -4, 80, 384), [circle(0, 344, 36, fill="#fff8d8", opacity=0.5)] + body)
    sk.slot("bulb", "cord", "bulb")
    sk.anim("loop", 5.0).rot("cord", (0, -3), (2.5, 3), (5.0, -3))
    sk.save()


def dust():
    sk = Skeleton("Ambient/Dust", "Dust motes drifting in a beam of light, 400 x 400 around its centre.", TOOL)
    sk.bone("root")
    sk.part("mote", "Ambient/Mote", (-8, -8, 16, 16), [circle(0, 0, 6, fill="#fffbe6")])
    spots = [(-140, 120), (-40, 160), (80, 60), (150, 140), (-100, -40), (20, -20), (120, -120), (-60, -150)]
    drift(sk, "m", "mote", spots, 9.0, 0.41, 30, -40, -80, [(0, 0), (0.3, 0.8), (0.7, 0.8), (1, 0)])
    sk.save()


def build_all():
    clouds()
    steam()
    rain()
    twinkle()
    bulb()
    dust()
