#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run.sh WINDOWS_BUILD HOST_BUILD
# The Windows build under Wine, in a Wine prefix and an X display of its own:
# the test suites; the programs' console answers; the converter on a path with
# accents and spaces; each program's first screen, whose pictures must be the
# Linux first screen's; the setup program's silent install, the installed
# programs, and the silent uninstall, which must leave nothing of ours.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source="$(cd "$here/../.." && pwd)"
build="$(cd "$1" && pwd)" host="$(cd "$2" && pwd)"
work="$(mktemp -d /tmp/quiz-wine.XXXXXX)"
export WINEPREFIX="$work/prefix" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
run() { "$here/wine.sh" "$@"; }

fail() { echo "FAIL: $*" >&2; exit 1; }
servers=()  # the X servers and window managers started here
lanes=()    # the window suites' Wine prefixes
cleanup() {
    for prefix in "$WINEPREFIX" "${lanes[@]}"; do
        WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    done
    [ ${#servers[@]} -eq 0 ] || kill "${servers[@]}" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# new_display: an X server of its own on a free display, whose number it sets
# in $display.
new_display() {
    display=""
    for candidate in $(shuf -i 50-99); do
        [ -e "/tmp/.X11-unix/X$candidate" ] || [ -e "/tmp/.X$candidate-lock" ] || { display="$candidate"; break; }
    done
    [ -n "$display" ] || fail "no free X display"
    Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    servers+=($!)
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
}
new_display
export DISPLAY=":$display"

windows_path() { run winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# new_prefix: the Wine prefix WINEPREFIX made. Wine has none of the faces the
# layouts name; the free look-alikes Linux draws with stand in for them.
new_prefix() {
    run wineboot -i >/dev/null 2>&1
    wineserver -w
    for face in "Arial=Liberation Sans" "Microsoft Sans Serif=Liberation Sans" "MS Sans Serif=Liberation Sans" \
                "Arial Black=DejaVu Sans"; do
        run reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${face%%=*}" /d "${face#*=}" /f >/dev/null
    done
}

echo "== Wine prefix"
new_prefix

# Real windows, real keys and clicks: the window suites start now, in lanes
# beside the rest, and report at the end. Each lane has its own Wine prefix
# (some 700 MB while it runs), as a prefix has one foreground window for all
# its programs and two suites side by side take each other's focus, and its own
# display with a window manager, without which Wine waits two seconds at each
# window it hides for the manager's answer. A lane is a ctest pattern and the
# cases of it to run; the Carvolin monkey's cases are the longest, two to a
# lane. Not run here: licences checks the source tree, as on Linux; the help
# and version tests' Windows form is the console section below; the
# help_names_the_file_read, quiet_start, man page and importer_command tests
# are Linux scripts, which start the program without Wine and name Linux's
# folders and platforms.
window_lanes=(
    'carvolin_monkey_test */shipped_O:*/small_plain'
    'carvolin_monkey_test */shipped_V:*/small_V'
    'carvolin_monkey_test */shipped_plain:*/small_O'
    'form_view_test|group_box_style_test|carvolin_window_test|carvolin_dense_screen_test|CarvolinStart\..*|CarvolinDataPlace\..*|carvolin_desktop_icon_test|dates_velmor_window_test|dates_velmor_dense_screen_test|dates_velmor_monkey_test|DatesVelmorDataPlace\..*|dates_velmor_desktop_icon_test *'
)
lane_pids=()
for lane in "${!window_lanes[@]}"; do
    new_display
    DISPLAY=":$display" icewm >/dev/null 2>&1 &
    servers+=($!)
    lanes+=("$work/lane$lane")
    (
        export WINEPREFIX="$work/lane$lane" DISPLAY=":$display" GTEST_FILTER="${window_lanes[$lane]#* }"
        new_prefix
        ctest --test-dir "$build" --output-on-failure --no-tests=error --timeout 600 -j 1 -R "^(${window_lanes[$lane]%% *})\$"
    ) >"$work/lane$lane.log" 2>&1 &
    lane_pids+=($!)
done

echo "== test suites that need no display, under Wine"
# Loading, series, evaluation, search, summary, the converter, Windows-1252
# texts, the French order, the embedded pictures. Wine's text drawing makes
# the shipped file's widest correction 681 pixels wide where Linux and the
# window allow 675: the shipped file's own checks, and the warnings that quote
# a text's width in pixels, wait for a real Windows.
GTEST_FILTER='-ShippedData.*:Cases/Avertissement.*/event_wider_than_the_question:Cases/Avertissement.*/long_date_named_by_its_own_cell' ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc)" \
    -R '^(common_test|carvolin_test|dates_velmor_test|dates_velmor_importer_test|carvolin_pictures_test|dates_velmor_pictures_test)$'

echo "== --help and --version, from a windowed program, in the console"
expect_output() {  # expect_output TEXT COMMAND...: exit 0 and TEXT in the output
    local text="$1"; shift
    local output
    output="$(run "$@" 2>&1 | tr -d '\r')" || fail "$* exited $?: $output"
    grep -qF -- "$text" <<<"$output" || fail "no \"$text\" from $*: $output"
}
expect_output "Utilisation : carvolin" "$build/carvolin/carvolin.exe" --help
expect_output "CARVOLIN_CODE_ACCES" "$build/carvolin/carvolin.exe" --help
expect_output "carvolin 1." "$build/carvolin/carvolin.exe" --version
expect_output "Utilisation : dates_velmor" "$build/dates_velmor/dates_velmor.exe" --help
expect_output "dates_velmor 1." "$build/dates_velmor/dates_velmor.exe" --version
expect_output "écrit le fichier de données" "$build/tools/dates_velmor_importer/dates_velmor-importer.exe" --aide

echo "== the converter, on a path with accents and spaces"
documents="$WINEPREFIX/drive_c/users/Hélène/Mes documents"
mkdir -p "$documents"
cp "$source/tools/dates_velmor_importer/tests/data/chapitre.csv" "$documents/chapitre.csv"
(cd "$documents" && run "$build/tools/dates_velmor_importer/dates_velmor-importer.exe" \
    'C:\users\Hélène\Mes documents\chapitre.csv' 'C:\users\Hélène\Mes documents\dates_velmor.txt') \
    || fail "the converter refused C:\\users\\Hélène\\Mes documents\\chapitre.csv"
[ -s "$documents/dates_velmor.txt" ] || fail "the converter wrote no data file"
expect_output "" "$build/tools/dates_velmor_importer/dates_velmor-importer.exe" --verifier \
    'C:\users\Hélène\Mes documents\dates_velmor.txt'

# first_screen PROGRAM.exe FILE.png: what the window shows at its first paint.
first_screen() {
    rm -f "$2"
    QUIZ_RANDOM_SEED=1 QUIZ_FIRST_SCREEN="$(windows_path "$2")" timeout 120 "$here/wine.sh" "$1" >/dev/null 2>&1 \
        || fail "$1 did not paint its first screen"
    [ -s "$2" ] || fail "$1 saved no first screen"
}

echo "== first screens: the pictures as on Linux"
# same_pictures SHOWN REFERENCE AREAS_FILE: each area (WxH+X+Y) of the file,
# where the window shows pictures (its banner, maps and pictures, but the band
# where the first question writes its name on Carvolin's map), the same in both
# screens, pixel for pixel, once the colour of the panels behind the see-through
# pictures is the Linux one: Windows gives its own (245 grey under Wine, where
# Linux's style has 239).
same_pictures() {
    local shown="$1" reference="$2" area differing
    [ "$(identify -format %wx%h "$shown")" = "$(identify -format %wx%h "$reference")" ] \
        || fail "$shown is $(identify -format %wx%h "$shown"), not $(identify -format %wx%h "$reference")"
    convert "$shown" -fill '#EFEFEF' -opaque '#F5F5F5' "$shown.panels.png"
    while read -r area; do
        differing="$(compare -metric AE "$shown.panels.png[$area]" "$reference[$area]" null: 2>&1)" || true
        [ "$differing" = 0 ] || fail "$shown: $differing pixels differ from $reference in $area"
    done <"$3"
}
first_screen "$build/carvolin/carvolin.exe" "$work/carvolin.png"
same_pictures "$work/carvolin.png" "$source/carvolin/tests_window/first_screen.png" "$here/carvolin_pictures.txt"
first_screen "$build/dates_velmor/dates_velmor.exe" "$work/dates_velmor.png"
same_pictures "$work/dates_velmor.png" "$source/dates_velmor/tests/first_screen.png" "$here/dates_velmor_pictures.txt"

echo "== setup program: silent install, the installed programs, silent uninstall"
setup="$(ls "$build"/carvolin-dates-histoire-*-setup.exe)"
# The prefix's files, but Windows' own and the temporary ones.
listing() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path "./users/*/Temp" -prune \
        -o -path "./users/*/AppData/Local/Temp" -prune -o -print | sort)
}
registry() { run reg query "$1" >/dev/null 2>&1; }
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\CarvolinDatesHistoire'
listing >"$work/before.txt"
run "$setup" /S
wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/Carvolin et Dates d'histoire"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
for file in carvolin.exe carvolin.txn dates_velmor.exe dates_velmor.txt dates_velmor-importer.exe licences.txt \
            guide/guide-enseignant.html desinstaller.exe; do
    [ -s "$installed/$file" ] || fail "the setup program installed no $file"
done
for link in "Carvolin.lnk" "Dates d'histoire.lnk" "Guide de l'enseignant - Carvolin et Dates d'histoire.lnk"; do
    [ -s "$menu/$link" ] || fail "no Start menu entry $link"
done
registry "$key" || fail "the uninstaller is not in the applications list"
first_screen "$installed/carvolin.exe" "$work/installed_carvolin.png"
first_screen "$installed/dates_velmor.exe" "$work/installed_dates_velmor.png"
du -sk "$installed" | cut -f1 | xargs printf 'installed: %s kB\n'
# A teacher's own data file, in the user's data folder, outlives the programs.
teacher="users/$(id -un)/AppData/Roaming/dates_velmor"
mkdir -p "$WINEPREFIX/drive_c/$teacher"
cp "$source/dates_velmor/dates_velmor.txt" "$WINEPREFIX/drive_c/$teacher/dates_velmor.txt"
run "$installed/desinstaller.exe" /S
# The uninstaller runs from a copy of itself, which it starts and leaves.
wineserver -w
registry "$key" && fail "the uninstaller left its entry in the applications list"
left="$(listing | grep -v "^\./$teacher" | comm -13 "$work/before.txt" -)"
[ -z "$left" ] || fail "the uninstaller left: $left"
[ -s "$WINEPREFIX/drive_c/$teacher/dates_velmor.txt" ] || fail "the uninstaller took the teacher's data file"
echo "== window suites, under Wine"
lanes_failed=""
for lane in "${!lane_pids[@]}"; do
    wait "${lane_pids[$lane]}" || lanes_failed+=" ${window_lanes[$lane]}"
    cat "$work/lane$lane.log"
done
[ -z "$lanes_failed" ] || fail "window suites failed:$lanes_failed"
echo "== Windows: all passed"
