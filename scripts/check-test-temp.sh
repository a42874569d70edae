#!/usr/bin/env bash
# After `make test`: what the tests, and the programs and servers they started, left in the temp
# folder the run gave them. A test keeps its files in a folder it removes, and the program leaves
# nothing in a user's temp folder, so anything here fails the run. An empty folder is removed; one
# with leftovers stays for a look.
set -euo pipefail
folder="${1:?usage: check-test-temp.sh FOLDER}"
if [ -z "$(ls -A "$folder")" ]; then
  rmdir "$folder"
  exit 0
fi
count=$(find "$folder" -mindepth 1 -maxdepth 1 | wc -l)
{
  echo "[test] the tests left $count entries in their temp folder $folder (TMPDIR):"
  (cd "$folder" && find . -mindepth 1 -maxdepth 2 | sed 's|^\./|  |' | LC_ALL=C sort | head -n 200)
  echo "[test] a test must remove what it makes in the temp folder, and the program must leave nothing there"
} >&2
exit 1
