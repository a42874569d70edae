#!/bin/bash
# Renders the recording frame, idle, recording and paused, under private X servers with openbox,
# without and with a compositing manager (xcompmgr), light and dark:
#
#   render_pictures.sh <build/bin> <output folder>
#
# The pictures land in <output>/<plain|composited>/<idle|recording|paused>-<light|dark>.png.
set -u
bin=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")

. "$(dirname "$0")/../private_display.sh"

render_demo_views "$bin/velmo_recordwindow_demo" "$out" \
    "idle|" \
    "recording|--recording" \
    "paused|--paused"
