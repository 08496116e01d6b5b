#!/bin/sh
# Runs the fuzz targets of the `fuzz` build, one after another, each for a set time:
#   scripts/run-fuzzers.sh [SECONDS] [TARGET...]      (default: 60 seconds, every target)
# Each target starts from its seed corpus fuzz/corpus/<target>/ and keeps the inputs it finds in
# build/fuzz/corpus/<target>/; a crash is written to build/fuzz/crashes/<target>/ and the run
# goes on with the next target. An input taking longer than FUZZ_TIMEOUT seconds (default 60) is
# a hang. Extra libFuzzer flags may be given in FUZZ_FLAGS. The exit status
# is 1 when any target failed. The last lines of each log give the executions and the coverage
# (cov: edges, ft: features).
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-60}
[ $# -gt 0 ] && shift
build=build/fuzz
targets="$*"
if [ -z "$targets" ]; then
    targets=$(cat "$build/fuzz-targets.txt")
fi

failed=""
for target in $targets; do
    corpus="$build/corpus/$target"
    crashes="$build/crashes/$target"
    mkdir -p "$corpus" "$crashes" "$build/logs"
    dict=""
    if [ -f "fuzz/dict/$target.dict" ]; then
        dict="-dict=fuzz/dict/$target.dict"
    fi
    log="$build/logs/$target.log"
    echo "== fuzz_$target for ${seconds}s (log: $log)"
    # shellcheck disable=SC2086
    if "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout="${FUZZ_TIMEOUT:-60}" -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$crashes/" $dict ${FUZZ_FLAGS:-} \
        "$corpus" "fuzz/corpus/$target" >"$log" 2>&1; then
        grep -E '^#[0-9]+.*(DONE|cov:)' "$log" | tail -n 1
        grep -E '^stat::number_of_executed_units' "$log" || true
    else
        echo "fuzz_$target FAILED:"
        tail -n 40 "$log"
        failed="$failed $target"
    fi
done

if [ -n "$failed" ]; then
    echo "Fuzz targets that failed:$failed (inputs in $build/crashes/)"
    exit 1
fi
