#!/usr/bin/env bash
# help_names_the_file_read.sh PROGRAM FOLDER NAME
# With a temporary home and machine folder, PROGRAM --help lists the places of
# its data file NAME in order and names the file it would read now: the
# shipped one, the machine's once there is one, then the user's, and says
# which of two names differing only in case it reads.
set -u
program="$1" folder="$2" name="$3"
root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
export HOME="$root/home" QUIZ_MACHINE_DATA_DIR="$root/machine"
unset XDG_DATA_HOME
user="$HOME/.local/share/$folder" machine="$QUIZ_MACHINE_DATA_DIR/$folder"
upper="$(tr '[:lower:]' '[:upper:]' <<<"$name")"
shipped="$(dirname "$program")/$name"
fail() { echo "$1"; echo "$output"; exit 1; }
expect_read() {
    output="$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help 2>&1)" || fail "exit $?"
    grep -qxF "  1. le vôtre :" <<<"$output" || fail "no user's place first"
    for path in "$user/$name" "$machine/$name" "$shipped"; do
        grep -qxF "     $path" <<<"$output" || fail "no place $path"
    done
    grep -A1 -xF "Fichier lu maintenant :" <<<"$output" | grep -qxF "  $1" || fail "not read now: $1"
}
expect_read "$shipped"
mkdir -p "$machine" "$user"
: >"$machine/$upper"
expect_read "$machine/$upper"
: >"$user/$name"
: >"$user/$upper"
expect_read "$user/$name"
grep -qF "Son dossier contient aussi $upper, qui n'est pas lu" <<<"$output" || fail "the other name not said"
