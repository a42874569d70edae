#!/bin/bash
# Renders the recording tool bar with each panel or message open to PNG files under private X
# servers with openbox, without and with a compositing manager (xcompmgr), light and dark:
#
#   render_pictures.sh <build/bin> <output folder>
#
# The pictures land in <output>/<plain|composited>/<view>-<light|dark>.png.
set -u
bin=$(realpath "$1")
out=$2
mkdir -p "$out"
out=$(realpath "$out")

# view name and the demo's arguments
views=(
    "bar|--cameras 2"
    "mode|--cameras 2 --open mode"
    "delay|--open delay"
    "fps|--open fps"
    "camera|--cameras 3 --open camera"
    "camera-one|--cameras 1 --open camera"
    "keys-recording|--recording --open keys"
    "audio-nomic|--no-microphone --open audio"
    "audio-recording|--recording --open audio"
    "nodevice|--no-microphone --open nodevice"
    "locked|--recording --open locked"
    "recording|--recording --cameras 2"
)

. "$(dirname "$0")/../private_display.sh"

render_demo_views "$bin/velmo_record_toolbar_demo" "$out" "${views[@]}"
