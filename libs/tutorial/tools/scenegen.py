#!/usr/bin/env python3
"""Writes the tutorial's vector scene files from their compact descriptions.

    scenegen.py write DIR   write every described scene into DIR
    scenegen.py check DIR   exit 1 when a file in DIR differs from what would be written

A description module exposes SCENES, a dict of file name -> function returning a Scene. Nodes
are built as nested dicts (see the helpers below) and flattened into the node table with
children before their parents; identical subtrees share one index, so a layer that does not
change between frames reuses its root.
"""
import importlib
import json
import os
import sys

# Description modules, in the order their files are written.
MODULES = ("annotation_scenes", "recording_scenes")

EASE_IN_OUT = "EASE_IN_AND_OUT"
EASE_OUT = "EASE_OUT"
LINEAR = "LINEAR"

IDENTITY = [1, 0, 0, 1]


def paint(token, rgba):
    return {"token": token, "color": list(rgba)}


SURFACE = paint("surface/surface", (1, 1, 1, 1))
SURFACE2 = paint("surface/surface-secondary", (0.95, 0.95, 0.96, 1))
SURFACE3 = paint("surface/surface-tertiary", (0.91, 0.91, 0.93, 1))
FLOATING = paint("surface/floating-translucent", (1, 1, 1, 0.94))
FG = paint("foreground/foreground", (0.1, 0.1, 0.12, 1))
MUTED = paint("foreground/muted", (0.45, 0.46, 0.5, 1))
ACCENT = paint("accent/accent", (0.2, 0.533, 1, 1))
ACCENT_FG = paint("accent/accent-foreground", (1, 1, 1, 1))
ACCENT_SOFT = paint("accent/accent-soft", (0.2, 0.533, 1, 0.16))
DIVIDER = paint("divider", (0.88, 0.88, 0.9, 1))
SUCCESS = paint("success/success", (0.13, 0.64, 0.38, 1))
SUCCESS_SOFT = paint("success/success-soft", (0.13, 0.64, 0.38, 0.16))
DANGER = paint("danger/danger", (0.93, 0.3, 0.3, 1))
RAIL = paint("rail/whole", (0.84, 0.85, 0.88, 1))
RANGE = paint("rail/range", (0.62, 0.76, 1, 1))
CURSOR_DARK = paint("capture/cursor-dark", (0.08, 0.08, 0.1, 1))
CURSOR_LIGHT = paint("capture/cursor-light", (1, 1, 1, 1))
SPOT = paint("overlay/spotlight", (0, 0, 0, 0.55))
SWATCHES = [
    paint("annotation/arrow-red", (0.93, 0.26, 0.26, 1)),
    paint("annotation/common-yellow", (0.98, 0.78, 0.18, 1)),
    paint("annotation/common-green", (0.2, 0.72, 0.4, 1)),
    paint("annotation/common-blue", (0.2, 0.5, 0.95, 1)),
    paint("annotation/common-dark", (0.15, 0.15, 0.17, 1)),
    paint("annotation/common-light", (0.96, 0.96, 0.97, 1)),
]


def num(v):
    """Whole numbers as ints, the rest rounded: the files stay short and stable."""
    r = round(float(v), 3)
    return int(r) if r == int(r) else r


def node(name, kind, rect, fill=None, children=(), opacity=1, **extra):
    n = {"name": name, "type": kind, "rect": [num(v) for v in rect], "matrix": IDENTITY,
         "opacity": num(opacity), "children": list(children), "fill": fill}
    for key, value in extra.items():
        if value is not None:
            n[key] = value
    return n


def box(name, rect, fill=None, radius=0, stroke=None, stroke_width=None, children=(), opacity=1, kind="RECTANGLE",
        **extra):
    return node(name, kind, rect, fill, children, opacity, radius=num(radius) if radius else None, stroke=stroke,
                strokeWidth=num(stroke_width) if stroke_width else None, **extra)


def frame(name, rect, fill=None, children=(), opacity=1, **extra):
    return box(name, rect, fill, children=children, opacity=opacity, kind="FRAME", **extra)


def ellipse(name, rect, fill=None, stroke=None, stroke_width=None, opacity=1, children=(), **extra):
    return box(name, rect, fill, stroke=stroke, stroke_width=stroke_width, opacity=opacity, kind="ELLIPSE",
               children=children, **extra)


def text(name, rect, value, size=12, style="Regular", fill=FG, align="LEFT", vertical="TOP", opacity=1):
    return node(name, "TEXT", rect, fill, (), opacity,
                text={"value": value, "size": size, "font": {"family": "Inter", "style": style},
                      "align": align, "vertical": vertical})


def icon(name, rect, icon_name, fill=FG, opacity=1):
    return node(name, "INSTANCE", rect, fill, (), opacity, icon=icon_name)


def polyline_data(points):
    return "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in points)


def polygon_data(points):
    return polyline_data(points) + " Z"


def vector(name, rect, fill=None, opacity=1, fill_data=None, stroke_data=None, center_data=None, stroke=None,
           stroke_width=None):
    extra = {}
    if fill_data:
        extra["fillPaths"] = [{"data": d, "windingRule": "NONZERO"} for d in fill_data]
    if stroke_data:
        extra["strokePaths"] = [{"data": d, "windingRule": "NONZERO"} for d in stroke_data]
    if center_data:
        extra["centerPaths"] = [{"data": d, "windingRule": "NONE"} for d in center_data]
    return box(name, rect, fill, stroke=stroke, stroke_width=stroke_width, opacity=opacity, kind="VECTOR", **extra)


class Scene:
    """Frames (name, hold, transition, easing) and layers; a layer is (name, build) where build(k)
    gives the layer's tree in frame k, or None where the layer is absent."""

    def __init__(self, frames, layers, extra=None):
        self.frames = frames
        self.layers = layers
        self.extra = extra or {}

    def document(self):
        table = []
        seen = {}

        def add(tree):
            kids = [add(child) for child in tree.get("children", [])]
            flat = dict(tree)
            flat["children"] = kids
            key = json.dumps(flat, sort_keys=True)
            if key not in seen:
                seen[key] = len(table)
                table.append(flat)
            return seen[key]

        frames = []
        for k, (name, hold, transition, easing) in enumerate(self.frames):
            roots = []
            for layer_name, build in self.layers:
                tree = build(k)
                if tree is not None:
                    tree = dict(tree)
                    tree["name"] = layer_name
                    roots.append(add(tree))
            f = {"name": "Phase=" + name, "hold": hold, "transition": transition, "easing": easing, "layers": roots}
            f.update(self.extra.get(k, {}))
            frames.append(f)
        return {"nodes": table, "frames": frames}


def render(scene):
    return json.dumps(scene.document(), ensure_ascii=False, separators=(",", ":")) + "\n"


def all_scenes():
    here = os.path.dirname(os.path.abspath(__file__))
    if here not in sys.path:
        sys.path.insert(0, here)
    result = {}
    for module_name in MODULES:
        module = importlib.import_module(module_name)
        for file_name, build in module.SCENES.items():
            result[file_name] = build
    return result


def main(argv):
    if len(argv) != 3 or argv[1] not in ("write", "check"):
        sys.stderr.write(__doc__)
        return 2
    folder = argv[2]
    status = 0
    for file_name, build in all_scenes().items():
        wanted = render(build())
        path = os.path.join(folder, file_name)
        if argv[1] == "write":
            with open(path, "w", encoding="utf-8") as out:
                out.write(wanted)
            continue
        try:
            with open(path, encoding="utf-8") as shipped:
                actual = shipped.read()
        except OSError:
            actual = None
        if actual != wanted:
            print("%s differs from its description" % file_name)
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv))
