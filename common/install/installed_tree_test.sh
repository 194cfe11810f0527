#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# installed_tree_test.sh BUILD_DIR CONFIGURED_PREFIX PROGRAM...
# `cmake --install` into a new folder: each program in bin/, its data file in
# share/<program>/, its menu entry, AppStream file, icons at each size and
# manual page, and the guide once, in HTML and Markdown. Each program, started
# by its name in bin/, names its shipped data file in share/<program>/ and,
# offscreen, paints its first window (it shows a message box instead when it
# misses its data).
set -euo pipefail
build="$1" configured="$2"; shift 2
prefix="$(mktemp -d)"
marker="$(mktemp)"
trap 'rm -rf "$prefix" "$marker"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
touch "$marker"
status=0
need() { [ -f "$prefix/$1" ] || { echo "not installed: $1"; status=1; }; }
need share/velmor-quiz-guide/guide-enseignant.html
need share/velmor-quiz-guide/guide-enseignant.md
need share/velmor-quiz-guide/images/carvolin-depart.png
for program in "$@"; do
    id="fr.velmor.$program"
    need "bin/$program"
    need "share/applications/$id.desktop"
    need "share/metainfo/$id.metainfo.xml"
    need "share/man/man1/$program.1"
    for size in 16 24 32 48 64 128 256; do need "share/icons/hicolor/${size}x${size}/apps/$id.png"; done
    guide="$(sed -n "s|^Exec=xdg-open $configured/||p" "$prefix/share/applications/$id.desktop")"
    [ -n "$guide" ] && [ -f "$prefix/$guide" ] || { echo "$id.desktop: its guide action opens no installed guide"; status=1; }
    ls "$prefix/share/$program/" | grep -q . || { echo "no data file in share/$program/"; status=1; }
    "$prefix/bin/$program" --help | grep -qF "$prefix/share/$program/" \
        || { echo "$program --help does not name $prefix/share/$program/"; status=1; }
    shown="$(cd / && QT_QPA_PLATFORM=offscreen QUIZ_RANDOM_SEED=1 QUIZ_BENCH_STARTUP=1 timeout 30 \
        "$prefix/bin/$program" </dev/null 2>/dev/null || true)"
    grep -q '^painted ' <<<"$shown" || { echo "$program, installed, painted no window"; status=1; }
done
# The programs write nothing, beside their data or anywhere else in the tree.
written="$(find "$prefix" -newer "$marker")"
[ -z "$written" ] || { echo "written into the installed tree:"; echo "$written"; status=1; }
exit $status
