#!/usr/bin/env bash
# Start-up of a program against a bare window of the same size built in the
# same tree: time from launch to the window shown and painted, and resident
# memory then, medians of RUNS runs (after one untimed run of each). Needs a
# display, or QT_QPA_PLATFORM=offscreen.
#   startup.sh BUILD_DIR PROGRAM WIDTH HEIGHT [RUNS]
set -euo pipefail
build="$1"; program="$2"; width="$3"; height="$4"; runs="${5:-15}"
reference="$build/common/bench/quiz_reference_window"

# One start: milliseconds from launch to the first paint, and resident kB.
start_once() {
    local t0 out
    t0=$(date +%s%N)
    out=$(QUIZ_BENCH_STARTUP=1 "$@" | grep '^painted')
    awk -v t0="$t0" '{ printf "%.3f %d\n", ($2 - t0) / 1e6, $3 }' <<<"$out"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
median_of() {
    local i samples
    start_once "$@" >/dev/null
    samples=$(for ((i = 0; i < runs; i++)); do start_once "$@"; done)
    echo "$(cut -d' ' -f1 <<<"$samples" | median) $(cut -d' ' -f2 <<<"$samples" | median)"
}

read -r bare_ms bare_kb < <(median_of "$reference" "$width" "$height")
read -r label_ms label_kb < <(median_of "$reference" "$width" "$height" "Carvolin")
read -r quiz_ms quiz_kb < <(median_of "$program")
awk -v n="$runs" -v p="$(basename "$program")" -v bm="$bare_ms" -v bk="$bare_kb" -v lm="$label_ms" \
    -v lk="$label_kb" -v qm="$quiz_ms" -v qk="$quiz_kb" 'BEGIN {
    printf "median of %d runs\n", n
    printf "bare window          %8.1f ms %8d kB\n", bm, bk
    printf "bare window + label  %8.1f ms %8d kB\n", lm, lk
    printf "%-20s %8.1f ms %8d kB\n", p, qm, qk
    printf "ratio time %.2f, ratio memory %.2f (limit 1.5 each; one label alone: %.2f, %.2f)\n",
           qm / bm, qk / bk, lm / bm, lk / bk
    exit (qm / bm <= 1.5 && qk / bk <= 1.5) ? 0 : 1
}'
