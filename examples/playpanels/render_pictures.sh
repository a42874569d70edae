#!/bin/bash
# Renders the playback tool bar's overlay and output controls with each panel open to PNG files
# under private X servers with openbox, without and with a compositing manager (xcompmgr), light
# and dark:
#
#   render_pictures.sh <build/bin> <output folder>
#
# The pictures land in <output>/<plain|composited>/<view>-<light|dark>.png. The audio views play
# a recording folder with sox tones made in <output>/recording.
set -u
bin=$(realpath "$1")
out=$2
mkdir -p "$out"
out=$(realpath "$out")

recording="$out/recording"
mkdir -p "$recording/Voice"
sox -n -r 44100 -c 2 -b 16 "$recording/Voice/system_audio.wav" synth 1 sine 440 vol 0.2
sox -n -r 44100 -c 2 -b 16 "$recording/Voice/microphone.wav" synth 1 sine 880 vol 0.2
cat >"$recording/TrackManager.meta" <<'META'
{"recordArea": {"x": 0, "y": 0, "width": 160, "height": 120}, "fps": 25, "totalFrames": 25,
 "actualRecordedFrames": 25, "duration": 1000, "pixelRatio": 1, "devicePixelRatio": 1,
 "tracks": {"systemAudio": true, "microphoneAudio": true}}
META

# view name and the demo's arguments
views=(
    "bar|--recording $recording"
    "audio|--recording $recording --open audio"
    "cursor|--open cursor"
    "cursor-noclicks|--no-clicks --open cursor"
    "keys|--open keys"
    "progress|--open progress"
    "format|--open format"
    "quality|--open quality"
)

. "$(dirname "$0")/../private_display.sh"

render_demo_views "$bin/velmo_play_panels_demo" "$out" "${views[@]}"
