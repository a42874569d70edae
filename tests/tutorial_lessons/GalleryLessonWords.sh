#!/bin/sh
# Words the lessons show at chosen moments, read from the gallery's pictures with tesseract:
# the long screenshot's image size, the formula's copy menu and the recording's timer.
# Usage: GalleryLessonWords.sh <velmo_tutorial_gallery>
set -eu
gallery=$1
work=$(mktemp -d)
trap 'rm -r "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# A runtime folder of its own: without one Qt makes one in the temp folder and leaves it there.
mkdir -m 0700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"
# Tesseract's OpenMP threads spin while they wait: beside other tests on a busy machine its
# readings took ten times as long on all of them as on one.
export OMP_THREAD_LIMIT=1

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# lesson, time, theme, words expected, and optionally the top-left share of the picture to read
# (as ImageMagick geometry), stretched and read as scattered words.
check_words() {
    "$gallery" --lesson "$1" --time "$2" --theme "$3" --ratio 2 "$work/shot.png" 2>/dev/null
    pngcheck -q "$work/shot.png" >/dev/null || fail "$1 at $2: invalid PNG"
    if [ $# -ge 5 ]; then
        # Accent text on its soft highlight reads better grey, large and alone.
        convert "$work/shot.png" -gravity NorthWest -crop "$5" +repage -resize 300% -colorspace gray \
            -normalize "$work/grey.png"
        read=$(tesseract "$work/grey.png" - --psm 11 2>/dev/null | tr '\n' ' ')
    else
        convert "$work/shot.png" -colorspace gray -normalize "$work/grey.png"
        read=$(tesseract "$work/grey.png" - 2>/dev/null | tr '\n' ' ')
    fi
    case "$read" in
    *"$4"*) ;;
    *) fail "$1 at $2 ($3): '$4' not in '$read'" ;;
    esac
}

for theme in light dark; do
    check_words LongScreenshotAnimation 4300 $theme "292 x 660"
    check_words LongScreenshotAnimation 2200 $theme "292 x 380"
    # The menu beside the result; the pointer rests on the chosen entry's first word.
    check_words FormulaRecognitionAnimation 2800 $theme "LaTeX code" 66%x33%+0+0
    check_words FormulaRecognitionAnimation 2800 $theme "Copy as MathML"
    check_words KeyMouseRecordingAnimation 0 $theme "00:00 / 00:06"
    check_words KeyMouseRecordingAnimation 1700 $theme "00:01 / 00:06"
    check_words KeyMouseRecordingAnimation 7200 $theme "00:06 / 00:06"
done
echo "gallery lesson words: ok"
