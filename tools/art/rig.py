"""Skeleton files in our format, built from Python: bones, attachments drawn around their bone, slots and
keyed animations. Lengths are given in pixels and written in units (100 px each).
"""

import json

from svgkit import CONTENT, num, write

PPU = 100.0


def u(px):
    return round(px / PPU, 4)


class Skeleton:
    def __init__(self, name, comment, tool="tools/art/make_characters.py"):
        self.name = name  # resource path, "Characters/Mia"
        self.comment = comment
        self.tool = tool
        self.bones = []
        self.attachments = {}
        self.slots = []
        self.animations = {}
        self.default_mix = 0.15
        self.mixes = []

    def bone(self, name, parent=None, x=0, y=0, rotation=0, sx=1, sy=1):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if x:
            b["x"] = u(x)
        if y:
            b["y"] = u(y)
        if rotation:
            b["rotation"] = rotation
        if sx != 1:
            b["scaleX"] = sx
        if sy != 1:
            b["scaleY"] = sy
        self.bones.append(b)

    def part(self, name, sprite, box, body, flip=False, scale=1.0, comment=None):
        """Writes the sprite (drawn in its bone's space, y down, origin at the bone) and adds the attachment."""
        x0, y0, w, h = box
        write(sprite, w, h, body, comment, origin=(x0, y0))
        self.place(name, sprite, box, flip, scale)

    def place(self, name, sprite, box, flip=False, scale=1.0, dx=0, dy=0, rotation=0):
        """An attachment of a sprite already written, centred where its box puts it (plus an offset)."""
        x0, y0, w, h = box
        cx, cy = (x0 + w / 2) * scale, (y0 + h / 2) * scale
        a = {"sprite": sprite}
        x, y = u((-cx if flip else cx) + dx), u(-cy + dy)
        if x:
            a["x"] = x
        if y:
            a["y"] = y
        if rotation:
            a["rotation"] = rotation
        if flip:
            a["scaleX"] = -scale
        elif scale != 1:
            a["scaleX"] = scale
        if scale != 1:
            a["scaleY"] = scale
        self.attachments[name] = a

    def slot(self, name, bone, attachment=None):
        s = {"name": name, "bone": bone}
        if attachment:
            s["attachment"] = attachment
        self.slots.append(s)

    def anim(self, name, duration):
        a = Anim(duration)
        self.animations[name] = a
        return a

    def save(self):
        known_bones = {b["name"] for b in self.bones}
        known_slots = {s["name"] for s in self.slots}
        for s in self.slots:
            assert s["bone"] in known_bones, s
            assert s.get("attachment") is None or s["attachment"] in self.attachments, s
        for an, a in self.animations.items():
            for b in a.bones:
                assert b in known_bones, (an, b)
            for s, tl in a.slots.items():
                assert s in known_slots, (an, s)
                for k in tl.get("attachment", []):
                    assert k["name"] is None or k["name"] in self.attachments, (an, k)
        lines = [f"// {self.comment}", f"// Drawn by {self.tool}: change it there and run it again.", "{"]
        lines.append(' "bones": [')
        lines.append(",\n".join("  " + json.dumps(b) for b in self.bones))
        lines.append(" ],")
        lines.append(' "attachments": {')
        lines.append(",\n".join(f"  {json.dumps(k)}: {json.dumps(v)}" for k, v in self.attachments.items()))
        lines.append(" },")
        lines.append(' "slots": [')
        lines.append(",\n".join("  " + json.dumps(s) for s in self.slots))
        lines.append(" ],")
        lines.append(f' "defaultMix": {self.default_mix},')
        if self.mixes:
            lines.append(' "mixes": ' + json.dumps(self.mixes) + ",")
        lines.append(' "animations": {')
        anims = []
        for name, a in self.animations.items():
            anims.append(a.dump(name))
        lines.append(",\n".join(anims))
        lines.append(" }")
        lines.append("}")
        file = CONTENT / (self.name + ".json")
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text("\n".join(lines) + "\n")


def _key(t, curve):
    k = {"time": round(t, 4)}
    if curve and curve != "Linear":
        k["curve"] = curve
    return k


class Anim:
    """Keys are (time, value..., [curve]); the curve shapes the way to the next key (InOutSine unless given)."""

    def __init__(self, duration):
        self.duration = duration
        self.bones = {}
        self.slots = {}

    @staticmethod
    def _split(key, n, default="InOutSine"):
        values = list(key[1:1 + n])
        curve = key[1 + n] if len(key) > 1 + n else default
        return key[0], values, curve

    def _timeline(self, keys, n, curve, fields):
        """One timeline's keys: each (time, n values..., [curve]), its values written as `fields(*values)`, a
        list of (name, value) pairs."""
        tl = []
        for key in keys:
            t, values, c = self._split(key, n, curve)
            k = _key(t, c)
            k.update(fields(*values))
            tl.append(k)
        return tl

    def rot(self, bone, *keys, curve="InOutSine"):
        tl = self._timeline(keys, 1, curve, lambda a: [("angle", round(a, 2))])
        self.bones.setdefault(bone, {})["rotate"] = tl
        return self

    def move(self, bone, *keys, curve="InOutSine"):
        tl = self._timeline(keys, 2, curve, lambda x, y: [("x", u(x)), ("y", u(y))])
        self.bones.setdefault(bone, {})["translate"] = tl
        return self

    def scale(self, bone, *keys, curve="InOutSine"):
        tl = self._timeline(keys, 2, curve, lambda x, y: [("x", round(x, 3)), ("y", round(y, 3))])
        self.bones.setdefault(bone, {})["scale"] = tl
        return self

    def show(self, slot, *keys):
        """Attachment keys: (time, name or None)."""
        self.slots.setdefault(slot, {})["attachment"] = [{"time": round(t, 4), "name": n} for t, n in keys]
        return self

    def colour(self, slot, *keys, curve="Linear"):
        self.slots.setdefault(slot, {})["color"] = self._timeline(keys, 1, curve, lambda colour: [("color", colour)])
        return self

    def dump(self, name):
        parts = [f'  {json.dumps(name)}: {{"duration": {num(self.duration)}']
        if self.bones:
            bl = ",\n".join(f"    {json.dumps(b)}: {json.dumps(tl)}" for b, tl in self.bones.items())
            parts.append(f',\n   "bones": {{\n{bl}\n   }}')
        if self.slots:
            sl = ",\n".join(f"    {json.dumps(s)}: {json.dumps(tl)}" for s, tl in self.slots.items())
            parts.append(f',\n   "slots": {{\n{sl}\n   }}')
        return "".join(parts) + "}"
