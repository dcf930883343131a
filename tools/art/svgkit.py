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


def document(w, h, body, comment=None, origin=(0, 0), view=None):
    vw, vh = view or (w, h)
    box = f"{num(origin[0])} {num(origin[1])} {num(vw)} {num(vh)}"
    head = f'<svg xmlns="http://www.w3.org/2000/svg" width="{num(w)}" height="{num(h)}" viewBox="{box}">'
    note = f"<!-- {comment} -->\n" if comment else ""
    return f"{head}\n{note}{body}\n</svg>\n"


def write(rel_path, w, h, body, comment=None, origin=(0, 0), view=None):
    """Writes content/<rel_path>.svg and returns its natural size. `origin` is the top-left corner of the view
    box, for parts drawn around their bone's origin; `view` its size when the picture is drawn larger or
    smaller than it shows (a prop drawn in the item's square)."""
    file = CONTENT / (rel_path + ".svg")
    file.parent.mkdir(parents=True, exist_ok=True)
    if isinstance(body, (list, tuple)):
        body = "\n".join(body)
    file.write_text(document(w, h, body, comment, origin, view))
    return (w, h)


_clip_ids = [0]


def shaded(d, fill, outline, light=None, dark=None, lw=5, dw=8, sw=6, extra=""):
    """A filled shape with a lit band along its top-left edges, a shaded band along its bottom-right edges
    (both kept inside the shape) and the outline over its edge. `extra` is drawn inside the shape's clip, under
    the outline (patches, stripes)."""
    _clip_ids[0] += 1
    cid = f"c{_clip_ids[0]}"
    inner = ""
    if dark:
        inner += path(d, fill="none", stroke=dark, stroke_width=2 * dw, transform=f"translate({-dw} {-dw})")
    if light:
        inner += path(d, fill="none", stroke=light, stroke_width=2 * lw, transform=f"translate({lw} {lw})")
    inner += extra
    out = f'<clipPath id="{cid}"><path d="{d}"/></clipPath>' + path(d, fill=fill)
    if inner:
        out += f'<g clip-path="url(#{cid})">{inner}</g>'
    if sw:
        out += path(d, fill="none", stroke=outline, stroke_width=sw, stroke_linejoin="round")
    return out


def capsule(x0, y0, x1, y1, r):
    """Path data of a rounded bar from (x0, y0) to (x1, y1), r wide on each side (vertical or horizontal)."""
    if x0 == x1:
        top, bot = min(y0, y1), max(y0, y1)
        return (f"M{num(x0 - r)} {num(top)} A{num(r)} {num(r)} 0 0 1 {num(x0 + r)} {num(top)} V{num(bot)} "
                f"A{num(r)} {num(r)} 0 0 1 {num(x0 - r)} {num(bot)} Z")
    left, right = min(x0, x1), max(x0, x1)
    return (f"M{num(left)} {num(y0 - r)} H{num(right)} A{num(r)} {num(r)} 0 0 1 {num(right)} {num(y0 + r)} "
            f"H{num(left)} A{num(r)} {num(r)} 0 0 1 {num(left)} {num(y0 - r)} Z")


def ellipse_d(cx, cy, rx, ry):
    return (f"M{num(cx - rx)} {num(cy)} A{num(rx)} {num(ry)} 0 1 0 {num(cx + rx)} {num(cy)} "
            f"A{num(rx)} {num(ry)} 0 1 0 {num(cx - rx)} {num(cy)} Z")


def reset_ids():
    _clip_ids[0] = 0
