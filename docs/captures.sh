#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the teachers' guide's screenshots from the real windows, under a
# virtual screen, into docs/images/:
#   docs/captures.sh [BUILD_DIR] [DISPLAY]
# BUILD_DIR holds built programs (default: build); DISPLAY is a free display
# number for the virtual screen (default :14).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:-$here/../build}" && pwd)"
export DISPLAY="${2:-:14}"
images="$here/images"
# The same draws on every run, so the pictures change only when the windows do.
export QUIZ_RANDOM_SEED=1

missing=()
for tool in Xvfb:xvfb xdotool:xdotool import:imagemagick icewm:icewm; do
    command -v "${tool%%:*}" >/dev/null || missing+=("${tool#*:}")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

pids=()
work="$(mktemp -d)"
finish() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap finish EXIT

Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 & pids+=($!)
sleep 1
icewm >/dev/null 2>&1 & pids+=($!)
sleep 1

# The visible window whose title matches, once it is there.
window() {
    for _ in $(seq 50); do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)" || true
        [ -n "$id" ] && { sleep 0.5; echo "$id"; return; }
        sleep 0.2
    done
    echo "no window named $1" >&2
    exit 1
}
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.4; }
# A text caret blinks, half a second shown, half hidden: of three frames a
# little less than that apart, the darkest is one with the caret shown.
shot() {
    for frame in 1 2 3; do
        import -frame -window "$window" "$work/frame$frame.png"
        [ "$frame" -lt 3 ] && sleep 0.35
    done
    darkest="$(for frame in "$work"/frame?.png; do
        echo "$(convert "$frame" -colorspace Gray -format '%[fx:mean]' info:) $frame"
    done | sort -g | head -1 | cut -d' ' -f2)"
    cp "$darkest" "$images/$1.png"
    echo "$images/$1.png"
}
start() { "$@" >/dev/null 2>&1 & program=$!; pids+=($program); }
stop() { kill "$program" 2>/dev/null || true; wait "$program" 2>/dev/null || true; }

# Dates_Velmor, in the places its layout gives (window coordinates).
start "$build/dates_velmor/dates_velmor"
window="$(window "^Dates d'histoire$")"
shot dates_velmor-depart
click 29 145                      # "Date donnée"
click 144 81                      # "Commencer l'interrogation"
click 67 181                      # the first event of the list
click 246 149                     # "Valider"
shot dates_velmor-correction
for _ in 1 2 3 4; do
    click 348 82                  # "Continuer"
    click 67 181
    click 246 149
done
click 348 82                      # "Résultats"
shot dates_velmor-bilan
stop

# Dates_Velmor with a data file saved in UTF-8: its refusal.
cp "$build/dates_velmor/dates_velmor" "$work/"
printf 'Titre\r\nNote\r\n1515\r\n---- Ev\xc3\xa9nements\r\n!Marignan\r\n' >"$work/dates_velmor.txt"
start "$work/dates_velmor"
window="$(window "^Error$")"
shot dates_velmor-fichier-refuse
xdotool windowfocus --sync "$window" key Return   # closes it as a person does
stop

# Carvolin, then its access-code panel behind "Consulter".
start "$build/carvolin/carvolin"
window="$(window "^Carvolin$")"
shot carvolin-depart
click 56 99                       # "Consulter"
shot carvolin-code-acces
stop
