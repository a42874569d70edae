#!/bin/bash
# Renders the demo's pages to PNG files under private X servers with openbox, without and with
# a compositing manager (xcompmgr), at pixel ratios 1 and 1.5 (96 and 144 dpi), light and dark:
#
#   render_pictures.sh <build/bin> <output folder> [page ...]
#
# Pages: notices, savewindow, imageedit, desktopbar (default: all). The pictures land in
# <output>/<plain|composited>-r<1|1.5>/<name>-<light|dark>.png.
set -u
bin=$(realpath "$1")
out=$2
shift 2
pages=("$@")
[ ${#pages[@]} -eq 0 ] && pages=(notices savewindow imageedit desktopbar)
mkdir -p "$out"
out=$(realpath "$out")

. "$(dirname "$0")/../private_display.sh"

for compositor in plain composited; do
    for ratio in 1 1.5; do
        dpi=$(awk -v r="$ratio" 'BEGIN { printf "%d", r * 96 }')
        start_private_display "$compositor" "$dpi"
        folder="$out/$compositor-r$ratio"
        for page in "${pages[@]}"; do
            for mode in light dark; do
                args=("--$page" --shot-dir "$folder")
                [ "$mode" = dark ] && args+=(--dark)
                QT_QPA_PLATFORM=xcb timeout 60 "$bin/velmo_widgets_demo" "${args[@]}" >/dev/null 2>&1 ||
                    echo "$page $mode ($compositor, ratio $ratio) failed" >&2
            done
        done
        stop_private_display
    done
done
find "$out" -name '*.png' | sort
