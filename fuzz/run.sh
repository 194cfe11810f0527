#!/usr/bin/env bash
# Runs every fuzz target of a build for a bounded time from its seed corpus;
# fails on the first crash, leaving the crashing input in the work folder.
#   fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$1"
seconds="${2:-60}"
work="$(mktemp -d)"
status=0
for seeds in "$here"/corpus/*/; do
    name="$(basename "$seeds")"
    target="$build/fuzz/${name}_fuzz"
    [ -x "$target" ] || { echo "missing fuzz target $target" >&2; exit 1; }
    mkdir -p "$work/$name"
    echo "== $name: ${seconds}s"
    # A failing input is left as a file in the work folder; that is what is checked below.
    (cd "$work/$name" && "$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
        -print_final_stats=1 "$work/$name" "$seeds" 2>&1 |
        grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|crash-|timeout-|Done') || true
    if ls "$work/$name"/crash-* "$work/$name"/timeout-* "$work/$name"/leak-* >/dev/null 2>&1; then
        echo "!! $name found a failing input in $work/$name" >&2
        status=1
    fi
done
exit $status
