#!/usr/bin/env bash
# Installs the formula worker beside the program: MathJax by `npm ci` from the pinned lock file,
# then the worker script. The script goes in only with its MathJax, so "no worker" is the one
# sign the typesetting kit needs. A registry out of reach leaves both out with a warning and no
# error (the next build tries again: nothing marks the failure), unless VELMO_REQUIRE_IMPORTS=1
# (CI) asks for them. Usage: install-formula-worker.sh SOURCE_DIR DEST_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
src=$1
dest=$2

mkdir -p "$dest"
rm -f "$dest/formula-worker.js"
cp "$src/package.json" "$src/package-lock.json" "$dest/"
rc=0
"$here/npm-fetch.sh" "MathJax is not installed, so formulas cannot be typeset; the next build tries again" \
  ci --prefix "$dest" --prefer-offline --no-audit --no-fund --ignore-scripts --loglevel=error || rc=$?
if [ $rc -eq 75 ]; then
  rm -rf "$dest/node_modules"
  exit 0
fi
[ $rc -eq 0 ] || exit $rc
cp "$src/formula-worker.js" "$dest/"
