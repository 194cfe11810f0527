# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that need an X server of their own: a work folder,
# the processes to stop at the end ($pids), an Xvfb on a display it picks
# itself (DISPLAY exported) and a private runtime folder, $work/run.
work="$(mktemp -d)"
pids=()
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
mkdir -m 700 "$work/run"
