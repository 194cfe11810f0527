#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# answers_without_window.sh PROGRAM ARGUMENT TEXT...
# The program, given ARGUMENT and no display to open a window on, exits 0
# and prints every TEXT.
set -u
program="$1" argument="$2"; shift 2
output="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$argument" 2>&1)"
status=$?
[ "$status" -eq 0 ] || { echo "$program $argument: exit $status"; echo "$output"; exit 1; }
for text in "$@"; do
    grep -qF -- "$text" <<<"$output" || { echo "$program $argument: no \"$text\" in:"; echo "$output"; exit 1; }
done
