#!/bin/sh
# Runs the window check (tests/windowcheck_x11) over its whole grid: every language, screen size
# and theme, each point and group of windows in a process of its own (each starts its own X
# server), CHECK_JOBS at a time. `make test` runs two points of its own list and the catalogue of
# windows at German 1024x600; this runs all of them.
# Prints each entry's result and the count of windows, pages and menus it looked at; the pictures
# of what failed are in <build>/test-pictures/window-check. Exit status 1 when any entry failed.
# CHECK_ENTRIES (an extended regular expression) keeps the entries it matches: '/WindowCheck[.]'
# the check's own list of windows, 'CatalogueWindowCheck' the program window catalogue's.
set -u
build=${1:-build}
jobs=${CHECK_JOBS:-4}
binary="$build/bin/test_windowcheck_x11"
log="$build/window-check"
rm -rf "$log" "$build/test-pictures/window-check"
mkdir -p "$log"
"$binary" --gtest_also_run_disabled_tests --gtest_list_tests |
    awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1 }' | grep -E "${CHECK_ENTRIES:-.}" > "$log/entries.txt"
export binary log
xargs -P "$jobs" -I{} sh -c '
    name=$(echo "{}" | tr "/" "_")
    if VELMO_TEST_BINARY_DIR="$(cd "$(dirname "$binary")/.." && pwd)" timeout 1800 "$binary" \
        --gtest_also_run_disabled_tests --gtest_filter="{}" > "$log/$name.log" 2>&1; then
        echo "passed {}"
    else
        echo "FAILED {}"
    fi' < "$log/entries.txt" | sort > "$log/results.txt"
cat "$log/results.txt"
grep -h "menus looked at" "$log"/*.log
failed=$(grep -c '^FAILED' "$log/results.txt")
echo "$(wc -l < "$log/entries.txt") entries, $failed failed; logs in $log"
[ "$failed" -eq 0 ]
