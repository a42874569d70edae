#!/bin/bash
# Renders the camera overlays over a record area, without a camera, and with the recovery
# question, under private X servers with openbox, without and with a compositing manager
# (xcompmgr), light and dark:
#
#   render_pictures.sh <build/bin> <output folder>
#
# The pictures land in <output>/<plain|composited>/<view>-<light|dark>.png.
set -u
bin=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")

. "$(dirname "$0")/../private_display.sh"

render_demo_views "$bin/velmo_camera_overlay_demo" "$out" \
    "cameras|" \
    "nocamera|--no-camera" \
    "recovery|--recovery"
