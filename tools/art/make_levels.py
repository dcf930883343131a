#!/usr/bin/env python3
"""Draws the level select's pictures: each level's thumbnail (content/ImageLevel/<number>, 200 x 200, a corner
of its backdrop with its key props), the level buttons in their looks, the padlock, and the coin piles of the
shop's offers (content/UI).

    python3 tools/art/make_levels.py
"""

import animals
import chapter1
import chapter2
import chapter3
import chapter4
import backgrounds as bg
import make_ui
import objects
import props
from objects import S, rr
from svgkit import circle, darker, ellipse, group, lighter, path, poly, rect, star_points, write

GOLD, GOLD_DARK, GOLD_SHINE = "#ffd34d", "#f0a400", "#fff4c2"


def thumbnail(backdrop, view, things):
    """A 200-pixel window onto a backdrop: `view` is the backdrop's square (x, y, size) that shows; `things` are
    (drawing, x, y, scale) laid over it in thumbnail pixels."""
    x, y, size = view
    k = 200 / size
    clip = '<clipPath id="thumb"><rect x="0" y="0" width="200" height="200" rx="24"/></clipPath>'
    scene = [group(backdrop, transform=f"scale({k:.4f}) translate({-x} {-y})")]
    for body, tx, ty, s in things:
        scene.append(group(body, transform=f"translate({tx} {ty}) scale({s})"))
    return [clip, group(scene, clip_path="url(#thumb)")]


def mochi_peeking():
    _, head = animals.cat_head()
    return head + animals.cat_faces()["neutral"]


LEVELS = {
    1: lambda: thumbnail(bg.level1(), (60, 700, 760), [
        (props.box_closed()[1], 10, 96, 0.42), (props.box_open()[1], 90, 80, 0.4),
        (mochi_peeking(), 128, 104, 0.34)]),
    2: lambda: thumbnail(bg.level2(), (200, 560, 760), [
        (props.oven()[1], 88, 60, 0.36), (props.tray()[1], 10, 142, 0.34), (objects.oven_mitt(), 14, 60, 0.34)]),
    3: lambda: thumbnail(bg.level3(), (120, 340, 760), [
        (props.drop()[1], 140, 40, 0.7), (objects.bucket(), 100, 110, 0.36), (props.puddle()[1], 10, 170, 0.4)]),
    4: lambda: thumbnail(bg.level4(), (100, 600, 760), [
        (props.tree()[1], 40, 0, 0.2), (objects.hat(), 70, 30, 0.3), (objects.ball(), 130, 140, 0.22)]),
    5: lambda: thumbnail(bg.level5(), (300, 480, 760), [
        (props.coffee_machine()[1], 40, 60, 0.36), (props.coffee_cup()[1], 140, 120, 0.42)]),
}


# Each chapter's thumbnails live in tools/art/chapter<N>.py, drawn with thumbnail() above (written last, so a
# new chapter leaves every picture before it as it was).
CHAPTERS = [chapter1, chapter2, chapter3, chapter4]


# Level buttons: 220 x 240 cards; the picture (200 x 200 at most) sits in their upper 180.


def card(face, frame, ink, inner):
    return [rect(3, 3, 214, 234, 40, fill=ink),
            rect(3, 3, 214, 222, 40, fill=frame, stroke=ink, stroke_width=6),
            rect(9, 8, 202, 20, 10, fill=lighter(frame, 0.4), opacity=0.8),
            rect(18, 18, 184, 184, 28, fill=inner),
            rect(18, 18, 184, 184, 28, fill="none", stroke=darker(frame, 0.12), stroke_width=4),
            *face]


def padlock(cx, cy, k=1.0, body="#bdb6ae", ink="#6b645d"):
    shackle = (f"M{cx - 22 * k} {cy - 6 * k} V{cy - 26 * k} A{22 * k} {22 * k} 0 0 1 {cx + 22 * k} {cy - 26 * k} "
               f"V{cy - 6 * k}")
    return [path(shackle, fill="none", stroke=ink, stroke_width=20 * k, stroke_linecap="round"),
            path(shackle, fill="none", stroke=lighter(body, 0.3), stroke_width=9 * k, stroke_linecap="round"),
            S(rr(cx - 38 * k, cy - 10 * k, 76 * k, 64 * k, 16 * k), body, ink),
            S(f"M{cx} {cy + 8 * k} a{9 * k} {9 * k} 0 1 1 0.01 0 Z M{cx - 4 * k} {cy + 14 * k} H{cx + 4 * k} "
              f"V{cy + 32 * k} H{cx - 4 * k} Z", darker(body, 0.45), darker(ink, 0.3), 0, 0, 3)]


def level_button():
    return card([], make_ui.FRAME, make_ui.FRAME_DARK, make_ui.PANEL)


def level_button_locked():
    return card(padlock(110, 104, 1.1), "#bdb6ae", "#7d756e", "#e6e1db")


def level_button_current():
    play = poly([(92, 70), (150, 110), (92, 150)])
    return [circle(110, 120, 116, fill=GOLD_SHINE, opacity=0.45)] + card(
        [path(play, fill="#ffffff", stroke="#2e9e55", stroke_width=8, stroke_linejoin="round")], "#4cd07a", "#2e9e55",
        "#8fe6a9")


def level_button_special():
    # The tenth level of a chapter: a gold card crowned with a star.
    crown = poly(star_points(110, 20, 30, 13))
    return card([], GOLD, "#a86a00", make_ui.PANEL) + [S(crown, GOLD, "#a86a00", 3, 5)]


def coin_pile(n):
    """Coins stacked and heaped, for the shop's small, middle and large offers (240 x 200)."""
    coin = make_ui.coin(64)
    spots = {1: [(88, 110), (120, 124), (104, 96)],
             2: [(52, 120), (84, 132), (116, 126), (148, 134), (70, 100), (104, 104), (136, 106), (96, 78)],
             3: [(30, 128), (62, 138), (94, 134), (126, 140), (158, 134), (50, 110), (82, 112), (114, 114),
                 (146, 112), (66, 88), (98, 90), (130, 92), (82, 68), (114, 70), (98, 48)]}[n]
    out = [ellipse(120, 184, 100 if n == 3 else 70 + n * 10, 12, fill="#000000", opacity=0.2)]
    for x, y in spots:
        out.append(group(coin, transform=f"translate({x} {y})"))
    return out


def main():
    for n, draw in LEVELS.items():
        write(f"ImageLevel/{n}", 200, 200, draw())
    write("UI/LevelButton", 220, 240, level_button(), "reached: the level's picture goes in the 184 x 184 window at 18, 18")
    write("UI/LevelButtonLocked", 220, 240, level_button_locked())
    write("UI/LevelButtonCurrent", 220, 240, level_button_current())
    write("UI/LevelButtonSpecial", 220, 240, level_button_special(), "the tenth level of a chapter")
    write("UI/Lock", 120, 120, padlock(60, 58, 0.95))
    for n, name in ((1, "Small"), (2, "Medium"), (3, "Large")):
        write(f"UI/CoinPile{name}", 240, 200, coin_pile(n))
    for chapter in CHAPTERS:
        for n, draw in chapter.THUMBNAILS.items():
            write(f"ImageLevel/{n}", 200, 200, draw(thumbnail))


if __name__ == "__main__":
    main()
