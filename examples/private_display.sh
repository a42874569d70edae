# Shared by the render scripts of the examples (sourced, not run): a private X server with
# openbox and, when asked, a compositing manager; everything started is ended on exit.
#
#   start_private_display <plain|composited> [dpi] [size]   sets DISPLAY
#   stop_private_display

private_display_pids=()

stop_private_display() {
    for pid in "${private_display_pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${private_display_pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    private_display_pids=()
}
trap stop_private_display EXIT

start_private_display() {
    local compositor=$1 dpi=${2:-96} size=${3:-1920x1080}
    local displayfile
    displayfile=$(mktemp)
    Xvfb -displayfd 9 -screen 0 "${size}x24" -dpi "$dpi" -nolisten tcp -noreset 9>"$displayfile" \
        >/dev/null 2>&1 &
    private_display_pids+=($!)
    for _ in $(seq 100); do
        [ -s "$displayfile" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$displayfile")"
    rm -f "$displayfile"
    openbox >/dev/null 2>&1 &
    private_display_pids+=($!)
    if [ "$compositor" = composited ]; then
        xcompmgr >/dev/null 2>&1 &
        private_display_pids+=($!)
    fi
    sleep 1
}

# Renders each view ("name|the demo's arguments") of `demo` under a plain and a composited private
# display, light and dark, to <out>/<plain|composited>/<name>-<light|dark>.png; the demo takes
# --dark and --shot <png>.
#
#   render_demo_views <demo program> <output folder> <view>...
render_demo_views() {
    local demo=$1 out=$2
    shift 2
    local compositor view name mode args extra
    for compositor in plain composited; do
        start_private_display "$compositor" 96 1280x720
        mkdir -p "$out/$compositor"
        for view in "$@"; do
            name=${view%%|*}
            read -r -a args <<<"${view#*|}"
            for mode in light dark; do
                extra=()
                [ "$mode" = dark ] && extra=(--dark)
                QT_QPA_PLATFORM=xcb timeout 30 "$demo" "${args[@]}" "${extra[@]}" \
                    --shot "$out/$compositor/$name-$mode.png" >/dev/null 2>&1 ||
                    echo "$name $mode ($compositor) failed" >&2
            done
        done
        stop_private_display
    done
}
