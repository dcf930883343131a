"""Small helpers for writing the game's SVG art by hand in Python: colours, shapes and files.

Every picture is flat with soft shading: a fill, one lighter and one darker tone, and an outline of the fill
darkened (never black). Light comes from the top left.
"""

import math
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content"


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in rgb)


def darker(colour, amount=0.25):
    """The colour moved `amount` of the way towards a deep brown-violet (not black, which looks dead)."""
    ink = (40, 20, 30)
    return _hex([c + (i - c) * amount for c, i in zip(_rgb(colour), ink)])


def lighter(colour, amount=0.35):
    return _hex([c + (255 - c) * amount for c in _rgb(colour)])


def mix(a, b, t):
    return _hex([x + (y - x) * t for x, y in zip(_rgb(a), _rgb(b))])


def num(v):
    """Shortest tidy text for a coordinate."""
    r = round(v, 2)
    return str(int(r)) if r == int(r) else f"{r:g}"


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = num(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


def rect(x, y, w, h, r=0, **kw):
    return f'<rect {attrs(x=num(x), y=num(y), width=num(w), height=num(h), rx=num(r) if r else None, **kw)}/>'


def circle(cx, cy, r, **kw):
    return f'<circle {attrs(cx=num(cx), cy=num(cy), r=num(r), **kw)}/>'


def ellipse(cx, cy, rx, ry, **kw):
    return f'<ellipse {attrs(cx=num(cx), cy=num(cy), rx=num(rx), ry=num(ry), **kw)}/>'


def path(d, **kw):
    return f'<path {attrs(d=d, **kw)}/>'


def group(children, **kw):
    inner = "".join(children) if isinstance(children, (list, tuple)) else children
    a = attrs(**kw)
    return f"<g {a}>{inner}</g>" if a else f"<g>{inner}</g>"


def poly(points, close=True):
    d = "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)
    return d + (" Z" if close else "")


def star_points(cx, cy, outer, inner, n=5, start=-90):
    pts = []
    for i in range(2 * n):
        r = outer if i % 2 == 0 else inner
        a = math.radians(start + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def outlined(d, fill, outline, width, extra=""):
    """A shape with its outline drawn outside it: the outline as a wide stroke under the fill."""
    return (path(d, fill=outline, stroke=outline, stroke_width=width * 2, stroke_linejoin="round") +
            path(d, fill=fill) + extra)


def stroked(d, colour, width, outline=None, outline_width=0, cap="round"):
    """A drawn line (an arc, a cross bar) with an optional outline around it."""
    out = ""
    if outline:
        out += path(d, fill="none", stroke=outline, stroke_width=width + 2 * outline_width, stroke_linecap=cap,
                    stroke_linejoin="round")
    out += path(d, fill="none", stroke=colour, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round")
    return out


def document(w, h, body, comment=None):
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w)}" height="{num(h)}" viewBox="0 0 {num(w)} {num(h)}">'
    note = f"<!-- {comment} -->\n" if comment else ""
    return f"{head}\n{note}{body}\n</svg>\n"


def write(rel_path, w, h, body, comment=None):
    """Writes content/<rel_path>.svg and returns its natural size."""
    file = CONTENT / (rel_path + ".svg")
    file.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(body, (list, tuple)):
        body = "\n".join(body)
    file.write_text(document(w, h, body, comment))
    return (w, h)
