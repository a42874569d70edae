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

started=()
stop_started() {
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${started[@]}"; do
        wait "$pid" 2>/dev/null
    done
    started=()
}
trap stop_started EXIT

for compositor in plain composited; do
    for ratio in 1 1.5; do
        dpi=$(awk -v r="$ratio" 'BEGIN { printf "%d", r * 96 }')
        displayfile=$(mktemp)
        Xvfb -displayfd 9 -screen 0 1920x1080x24 -dpi "$dpi" -nolisten tcp -noreset 9>"$displayfile" \
            >/dev/null 2>&1 &
        started+=($!)
        for _ in $(seq 100); do
            [ -s "$displayfile" ] && break
            sleep 0.1
        done
        export DISPLAY=":$(head -n1 "$displayfile")"
        rm -f "$displayfile"
        openbox >/dev/null 2>&1 &
        started+=($!)
        if [ "$compositor" = composited ]; then
            xcompmgr >/dev/null 2>&1 &
            started+=($!)
        fi
        sleep 1
        folder="$out/$compositor-r$ratio"
        for page in "${pages[@]}"; do
            for mode in light dark; do
                args=("--$page" --shot-dir "$folder")
                [ "$mode" = dark ] && args+=(--dark)
                QT_QPA_PLATFORM=xcb timeout 60 "$bin/velmo_widgets_demo" "${args[@]}" >/dev/null 2>&1 ||
                    echo "$page $mode ($compositor, ratio $ratio) failed" >&2
            done
        done
        stop_started
    done
done
find "$out" -name '*.png' | sort
