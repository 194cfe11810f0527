#!/usr/bin/env bash
# Prints the two benchmark figures from binaries already built in BUILD
# (default: build-dates beside this repository's root):
#   1. PreparerSerie with 500 and 5,000 event lines, and their ratio;
#   2. start-up to the window shown and painted, Dates_Velmor against a bare
#      window of the same size, median of RUNS runs, and resident memory then;
#      the same window with one label shows what text alone costs.
# Needs a display (DISPLAY, e.g. under Xvfb) or QT_QPA_PLATFORM=offscreen.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${BUILD:-$here/../../build-dates}"
runs="${RUNS:-11}"
bin="$build/dates_velmor"

"$bin/bench/dates_velmor_prepare_bench" 500 5000 | awk '
  { ms[$2] = $3; print "PreparerSerie", $2, "events:", $3, "ms" }
  END { printf "PreparerSerie ratio 5000/500: %.2f (at most 15)\n", ms[5000] / ms[500] }'

# One start: milliseconds from launch to the first paint, and resident kB.
start_once() {
  local t0 out
  t0=$(date +%s%N)
  out=$(DATES_BENCH_STARTUP=1 "$1" | grep '^painted')
  awk -v t0="$t0" '{ printf "%.3f %d\n", ($2 - t0) / 1e6, $3 }' <<<"$out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

median_of() {  # program -> "median_ms median_kB"
  local i samples
  samples=$(for ((i = 0; i < runs; i++)); do start_once "$1"; done)
  echo "$(cut -d' ' -f1 <<<"$samples" | median) $(cut -d' ' -f2 <<<"$samples" | median)"
}

read -r quiz_ms quiz_kb < <(median_of "$bin/dates_velmor")
read -r bare_ms bare_kb < <(median_of "$bin/bench/dates_velmor_bare_window")
read -r label_ms label_kb < <(median_of "$bin/bench/dates_velmor_label_window")
echo "Start-up to painted window, median of $runs: Dates_Velmor $quiz_ms ms, bare window $bare_ms ms" \
     "(with one label: $label_ms ms)"
echo "Resident memory then: Dates_Velmor $quiz_kb kB, bare window $bare_kb kB (with one label: $label_kb kB)"
awk -v a="$quiz_ms" -v b="$bare_ms" -v c="$quiz_kb" -v d="$bare_kb" -v l="$label_ms" 'BEGIN {
  printf "Start-up ratio: %.2f (at most 1.5; one label alone: %.2f)\nMemory ratio: %.2f (at most 1.5)\n",
         a / b, l / b, c / d }'
