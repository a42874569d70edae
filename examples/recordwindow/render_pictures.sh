#!/bin/bash
# Renders the recording frame under private X servers with openbox, without and with a
# compositing manager (xcompmgr), light and dark, idle, recording and paused:
#
#   render_pictures.sh <build/bin> <output folder>
#
# The pictures land in <output>/<plain|composited>-<light|dark>-<idle|recording|paused>.png.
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
        for state in idle recording paused; do
            stateFlag=()
            [ "$state" != idle ] && stateFlag=(--"$state")
            "$bin/velmo_recordwindow_demo" "${flag[@]}" "${stateFlag[@]}" "$out/$compositor-$theme-$state.png"
        done
    done
    stop_private_display
done
