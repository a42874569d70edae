#!/usr/bin/env python3
"""Prints every annotation scene's phases (name, hold + transition) and layer count, and checks
them against the lessons' phase tables. Usage: checkscenes.py DIR; exit 1 on a mismatch."""
import json
import os
import sys

IO, EO, LIN = "EASE_IN_AND_OUT", "EASE_OUT", "LINEAR"
A = [("ToolReady", 700, 320, IO), ("PressTool", 160, 220, EO), ("StyleReady", 400, 320, IO)]
M = [("ToolReady", 700, 320, IO), ("PressTool", 160, 200, EO)]
S = [("ToolReady", 700, 320, IO), ("PressTool", 160, 220, EO), ("StyleReady", 400, 360, IO)]
DONE = ("Complete", 1200, 180, IO)

# file -> (layers per phase, phases)
EXPECTED = {
    "annotation-arrow.json": (8, A + [("ArrowStart", 120, 300, EO), ("ArrowDraw1", 80, 380, IO),
                                      ("ArrowDraw2", 100, 280, EO), ("ArrowSelected", 400, 180, EO),
                                      ("Review", 550, 180, EO), DONE]),
    "annotation-auto-mosaic.json": (11, M + [("ScanStart", 80, 340, LIN), ("ScanMid", 60, 360, LIN),
                                             ("ScanEnd", 100, 120, EO), ("Detected", 160, 160, EO),
                                             ("Protected", 550, 140, EO), ("Settled", 550, 200, EO), DONE]),
    "annotation-broken-line.json": (8, A + [("Point1", 120, 200, EO), ("Segment1", 100, 340, IO),
                                            ("Segment2", 100, 340, IO), ("Segment3", 100, 340, IO),
                                            ("CompletePath", 360, 200, EO), DONE]),
    "annotation-highlighter.json": (8, A + [("StrokeStart", 120, 280, EO), ("StrokeDraw1", 80, 360, IO),
                                            ("StrokeDraw2", 180, 160, EO), ("StrokeSelected", 450, 180, EO),
                                            ("Review", 550, 180, EO), DONE]),
    "annotation-magnifier.json": (8, A + [("SourceStart", 120, 180, IO), ("SourceDrag", 280, 240, EO),
                                          ("LensReveal", 120, 420, IO), ("LensMove", 240, 180, EO),
                                          ("Selected", 360, 180, EO), DONE]),
    "annotation-manual-mosaic.json": (8, M + [("ToolActive", 350, 360, IO), ("DragStart", 120, 420, IO),
                                              ("DragMid", 100, 420, IO), ("DragEnd", 140, 160, EO),
                                              ("Release", 200, 160, EO), ("Settled", 500, 200, EO), DONE]),
    "annotation-pencil.json": (9, A + [("StrokeStart", 120, 320, EO), ("StrokeDraw1", 80, 420, IO),
                                       ("StrokeDraw2", 100, 300, EO), ("StrokeDraw3", 360, 120, EO),
                                       ("Review", 550, 180, EO), DONE]),
    "annotation-serial.json": (10, S + [("PlaceOne", 480, 400, IO), ("PlaceTwo", 480, 400, IO),
                                        ("PlaceThree", 480, 400, IO), ("ReviewOrder", 420, 240, EO),
                                        ("Selected", 360, 200, EO), DONE]),
    "annotation-shape.json": (7, S + [("RectPress", 120, 420, IO), ("RectDrag", 80, 320, EO),
                                      ("RectDone", 500, 360, IO), ("SelectCircle", 160, 300, EO),
                                      ("CirclePress", 120, 420, IO), ("CircleDrag", 80, 320, EO),
                                      ("CircleDone", 350, 240, EO), ("Review", 550, 180, EO), DONE]),
    "annotation-spotlight.json": (6, S + [("RectPress", 120, 420, IO), ("RectDrag", 80, 320, EO),
                                          ("RectSelected", 450, 280, EO), ("Review", 550, 180, EO), DONE]),
    "annotation-text.json": (7, A + [("PlaceCaret", 160, 180, EO), ("TypeReview", 200, 320, EO),
                                     ("TypeQualifier", 160, 340, EO), ("TypeComplete", 360, 180, EO),
                                     ("Selected", 360, 180, EO), DONE]),
}


def check(folder):
    ok = True
    for file_name, (layer_count, phases) in EXPECTED.items():
        with open(os.path.join(folder, file_name), encoding="utf-8") as f:
            frames = json.load(f).get("frames", [])
        print(file_name)
        got = [(fr.get("name", ""), fr.get("hold", 0), fr.get("transition", 0), fr.get("easing", ""))
               for fr in frames]
        for fr, (name, hold, transition, easing) in zip(frames, got):
            print("  %-22s %5d + %4d  %-15s %2d layers" % (name, hold, transition, easing, len(fr.get("layers", []))))
        want = [("Phase=" + n, h, t, e) for n, h, t, e in phases]
        if got != want:
            print("  phases differ from the lesson's table")
            ok = False
        if any(len(fr.get("layers", [])) != layer_count for fr in frames):
            print("  expected %d layers in every phase" % layer_count)
            ok = False
    return ok


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        sys.exit(2)
    sys.exit(0 if check(sys.argv[1]) else 1)
