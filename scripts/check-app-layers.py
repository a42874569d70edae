#!/usr/bin/env python3
"""Checks that every include runs down the layers: platform/ below libs/ below app/, and between
the folders of app/ down their order.

platform/ includes nothing of libs/ or app/, and libs/ nothing of app/; an include that runs up
is reported with its file and line.

The order is the table of app/ folders in docs/architecture.md, top first, between the lines
"<!-- app layers: begin -->" and "<!-- app layers: end -->"; each row names one folder as
`app/<folder>/`. A folder's own files (and its subfolders) may include anything of its own
folder or of a folder below it; an include of a folder above it is reported with its file and
line, and so is a folder of app/ with sources that the table does not place.

Up-includes still to be cut stand in a list beside this script (app-layers-known.txt), one a line
as "<file>: <include>" (a file of app/, libs/ or platform/); they are let through, and an entry that
no longer runs up is reported so that the list only shrinks.

Includes are resolved as the compiler does for the program: the including file's folder first,
then libs/, the repository root and app/. Files directly in app/ (the program's entry) stand
above every folder.

Usage: check-app-layers.py [--root DIR] [--known FILE] [--graph]
Exit status 0 when every include runs down, 1 when one does not, 2 when the table is unusable.
"""

import argparse
import os
import re
import sys

BEGIN = "<!-- app layers: begin -->"
END = "<!-- app layers: end -->"
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c", ".cxx", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
# The layers of the tree, lowest first.
LAYERS = ("platform", "libs", "app")
ROW = re.compile(r"^\|[^|]*\|\s*`app/([A-Za-z0-9_]+)/`")


def read_order(root):
    doc = os.path.join(root, "docs", "architecture.md")
    try:
        with open(doc, encoding="utf-8") as handle:
            text = handle.read()
    except OSError as error:
        raise ValueError(f"cannot read {doc}: {error.strerror}")
    start, end = text.find(BEGIN), text.find(END)
    if start < 0 or end < start:
        raise ValueError(f"{doc} has no table between '{BEGIN}' and '{END}'")
    order = []
    for line in text[start:end].splitlines():
        match = ROW.match(line)
        if match:
            if match.group(1) in order:
                raise ValueError(f"app/{match.group(1)}/ stands twice in the table")
            order.append(match.group(1))
    if not order:
        raise ValueError(f"the table in {doc} names no folder")
    return order


def read_known(path):
    """The set of (file, include) pairs of the list at `path`; none when it does not exist."""
    known = set()
    if not path or not os.path.isfile(path):
        return known
    with open(path, encoding="utf-8") as handle:
        for number, line in enumerate(handle, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            file, sep, include = line.partition(": ")
            if not sep or not file.startswith(tuple(f"{layer}/" for layer in LAYERS)) or not include.strip():
                raise ValueError(f"{path}:{number}: expected '<file of app/, libs/ or platform/>: <include>'")
            known.add((file, include.strip()))
    return known


def resolve(root, including_dir, name, quoted):
    bases = [including_dir] if quoted else []
    bases += [os.path.join(root, "libs"), root, os.path.join(root, "app")]
    for base in bases:
        path = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(path):
            return path
    return None


def app_folder(app, path):
    """The top folder of app/ that holds `path`, "" for a file directly in app/, None outside."""
    rel = os.path.relpath(path, app)
    if rel.startswith(os.pardir + os.sep):
        return None
    parts = rel.split(os.sep)
    return parts[0] if len(parts) > 1 else ""


def layer_of(root, path):
    """The layer of LAYERS that holds `path`, None outside them."""
    rel = os.path.relpath(path, root)
    top = rel.split(os.sep)[0]
    return top if top in LAYERS and not rel.startswith(os.pardir) else None


def includes_below(root, top):
    """(file, line number, include as written, the file it resolves to or None) of each include
    of the sources below `top`."""
    for dirpath, dirnames, files in os.walk(top):
        dirnames.sort()
        for name in sorted(files):
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(dirpath, name)
            with open(path, encoding="utf-8", errors="replace") as handle:
                lines = handle.readlines()
            for number, line in enumerate(lines, 1):
                match = INCLUDE.match(line)
                if match:
                    yield path, number, match.group(2), resolve(root, dirpath, match.group(2), match.group(1) == '"')


def let_through(entry, known, unmet):
    """Whether an up-include is on the list; the list's entry counts as met."""
    if entry in known:
        unmet.discard(entry)
        return True
    return False


def check_layers(root, known, unmet):
    """(faults, count): includes of platform/ and libs/ that run up a layer, and how many were read."""
    faults, count = [], 0
    for source_layer in LAYERS[:-1]:
        for path, number, include, target in includes_below(root, os.path.join(root, source_layer)):
            target_layer = layer_of(root, target) if target else None
            if not target_layer:
                continue
            count += 1
            if LAYERS.index(target_layer) <= LAYERS.index(source_layer):
                continue
            entry = (os.path.relpath(path, root).replace(os.sep, "/"), include)
            if not let_through(entry, known, unmet):
                faults.append(f"{entry[0]}:{number}: includes {include}, but {target_layer}/ stands above {source_layer}/")
    return faults, count


def check(root, known=frozenset()):
    """Returns (faults, edges, count): fault texts, {(from, to): count} of includes between app/
    folders, and the number of includes of platform/ and libs/ read.

    An up-include in `known` is let through; an entry of `known` not met is a fault."""
    root = os.path.abspath(root)
    unmet = set(known)
    layer_faults, layer_includes = check_layers(root, known, unmet)
    app = os.path.join(root, "app")
    order = read_order(root)
    rank = {folder: index for index, folder in enumerate(order)}
    faults, edges = [], {}
    for folder in sorted(os.listdir(app)) if os.path.isdir(app) else []:
        path = os.path.join(app, folder)
        if not os.path.isdir(path) or folder in rank:
            continue
        for _, _, files in os.walk(path):
            if any(name.endswith(SOURCE_SUFFIXES) for name in files):
                faults.append(f"app/{folder}/ holds sources but has no place in the order")
                break
    for path, number, include, target in includes_below(root, app):
        source = app_folder(app, path)
        if source not in rank and source != "":
            continue
        folder = app_folder(app, target) if target else None
        if not folder or folder == source or folder not in rank:
            continue
        edges[(source, folder)] = edges.get((source, folder), 0) + 1
        if source != "" and rank[folder] < rank[source]:
            entry = ("app/" + os.path.relpath(path, app).replace(os.sep, "/"), include)
            if not let_through(entry, known, unmet):
                faults.append(f"app/{os.path.relpath(path, app)}:{number}: includes "
                              f"{include}, but app/{folder}/ stands above app/{source}/")
    faults += layer_faults
    for file, include in sorted(unmet):
        faults.append(f"{file}: includes {include} no longer up the order; take it off the list")
    return faults, edges, layer_includes


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), os.pardir))
    parser.add_argument("--known", default=os.path.join(os.path.dirname(__file__), "app-layers-known.txt"),
                        help="up-includes still to be cut (default: the list beside this script)")
    parser.add_argument("--graph", action="store_true", help="also print the includes per pair")
    args = parser.parse_args()
    try:
        faults, edges, layer_includes = check(args.root, read_known(args.known))
    except ValueError as error:
        print(f"check-app-layers: {error}", file=sys.stderr)
        return 2
    if args.graph:
        for (source, folder), count in sorted(edges.items()):
            print(f"{source or '(entry)'} -> {folder}: {count}")
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"check-app-layers: {len(faults)} include(s) or folder(s) out of order", file=sys.stderr)
        return 1
    print(f"check-app-layers: {sum(edges.values())} includes between app/ folders, all running down; "
          f"{layer_includes} includes of platform/ and libs/ within the tree, none up a layer")
    return 0


if __name__ == "__main__":
    sys.exit(main())
