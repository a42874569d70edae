#!/bin/bash
# Renders the playback window over a test-pattern recording under private X servers with openbox,
# without and with a compositing manager (xcompmgr), light and dark:
#
#   render_pictures.sh <build/bin> <output folder>
#
# The pictures land in <output>/<plain|composited>-<light|dark>.png.
set -u
bin=$(realpath "$1")
out=$2
mkdir -p "$out"
out=$(realpath "$out")

recording="$out/recording"
mkdir -p "$recording/Screen"
ffmpeg -loglevel error -y -f lavfi -i testsrc=size=480x270:rate=25:duration=4 -pix_fmt yuv420p \
    -c:v libx264 "$recording/Screen/screen_record.mp4"
cat >"$recording/TrackManager.meta" <<'META'
{"recordArea": {"x": 0, "y": 0, "width": 480, "height": 270}, "fps": 25, "totalFrames": 100,
 "actualRecordedFrames": 100, "duration": 4000, "pixelRatio": 1, "devicePixelRatio": 1,
 "tracks": {}}
META

source "$(dirname "$0")/../private_display.sh"
for compositor in plain composited; do
    start_private_display "$compositor"
    for theme in light dark; do
        flag=()
        [ "$theme" = dark ] && flag=(--dark)
        "$bin/velmo_playwindow_demo" "${flag[@]}" "$recording" "$out/$compositor-$theme.png"
    done
    stop_private_display
done
