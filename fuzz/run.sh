#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a build for a bounded time from its seed corpus;
# fails when a target exits with an error or any sanitizer reports, leaving
# the failing input and the target's whole output in the work folder.
#   fuzz/run.sh BUILD_DIR [SECONDS_PER_TARGET]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "$1" && pwd)"
seconds="${2:-60}"
work="$(mktemp -d)"
names=()
for seeds in "$here"/corpus/*/; do
    name="$(basename "$seeds")"
    target="$build/fuzz/${name}_fuzz"
    [ -x "$target" ] || { echo "missing fuzz target $target" >&2; exit 1; }
    mkdir -p "$work/$name"
    names+=("$name")
    # A target's dictionary, if it has one, is the words of its formats.
    dictionary=()
    [ ! -f "$here/$name.dict" ] || dictionary=(-dict="$here/$name.dict")
    # The targets run side by side: the run takes one target's time, not the sum.
    (cd "$work/$name"; code=0
     "$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 "${dictionary[@]}" \
         -print_final_stats=1 "$work/$name" "$seeds" >"$work/$name.log" 2>&1 || code=$?
     echo "$code" >"$work/$name.exit") &
done
echo "== ${names[*]}: ${seconds}s each, side by side"
wait
status=0
for name in "${names[@]}"; do
    log="$work/$name.log"
    exit_code="$(cat "$work/$name.exit")"
    echo "== $name"
    grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|runtime error|crash-|timeout-|Done' "$log" || true
    # A report that did not stop the target still fails the run.
    if [ "$exit_code" -ne 0 ] || grep -qE 'runtime error:|Sanitizer|==ERROR' "$log" ||
        find "$work/$name" -maxdepth 1 \( -name 'crash-*' -o -name 'timeout-*' -o -name 'leak-*' \) | grep -q .; then
        echo "!! $name failed (exit $exit_code); input and output in $work" >&2
        status=1
    fi
done
exit $status
