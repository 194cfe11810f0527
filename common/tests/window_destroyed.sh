#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# window_destroyed.sh PROGRAM
# Under an X server of its own, the program's window destroyed from outside
# (xdotool windowclose) ends the program. Skipped (77) without Xvfb or xdotool.
set -u
program="$1"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
. "$(dirname "${BASH_SOURCE[0]}")/own_display.sh"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY HOME="$work" XDG_RUNTIME_DIR="$work/run" "$program" >/dev/null 2>&1 &
started=$!
pids+=("$started")
window="$(timeout 20 xdotool search --sync --onlyvisible --pid "$started" 2>/dev/null | head -n 1)"
[ -n "$window" ] || { echo "no window shown"; exit 1; }
xdotool windowclose "$window"
for _ in $(seq 100); do
    kill -0 "$started" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$started" 2>/dev/null; then
    echo "still running 10 s after its window was destroyed"
    exit 1
fi
wait "$started"
status=$?
[ "$status" -lt 128 ] || { echo "ended by signal $((status - 128))"; exit 1; }
echo "ended with its window, status $status"
