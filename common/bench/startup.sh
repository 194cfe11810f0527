#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of both programs against two references built in the same tree: a
# bare window and a window holding one label, each at the program's size. One
# start is the time from launch to the window shown and painted, and resident
# memory then. Offscreen, then under an Xvfb of its own (when Xvfb is
# installed): one untimed start of each, then RUNS rounds in which the six
# starts alternate; medians, and the ratios against the bounds. Prints only:
# timings on a shared machine are a judge for people, not a test.
#   startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build="$(cd "$1" && pwd)"; runs="${2:-11}"
reference="$build/common/bench/quiz_reference_window"
export XDG_RUNTIME_DIR; XDG_RUNTIME_DIR="$(mktemp -d)"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# name | command: the six starts of a round, in their order.
starts=(
    "carvolin-bare|$reference 792 609"
    "carvolin-label|$reference 792 609 Carvolin"
    "carvolin|$build/carvolin/carvolin"
    "dates_velmor-bare|$reference 709 461"
    "dates_velmor-label|$reference 709 461 Dates"
    "dates_velmor|$build/dates_velmor/dates_velmor"
)

# One start: "<name> <ms to the first paint> <resident kB>".
start_once() {
    local name="$1" t0 out; shift
    t0=$(date +%s%N)
    out=$(QUIZ_BENCH_STARTUP=1 "$@" 2>/dev/null | grep '^painted')
    awk -v n="$name" -v t0="$t0" '{ printf "%s %.3f %d\n", n, ($2 - t0) / 1e6, $3 }' <<<"$out"
}

rounds() {
    local entry i
    for entry in "${starts[@]}"; do
        # shellcheck disable=SC2086  # the command is split into its words on purpose
        start_once ${entry%%|*} ${entry#*|} >/dev/null
    done
    for ((i = 0; i < runs; i++)); do
        for entry in "${starts[@]}"; do
            # shellcheck disable=SC2086
            start_once ${entry%%|*} ${entry#*|}
        done
    done
}

# Medians per name, ratios, and each bound met or not.
summary() {
    awk -v platform="$1" -v n="$runs" '
    function median(name, field,    k, m, v, i, j, t) {
        m = 0
        for (k = 1; k <= count[name]; k++) v[++m] = sample[name, k, field]
        for (i = 2; i <= m; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
        return v[int((m + 1) / 2)]
    }
    function verdict(value, bound) { return sprintf("%.2f (bound %.2f: %s)", value, bound, value <= bound ? "met" : "NOT MET") }
    { k = ++count[$1]; sample[$1, k, 1] = $2; sample[$1, k, 2] = $3 }
    END {
        printf "== start-up %s, medians of %d alternating runs\n", platform, n
        split("carvolin dates_velmor", programs, " ")
        time_bound["offscreen", "carvolin"] = 1.5;  time_bound["offscreen", "dates_velmor"] = 1.1
        time_bound["xvfb", "carvolin"] = 1.25;      time_bound["xvfb", "dates_velmor"] = 1.05
        memory_bound["carvolin"] = 1.4;             memory_bound["dates_velmor"] = 1.3
        for (p = 1; p <= 2; p++) {
            q = programs[p]
            bm = median(q "-bare", 1); bk = median(q "-bare", 2)
            lm = median(q "-label", 1); lk = median(q "-label", 2)
            qm = median(q, 1); qk = median(q, 2)
            printf "%-13s bare %6.1f ms %6d kB | one label %6.1f ms %6d kB | program %6.1f ms %6d kB\n",
                   q, bm, bk, lm, lk, qm, qk
            printf "%-13s time / one label %s; time / bare %.2f; memory / bare %s\n", q,
                   verdict(qm / lm, time_bound[platform, q]), qm / bm, verdict(qk / bk, memory_bound[q])
        }
    }'
}

QT_QPA_PLATFORM=offscreen rounds | summary offscreen

if ! command -v Xvfb >/dev/null; then
    echo "== start-up xvfb: Xvfb is not installed, skipped"
    exit 0
fi
displays="$XDG_RUNTIME_DIR/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displays" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR"' EXIT
for _ in $(seq 50); do [ -s "$displays" ] && break; sleep 0.1; done
DISPLAY=":$(head -n1 "$displays")" QT_QPA_PLATFORM=xcb rounds | summary xvfb
