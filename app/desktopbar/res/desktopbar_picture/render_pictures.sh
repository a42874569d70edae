#!/bin/sh
# Renders representation.svg to the three WebP pictures of the close confirmation dialog
# (rsvg-convert of librsvg2-bin, cwebp of webp). Run here after changing the drawing.
set -e
for size in "x1 328 122" "x1.5 492 183" "x2 656 244"; do
    set -- $size
    tmp=$(mktemp --suffix=.png)
    rsvg-convert -w "$2" -h "$3" representation.svg -o "$tmp"
    cwebp -quiet -lossless "$tmp" -o "representation$1.webp"
    rm -f "$tmp"
done
