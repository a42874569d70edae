#!/bin/sh
# Renders representation.svg to the three lossless WebP pictures of the close confirmation
# (328x122, 492x183 and 656x244 pixels). Needs rsvg-convert (librsvg2-bin) and cwebp (webp).
set -eu
cd "$(dirname "$0")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for spec in "1:328:122" "1.5:492:183" "2:656:244"; do
    name=${spec%%:*}
    size=${spec#*:}
    width=${size%%:*}
    height=${size#*:}
    rsvg-convert -w "$width" -h "$height" representation.svg -o "$tmp/x$name.png"
    cwebp -quiet -lossless "$tmp/x$name.png" -o "representationx$name.webp"
done
