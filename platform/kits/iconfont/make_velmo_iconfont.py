#!/usr/bin/env python3
"""Builds the icon font "VelmoIconfont" from Debian's Material Icons font.

Every line of the map names one of our private-use code points, our icon name and the Material
glyph drawn for it. The output font maps exactly those code points (several may share a glyph),
keeps only the glyphs they need and drops the ligature tables, so that ordinary text never turns
into icons.

    make_velmo_iconfont.py <MaterialIcons-Regular.ttf> <_variables.scss> <VelmoIconMap.txt> <out.ttf>
"""

import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

FAMILY = "VelmoIconfont"


def read_material_codepoints(scss_path):
    text = open(scss_path, encoding="utf-8").read()
    return {name: int(code, 16) for name, code in re.findall(r'"([a-z0-9_]+)":\s*([0-9a-fA-F]+)', text)}


def read_map(map_path):
    rows = []
    for number, line in enumerate(open(map_path, encoding="utf-8"), 1):
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        parts = line.split()
        if len(parts) != 3:
            sys.exit(f"{map_path}:{number}: expected '<code point> <name> <material glyph>'")
        rows.append((int(parts[0], 16), parts[1], parts[2]))
    return rows


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    source, scss, map_path, output = sys.argv[1:]
    font = TTFont(source)
    material = read_material_codepoints(scss)
    source_cmap = font.getBestCmap()

    wanted = {}
    for code, name, glyph in read_map(map_path):
        if glyph not in material:
            sys.exit(f"unknown Material icon '{glyph}' for {name}")
        glyph_name = source_cmap.get(material[glyph])
        if glyph_name is None:
            sys.exit(f"the Material font lacks '{glyph}' for {name}")
        if code in wanted:
            sys.exit(f"code point {code:04X} mapped twice")
        wanted[code] = glyph_name

    # Our code points overlap Material's own private-use ones, so the character map is replaced
    # rather than extended.
    for table in font["cmap"].tables:
        if table.isUnicode():
            table.cmap = dict(wanted) if table.format in (4, 12) else {}

    options = subset.Options()
    options.layout_features = []
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = True
    options.drop_tables += ["GSUB", "GPOS", "GDEF"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=list(wanted))
    subsetter.subset(font)

    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 2, 3, 4, 6, 16, 17):
            names.removeNames(nameID=record.nameID)
    for name_id, value in ((1, FAMILY), (2, "Regular"), (3, FAMILY + " Regular"), (4, FAMILY),
                           (6, FAMILY + "-Regular")):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)
    names.setName("Built from Material Icons (Apache License 2.0) for Velmo's icon code points.", 5,
                  3, 1, 0x409)
    font.save(output)


if __name__ == "__main__":
    main()
