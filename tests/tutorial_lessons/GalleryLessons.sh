#!/bin/sh
# The gallery's lesson options checked with the tools people use: --info prints each loop and
# its step starts; a lesson drawn at the end of its loop looks like its start (ImageMagick
# compare), and a moment in the middle does not; the pictures are valid PNGs (pngcheck).
# Usage: GalleryLessons.sh <velmo_tutorial_gallery>
set -eu
gallery=$1
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# A runtime folder of its own: without one Qt makes one in the temp folder and leaves it there.
mkdir -m 0700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

check_info() {
    lesson=$1
    expected=$2
    actual=$("$gallery" --lesson "$lesson" --info 2>/dev/null | awk 'NR == 1 { printf "%s", $2; next } { printf " %s", $1 }')
    [ "$actual" = "$expected" ] || fail "$lesson --info gave '$actual', expected '$expected'"
}

check_info PinAnimation "6330 0 1510 2220 4100"
check_info QuickPinAnimation "5400 0 1490 2910 3290"
check_info ScreenRecordingAnimation "11160 0 1410 5910 9780"
check_info OcrAnimation "5840 0 1500 2120 4460"
check_info TableRecognitionAnimation "5840 0 1500 2120 4460"
check_info TranslationAnimation "5840 0 1500 2740 4460"
check_info RecordingTrimAnimation "12110 0 4000 7070 10660"
check_info LongScreenshotAnimation "5590 0 1410 3850 4210"
check_info ClipboardPinAnimation "6590 0 910 1330 5210"
check_info FloatingBallAnimation "9310 0 1690 3030 5280"
check_info FormulaRecognitionAnimation "5840 0 1500 2120 4460"
check_info KeyMouseRecordingAnimation "8130 0 2580 5110 6880"

# Pixels that differ beyond a 10 % fuzz between two pictures (the backdrop's antialiased corners
# are drawn twice by the restart cross-fade and differ by a few per cent).
differing() {
    compare -metric AE -fuzz 10% "$1" "$2" null: 2>&1 || true
}

for ratio in 1 2; do
    for theme in light dark; do
        "$gallery" --lesson PinAnimation --time 0 --ratio $ratio --theme $theme "$work/start.png"
        "$gallery" --lesson PinAnimation --time 6330 --ratio $ratio --theme $theme "$work/end.png"
        "$gallery" --lesson PinAnimation --time 2500 --ratio $ratio --theme $theme "$work/middle.png"
        pngcheck -q "$work/start.png" "$work/end.png" "$work/middle.png" >/dev/null || fail "invalid PNG"
        same=$(differing "$work/start.png" "$work/end.png")
        [ "$same" -eq 0 ] || fail "pin at 0 and 6330 differ in $same pixels (ratio $ratio, $theme)"
        moved=$(differing "$work/start.png" "$work/middle.png")
        [ "$moved" -gt 1000 ] || fail "pin at 0 and 2500 differ in only $moved pixels (ratio $ratio, $theme)"
    done
done

if "$gallery" --lesson NoSuchAnimation --info >/dev/null 2>&1; then
    fail "an unknown lesson is accepted"
fi
echo "gallery lessons: ok"
