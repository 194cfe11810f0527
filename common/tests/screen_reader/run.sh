#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The screen-reader test: both programs on a display of their own, a session
# bus and the accessibility bus, played by keyboard from bus_test.py.
#   common/tests/screen_reader/run.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "$1" && pwd)"
. "$here/../own_display.sh"
export HOME="$work" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 NO_AT_BRIDGE=0
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    launcher=$!
    sleep 1
    status=0
    /usr/bin/python3 "$1/bus_test.py" "$2" || status=$?
    kill $launcher 2>/dev/null
    exit $status' bash "$here" "$build"
