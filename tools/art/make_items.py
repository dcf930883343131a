#!/usr/bin/env python3
"""Draws the item pictures of the choice buttons (content/Items, 240 x 240, transparent around the object) and
the same objects as props at their size in the world (content/Props).

    python3 tools/art/make_items.py
"""

import chapter1
import chapter2
import chapter3
import chapter4
from objects import OBJECTS
from svgkit import write

# Pictures that are only props: nobody picks them.
PROP_ONLY = {"Hat"}

# Each chapter's own items live in tools/art/chapter<N>.py.
CHAPTERS = [chapter1, chapter2, chapter3, chapter4]
for _chapter in CHAPTERS:
    OBJECTS.update(_chapter.OBJECTS)


def main():
    for name, (draw, prop_size) in OBJECTS.items():
        body = draw()
        if name not in PROP_ONLY:
            write(f"Items/{name}", 240, 240, body)
        if prop_size:
            write(f"Props/{name}", prop_size, prop_size, body, view=(240, 240))


if __name__ == "__main__":
    main()
