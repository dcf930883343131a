#!/usr/bin/env python3
"""Draws the story pictures: chapter one's introduction (content/Intro) and the premium stories' cards
(content/Premium: the selection card, 480 x 640, and the same picture for the home button, 240 x 320).

    python3 tools/art/make_story.py
"""

import animals
import humans
import make_characters as cast
import make_results
import props
import stories
from backgrounds import gradient, glow, rooftops
from objects import S, rr
from svgkit import circle, darker, ellipse, ellipse_d, group, lighter, path, poly, rect, star_points, write

GOLD, GOLD_DARK = "#ffd34d", "#f0a400"


# Chapter one: "New in Town" ---------------------------------------------------------------------------------


def house(x, y, w, h, wall, roof):
    return [rect(x, y, w, h, 8, fill=wall),
            path(f"M{x - 20} {y + 6} L{x + w / 2} {y - h * 0.45} L{x + w + 20} {y + 6} Z", fill=roof),
            rect(x + w * 0.18, y + h * 0.25, w * 0.22, h * 0.22, 6, fill="#fff4c2"),
            rect(x + w * 0.6, y + h * 0.25, w * 0.22, h * 0.22, 6, fill="#fff4c2"),
            rect(x + w * 0.4, y + h * 0.6, w * 0.2, h * 0.4, 6, fill=darker(wall, 0.2))]


def moving_van():
    body = "#fff8ee"
    return [ellipse(300, 376, 290, 20, fill="#000000", opacity=0.2),
            S(rr(10, 60, 400, 290, 24), body, "#7d756e", 6, 12,
              extra=rect(10, 200, 400, 40, 0, fill="#ff9b3d")),
            S("M410 160 H500 Q540 160 556 210 L580 280 V350 H410 Z", "#46b3ff", "#165c9c"),
            S("M430 180 H496 Q520 180 530 214 L544 260 H430 Z", "#d9f2ff", "#165c9c", 3, 4),
            rect(30, 80, 150, 250, 10, fill="#7a5434"),
            S(rr(40, 230, 120, 96, 10), "#d9a46a", "#7a4a22", 3, 5),
            S(rr(54, 150, 96, 80, 10), "#c9935a", "#7a4a22", 3, 5),
            *[S(ellipse_d(x, 356, 38, 38), "#3a3f4a", "#1d2026", 3, 5,
                extra=circle(x, 356, 14, fill="#9aa6b0")) for x in (120, 300, 490)]]


def chapter1_background():
    street = [gradient("introsky", "#8fd3ff", "#d9f2ff"), rect(0, 0, 1080, 1300, fill="url(#introsky)"),
              circle(840, 300, 120, fill="#fff8d8", opacity=0.9), circle(840, 300, 180, fill="#fff8d8", opacity=0.3)]
    for x, y, w, h, wall, roof in ((-40, 760, 300, 420, "#ffd9b8", "#e07a6a"), (300, 820, 260, 360, "#d9ecf5",
                                                                                      "#6a9ac8"),
                                   (600, 740, 320, 440, "#ffe9b0", "#c98a5a"), (940, 800, 260, 380, "#e6dcff",
                                                                                   "#8a6ac8")):
        street += house(x, y, w, h, wall, roof)
    street += [circle(x, y, r, fill="#8ccc84") for x, y, r in ((270, 1160, 70), (580, 1150, 60), (930, 1170, 56))]
    street += [rect(0, 1180, 1080, 140, fill="#e8dccd"), rect(0, 1180, 1080, 10, fill="#d6c7b4"),
               rect(0, 1320, 1080, 600, fill="#a8a3b0"),
               *[rect(x, 1560, 120, 16, 8, fill="#f2f0f4") for x in range(40, 1080, 220)]]
    van = group(moving_van(), transform="translate(420 1000) scale(1.05)")
    boxes = [group(props.box_closed()[1], transform="translate(120 1170) scale(0.9)"),
             group(props.box_small()[1], transform="translate(150 1040) scale(0.9)"),
             group(props.box_open()[1], transform="translate(230 1240) scale(0.8)")]
    return street + [van] + boxes


def mia_waving():
    look = dict(cast.MIA)
    # Her right arm raised from the shoulder, as the skeleton's wave pose: sleeve, forearm, open hand.
    upper = humans.upper_arm(look)[1]
    forearm = humans.forearm(look)[1]
    hand = humans.hand(look, "open")[1]
    lower = group([group(forearm), group(hand, transform=f"translate(0 {humans.FOREARM})")],
                  transform=f"translate(0 {humans.UPPER_ARM}) rotate(-25)")
    arm = group([lower, group(upper)], transform="translate(263 325) scale(1.15) rotate(-150)")
    bust = group(make_results.mia_bust("happy"), transform="translate(200 470) scale(1.15)")
    clip = '<clipPath id="disc"><circle cx="200" cy="200" r="190"/></clipPath>'
    return [clip, group([circle(200, 200, 190, fill="#ffe3c2"), bust, arm], clip_path="url(#disc)"),
            circle(200, 200, 186, fill="none", stroke="#f2b880", stroke_width=10)]


def box_with_mochi():
    _, box = props.box_open()
    _, head = animals.cat_head()
    face = animals.cat_faces()["neutral"]
    peek = group(head + face, transform="translate(250 150) scale(1.1) rotate(-8)")
    # The box's front hides the lower half of the head: draw the head, then the box's front over it.
    front = [S("M34 100 H236 V244 H34 Z", props.CARD, props.CARD_INK),
             S("M236 100 L258 76 V216 L236 244 Z", darker(props.CARD, 0.12), props.CARD_INK, 2, 4),
             path("M80 180 H190", stroke="#b9824a", stroke_width=6, stroke_linecap="round")]
    back = [props.shadow(140, 244, 118),
            S("M34 98 L6 40 L120 52 L150 100 Z", lighter(props.CARD, 0.1), props.CARD_INK, 3, 4),
            S("M150 100 L180 44 L276 64 L250 100 Z", lighter(props.CARD, 0.1), props.CARD_INK, 3, 4),
            path("M34 100 L60 76 H250 L236 100 Z", fill="#7a4a22")]
    return [group(back, transform="translate(110 20)"), group([peek], transform="translate(-10 -30)"),
            group(front, transform="translate(110 20)")]


# Premium stories --------------------------------------------------------------------------------------------


def card_frame(body, w=480, h=640):
    clip = f'<clipPath id="card"><rect x="0" y="0" width="{w}" height="{h}" rx="36"/></clipPath>'
    return [clip, group(body, clip_path="url(#card)"),
            rect(6, 6, w - 12, h - 12, 32, fill="none", stroke=GOLD, stroke_width=8),
            rect(14, 14, w - 28, h - 28, 26, fill="none", stroke="#fff4c2", stroke_width=2, opacity=0.7)]


def night_sky(gid, w=480, h=640):
    stars = [path(poly(star_points(x, y, r, r * 0.45)), fill="#fff4c2", opacity=o) for x, y, r, o in
             ((60, 80, 9, 0.9), (150, 40, 6, 0.7), (260, 110, 7, 0.8), (420, 60, 8, 0.9), (330, 200, 5, 0.6),
              (90, 230, 6, 0.7))]
    return [gradient(gid, "#2b2250", "#5b3f8c"), rect(0, 0, w, h, fill=f"url(#{gid})")] + stars


def story_bakery():
    shop = [rect(60, 250, 360, 330, 12, fill="#6e4a8a"),
            path("M40 260 L80 196 H400 L440 260 Z", fill="#ff9cc4"),
            *[path(f"M{x} 260 Q{x + 20} 290 {x + 40} 260", fill="#ffffff") for x in range(40, 440, 40)],
            glow("shop", "#ffcf4a", 0.7), circle(240, 420, 200, fill="url(#shop)"),
            rect(100, 320, 280, 170, 14, fill="#ffe9a0"),
            *[ellipse(140 + i * 66, 460, 28, 16, fill="#e09a4a") for i in range(4)],
            rect(200, 490, 80, 90, 8, fill="#4a3a6e")]
    moon = group(props.moon()[1], transform="translate(320 20) scale(0.6)")
    mia = group(make_results.mia_bust("happy"), transform="translate(130 700) scale(0.7)")
    bread = group(props.bread()[1], transform="translate(220 520) scale(0.9)")
    ground = [rect(0, 580, 480, 60, fill="#3a2d5a")]
    return card_frame(night_sky("sky1") + [moon] + shop + ground + [bread, mia])


def story_museum():
    hall = [rect(0, 0, 480, 640, fill="#2b2250"),
            *[rect(x, 120, 40, 440, 6, fill="#3e3270") for x in (30, 410)],
            path("M0 120 L240 20 L480 120 Z", fill="#3e3270"),
            glow("spot", "#d9f2ff", 0.5), circle(260, 380, 220, fill="url(#spot)"),
            rect(0, 560, 480, 80, fill="#1f1a3e")]
    bones = "#f4f1ea"
    dino = [path("M120 470 Q150 380 240 370 Q330 360 360 300 Q380 260 420 270", fill="none", stroke=bones,
                 stroke_width=16, stroke_linecap="round"),
            *[path(f"M{x} {y} v40", stroke=bones, stroke_width=10, stroke_linecap="round") for x, y in
              ((180, 395), (210, 382), (240, 374), (270, 368), (300, 352))],
            path("M190 420 L170 540 M290 390 L310 540", stroke=bones, stroke_width=14, stroke_linecap="round"),
            ellipse(428, 262, 30, 18, fill=bones), circle(436, 256, 5, fill="#2b2250"),
            path("M120 470 Q80 500 50 520", fill="none", stroke=bones, stroke_width=12, stroke_linecap="round")]
    plinth = [rect(130, 540, 230, 24, 8, fill="#8a7aa8")]
    torch = group(make_results.mia_bust("surprised"), transform="translate(110 700) scale(0.62)")
    beam = [path("M170 470 L40 330 L110 300 Z", fill="#fff4c2", opacity=0.45)]
    return card_frame(hall + dino + plinth + beam + [torch])


def main():
    write("Intro/Chapter1Background", 1080, 1920, chapter1_background())
    write("Intro/Chapter1Item1", 400, 400, mia_waving())
    write("Intro/Chapter1Item2", 500, 300, box_with_mochi())
    cards = {"Story1": story_bakery, "Story2": story_museum}
    cards.update({name: (lambda d=draw: d(card_frame, night_sky)) for name, draw in stories.STORIES.items()})
    for name, draw in cards.items():
        body = draw()
        write(f"Premium/{name}", 480, 640, body)
        write(f"Premium/{name}Home", 240, 320, body, view=(480, 640))
    # Later chapters draw their introductions in tools/art/chapter<N>.py.
    import chapter2
    import chapter3
    import chapter4
    for chapter in (chapter2, chapter3, chapter4):
        for name, (w, h, draw) in chapter.INTRO.items():
            write(name, w, h, draw())


if __name__ == "__main__":
    main()
