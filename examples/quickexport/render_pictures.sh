#!/bin/bash
# Renders the quick export's progress dialog under private X servers with openbox, without and
# with a compositing manager (xcompmgr), light and dark:
#
#   render_pictures.sh <build/bin> <output folder>
#
# The pictures land in <output>/<plain|composited>-<light|dark>.png.
set -u
bin=$(realpath "$1")
out=$2
mkdir -p "$out"
out=$(realpath "$out")

source "$(dirname "$0")/../private_display.sh"
for compositor in plain composited; do
    start_private_display "$compositor"
    for theme in light dark; do
        flag=()
        [ "$theme" = dark ] && flag=(--dark)
        "$bin/velmo_quickexport_demo" "${flag[@]}" "$out/$compositor-$theme.png"
    done
    stop_private_display
done
