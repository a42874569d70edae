#!/bin/bash
# Shows the screenshot lesson playing, and the result pieces, in windows under private X servers
# with openbox, without and with a compositing manager (xcompmgr), light and dark, and saves what
# the screen shows:
#
#   render_pictures.sh <build/bin> <output folder>
#
# The pictures land in <output>/<plain|composited>-<light|dark>[-<piece>].png.
set -u
bin=$(realpath "$1")
out=$2
mkdir -p "$out"
out=$(realpath "$out")

. "$(dirname "$0")/../private_display.sh"

# Piece and state of each window shown besides the lesson.
pieces=(
    "ResultWindow title=Recognized text,content=RecognizedText"
    "ResultWindow nocopy,content=TranslatedImage"
    "PinnedSurface glow=1"
    "RecordingToolbar playback,seconds=1,progress=0.5,active"
    "SelectionToolbar label=292 x 660"
)

status=0
for compositor in plain composited; do
    start_private_display "$compositor"
    for theme in light dark; do
        flag=()
        [ "$theme" = dark ] && flag=(--dark)
        QT_QPA_PLATFORM=xcb "$bin/velmo_tutorial_gallery" --screen "${flag[@]}" \
            "$out/$compositor-$theme.png" || status=1
        n=0
        for entry in "${pieces[@]}"; do
            n=$((n + 1))
            QT_QPA_PLATFORM=xcb "$bin/velmo_tutorial_gallery" --screen "${flag[@]}" \
                --render "${entry%% *}" --state "${entry#* }" \
                "$out/$compositor-$theme-${entry%% *}-$n.png" || status=1
        done
    done
    stop_private_display
done
exit $status
