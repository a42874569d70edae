"""The key-and-mouse recording lesson's scene: a document window being recorded, the recording
tool bar with its timer, the recorded pointer with its click rays and the pressed-keys overlay.
Positions are scene units; children are placed relative to their parent's box."""
import math

from scenegen import (ACCENT, ACCENT_FG, ACCENT_SOFT, CURSOR_DARK, CURSOR_LIGHT, DANGER, DIVIDER, EASE_OUT, FG,
                      FLOATING, MUTED, RAIL, SURFACE, SURFACE2, Scene, box, ellipse, frame, num, polygon_data, text,
                      vector)

# (name, hold, transition, current second) per keyframe.
FRAMES = [
    ("Ready", 550, 450, 0),
    ("PointerMove", 250, 100, 0),
    ("ClickPress", 60, 200, 1),
    ("ClickPeak", 140, 360, 1),
    ("ClickRelease", 250, 220, 1),
    ("ModifierDown", 450, 180, 2),
    ("ShortcutDown", 650, 250, 3),
    ("ShortcutHold", 550, 450, 3),
    ("MoveWithKeys", 250, 120, 4),
    ("CombinedFeedback", 550, 350, 4),
    ("OverlayFade", 250, 250, 5),
    ("Complete", 1000, 250, 6),
]
SOURCE_SECONDS = 6

POINTER = [(290, 108), (180, 66), (180, 66), (180, 66), (180, 66), (180, 66), (180, 66), (180, 66), (248, 96),
           (248, 96), (248, 96), (248, 96)]
# Click rays per keyframe: (distance from the tip, length, opacity).
RAYS = {2: (10, 4, 0.9), 3: (12, 10, 1), 4: (22, 4, 0), 9: (12, 10, 1)}
RAY_REST = (10, 4, 0)
RAY_ANGLES = (-160, -125, -90, -55, -20)

WINDOW = (54, 20, 328, 256)
# Keys overlay: 0 hidden, 1 "Ctrl", 2 "Ctrl" + "C", 3 fading with both.
KEYS = [0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 3, 0]


def desktop(k):
    return frame("Desktop Skeleton", (0, 0, 436, 396), SURFACE2)


def key_cap(name, x, label, width, opacity=1):
    return frame(name, (x, 8, width, 28), SURFACE, radius=6, stroke=DIVIDER, stroke_width=1, opacity=opacity,
                 children=[text(name + " / Label", (0, 0, width, 28), label, 12, "Semi Bold", FG, "CENTER",
                                "CENTER")])


def keys_overlay(k):
    state = KEYS[k]
    both = 1 if state >= 2 else 0
    return frame("Recorded Keys", (92, 190, 144, 44), FLOATING, radius=10, stroke=DIVIDER, stroke_width=1,
                 opacity=0 if state in (0, 3) else 1,
                 children=[key_cap("Key / Ctrl", 12, "Ctrl", 52),
                           text("Key / Plus", (68, 8, 12, 28), "+", 13, "Medium", MUTED, "CENTER", "CENTER"),
                           key_cap("Key / C", 84, "C", 48, both)])


def surface(k):
    x, y, w, h = WINDOW
    selected = 1 if 3 <= k else 0
    lines = [box("Line %d" % (i + 1), (20, 72 + i * 18, width, 8), RAIL, radius=4)
             for i, width in enumerate((236, 272, 198, 250, 150))]
    return frame("Recording / Surface", WINDOW, SURFACE, radius=10, stroke=DIVIDER, stroke_width=1, children=[
        box("Title bar", (0, 0, w, 28), SURFACE2, radius=10),
        ellipse("Title / Dot", (12, 10, 8, 8), DANGER),
        text("Title", (28, 0, 200, 28), "notes.txt", 11, "Medium", MUTED, "LEFT", "CENTER"),
        box("Heading", (20, 42, 120, 12), ACCENT_SOFT, radius=4),
        box("Selection", (108, 38, 132, 20), ACCENT_SOFT, radius=3, stroke=ACCENT, stroke_width=1,
            opacity=selected),
    ] + lines + [keys_overlay(k)])


def toolbar(k):
    return frame("Recording Toolbar", (30, 296, 376, 40), SURFACE, radius=10, stroke=DIVIDER, stroke_width=1,
                 children=[ellipse("Toolbar / Record", (16, 14, 12, 12), DANGER),
                           text("Toolbar / Timer", (108, 0, 160, 40), "00:00 / 00:06", 12, "Medium", FG, "CENTER",
                                "CENTER"),
                           box("Toolbar / Stop", (340, 12, 16, 16), ACCENT, radius=3),
                           box("Toolbar / Stop mark", (345, 17, 6, 6), ACCENT_FG, radius=1)])


def ray(i, angle, distance, length, opacity):
    dx, dy = math.cos(math.radians(angle)), math.sin(math.radians(angle))
    # The 2-unit box's long side runs along +y; the matrix turns it onto the ray's direction.
    phi = math.atan2(-dx, dy)
    c, s = math.cos(phi), math.sin(phi)
    start = (32 + dx * distance + c, 32 + dy * distance + s)
    return box("Click ray %d" % (i + 1), (start[0], start[1], 2, length), ACCENT, radius=1, opacity=opacity,
               matrix=[num(c), num(s), num(-s), num(c)])


def mouse(k):
    px, py = POINTER[k]
    distance, length, opacity = RAYS.get(k, RAY_REST)
    arrow = [(0, 0), (0, 17), (4.6, 12.8), (7.6, 19.6), (10.6, 18.3), (7.7, 11.6), (13.6, 11.6)]
    children = [ray(i, a, distance, length, opacity) for i, a in enumerate(RAY_ANGLES)]
    children.append(vector("Pointer", (32, 32, 14, 20), CURSOR_DARK, fill_data=[polygon_data(arrow)],
                           stroke=CURSOR_LIGHT))
    return frame("Recorded Mouse", (px - 32, py - 32, 64, 64), None, children=children,
                 opacity=0 if k == len(FRAMES) - 1 else 1)


class RecordingScene(Scene):
    """A scene with the recording's own length at the top of the file."""

    def __init__(self, frames, layers, extra, source_duration):
        super().__init__(frames, layers, extra)
        self.source_duration = source_duration

    def document(self):
        doc = super().document()
        return {"sourceDuration": self.source_duration, "nodes": doc["nodes"], "frames": doc["frames"]}


def key_mouse_recording():
    frames = [(name, hold, transition, EASE_OUT) for name, hold, transition, _ in FRAMES]
    times = {k: {"times": [second, 0, SOURCE_SECONDS]} for k, (_, _, _, second) in enumerate(FRAMES)}
    layers = [("Desktop Skeleton", desktop), ("Recording / Surface", surface), ("Recording Toolbar", toolbar),
              ("Recorded Mouse", mouse)]
    return RecordingScene(frames, layers, times, SOURCE_SECONDS)


SCENES = {"key-mouse-recording.json": key_mouse_recording}
