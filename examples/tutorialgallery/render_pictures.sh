#!/bin/bash
# Shows the screenshot lesson playing in a window under private X servers with openbox, without
# and with a compositing manager (xcompmgr), light and dark, and saves what the screen shows:
#
#   render_pictures.sh <build/bin> <output folder>
#
# The pictures land in <output>/<plain|composited>-<light|dark>.png.
set -u
bin=$(realpath "$1")
out=$2
mkdir -p "$out"
out=$(realpath "$out")

. "$(dirname "$0")/../private_display.sh"

status=0
for compositor in plain composited; do
    start_private_display "$compositor"
    for theme in light dark; do
        flag=()
        [ "$theme" = dark ] && flag=(--dark)
        QT_QPA_PLATFORM=xcb "$bin/velmo_tutorial_gallery" --screen "${flag[@]}" \
            "$out/$compositor-$theme.png" || status=1
    done
    stop_private_display
done
exit $status
