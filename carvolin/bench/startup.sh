#!/usr/bin/env bash
# Start-up of Carvolin against a bare Qt window of the same size and flags,
# built in the same tree: time from process start to the first paint, and the
# resident memory then. Prints the medians and the two ratios (each must be at
# most 1.5).   usage: startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build="${1:?usage: startup.sh BUILD_DIR [RUNS]}"
runs="${2:-15}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" QUIZ_BENCH_EXIT_AFTER_PAINT=1

# Prints "<median ms> <median kB>" over the runs of one program.
measure() {
    local i line times=() sizes=()
    for ((i = 0; i < runs; i++)); do
        line="$(QUIZ_BENCH_T0="$(date +%s%N)" "$@" 2>/dev/null | grep '^startup_ms')"
        times+=("$(awk '{print $2}' <<<"$line")")
        sizes+=("$(awk '{print $4}' <<<"$line")")
    done
    printf '%s %s\n' "$(printf '%s\n' "${times[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')" \
                     "$(printf '%s\n' "${sizes[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')"
}

# One untimed start of each, so both find the libraries in the page cache.
measure_warm() { runs=1 measure "$@" >/dev/null; }
measure_warm "$build/carvolin/bench/carvolin_bare_window"
measure_warm "$build/carvolin/carvolin"

read -r bare_ms bare_kb < <(measure "$build/carvolin/bench/carvolin_bare_window")
read -r quiz_ms quiz_kb < <(measure "$build/carvolin/carvolin")
awk -v bm="$bare_ms" -v bk="$bare_kb" -v qm="$quiz_ms" -v qk="$quiz_kb" -v n="$runs" 'BEGIN {
    printf "median of %d runs\n", n
    printf "bare window  %8.1f ms %8d kB\n", bm, bk
    printf "carvolin     %8.1f ms %8d kB\n", qm, qk
    printf "ratio time %.2f, ratio memory %.2f (limit 1.5 each)\n", qm / bm, qk / bk
    exit (qm / bm <= 1.5 && qk / bk <= 1.5) ? 0 : 1
}'
