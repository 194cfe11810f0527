#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# no_display.sh PROGRAM
# Without a display (none named, or an X server that is not there), the
# program says so in French and ends with an error status, not a core.
set -u
program="$1"
fail=0
check() {
    local what="$1"; shift
    errors="$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)"
    status=$?
    if [ "$status" -ne 1 ]; then
        echo "$what: exit $status, not 1"; echo "$errors"; fail=1
    fi
    if ! grep -q "aucun écran n'est accessible" <<<"$errors"; then
        echo "$what: not said in French:"; echo "$errors"; fail=1
    fi
    if grep -q "This application failed to start" <<<"$errors"; then
        echo "$what: the toolkit's own message:"; echo "$errors"; fail=1
    fi
}
check "no DISPLAY" env -u DISPLAY
# A display number with no server and no socket behind it.
display=:$((200 + RANDOM % 500))
while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=:$(( ${display#:} + 1 )); done
check "DISPLAY=$display, no server" env DISPLAY="$display"
exit "$fail"
