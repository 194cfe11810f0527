#!/usr/bin/env bash
# installed_tree_test.sh BUILD_DIR PROGRAM...
# `cmake --install` into a new folder; each program, started by its name in
# bin/, names its data file in its own lib/ folder and, offscreen, paints its
# first window (it shows a message box instead when it misses its data).
set -euo pipefail
build="$1"; shift
prefix="$(mktemp -d)"
marker="$(mktemp)"
trap 'rm -rf "$prefix" "$marker"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
touch "$marker"
status=0
for program in "$@"; do
    "$prefix/bin/$program" --help | grep -qF "$prefix/lib/$program/" \
        || { echo "$program --help does not name $prefix/lib/$program/"; status=1; }
    shown="$(cd / && QT_QPA_PLATFORM=offscreen QUIZ_RANDOM_SEED=1 QUIZ_BENCH_STARTUP=1 timeout 30 \
        "$prefix/bin/$program" </dev/null 2>/dev/null || true)"
    grep -q '^painted ' <<<"$shown" || { echo "$program, installed, painted no window"; status=1; }
done
# The programs write nothing, beside their data or anywhere else in the tree.
written="$(find "$prefix" -newer "$marker")"
[ -z "$written" ] || { echo "written into the installed tree:"; echo "$written"; status=1; }
exit $status
