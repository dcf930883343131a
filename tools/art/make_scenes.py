#!/usr/bin/env python3
"""Draws the levels' world: props (content/Props), backdrops (content/Backgrounds), their moving elements
(content/Ambient) and, per backdrop, the template a level nests (content/Scenery/<Name>.json): the backdrop
behind everything with its moving element in place.

    python3 tools/art/make_scenes.py
"""

import json

import ambient
import chapter1
import chapter2
import stories
import chapter3
import chapter4
from backgrounds import BACKGROUNDS, H, W
from props import PROPS
from svgkit import CONTENT, write

# Each backdrop's moving element: skeleton and where it goes, in backdrop pixels (x right, y down).
AMBIENT = {
    "Level1": ("Ambient/Bulb", (760, 0)),
    "Level2": ("Ambient/Steam", (360, 862)),
    "Level2Door": ("Ambient/Dust", (840, 600)),
    "Level3": ("Ambient/Rain", (350, 660)),
    "Level3Dark": ("Ambient/Rain", (350, 660)),
    "Level4": ("Ambient/Clouds", (540, 420)),
    "Level5": ("Ambient/Steam", (910, 918)),
    "Bakery": ("Ambient/Twinkle", (260, 460)),
    "Room": ("Ambient/Dust", (540, 1180)),
}

# Each chapter's own backdrops, moving elements and props live in tools/art/chapter<N>.py, the premium
# stories' after the bakery in tools/art/stories.py.
CHAPTERS = [chapter1, chapter2, stories, chapter3, chapter4]
for _chapter in CHAPTERS:
    BACKGROUNDS.update(_chapter.BACKGROUNDS)
    AMBIENT.update(_chapter.AMBIENT)
    PROPS.update(_chapter.PROPS)

BACKGROUND_ORDER = 0  # the levels' props and characters draw above it, from 1 up


def world(x, y):
    """Backdrop pixels to world units, the backdrop centred on its object."""
    return [round((x - W / 2) / 100, 2), round((H / 2 - y) / 100, 2), 0]


def scenery(name):
    """The backdrop as a level lays it out: the picture on the object itself, its moving element a child, so
    whatever scales or moves the backdrop carries both."""
    skeleton, (x, y) = AMBIENT[name]
    node = {
        "name": "Background",
        "components": [{"type": "SpriteRenderer", "fields": {"sprite": f"Backgrounds/{name}",
                                                              "sortingOrder": BACKGROUND_ORDER}}],
        "children": [
            {"name": "Moving", "position": world(x, y), "components": [{"type": "SkeletonAnimation", "fields": {
                "skeletonData": skeleton, "animationName": "loop", "loop": True,
                "sortingOrder": BACKGROUND_ORDER + 1}}]},
        ],
    }
    file = CONTENT / "Scenery" / f"{name}.json"
    file.parent.mkdir(parents=True, exist_ok=True)
    file.write_text(f"// The {name} backdrop, centred on the object, with its moving element; sorting orders "
                    f"{BACKGROUND_ORDER} and {BACKGROUND_ORDER + 1}.\n"
                    "// Drawn by tools/art/make_scenes.py: change it there and run it again.\n" +
                    json.dumps(node, indent=1) + "\n")


def main():
    for name, draw in PROPS.items():
        (w, h), body = draw()
        write(f"Props/{name}", w, h, body)
    for name, draw in BACKGROUNDS.items():
        write(f"Backgrounds/{name}", W, H, draw())
    ambient.build_all()
    for chapter in CHAPTERS:
        for build in chapter.AMBIENT_BUILDERS:
            build()
    for name in BACKGROUNDS:
        scenery(name)


if __name__ == "__main__":
    main()
