"""Compact descriptions of the annotation lessons' scenes. Per frame lists (one value per frame)
say where each layer is and how visible; the drawings are the project's own sample content."""
from scenegen import (ACCENT, ACCENT_FG, ACCENT_SOFT, CURSOR_DARK, CURSOR_LIGHT, DANGER, DIVIDER, EASE_IN_OUT,
                      EASE_OUT, FG, FLOATING, LINEAR, MUTED, RAIL, RANGE, SPOT, SUCCESS, SUCCESS_SOFT, SURFACE,
                      SURFACE2, SURFACE3, SWATCHES, Scene, box, ellipse, frame, icon, num, paint, polygon_data,
                      polyline_data, text, vector)
import math

DOC = (72, 58, 292, 220)
TOOL_CENTRE = (218, 314)
# The scene-drawn cursors are placed by their centre; at rest their box stands at (390, 330).
REST = (390 + 11.5, 330 + 11.5)
POINTER_REST = (390, 356)
RED = SWATCHES[0]
MOSAIC = [paint("annotation/common-dark", (0.42, 0.44, 0.5, 1)), paint("annotation/common-light", (0.7, 0.72, 0.76, 1)),
          paint("rail/whole", (0.84, 0.85, 0.88, 1)), paint("rail/range", (0.56, 0.6, 0.68, 1))]


def series(numbers):
    return [float(v) for v in numbers.split()]


def pick(values, k):
    return values[k] if k < len(values) else values[-1]


# ---- pieces every annotation scene shares -------------------------------------------------------

def capture_border(width=368):
    x = (436 - width) / 2
    return lambda k: box("", (x, 58, width, 222), None, radius=12, stroke=ACCENT, stroke_width=3)


def primary_toolbar(icon_name, opacity=None):
    def build(k):
        return frame("", (152, 294, 132, 40), FLOATING, radius=8, stroke=DIVIDER, stroke_width=1,
                     opacity=pick(opacity, k) if opacity else 1,
                     children=[icon("Primary / Tool", (56, 10, 20, 20), icon_name, ACCENT)])
    return build


def toolbar_items(items):
    """Lays out the secondary tool bar's controls from the left; returns (children, width)."""
    x = 8
    kids = []
    for item in items:
        kind = item[0]
        if kind == "icon":
            _, name, glyph, selected = item
            kids.append(box("Secondary / %s Button" % name, (x, 6, 28, 28), ACCENT_SOFT if selected else None,
                            radius=6))
            kids.append(icon("Secondary / %s" % name, (x + 6, 12, 16, 16), glyph, ACCENT if selected else FG))
            x += 32
        elif kind == "label":
            _, value, width = item
            kids.append(text("Secondary / %s" % value, (x, 12, width, 16), value, 12, "Medium"))
            x += width + 4
        elif kind == "field":
            _, name, value, width = item
            kids.append(box("Secondary / %s Field" % name, (x, 7, width, 26), SURFACE2, radius=6, stroke=DIVIDER,
                            stroke_width=1))
            kids.append(text("Secondary / %s" % name, (x + 6, 12, width - 12, 16), value, 12, "Medium",
                             align="CENTER"))
            x += width + 6
        elif kind == "check":
            _, value, width = item
            kids.append(box("Secondary / %s Check" % value, (x, 13, 14, 14), ACCENT, radius=3))
            kids.append(text("Secondary / %s" % value, (x + 20, 12, width, 16), value, 12))
            x += width + 26
        elif kind == "slider":
            _, value = item
            kids.append(box("Secondary / Slider Track", (x, 18, 56, 4), RAIL, radius=2))
            kids.append(box("Secondary / Slider Range", (x, 18, 39, 4), ACCENT, radius=2))
            kids.append(ellipse("Secondary / Slider Knob", (x + 33, 14, 12, 12), SURFACE, stroke=ACCENT,
                                stroke_width=2))
            kids.append(text("Secondary / Slider Value", (x + 62, 12, 34, 16), value, 12, "Medium"))
            x += 100
        elif kind == "divider":
            kids.append(box("Secondary / Divider %d" % x, (x, 11, 1, 18), DIVIDER))
            x += 7
        elif kind == "swatches":
            _, count, selected = item
            for i in range(count):
                kids.append(ellipse("Secondary / Swatch %d" % (i + 1), (x + 3, 13, 14, 14), SWATCHES[i],
                                    stroke=DIVIDER if i == 5 else None, stroke_width=1 if i == 5 else None))
                if i == selected:
                    kids.append(ellipse("Secondary / Swatch Ring", (x, 10, 20, 20), None, stroke=ACCENT,
                                        stroke_width=2))
                x += 20
            x += 2
    return kids, x + 6


def secondary_toolbar(items, shown_from, hidden_y, shown_y, opacity=None):
    """Hidden without controls before shown_from (so a tool bar control is only found once it
    shows), then sliding to shown_y with its controls."""
    kids, width = toolbar_items(items)
    x = (436 - width) / 2

    def build(k):
        if k < shown_from:
            return frame("", (x, hidden_y, width, 40), FLOATING, radius=8, stroke=DIVIDER, stroke_width=1,
                         opacity=0)
        return frame("", (x, shown_y, width, 40), FLOATING, radius=8, stroke=DIVIDER, stroke_width=1,
                     opacity=pick(opacity, k) if opacity else 1, children=kids)
    return build


def ripple(centres, opacities, size=52):
    def build(k):
        cx, cy = pick(centres, k)
        return ellipse("", (cx - size / 2, cy - size / 2, size, size), None, stroke=ACCENT, stroke_width=3,
                       opacity=pick(opacities, k))
    return build


def crosshair(k_positions, opacities, style="demo"):
    """A cursor drawn in the scene; its first child is not at the arrow's tip, so the base takes
    the box's centre as its hot spot."""
    if style == "demo":
        kids = [box("Cursor / Vertical", (10.5, 1, 2, 21), CURSOR_DARK),
                box("Cursor / Horizontal", (1, 10.5, 21, 2), CURSOR_DARK),
                ellipse("Cursor / Centre", (9, 9, 5, 5), CURSOR_LIGHT, stroke=CURSOR_DARK, stroke_width=1)]
    elif style == "pencil":
        kids = [ellipse("Brush / Ring", (3.5, 3.5, 16, 16), None, stroke=RED, stroke_width=1.5),
                box("Brush / Vertical", (11, 0, 1, 23), CURSOR_DARK),
                box("Brush / Horizontal", (0, 11, 23, 1), CURSOR_DARK),
                ellipse("Brush / Hot Spot", (10, 10, 3, 3), RED)]
    else:
        kids = [box("Beam / Stem", (10.5, 2, 2, 19), CURSOR_DARK),
                box("Beam / Top", (7, 2, 9, 2), CURSOR_DARK),
                box("Beam / Bottom", (7, 19, 9, 2), CURSOR_DARK)]

    def build(k):
        cx, cy = pick(k_positions, k)
        return frame("", (cx - 11.5, cy - 11.5, 23, 23), None, opacity=pick(opacities, k), children=kids)
    return build


def pointer(positions, opacities):
    def build(k):
        x, y = pick(positions, k)
        return box("", (x, y, 23, 23), None, opacity=pick(opacities, k))
    return build


def document(children):
    return lambda k: frame("", DOC, SURFACE, radius=10, stroke=DIVIDER, stroke_width=1, clip=True,
                           children=children)


def mark(build_children, rect=DOC):
    """A layer over the document whose box never changes, so the capture region keeps its size."""
    return lambda k: frame("", rect, None, children=build_children(k))


def handles(points, name="Handle", shown=True):
    return [ellipse("%s / %d" % (name, i + 1), (x - 4, y - 4, 8, 8), SURFACE, stroke=ACCENT, stroke_width=1.5,
                    opacity=1 if shown else 0) for i, (x, y) in enumerate(points)]


def title_bar(title):
    return [box("Window / Bar", (0, 0, 292, 30), SURFACE2),
            ellipse("Window / Dot 1", (12, 11, 8, 8), DANGER),
            ellipse("Window / Dot 2", (24, 11, 8, 8), RAIL),
            text("Window / Title", (40, 7, 200, 16), title, 12, "Semi Bold")]


def mosaic_cells(name, rect, cell=8):
    x0, y0, w, h = rect
    cols, rows = int(w // cell), int(h // cell)
    return [box("%s / Cell %d" % (name, r * cols + c), (x0 + c * cell, y0 + r * cell, cell, cell),
                MOSAIC[(r * 3 + c * 5 + (r * c) % 3) % 4]) for r in range(rows) for c in range(cols)]


def phases(table):
    return [(name, hold, transition, easing) for name, hold, transition, easing in table]


IO, EO = EASE_IN_OUT, EASE_OUT


def stroke_polygon(a, b, width):
    (x1, y1), (x2, y2) = a, b
    length = math.hypot(x2 - x1, y2 - y1) or 1
    nx, ny = -(y2 - y1) / length * width / 2, (x2 - x1) / length * width / 2
    return polygon_data([(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)])


def scene_point(p):
    return (p[0] + DOC[0], p[1] + DOC[1])


# ---- sample documents ----------------------------------------------------------------------------

ACTION_CARD = [
    box("Card", (18, 18, 256, 184), SURFACE2, radius=10),
    text("Card / Title", (36, 34, 200, 22), "Ready to share", 16, "Semi Bold"),
    box("Card / Line 1", (36, 70, 180, 8), RAIL, radius=4),
    box("Card / Line 2", (36, 88, 140, 8), RAIL, radius=4),
    box("Card / Line 3", (36, 106, 160, 8), RAIL, radius=4),
    box("Card / Share", (170, 146, 84, 32), ACCENT, radius=8),
    text("Card / Share Label", (170, 146, 84, 32), "Share", 13, "Semi Bold", ACCENT_FG, "CENTER", "CENTER"),
]

TREND_CARD = [
    text("Trend / Title", (20, 18, 180, 20), "Weekly growth", 14, "Semi Bold"),
    text("Trend / Value", (20, 40, 120, 28), "+24%", 22, "Bold", SUCCESS),
    box("Trend / Grid 1", (20, 100, 252, 1), DIVIDER),
    box("Trend / Grid 2", (20, 140, 252, 1), DIVIDER),
    box("Trend / Grid 3", (20, 180, 252, 1), DIVIDER),
] + [box("Trend / Bar %d" % i, (34 + i * 44, 200 - h, 18, h), RANGE, radius=3)
     for i, h in enumerate((40, 62, 52, 88, 104, 132))]

READING_SNIPPET = [
    box("Snippet / Accent", (20, 24, 4, 60), ACCENT, radius=2),
    text("Snippet / Kicker", (34, 22, 200, 16), "Reading notes", 11, "Medium", MUTED),
    text("Snippet / Lead", (34, 44, 88, 24), "Focus on ", 18, "Semi Bold"),
    text("Snippet / Emphasis", (128, 44, 146, 24), "what matters.", 18, "Semi Bold"),
    box("Snippet / Line 1", (34, 104, 220, 8), RAIL, radius=4),
    box("Snippet / Line 2", (34, 122, 196, 8), RAIL, radius=4),
    box("Snippet / Line 3", (34, 140, 210, 8), RAIL, radius=4),
    box("Snippet / Line 4", (34, 158, 150, 8), RAIL, radius=4),
]

APPROVAL_DETAIL = [
    text("Review / Title", (20, 18, 200, 20), "Release review", 15, "Semi Bold"),
    box("Review / Line 1", (20, 52, 150, 8), RAIL, radius=4),
    box("Review / Line 2", (20, 70, 120, 8), RAIL, radius=4),
    frame("Status / Badge", (200, 58, 72, 28), SUCCESS_SOFT, radius=14, children=[
        text("Status / Label", (0, 0, 72, 28), "Approved", 11, "Semi Bold", SUCCESS, "CENTER", "CENTER")]),
    box("Review / Line 3", (20, 120, 240, 8), RAIL, radius=4),
    box("Review / Line 4", (20, 138, 200, 8), RAIL, radius=4),
    box("Review / Line 5", (20, 156, 220, 8), RAIL, radius=4),
]

SENSITIVE = [
    text("Account / Title", (20, 14, 200, 20), "Account details", 15, "Semi Bold"),
    text("Account / Subtitle", (20, 34, 220, 16), "Share only what you need.", 11, "Regular", MUTED),
    ellipse("Account / Avatar", (20, 64, 36, 36), ACCENT_SOFT),
    text("Account / Name", (66, 66, 120, 18), "Sam Example", 13, "Semi Bold"),
    box("Account / Member", (66, 86, 60, 16), ACCENT_SOFT, radius=8),
    text("Account / Member Label", (66, 86, 60, 16), "Member", 10, "Medium", ACCENT, "CENTER", "CENTER"),
    text("Account / Email Label", (20, 120, 60, 16), "Email", 11, "Medium", MUTED),
    text("Account / Email", (96, 120, 170, 16), "sam@example.com", 12),
    box("Account / Divider", (20, 146, 252, 1), DIVIDER),
    text("Account / Phone Label", (20, 160, 60, 16), "Phone", 11, "Medium", MUTED),
    text("Account / Phone", (96, 160, 170, 16), "+1 555 0100", 12),
]

RELEASE_STEPS_ROWS = ("Review", "Approve", "Publish")
RELEASE_STEPS = [text("Steps / Title", (20, 18, 200, 20), "Release steps", 15, "Semi Bold")] + [
    item for i, row in enumerate(RELEASE_STEPS_ROWS) for item in (
        box("Steps / Row %d" % (i + 1), (20, 52 + i * 50, 252, 40), SURFACE2, radius=8),
        text("Steps / Label %d" % (i + 1), (64, 52 + i * 50, 160, 40), row, 13, "Medium", FG, "LEFT", "CENTER"))]

RELEASE_CHECKLIST = title_bar("Release checklist") + [
    text("Checklist / Heading", (20, 44, 200, 20), "Release checklist", 15, "Semi Bold"),
    box("Checklist / Box 1", (20, 78, 14, 14), ACCENT, radius=3),
    box("Checklist / Line 1", (44, 81, 150, 8), RAIL, radius=4),
    box("Checklist / Box 2", (20, 102, 14, 14), SURFACE3, radius=3),
    box("Checklist / Line 2", (44, 105, 120, 8), RAIL, radius=4),
    box("Checklist / Publish", (190, 172, 84, 30), ACCENT, radius=8),
    text("Checklist / Publish Label", (190, 172, 84, 30), "Publish", 12, "Semi Bold", ACCENT_FG, "CENTER", "CENTER"),
]


# ---- the lessons ---------------------------------------------------------------------------------

def arrow_scene():
    frames = [("ToolReady", 700, 320, IO), ("PressTool", 160, 220, EO), ("StyleReady", 400, 320, IO),
              ("ArrowStart", 120, 300, EO), ("ArrowDraw1", 80, 380, IO), ("ArrowDraw2", 100, 280, EO),
              ("ArrowSelected", 400, 180, EO), ("Review", 550, 180, EO), ("Complete", 1200, 180, IO)]
    start, bend, tip = (52, 176), (112, 150), (162, 162)
    head = [tip, (149, 168.5), (151.5, 155.5)]

    def arrow(k):
        shaft1 = 1 if k >= 3 else 0
        rest = 1 if k >= 5 else 0
        return [vector("Path / Shaft 1", (0, 0, 292, 220), opacity=shaft1, center_data=[polyline_data([start, bend])],
                       stroke=RED, stroke_width=5),
                vector("Path / Shaft 2", (0, 0, 292, 220), opacity=rest, center_data=[polyline_data([bend, (154, 163)])],
                       stroke=RED, stroke_width=5),
                vector("Path / Arrow Head", (0, 0, 292, 220), RED, opacity=rest, fill_data=[polygon_data(head)])
                ] + handles([start, bend, tip], shown=(k == 6))
    cursor = [REST, TOOL_CENTRE, REST, scene_point(start), scene_point(bend), scene_point(tip), (250, 236), (262, 250)]
    return Scene(phases(frames), [
        ("Action Card", document(ACTION_CARD)),
        ("Capture Region Border / Foreground", capture_border()),
        ("Annotation Arrow", mark(arrow)),
        ("Primary Toolbar", primary_toolbar("IconArrow")),
        ("Secondary Toolbar", secondary_toolbar(
            [("icon", "Arrow Style", "IconArrow", True), ("divider",), ("label", "Solid", 34),
             ("field", "Width", "12", 36), ("divider",), ("swatches", 6, 0)], 2, 350, 344)),
        ("Ripple / Primary Tool", ripple([TOOL_CENTRE], series("0 .62 .14 0"))),
        ("Ripple / Draw Start", ripple([scene_point(start)], series("0 0 0 .62 .14 0"))),
        ("Demo Cursor", crosshair(cursor, series("1 1 1 1 1 1 1 0 0"))),
    ])


def broken_line_scene():
    frames = [("ToolReady", 700, 320, IO), ("PressTool", 160, 220, EO), ("StyleReady", 400, 320, IO),
              ("Point1", 120, 200, EO), ("Segment1", 100, 340, IO), ("Segment2", 100, 340, IO),
              ("Segment3", 100, 340, IO), ("CompletePath", 360, 200, EO), ("Complete", 1200, 180, IO)]
    vertices = [(27, 153), (97, 110), (167, 128), (245, 66)]

    def line(k):
        shown = min(max(k - 3, 0), 3)
        kids = [vector("Segment %d" % (i + 1), (0, 0, 292, 220), RED, opacity=1 if i < shown else 0,
                       fill_data=[stroke_polygon(vertices[i], vertices[i + 1], 4)]) for i in range(3)]
        kids += [ellipse("Vertex %d" % (i + 1), (x - 4, y - 4, 8, 8), SURFACE, stroke=RED, stroke_width=2,
                         opacity=1 if k >= 3 + i and k < 8 else 0) for i, (x, y) in enumerate(vertices)]
        return kids
    points = [scene_point(v) for v in vertices]
    return Scene(phases(frames), [
        ("Trend Card", document(TREND_CARD)),
        ("Capture Region Border / Foreground", capture_border()),
        ("Annotation Broken Line", mark(line)),
        ("Primary Toolbar", primary_toolbar("IconBrokenLine")),
        ("Secondary Toolbar", secondary_toolbar(
            [("icon", "Line", "IconBrokenLine", True), ("divider",), ("label", "Solid", 34),
             ("field", "Width", "4", 32), ("divider",), ("swatches", 6, 0)], 2, 356, 350)),
        ("Ripple / Primary Tool", ripple([TOOL_CENTRE], series("0 .62 .14 0"))),
        ("Ripple / Vertex", ripple([points[0], points[0], points[0], points[0], points[1], points[2], points[3]],
                                   series("0 0 0 .62 .62 .62 .62 .3 0"))),
        ("Demo Cursor", crosshair([REST, TOOL_CENTRE, points[0], points[0], points[1], points[2], points[3],
                                   points[3], (330, 250)], series("1 1 1 1 1 1 1 1 0"))),
    ])


def highlighter_scene():
    frames = [("ToolReady", 700, 320, IO), ("PressTool", 160, 220, EO), ("StyleReady", 400, 320, IO),
              ("StrokeStart", 120, 280, EO), ("StrokeDraw1", 80, 360, IO), ("StrokeDraw2", 180, 160, EO),
              ("StrokeSelected", 450, 180, EO), ("Review", 550, 180, EO), ("Complete", 1200, 180, IO)]
    left, right, top = 126, 270, 44
    widths = [0, 0, 0, 0, 72, 144, 144, 144, 144]
    yellow = paint("annotation/highlighter-yellow", (1, 0.9, 0.2, 0.6))

    def stroke(k):
        w = widths[k]
        return [box("Stroke / Band", (left, top, max(w, 0.5), 26), yellow, radius=3, opacity=1 if k >= 3 else 0,
                    blend="multiply")] + handles([(left, top + 13), (right, top + 13)], shown=(k == 6))
    y = top + 13 + DOC[1]
    cursor = [REST, TOOL_CENTRE, REST, (left + DOC[0], y), (left + 72 + DOC[0], y), (right + DOC[0], y),
              (right + DOC[0] + 10, y + 20), (300, 250)]
    return Scene(phases(frames), [
        ("Reading Snippet", document(READING_SNIPPET)),
        ("Capture Region Border / Foreground", capture_border()),
        ("Highlighter Stroke", mark(stroke)),
        ("Primary Toolbar", primary_toolbar("IconHighlighter")),
        ("Secondary Toolbar", secondary_toolbar(
            [("icon", "Brush", "IconHighlighter", True), ("icon", "Rectangle", "IconRectangle", False),
             ("divider",), ("label", "Multiply", 54), ("divider",), ("swatches", 6, 1)], 2, 350, 344)),
        ("Ripple / Primary Tool", ripple([TOOL_CENTRE], series("0 .62 .14 0"))),
        ("Ripple / Draw Start", ripple([(left + DOC[0], y)], series("0 0 0 .62 .14 0"))),
        ("Demo Cursor", crosshair(cursor, series("1 1 1 1 1 1 1 0 0"))),
    ])


def magnifier_scene():
    frames = [("ToolReady", 700, 320, IO), ("PressTool", 160, 220, EO), ("StyleReady", 400, 320, IO),
              ("SourceStart", 120, 180, IO), ("SourceDrag", 280, 240, EO), ("LensReveal", 120, 420, IO),
              ("LensMove", 240, 180, EO), ("Selected", 360, 180, EO), ("Complete", 1200, 180, IO)]
    red = paint("annotation/magnifier-red", (0.93, 0.26, 0.26, 1))
    badge = (196, 54, 80, 36)
    lens_at = [(186, 100)] * 6 + [(150, 120)] * 3

    def magnifier(k):
        sx, sy, sw, sh = badge
        grow = 0.1 if k == 3 else 1.0
        lx, ly = lens_at[k]
        return [box("Source Region", (sx, sy, sw * grow, sh * grow), None, radius=4, stroke=red, stroke_width=2,
                    opacity=1 if k >= 3 else 0),
                ellipse("Lens / Surface", (lx, ly, 120, 54), SURFACE, stroke=red, stroke_width=2,
                        opacity=1 if k >= 5 else 0),
                text("Lens / Label", (lx, ly, 120, 54), "Approved", 16, "Semi Bold", SUCCESS, "CENTER", "CENTER",
                     opacity=1 if k >= 5 else 0)
                ] + handles([(lx, ly + 27), (lx + 120, ly + 27)], shown=(k == 7))
    badge_scene = (badge[0] + DOC[0] + 4, badge[1] + DOC[1] + 4)
    drag_end = (badge[0] + badge[2] + DOC[0], badge[1] + badge[3] + DOC[1])
    cursor = [REST, TOOL_CENTRE, badge_scene, badge_scene, drag_end, drag_end, (282, 205), (290, 215), (300, 240)]
    return Scene(phases(frames), [
        ("Approval Detail", document(APPROVAL_DETAIL)),
        ("Capture Region Border / Foreground", capture_border()),
        ("Annotation Magnifier", mark(magnifier)),
        ("Primary Toolbar", primary_toolbar("IconMagnifier")),
        ("Secondary Toolbar", secondary_toolbar(
            [("icon", "Rectangle", "IconRectangle", False), ("icon", "Ellipse", "IconEllipse", True),
             ("divider",), ("field", "Width", "2", 30), ("label", "Line", 28), ("divider",),
             ("field", "Zoom", "1.5×", 44)], 2, 350, 344, series("1 1 1 1 1 1 1 1 0"))),
        ("Ripple / Primary Tool", ripple([TOOL_CENTRE], series("0 .62 .14 0"))),
        ("Ripple / Source", ripple([badge_scene], series("0 0 0 .62 .14 0"))),
        ("Demo Cursor", crosshair(cursor, series("1 1 1 1 1 1 1 1 0"))),
    ])


def privacy_target(rect, k):
    x, y, w, h = rect
    outline = 1 if k == 5 else 0
    cells = 1 if k >= 6 else 0
    return frame("", (x + DOC[0], y + DOC[1], w, h), None, clip=True, children=[
        frame("Target / Mosaic", (0, 0, w, h), None, opacity=cells, children=mosaic_cells("Target", (0, 0, w, h))),
        box("Target / Outline", (0, 0, w, h), ACCENT_SOFT, radius=4, stroke=ACCENT, stroke_width=1.5,
            opacity=outline)])


def auto_mosaic_scene():
    frames = [("ToolReady", 700, 320, IO), ("PressTool", 160, 200, EO), ("ScanStart", 80, 340, LINEAR),
              ("ScanMid", 60, 360, LINEAR), ("ScanEnd", 100, 120, EO), ("Detected", 160, 160, EO),
              ("Protected", 550, 140, EO), ("Settled", 550, 200, EO), ("Complete", 1200, 180, IO)]
    targets = {"Avatar": (20, 64, 40, 40), "Name": (64, 64, 128, 24), "Email": (94, 116, 176, 24),
               "Phone": (94, 156, 112, 24)}
    scanner_y = [58, 58, 58, 150, 254, 254, 254, 254, 254]
    scanner_o = series("0 0 1 1 1 0 0 0 0")
    bars = series("1 1 1 1 1 1 1 1 0")
    layers = [("Sensitive Data Skeleton", document(SENSITIVE)),
              ("Capture Region Border / Foreground", capture_border(292))]
    for name, rect in targets.items():
        layers.append(("Privacy Target / " + name, lambda k, rect=rect: privacy_target(rect, k)))
    layers += [
        ("Scanner", lambda k: frame("", (72, scanner_y[k], 292, 24), None, opacity=scanner_o[k], children=[
            box("Scanner / Band", (0, 0, 292, 24), ACCENT_SOFT),
            box("Scanner / Edge", (0, 22, 292, 2), ACCENT),
            text("Scanner / Label", (200, 4, 84, 16), "Detecting...", 10, "Medium", ACCENT, "RIGHT")])),
        ("Primary Toolbar", primary_toolbar("IconAutoMosaic", bars)),
        ("Secondary Toolbar", secondary_toolbar(
            [("icon", "Auto Mosaic", "IconAutoMosaic", True), ("divider",), ("field", "Mosaic", "Mosaic", 58),
             ("label", "Blur", 30)], 2, 350, 344, bars)),
        ("Pointer Cursor", pointer([POINTER_REST, (214, 312), (240, 330)], series("1 1 0 0 0 0 0 0 0"))),
        ("Ripple / Tool", ripple([TOOL_CENTRE], series("0 .62 .14 0"))),
    ]
    return Scene(phases(frames), layers)


def manual_mosaic_scene():
    frames = [("ToolReady", 700, 320, IO), ("PressTool", 160, 200, EO), ("ToolActive", 350, 360, IO),
              ("DragStart", 120, 420, IO), ("DragMid", 100, 420, IO), ("DragEnd", 140, 160, EO),
              ("Release", 200, 160, EO), ("Settled", 500, 200, EO), ("Complete", 1200, 180, IO)]
    region = (92, 154, 176, 28)
    widths = [0, 0, 0, 0, 88, 176, 176, 176, 176]

    def area(k):
        x, y, w, h = region
        return [frame("Mosaic / Clip", (x, y, max(widths[k], 0.5), h), None, clip=True,
                      opacity=1 if k >= 3 else 0, children=mosaic_cells("Mosaic", (0, 0, w, h), 7)),
                box("Mosaic / Frame", (x, y, max(widths[k], 0.5), h), None, stroke=ACCENT, stroke_width=1,
                    opacity=1 if 3 <= k <= 5 else 0)]
    top = region[1] + DOC[1] + region[3] / 2
    left = region[0] + DOC[0]
    positions = [POINTER_REST, (214, 312), (300, 300), (left - 4, top - 3), (left + 84, top - 3),
                 (left + 172, top - 3), (left + 172, top - 3), (left + 200, top + 40)]
    return Scene(phases(frames), [
        ("Sensitive Data Skeleton", document(SENSITIVE)),
        ("Capture Region Border / Foreground", capture_border(292)),
        ("Manual Mosaic Region", mark(area)),
        ("Primary Toolbar", primary_toolbar("IconMosaic")),
        ("Secondary Toolbar", secondary_toolbar(
            [("icon", "Rectangle", "IconRectangle", True), ("icon", "Freehand", "IconPencil", False), ("divider",),
             ("field", "Mode", "Mosaic", 58), ("field", "Size", "12", 32), ("field", "Strength", "5", 28)],
            2, 350, 344)),
        ("Pointer Cursor", pointer(positions, series("1 1 1 1 1 1 1 .65 0"))),
        ("Ripple / Tool", ripple([TOOL_CENTRE], series("0 .62 .14 0"))),
        ("Ripple / Drag", ripple([(left, top)], series("0 0 0 .62 .14 0"))),
    ])


def pencil_scene():
    frames = [("ToolReady", 700, 320, IO), ("PressTool", 160, 220, EO), ("StyleReady", 400, 320, IO),
              ("StrokeStart", 120, 320, EO), ("StrokeDraw1", 80, 420, IO), ("StrokeDraw2", 100, 300, EO),
              ("StrokeDraw3", 360, 120, EO), ("Review", 550, 180, EO), ("Complete", 1200, 180, IO)]
    pts = [(126, 76), (156, 82), (190, 78), (224, 84), (266, 78)]
    segments = [[pts[0], (140, 80), pts[1]], [pts[1], (172, 78), pts[2]], [pts[2], (206, 82), pts[3], pts[4]]]

    def stroke(k):
        kids = [ellipse("Path / Start Dot", (pts[0][0] - 3, pts[0][1] - 3, 6, 6), RED, opacity=1 if k >= 3 else 0)]
        kids += [vector("Path / Segment %d" % (i + 1), (0, 0, 292, 220), opacity=1 if k >= 4 + i else 0,
                        center_data=[polyline_data(seg)], stroke=RED, stroke_width=4) for i, seg in enumerate(segments)]
        return kids
    ends = [scene_point(p) for p in (pts[0], pts[1], pts[2], pts[4])]
    return Scene(phases(frames), [
        ("Reading Snippet", document(READING_SNIPPET)),
        ("Capture Region Border / Foreground", capture_border()),
        ("Pencil Stroke", mark(stroke)),
        ("Primary Toolbar", primary_toolbar("IconPencil")),
        ("Secondary Toolbar", secondary_toolbar(
            [("icon", "Pencil", "IconPencil", True), ("divider",), ("label", "Solid", 34),
             ("field", "Width", "16", 34), ("divider",), ("swatches", 6, 0)], 2, 350, 344)),
        ("Ripple / Primary Tool", ripple([TOOL_CENTRE], series("0 .62 .14 0"))),
        ("Ripple / Draw Start", ripple([ends[0]], series("0 0 0 .62 .14 0"))),
        ("Demo Cursor", crosshair([REST, TOOL_CENTRE, ends[0]], series("1 1 1 0"))),
        ("Pencil Cursor", crosshair([ends[0], ends[0], ends[0], ends[0], ends[1], ends[2], ends[3], (340, 160)],
                                    series("0 0 0 1 1 1 1 0 0"), "pencil")),
    ])


def serial_scene():
    frames = [("ToolReady", 700, 320, IO), ("PressTool", 160, 220, EO), ("StyleReady", 400, 360, IO),
              ("PlaceOne", 480, 400, IO), ("PlaceTwo", 480, 400, IO), ("PlaceThree", 480, 400, IO),
              ("ReviewOrder", 420, 240, EO), ("Selected", 360, 200, EO), ("Complete", 1200, 180, IO)]
    spots = [(20 + 24 + DOC[0] - 12, 52 + 20 + i * 50 + DOC[1]) for i in range(3)]

    def marker(i):
        cx, cy = spots[i]

        def build(k):
            selected = k == 7 and i == 2
            return frame("", (cx - 12, cy - 12, 24, 24), None, opacity=1 if k >= 3 + i else 0, children=[
                ellipse("Marker / Disc", (0, 0, 24, 24), RED),
                text("Marker / Number", (0, 0, 24, 24), str(i + 1), 12, "Bold", ACCENT_FG, "CENTER", "CENTER")]
                + handles([(0, 0), (24, 0), (0, 24), (24, 24)], shown=selected))
        return build
    layers = [("Release Steps", document(RELEASE_STEPS)),
              ("Capture Region Border / Foreground", capture_border())]
    layers += [("Serial Marker / %d" % (i + 1), marker(i)) for i in range(3)]
    layers += [
        ("Primary Toolbar", primary_toolbar("IconSerial")),
        ("Secondary Toolbar", secondary_toolbar(
            [("icon", "Serial", "IconSerial", True), ("field", "Index", "1", 26), ("divider",),
             ("field", "Format", "1.2.3", 44), ("field", "Size", "16", 30), ("divider",), ("swatches", 6, 0)],
            2, 350, 344)),
        ("Ripple / Primary Tool", ripple([TOOL_CENTRE], series("0 .62 .14 0"))),
        ("Ripple / Place", ripple([spots[0], spots[0], spots[0], spots[0], spots[1], spots[2]],
                                  series("0 0 0 .62 .62 .62 .14 0 0"))),
        ("Demo Cursor", crosshair([REST, TOOL_CENTRE, REST, spots[0], spots[1], spots[2], (320, 240), spots[2],
                                   (330, 260)], series("1 1 1 1 1 1 1 1 0"))),
    ]
    return Scene(phases(frames), layers)


def shape_scene():
    frames = [("ToolReady", 700, 320, IO), ("PressTool", 160, 220, EO), ("StyleReady", 400, 360, IO),
              ("RectPress", 120, 420, IO), ("RectDrag", 80, 320, EO), ("RectDone", 500, 360, IO),
              ("SelectCircle", 160, 300, EO), ("CirclePress", 120, 420, IO), ("CircleDrag", 80, 320, EO),
              ("CircleDone", 350, 240, EO), ("Review", 550, 180, EO), ("Complete", 1200, 180, IO)]
    rect_full, circle_full = (28, 40, 120, 80), (168, 96, 100, 100)
    rect_grow = [0, 0, 0, 0.02, 0.5, 1, 1, 1, 1, 1, 1, 1]
    circle_grow = [0, 0, 0, 0, 0, 0, 0, 0.02, 0.5, 1, 1, 1]

    def shape(full, grow, kind, handles_at, first):
        def build(k):
            x, y, w, h = full
            g = grow[k]
            make = box if kind == "rect" else ellipse
            body = make(kind.capitalize() + " / Outline", (x, y, max(w * g, 0.5), max(h * g, 0.5)), None,
                        stroke=RED, stroke_width=6, opacity=1 if k >= first else 0)
            corners = [(x, y), (x + w, y), (x, y + h), (x + w, y + h)]
            return frame("", DOC, None, children=[body] + handles(corners, shown=(k == handles_at)))
        return build
    shape_cursor = [REST, TOOL_CENTRE, REST, (100, 98), (160, 138), (220, 178), (0, 0), (240, 154), (290, 204),
                    (340, 254), (360, 270)]
    return Scene(phases(frames), [
        ("Capture Region Border / Foreground", capture_border()),
        ("Rectangle Annotation", shape(rect_full, rect_grow, "rect", 5, 3)),
        ("Circle Annotation", shape(circle_full, circle_grow, "circle", 9, 7)),
        ("Primary Toolbar", primary_toolbar("IconGeometry")),
        ("Secondary Toolbar", secondary_toolbar(
            [("icon", "Rectangle", "IconRectangle", True), ("icon", "Circle", "IconEllipse", False), ("divider",),
             ("check", "Fill", 24), ("field", "Width", "6", 28), ("divider",), ("swatches", 6, 0)], 2, 350, 344)),
        ("Ripple / Circle Tool", ripple([TOOL_CENTRE, TOOL_CENTRE, TOOL_CENTRE, TOOL_CENTRE, TOOL_CENTRE,
                                         TOOL_CENTRE, (150, 364)], series("0 .62 .14 0 0 0 .62 .14 0"))),
        ("Demo Cursor", crosshair(shape_cursor[:6] + [(150, 364)] + shape_cursor[7:],
                                  series("1 1 1 1 1 1 1 1 1 1 0 0"))),
    ])


def spotlight_scene():
    frames = [("ToolReady", 700, 320, IO), ("PressTool", 160, 220, EO), ("StyleReady", 400, 360, IO),
              ("RectPress", 120, 420, IO), ("RectDrag", 80, 320, EO), ("RectSelected", 450, 280, EO),
              ("Review", 550, 180, EO), ("Complete", 1200, 180, IO)]
    hole_full = (60, 60, 150, 86)
    grow = [0.02, 0.02, 0.02, 0.02, 0.5, 1, 1, 1]

    def region(k):
        x, y, w, h = hole_full
        w, h = max(w * grow[k], 1), max(h * grow[k], 1)
        shown = 1 if k >= 3 else 0
        return [box("Dim / Top", (0, 0, 292, y), SPOT, opacity=shown),
                box("Dim / Bottom", (0, y + h, 292, 220 - y - h), SPOT, opacity=shown),
                box("Dim / Left", (0, y, x, h), SPOT, opacity=shown),
                box("Dim / Right", (x + w, y, 292 - x - w, h), SPOT, opacity=shown),
                box("Spot / Border", (x, y, w, h), None, stroke=ACCENT, stroke_width=1.5, opacity=shown)
                ] + handles([(x, y), (x + w, y), (x, y + h), (x + w, y + h)], shown=(k == 5))
    start = (hole_full[0] + DOC[0], hole_full[1] + DOC[1])
    cursor = [REST, TOOL_CENTRE, REST, start, (start[0] + 75, start[1] + 43), (start[0] + 150, start[1] + 86),
              (330, 250)]
    return Scene(phases(frames), [
        ("Capture Region Border / Foreground", capture_border()),
        ("Spotlight Region", mark(region)),
        ("Primary Toolbar", primary_toolbar("IconSpotlight")),
        ("Secondary Toolbar", secondary_toolbar(
            [("icon", "Spotlight", "IconSpotlight", True), ("divider",), ("slider", "70%"), ("divider",),
             ("check", "Stroke", 38)], 2, 350, 344)),
        ("Ripple / Primary Tool", ripple([TOOL_CENTRE], series("0 .62 .14 0"))),
        ("Demo Cursor", crosshair(cursor, series("1 1 1 1 1 1 0 0"))),
    ])


def text_scene():
    frames = [("ToolReady", 700, 320, IO), ("PressTool", 160, 220, EO), ("StyleReady", 400, 320, IO),
              ("PlaceCaret", 160, 180, EO), ("TypeReview", 200, 320, EO), ("TypeQualifier", 160, 340, EO),
              ("TypeComplete", 360, 180, EO), ("Selected", 360, 180, EO), ("Complete", 1200, 180, IO)]
    values = ["", "", "", "", "Review", "Review before", "Review before publish", "Review before publish",
              "Review before publish"]
    carets = [0, 0, 0, 0, 62, 122, 184, 184, 184]
    origin = (24, 136)

    def typed(k):
        x, y = origin
        return [box("Text / Box", (x - 4, y - 4, 196, 30), None, stroke=RED, stroke_width=1,
                    opacity=1 if 3 <= k <= 7 else 0),
                text("Text / Value", (x, y, 190, 22), values[k], 16, "Bold", RED, opacity=1 if k >= 4 else 0),
                box("Text / Caret", (x + carets[k], y, 1.5, 22), RED, opacity=1 if 3 <= k <= 6 else 0)
                ] + handles([(x - 4, y - 4), (x + 192, y - 4), (x - 4, y + 26), (x + 192, y + 26)], shown=(k == 7))
    place = (origin[0] + DOC[0] + 2, origin[1] + DOC[1] + 11)
    cursor = [REST, TOOL_CENTRE, REST, place, place, place, place, (300, 240), (320, 250)]
    return Scene(phases(frames), [
        ("Release Checklist", document(RELEASE_CHECKLIST)),
        ("Capture Region Border / Foreground", capture_border()),
        ("Annotation Text", mark(typed)),
        ("Primary Toolbar", primary_toolbar("IconText")),
        ("Secondary Toolbar", secondary_toolbar(
            [("field", "Font", "System", 60), ("field", "Size", "30", 30), ("divider",),
             ("field", "Bold", "B", 26), ("field", "Italic", "I", 26), ("check", "Outline", 44), ("divider",),
             ("swatches", 6, 0)], 2, 350, 344)),
        ("Ripple / Primary Tool", ripple([TOOL_CENTRE], series("0 .62 .14 0"))),
        ("Text Cursor", crosshair(cursor, series("1 1 1 1 1 1 1 1 0"), "beam")),
    ])


SCENES = {
    "annotation-arrow.json": arrow_scene,
    "annotation-auto-mosaic.json": auto_mosaic_scene,
    "annotation-broken-line.json": broken_line_scene,
    "annotation-highlighter.json": highlighter_scene,
    "annotation-magnifier.json": magnifier_scene,
    "annotation-manual-mosaic.json": manual_mosaic_scene,
    "annotation-pencil.json": pencil_scene,
    "annotation-serial.json": serial_scene,
    "annotation-shape.json": shape_scene,
    "annotation-spotlight.json": spotlight_scene,
    "annotation-text.json": text_scene,
}
