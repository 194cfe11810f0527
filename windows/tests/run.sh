#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# run.sh WINDOWS_BUILD HOST_BUILD
# The Windows build under Wine, in a Wine prefix and an X display of its own:
# the test suites; the programs' console answers; the converter on a path with
# accents and spaces; each program's first screen, whose pictures must be the
# Linux first screen's; the setup program's silent install, the installed
# programs, and the silent uninstall, which must leave nothing of ours; then,
# as a user who may not write into the programs' folder (in a prefix of its
# own), a per-user install, the programs and the converter there, and its
# uninstall.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source="$(cd "$here/../.." && pwd)"
build="$(cd "$1" && pwd)" host="$(cd "$2" && pwd)"
work="$(mktemp -d /tmp/quiz-wine.XXXXXX)"
export WINEPREFIX="$work/prefix" WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
# A user who may not write into the programs' folder, with a home of its
# own: nobody, when the caller is root, whom no permission stops; else the
# caller. lock makes a folder one such a user may not write to, unlock gives
# it back. as_user is empty while Wine runs as the caller.
user_home="$work/eleve"
mkdir "$user_home"
if [ "$(id -u)" -eq 0 ]; then
    unprivileged=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$user_home")
    chown 65534:65534 "$user_home"
    chmod o+x "$work"
    lock() { chown -R root:root "$1"; }
    unlock() { chown -R 65534:65534 "$1"; }
else
    unprivileged=(env HOME="$user_home")
    lock() { chmod -R a-w "$1"; }
    unlock() { chmod -R u+w "$1"; }
fi
as_user=() wine_sh="$here/wine.sh"
run() { "${as_user[@]}" "$wine_sh" "$@"; }
wine_wait() { "${as_user[@]}" wineserver -w; }

fail() { echo "FAIL: $*" >&2; exit 1; }
servers=()  # the X servers and window managers started here
lanes=()    # the window suites' Wine prefixes
cleanup() {
    for prefix in "$work/prefix" "${lanes[@]}"; do
        WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
    done
    WINEPREFIX="$user_home/prefix" "${unprivileged[@]}" wineserver -k 2>/dev/null || true
    [ ${#servers[@]} -eq 0 ] || kill "${servers[@]}" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# new_display: an X server of its own on a display that it picks itself, so
# that no other server takes the number between a look and the start; the
# number is set in $display.
new_display() {
    local number="$work/display.$RANDOM$RANDOM"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$number" >/dev/null 2>&1 &
    servers+=($!)
    for _ in $(seq 100); do [ -s "$number" ] && break; sleep 0.1; done
    display="$(tr -d '\n' <"$number")"
    [ -n "$display" ] || fail "no X display"
}
new_display
export DISPLAY=":$display"

windows_path() { run winepath -w "$1" 2>/dev/null | tr -d '\r'; }

# Wine has none of the faces the layouts name; the free look-alikes Linux
# draws with stand in for them.
faces="$work/faces.reg"
printf '%s\r\n' REGEDIT4 '' '[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]' '"Arial"="Liberation Sans"' \
    '"Microsoft Sans Serif"="Liberation Sans"' '"MS Sans Serif"="Liberation Sans"' '"Arial Black"="DejaVu Sans"' \
    >"$faces"
new_prefix() {
    run wineboot -i >/dev/null 2>&1
    wine_wait
    run reg import "Z:${faces//\//\\}" >/dev/null
}
echo "== Wine prefixes: the caller's, and the unprivileged user's meanwhile"
# What that user runs is copied where it may read it, wherever the tree is.
cp "$here/wine.sh" "$user_home/"
(
    as_user=("${unprivileged[@]}") wine_sh="$user_home/wine.sh"
    export WINEPREFIX="$user_home/prefix"
    cd "$user_home"
    new_prefix
) &
user_prefix=$!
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
GTEST_FILTER='-ShippedData.*:Cases/Avertissement.*/event_wider_than_the_question:Cases/Avertissement.*/long_date_named_by_its_own_cell:Cases/Avertissement.*/date_wider_than_its_question' ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc)" \
    -R '^(common_test|carvolin_test|dates_velmor_test|dates_velmor_importer_test|carvolin_pictures_test|dates_velmor_pictures_test|desktop_identity_test)$'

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
    QUIZ_RANDOM_SEED=1 QUIZ_FIRST_SCREEN="$(windows_path "$2")" timeout 120 "${as_user[@]}" "$wine_sh" "$1" \
        >/dev/null 2>&1 \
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
# pictures_as_on_linux CARVOLIN.exe DATES_VELMOR.exe FOLDER: both first
# screens, saved in FOLDER, with the Linux first screens' pictures.
pictures_as_on_linux() {
    first_screen "$1" "$3/carvolin.png"
    same_pictures "$3/carvolin.png" "$source/carvolin/tests_window/first_screen.png" "$here/carvolin_pictures.txt"
    first_screen "$2" "$3/dates_velmor.png"
    same_pictures "$3/dates_velmor.png" "$source/dates_velmor/tests/first_screen.png" \
        "$here/dates_velmor_pictures.txt"
}
pictures_as_on_linux "$build/carvolin/carvolin.exe" "$build/dates_velmor/dates_velmor.exe" "$work"

echo "== setup program: silent install, the installed programs, silent uninstall"
setup="$(ls "$build"/carvolin-dates-histoire-*-setup.exe)"
# The prefix's files, but Windows' own and the temporary ones.
listing() {
    (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path "./users/*/Temp" -prune \
        -o -path "./users/*/AppData/Local/Temp" -prune -o -print | sort)
}
registry() { run reg query "$1" >/dev/null 2>&1; }
# nothing_left BEFORE KEPT: fails if the prefix holds what the listing BEFORE
# did not, but under KEPT (a teacher's own data folder).
nothing_left() {
    local left
    left="$(listing | grep -v "^\./$2" | comm -13 "$1" -)"
    [ -z "$left" ] || fail "the uninstaller left: $left"
}
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\CarvolinDatesHistoire'
listing >"$work/before.txt"
run "$setup" /S
wine_wait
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
# Every file of a folder, with its size and time: the programs write nothing
# into their own (Program Files is not a user's to write).
contents() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }
contents "$installed" >"$work/installed.txt"
first_screen "$installed/carvolin.exe" "$work/installed_carvolin.png"
first_screen "$installed/dates_velmor.exe" "$work/installed_dates_velmor.png"
contents "$installed" | diff "$work/installed.txt" - || fail "a program wrote into its own folder"
du -sk "$installed" | cut -f1 | xargs printf 'installed: %s kB\n'
# A teacher's own data file, in the user's data folder, outlives the programs.
teacher="users/$(id -un)/AppData/Roaming/dates_velmor"
mkdir -p "$WINEPREFIX/drive_c/$teacher"
cp "$source/dates_velmor/dates_velmor.txt" "$WINEPREFIX/drive_c/$teacher/dates_velmor.txt"
run "$installed/desinstaller.exe" /S
# The uninstaller runs from a copy of itself, which it starts and leaves.
wine_wait
registry "$key" && fail "the uninstaller left its entry in the applications list"
nothing_left "$work/before.txt" "$teacher"
[ -s "$WINEPREFIX/drive_c/$teacher/dates_velmor.txt" ] || fail "the uninstaller took the teacher's data file"

echo "== per-user install into a Programs folder that was there before: it stays"
programs="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs"
mkdir -p "$programs"
listing >"$work/before.txt"
run "$setup" /S /CurrentUser
wine_wait
[ -s "$programs/Carvolin et Dates d'histoire/carvolin.exe" ] || fail "no per-user install in $programs"
run "$programs/Carvolin et Dates d'histoire/desinstaller.exe" /S
wine_wait
changed="$(listing | diff "$work/before.txt" -)" || fail "the per-user uninstall changed: $changed"

echo "== as a user without rights on the programs' folder: install, programs, converter, uninstall"
wait "$user_prefix" || fail "the unprivileged user's Wine prefix was not made"
cp "$setup" "$user_home/"
setup="$user_home/${setup##*/}" as_user=("${unprivileged[@]}") wine_sh="$user_home/wine.sh"
export WINEPREFIX="$user_home/prefix"
cd "$user_home"
user_name="$("${as_user[@]}" id -un)"
listing >"$work/before.txt"
run "$setup" /S /CurrentUser
wine_wait
own="$WINEPREFIX/drive_c/users/$user_name/AppData/Local/Programs/Carvolin et Dates d'histoire"
[ -s "$own/carvolin.exe" ] || fail "no per-user install for $user_name"
# Now the folder is as Program Files is to a user who is no administrator.
lock "$own"
pictures_as_on_linux "$own/carvolin.exe" "$own/dates_velmor.exe" "$user_home"
cp "$source/tools/dates_velmor_importer/tests/data/chapitre.csv" "$user_home/chapitre.csv"
# Asked to write into the programs' folder, the converter says it cannot (its
# exit status 1, not a crash's).
status=0
refusal="$(cd "$own" && run "$own/dates_velmor-importer.exe" --remplacer "$(windows_path "$user_home/chapitre.csv")" \
    2>&1 | tr -d '\r')" || status=$?
[ "$status" = 1 ] && grep -qF "dates_velmor.txt : impossible de l'écrire" <<<"$refusal" \
    || fail "the converter, asked to write into the programs' folder, exited $status: $refusal"
expect_output "Quiz installé pour vous" "$own/dates_velmor-importer.exe" --installer "$(windows_path "$user_home/chapitre.csv")"
unlock "$own"
run "$own/desinstaller.exe" /S
wine_wait
nothing_left "$work/before.txt" "users/$user_name/AppData/Roaming/dates_velmor"
echo "== window suites, under Wine"
lanes_failed=""
for lane in "${!lane_pids[@]}"; do
    wait "${lane_pids[$lane]}" || lanes_failed+=" ${window_lanes[$lane]}"
    cat "$work/lane$lane.log"
done
[ -z "$lanes_failed" ] || fail "window suites failed:$lanes_failed"
echo "== Windows: all passed"
