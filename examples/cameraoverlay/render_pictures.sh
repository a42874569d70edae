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
out=$2
mkdir -p "$out"
out=$(realpath "$out")

views=(
    "cameras|"
    "nocamera|--no-camera"
    "recovery|--recovery"
)

. "$(dirname "$0")/../private_display.sh"

for compositor in plain composited; do
    start_private_display "$compositor" 96 1280x720
    mkdir -p "$out/$compositor"
    for view in "${views[@]}"; do
        name=${view%%|*}
        read -r -a args <<<"${view#*|}"
        for mode in light dark; do
            extra=()
            [ "$mode" = dark ] && extra=(--dark)
            QT_QPA_PLATFORM=xcb timeout 30 "$bin/velmo_camera_overlay_demo" "${args[@]}" "${extra[@]}" \
                --shot "$out/$compositor/$name-$mode.png" >/dev/null 2>&1 ||
                echo "$name $mode ($compositor) failed" >&2
        done
    done
    stop_private_display
done
