#!/usr/bin/env python3
"""Writes the trim lesson's vector scene, libs/tutorial/resources/Animation/recording-trim.json.

Twelve frames over five layers: the desktop (left out when drawn), the recorded video, the
playback dock with the trim range, the pointer and the press ripple. Each frame has its own copy
of every layer; the renderer pairs them by name and tweens boxes and opacities between frames.
"""
import json
import sys

WHITE = [1, 1, 1, 1]


def paint(token, rgba):
    return {"token": token, "color": rgba}


ACCENT = paint("accent/accent", [0.2, 0.533, 1, 1])
ACCENT_SOFT = paint("accent/accent-soft", [0.2, 0.533, 1, 0.16])
SURFACE = paint("surface/surface", WHITE)
SURFACE2 = paint("surface/surface-secondary", [0.95, 0.95, 0.96, 1])
FOREGROUND = paint("foreground/foreground", [0.1, 0.1, 0.12, 1])
MUTED = paint("foreground/muted", [0.45, 0.45, 0.5, 1])
RAIL_WHOLE = paint("rail/whole", [0.84, 0.85, 0.88, 1])
RAIL_RANGE = paint("rail/range", [0.62, 0.76, 1, 1])
CURSOR_LIGHT = paint("capture/cursor-light", WHITE)
CURSOR_DARK = paint("capture/cursor-dark", [0.1, 0.1, 0.12, 1])

# The dock's rail: 12 seconds over 320 units.
RAIL_X, RAIL_W, RAIL_Y = 58, 320, 300
SOURCE = 12


def rail_x(seconds):
    return RAIL_X + RAIL_W * seconds / SOURCE


nodes = []


def add(name, kind, rect, children=(), opacity=1, **extra):
    node = {"name": name, "type": kind, "rect": [round(v, 2) for v in rect], "matrix": [1, 0, 0, 1],
            "opacity": opacity, "children": list(children)}
    node.update(extra)
    nodes.append(node)
    return len(nodes) - 1


def text(name, rect, value, fill, size=11, style="Regular", align="CENTER"):
    return add(name, "TEXT", rect, fill=fill,
               text={"value": value, "size": size, "style": style, "align": align, "vertical": "CENTER"})


def video():
    kids = [
        add("Header", "RECTANGLE", [0, 0, 380, 26], fill=SURFACE2, radius=0),
        add("Header / Dot", "ELLIPSE", [12, 9, 8, 8], fill=paint("danger/danger", [0.93, 0.3, 0.3, 1])),
        add("Sidebar", "RECTANGLE", [0, 26, 74, 198], fill=SURFACE2),
        add("Sidebar / Item 1", "RECTANGLE", [12, 42, 50, 8], fill=RAIL_WHOLE, radius=4),
        add("Sidebar / Item 2", "RECTANGLE", [12, 60, 40, 8], fill=RAIL_WHOLE, radius=4),
        add("Sidebar / Item 3", "RECTANGLE", [12, 78, 46, 8], fill=RAIL_WHOLE, radius=4),
        add("Toolbar", "RECTANGLE", [86, 36, 282, 20], fill=SURFACE2, radius=6),
        add("Card", "RECTANGLE", [86, 68, 180, 104], fill=ACCENT_SOFT, radius=8),
        add("Card / Line 1", "RECTANGLE", [100, 84, 120, 8], fill=RAIL_RANGE, radius=4),
        add("Card / Line 2", "RECTANGLE", [100, 100, 90, 8], fill=RAIL_WHOLE, radius=4),
        add("Button / Primary", "RECTANGLE", [278, 68, 90, 26], fill=ACCENT, radius=6),
        add("Button / Secondary", "RECTANGLE", [278, 102, 90, 26], fill=SURFACE2, radius=6),
        add("Slider / Track", "RECTANGLE", [86, 192, 282, 4], fill=RAIL_WHOLE, radius=2),
        add("Slider / Knob", "ELLIPSE", [200, 187, 14, 14], fill=ACCENT),
    ]
    return add("Playback / Video", "FRAME", [28, 18, 380, 224], kids, fill=SURFACE, radius=10,
               stroke=paint("divider", [0.88, 0.88, 0.9, 1]), strokeWidth=1, clip=True)


def handle(label, seconds, active, time_name):
    x = rail_x(seconds) - 28  # local to the dock
    dock_y = 252
    rail_local = RAIL_Y - dock_y
    return [
        add(label + " / Halo", "ELLIPSE", [x - 11, rail_local - 11, 22, 22], fill=ACCENT_SOFT,
            opacity=1 if active else 0),
        add(label + " / Handle", "RECTANGLE", [x - 4, rail_local - 10, 8, 20], fill=ACCENT, radius=3),
        add(label + " / Bubble", "RECTANGLE", [x - 22, rail_local - 34, 44, 18], fill=FOREGROUND, radius=5),
        text(time_name, [x - 22, rail_local - 34, 44, 18], "00:00", paint("surface/surface", WHITE), size=10,
             style="Medium"),
    ]


def dock(playhead, start, end, start_active, end_active):
    dock_y = 252
    rail_local = RAIL_Y - dock_y
    kids = [
        add("Rail / Whole", "RECTANGLE", [RAIL_X - 28, rail_local - 3, RAIL_W, 6], fill=RAIL_WHOLE, radius=3),
        add("Rail / Range", "RECTANGLE", [rail_x(start) - 28, rail_local - 3, rail_x(end) - rail_x(start), 6],
            fill=RAIL_RANGE, radius=3),
        add("Rail / Played", "RECTANGLE",
            [rail_x(start) - 28, rail_local - 3, max(rail_x(playhead) - rail_x(start), 0.01), 6], fill=ACCENT,
            radius=3),
    ]
    kids += handle("Start", start, start_active, "Start / Time")
    kids += handle("End", end, end_active, "End / Time")
    kids += [
        add("Toolbar / Bar", "RECTANGLE", [16, 86, 348, 34], fill=SURFACE2, radius=8),
        add("Toolbar / Dots Left", "TEXT", [24, 86, 30, 34], fill=MUTED,
            text={"value": "...", "size": 14, "style": "Bold", "align": "CENTER", "vertical": "CENTER"}),
        text("Toolbar / Timer", [110, 86, 160, 34], "00:00 / 00:12", FOREGROUND, size=12, style="Medium"),
        add("Toolbar / Dots Right", "TEXT", [326, 86, 30, 34], fill=MUTED,
            text={"value": "...", "size": 14, "style": "Bold", "align": "CENTER", "vertical": "CENTER"}),
    ]
    return add("Playback Dock", "FRAME", [28, dock_y, 380, 128], kids, fill=SURFACE, radius=10,
               stroke=paint("divider", [0.88, 0.88, 0.9, 1]), strokeWidth=1)


POINTER = "M0 0 L0 17 L4.6 12.8 L7.6 19.6 L10.6 18.3 L7.7 11.6 L13.6 11.6 Z"


def cursor(point, opacity):
    x, y = point
    return add("Demo Cursor", "VECTOR", [x, y, 14, 20], opacity=opacity, fill=CURSOR_DARK, stroke=CURSOR_LIGHT,
               fillPaths=[{"data": POINTER}])


def ripple(centre, diameter, opacity):
    x, y = centre
    return add("Drag / Press ripple", "ELLIPSE", [x - diameter / 2, y - diameter / 2, diameter, diameter],
               opacity=opacity, stroke=ACCENT, strokeWidth=3, strokeAlign="CENTER")


desktop = add("Desktop Skeleton", "FRAME", [0, 0, 436, 396], fill=SURFACE2)

# name, hold, transition, easing, (playhead, start, end), pointer point, pointer opacity,
# ripple (centre, diameter, opacity), start halo, end halo
hover_y = RAIL_Y - 2
FRAMES = [
    ("Phase=Ready", 800, 500, "EASE_OUT", (0, 0, 12), (260, 180), 1, (rail_x(0), 12, 0), False, False),
    ("Phase=StartHover", 300, 120, "EASE_OUT", (0, 0, 12), (rail_x(0), hover_y), 1, (rail_x(0), 12, 0), True,
     False),
    ("Phase=StartPress", 180, 900, "LINEAR", (0, 0, 12), (rail_x(0), hover_y), 1, (rail_x(0), 34, 0.9), True,
     False),
    ("Phase=StartDragged", 600, 600, "EASE_OUT", (2, 2, 12), (rail_x(2), hover_y), 1, (rail_x(2), 44, 0), True,
     False),
    ("Phase=EndHover", 300, 120, "EASE_OUT", (2, 2, 12), (rail_x(12), hover_y), 1, (rail_x(12), 12, 0), False,
     True),
    ("Phase=EndPress", 180, 900, "LINEAR", (2, 2, 12), (rail_x(12), hover_y), 1, (rail_x(12), 34, 0.9), False,
     True),
    ("Phase=EndDragged", 700, 450, "EASE_OUT", (9, 2, 9), (rail_x(9), hover_y), 1, (rail_x(9), 44, 0), False,
     True),
    ("Phase=PreviewReady", 300, 120, "EASE_OUT", (9, 2, 9), (rail_x(9) + 30, hover_y + 40), 0, (rail_x(9), 12, 0),
     False, False),
    ("Phase=PreviewStart", 180, 1300, "LINEAR", (2, 2, 9), (rail_x(9) + 30, hover_y + 40), 0, (rail_x(9), 12, 0),
     False, False),
    ("Phase=PlayingMid", 10, 1400, "LINEAR", (5, 2, 9), (rail_x(9) + 30, hover_y + 40), 0, (rail_x(9), 12, 0),
     False, False),
    ("Phase=PlayingEnd", 450, 250, "EASE_OUT", (9, 2, 9), (rail_x(9) + 30, hover_y + 40), 0, (rail_x(9), 12, 0),
     False, False),
    ("Phase=Complete", 1200, 250, "EASE_OUT", (9, 2, 9), (260, 180), 0, (rail_x(9), 12, 0), False, False),
]

frames = []
for name, hold, transition, easing, times, point, pointer_opacity, rip, start_on, end_on in FRAMES:
    layers = [desktop, video(), dock(times[0], times[1], times[2], start_on, end_on),
              cursor(point, pointer_opacity), ripple((rip[0], RAIL_Y), rip[1], rip[2])]
    frames.append({"name": name, "hold": hold, "transition": transition, "easing": easing, "times": list(times),
                   "layers": layers})

scene = {"sourceDuration": SOURCE, "nodes": nodes, "frames": frames}
out = sys.argv[1] if len(sys.argv) > 1 else "libs/tutorial/resources/Animation/recording-trim.json"
with open(out, "w", encoding="utf-8") as f:
    json.dump(scene, f, separators=(",", ":"))
    f.write("\n")
