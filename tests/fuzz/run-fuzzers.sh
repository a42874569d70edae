#!/bin/bash
# Runs every fuzz target of a build for a number of seconds each, a few at a time, over its seed
# corpus and a work corpus kept in the build folder. A crash leaves its input in
# <build>/fuzz-artifacts and makes the run fail; the summary goes to <build>/fuzz-last-run.txt.
#   run-fuzzers.sh <build folder> <seconds> [parallel runs] [target name pattern]
set -eu
build=$1
seconds=$2
parallel=${3:-2}
pattern=${4:-.}
list=$build/tests/fuzz/fuzz-targets.txt
[ -f "$list" ] || { echo "no fuzz targets in $build (build first)" >&2; exit 2; }
# Leaks are for `make test-sanitize` (see tests/fuzz/CMakeLists.txt). Freed memory stays with
# the process: on a loaded machine handing it back to the system stalled a run past the
# per-input timeout inside ASan's allocator, a false timeout.
export ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:allocator_release_to_os_interval_ms=-1
artifacts=$build/fuzz-artifacts
logs=$build/fuzz-logs
mkdir -p "$artifacts" "$logs"
summary=$build/fuzz-last-run.txt
: > "$summary.tmp"

run_one() {
    name=$1 mode=$2 program=$3 corpus=$4 maxlen=$5
    work=$build/tests/fuzz/work/$name
    mkdir -p "$work"
    log=$logs/$name.log
    status=0
    if [ "$mode" = libfuzzer ]; then
        # An input taking over a minute is a hang; a 10 s limit also caught inputs of 18 to 510 ms
        # that a starved run (nice 15 beside a load of 40) took that long to finish.
        QT_QPA_PLATFORM=offscreen nice -n 15 "$program" "$work" "$corpus" -max_total_time="$seconds" \
            -max_len="$maxlen" -rss_limit_mb=2048 -malloc_limit_mb=65536 -timeout=60 -detect_leaks=0 -print_final_stats=1 \
            -artifact_prefix="$artifacts/$name-" > "$log" 2>&1 || status=$?
    else
        QT_QPA_PLATFORM=offscreen nice -n 15 "$program" "$corpus" 100000000 "$seconds" > "$log" 2>&1 || status=$?
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    cover=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1 | cut -d' ' -f2)
    files=$(find "$corpus" -type f | wc -l)
    if [ "$status" -eq 0 ]; then result=clean; else result="FAILED (see $log)"; fi
    echo "$name seconds=$seconds seeds=$files runs=${runs:-?} coverage=${cover:-?} $result" >> "$summary.tmp"
    echo "$name: $result"
    return "$status"
}

failed=0
grep -E "^[^ ]*($pattern)" "$list" > "$build/fuzz-selected.txt" || true
while read -r line; do
    # Keeps at most `parallel` runs going at once; only running ones count (a finished run stays
    # in the job list until waited for, so one at a time stopped after the first).
    while [ "$(jobs -pr | wc -l)" -ge "$parallel" ]; do
        sleep 1
    done
    # shellcheck disable=SC2086
    run_one $line &
done < "$build/fuzz-selected.txt"
for job in $(jobs -p); do
    wait "$job" || failed=1
done
sort "$summary.tmp" > "$summary"
# A run that ended before the waits above is no longer a job; the summary has every outcome.
if grep -q FAILED "$summary"; then
    failed=1
fi
rm -f "$summary.tmp" "$build/fuzz-selected.txt"
cat "$summary"
exit "$failed"
