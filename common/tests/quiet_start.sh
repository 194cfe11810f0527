#!/usr/bin/env bash
# quiet_start.sh PROGRAM [ARGUMENT...]
# Started from a terminal without XDG_RUNTIME_DIR (su, a container), offscreen,
# the program writes nothing on standard error. A window program ends at its
# first paint (QUIZ_BENCH_STARTUP).
set -u
errors="$(env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen QUIZ_BENCH_STARTUP=1 "$@" 2>&1 >/dev/null)"
status=$?
[ "$status" -eq 0 ] || { echo "$*: exit $status"; echo "$errors"; exit 1; }
[ -z "$errors" ] || { echo "$*: on standard error:"; echo "$errors"; exit 1; }
