#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# install_test.sh DEB...
# Installs the packages with apt-get, Recommends included, into a fresh
# root of the running Debian release; checks their executables' hardening and their Installed-Size;
# starts each program there offscreen until its first window is painted and
# checks that the first screen is the reference one (so the program found its
# data and its faces); turns a spreadsheet's table into a data file with the
# installed converter. A teacher's files are then put in the machine's place
# and in a user's place: after the install, a reinstall and an upgrade to a
# next version (the same packages repacked with a higher version), each
# program reads the user's file for that user and the machine's file for
# another: Carvolin's first question is drawn from it, Dates_Velmor's --help
# names it. Purging the packages leaves the teacher's
# files alone; without them the root holds exactly the files it held before.
# Needs root. The base root made by debootstrap and the packages apt
# downloads are kept in QUIZ_ROOT_CACHE between runs.
set -euo pipefail
source="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
debs=()
for deb in "$@"; do debs+=("$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")"); done
cache="${QUIZ_ROOT_CACHE:-/var/cache/quiz-install-test}"
mirror="${QUIZ_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
started=$(date +%s)
# The release the packages were built on, and so the one they are for.
suite="$(. /etc/os-release && echo "$VERSION_CODENAME")"

mkdir -p "$cache/archives/partial"
if [ ! -f "$cache/$suite.tar" ]; then
    echo "== making the base Debian $suite root (kept in $cache)"
    fresh="$(mktemp -d)"
    debootstrap --variant=minbase "$suite" "$fresh" "$mirror" >"$cache/debootstrap.log" 2>&1 \
        || { tail -20 "$cache/debootstrap.log"; exit 1; }
    tar -C "$fresh" -cf "$cache/$suite.tar.part" . && mv "$cache/$suite.tar.part" "$cache/$suite.tar"
    rm -rf "$fresh"
fi

root="$(mktemp -d)"
notes="$(mktemp -d)"
chmod 755 "$root"
mounted=()
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[$i]}" || true; done
    rm -rf --one-file-system "$root" "$notes"
}
trap cleanup EXIT
tar -C "$root" -xf "$cache/$suite.tar"
for fs in proc dev; do mount --bind "/$fs" "$root/$fs"; mounted+=("$root/$fs"); done
mount --bind "$cache/archives" "$root/var/cache/apt/archives"; mounted+=("$root/var/cache/apt/archives")
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/debs/next" && cp "${debs[@]}" "$root/debs/"
mkdir -m 700 "$root/tmp/runtime"
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 XDG_RUNTIME_DIR=/tmp/runtime "$@"
}
apt_in_root() {
    in_root env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o APT::Sandbox::User=root "$@" >>"$notes/apt.log" 2>&1 \
        || { tail -30 "$notes/apt.log"; exit 1; }
}

# What the root holds, leaving out apt's and dpkg's own records and logs.
files() {
    in_root find / -xdev \( -path /proc -o -path /dev -o -path /debs -o -path /tmp -o -path /var/log \
        -o -path /var/cache -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /etc/resolv.conf \) -prune \
        -o -print | sort
}

in_root apt-get update -qq -o APT::Sandbox::User=root
files >"$notes/before.txt"
installed() { in_root dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | sort; }
installed >"$notes/packages-before.txt"
echo "== apt-get install ${debs[*]##*/}, with what they recommend"
apt_in_root install $(for deb in "${debs[@]}"; do echo "/debs/${deb##*/}"; done)

status=0
fail() { echo "$*"; status=1; }
packages=$(for deb in "${debs[@]}"; do dpkg-deb -f "$deb" Package; done)
# Ours: what our packages installed, that the root did not hold before.
for package in $packages; do in_root dpkg -L "$package"; done | sort -u | comm -23 - "$notes/before.txt" >"$notes/ours.txt"
for package in $packages; do
    in_root dpkg-query -W -f='${Status}\n' "$package" | grep -q "install ok installed" || fail "$package is not installed"
done
for package in velmor-quiz-guide xdg-utils; do
    in_root dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q "install ok installed" \
        || fail "$package, recommended, is not installed"
done

echo "== hardening-check on the installed executables"
# Without the control-flow check: Debian's C start files carry no CET note,
# so no program linked on it (/usr/bin/ls neither) can show one. Debian 13's
# hardening-check adds a branch-protection check that the release's own
# programs fail too on amd64: where /usr/bin/ls fails it, it is left out.
hardening=(--nocfprotection)
if [[ "$(hardening-check --help 2>&1 || true)" == *--nobranchprotection* ]] \
        && [[ "$(hardening-check "$root/usr/bin/ls" 2>&1 || true)" == *"Branch Protection: no"* ]]; then
    hardening+=(--nobranchprotection)
    echo "(branch protection left out: the release's own /usr/bin/ls has none)"
fi
for package in $packages; do
    for executable in $(in_root dpkg -L "$package" | grep '^/usr/bin/'); do
        if hardening-check "${hardening[@]}" "$root$executable" >"$notes/hardening.txt" 2>&1; then
            echo "$executable: $(grep ': yes' "$notes/hardening.txt" | cut -d: -f1 | sed 's/^ *//' | paste -sd, | sed 's/,/, /g')"
        else
            cat "$notes/hardening.txt"; status=1
        fi
    done
    # Installed-Size, in KiB, is that of the files the package installed.
    declared="$(in_root dpkg-query -W -f='${Installed-Size}' "$package")"
    actual="$(in_root dpkg -L "$package" | while read -r path; do
        [ -f "$root$path" ] && [ ! -L "$root$path" ] && stat -c %s "$root$path"; done \
        | awk '{ kib += int(($1 + 1023) / 1024) } END { print kib + 0 }')"
    if [ "$actual" -gt "$declared" ] || [ "$declared" -gt $(( actual + actual / 10 + 8 )) ]; then
        fail "$package: Installed-Size $declared KiB for $actual KiB of files"
    fi
done

# first_screen PROGRAM FILE [HOME]: the program's first screen, offscreen, in FILE.
first_screen() {
    in_root env HOME="${3:-/root}" QT_QPA_PLATFORM=offscreen QUIZ_RANDOM_SEED=1 QUIZ_FIRST_SCREEN="$2" \
        timeout 60 "$1" </dev/null | grep -q '^painted '
}
same_screen() {
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]
}
check_program() {
    local program="$1" reference="$2"
    echo "== $program in the fresh root"
    in_root "$program" --help | grep -qF "/usr/share/$program/" || fail "$program --help names no shipped data file"
    if ! first_screen "$program" /tmp/first.png; then
        fail "$program painted no window"; return
    fi
    if ! same_screen "$reference" "$root/tmp/first.png"; then
        cp "$root/tmp/first.png" "/tmp/$program-first-screen-installed.png"
        fail "$program: its first screen differs from $reference (see /tmp/$program-first-screen-installed.png)"
    fi
    for file in "/usr/share/applications/fr.velmor.$program.desktop" \
                "/usr/share/icons/hicolor/16x16/apps/fr.velmor.$program.png" \
                "/usr/share/icons/hicolor/256x256/apps/fr.velmor.$program.png"; do
        [ -f "$root$file" ] || fail "$program: no $file"
    done
    grep -qx "Exec=xdg-open /usr/share/velmor-quiz-guide/guide-enseignant.html" \
        "$root/usr/share/applications/fr.velmor.$program.desktop" || fail "$program: no menu action for the guide"
}
check_program carvolin "$source/carvolin/tests_window/first_screen.png"
check_program dates_velmor "$source/dates_velmor/tests/first_screen.png"
for file in guide-enseignant.html guide-enseignant.md images/carvolin-depart.png; do
    [ -f "$root/usr/share/velmor-quiz-guide/$file" ] || fail "the teachers' guide has no $file"
done

echo "== dates_velmor-importer in the fresh root"
cp "$source/tools/dates_velmor_importer/tests/data/chapitre.csv" "$root/tmp/"
head -4 "$source/tools/dates_velmor_importer/tests/data/chapitre.csv" >"$root/tmp/debut.csv"
if ! in_root sh -c 'cd /tmp && dates_velmor-importer chapitre.csv && dates_velmor-importer --verifier dates_velmor.txt &&
                    mkdir debut && dates_velmor-importer debut.csv debut/dates_velmor.txt' \
        >"$notes/importer.log" 2>&1; then
    fail "a spreadsheet's table did not become a sound data file:"; cat "$notes/importer.log"
fi

# A teacher's files, two a program: one for the machine, one for a user.
# Carvolin's hold a dozen départements each, none in both, so that their
# first questions differ.
teacher="$root/tmp/teacher"
mkdir -p "$teacher"/{machine,user}/{carvolin,dates_velmor}
sed -n '1p;2,13p' "$source/carvolin/carvolin.txn" >"$teacher/machine/carvolin/carvolin.txn"
sed -n '1p;14,25p' "$source/carvolin/carvolin.txn" >"$teacher/user/carvolin/carvolin.txn"
cp "$root/tmp/dates_velmor.txt" "$teacher/machine/dates_velmor/dates_velmor.txt"
cp "$root/tmp/debut/dates_velmor.txt" "$teacher/user/dates_velmor/dates_velmor.txt"
# What Carvolin's first screen is with each file: the program copied beside
# it, as the shipped file, before either place holds one. Dates_Velmor's first
# screen shows nothing of its file: its --help names the file it reads.
for place in machine user; do
    beside="/tmp/teacher/$place/carvolin"
    cp "$root/usr/bin/carvolin" "$root$beside/"
    first_screen "$beside/carvolin" "$beside/expected.png" || fail "carvolin painted no window beside the $place file"
    rm "$root$beside/carvolin"
done
same_screen "$teacher/machine/carvolin/expected.png" "$teacher/user/carvolin/expected.png" \
    && fail "carvolin: the teacher's two files give the same first screen, which tells nothing"
mkdir -p "$root/home/eleve" "$root/home/autre"
declare -A placed
for program in carvolin dates_velmor; do
    file="$(ls "$teacher/machine/$program/" | grep -v png)"
    mkdir -p "$root/usr/local/share/$program" "$root/home/eleve/.local/share/$program"
    cp "$teacher/machine/$program/$file" "$root/usr/local/share/$program/"
    cp "$teacher/user/$program/$file" "$root/home/eleve/.local/share/$program/"
    placed[machine/$program]="/usr/local/share/$program/$file"
    # --help writes the user's home as ~.
    placed[user/$program]="~/.local/share/$program/$file"
done
teachers_files_read() {
    local when="$1"
    for program in carvolin dates_velmor; do
        for who in machine:/home/autre user:/home/eleve; do
            local place="${who%%:*}" home="${who#*:}"
            in_root env HOME="$home" "$program" --help | grep -A1 "^Fichier lu maintenant" \
                | grep -qxF "  ${placed[$place/$program]}" || fail "$program, $when: --help does not name the $place's file as read"
            first_screen "$program" /tmp/teacher.png "$home" || { fail "$program painted no window $when"; continue; }
            if [ "$program" = carvolin ] && ! same_screen "$teacher/$place/$program/expected.png" "$root/tmp/teacher.png"; then
                fail "$program, $when: its first question is not drawn from the $place's file"
            fi
        done
    done
    echo "$when: each program read the user's file, and the machine's for another user"
}
teachers_files_read "after the install"

echo "== apt-get install --reinstall"
apt_in_root install --reinstall $(for deb in "${debs[@]}"; do echo "/debs/${deb##*/}"; done)
teachers_files_read "after a reinstall"

echo "== an upgrade to the next version"
version="$(dpkg-deb -f "${debs[0]}" Version)"
next="${version%.*}.$(( ${version##*.} + 1 ))"
for deb in "${debs[@]}"; do
    unpacked="$notes/unpacked"
    rm -rf "$unpacked" && dpkg-deb -R "$deb" "$unpacked"
    sed -i "s/^Version: .*/Version: $next/" "$unpacked/DEBIAN/control"
    package="$(dpkg-deb -f "$deb" Package)"
    dpkg-deb -b "$unpacked" "$root/debs/next/${package}_${next}.deb" >/dev/null
done
apt_in_root install $(cd "$root/debs/next" && for deb in *.deb; do echo "/debs/next/$deb"; done)
for package in $packages; do
    [ "$(in_root dpkg-query -W -f='${Version}' "$package")" = "$next" ] || fail "$package was not upgraded to $next"
done
teachers_files_read "after the upgrade to $next"

echo "== apt-get purge, then autoremove"
apt_in_root purge $packages
# What came with ours only because it is recommended (perl and
# ca-certificates, for xdg-utils) apt keeps by default, as the base system
# recommends or suggests it too; it came with ours, so it goes with them.
apt_in_root autoremove --purge -o APT::AutoRemove::RecommendsImportant=false -o APT::AutoRemove::SuggestsImportant=false
for program in carvolin dates_velmor; do
    [ -f "$root/usr/local/share/$program/$(ls "$teacher/machine/$program/" | grep -v png)" ] \
        || fail "purging $program took the teacher's file away"
done
rm -rf "$root/usr/local/share/carvolin" "$root/usr/local/share/dates_velmor" "$root/home/eleve" "$root/home/autre"
files >"$notes/after.txt"
installed >"$notes/packages-after.txt"
# What apt still keeps once ours are gone is held by Debian's own packages
# (on Debian 13 systemd-sysv is Protected, and apt's own alternative
# "base-passwd | adduser" holds adduser once at-spi2-core's chain brought it):
# it must have come as a dependency, never as one of ours or marked by hand.
kept="$(comm -13 "$notes/packages-before.txt" "$notes/packages-after.txt" | awk '{ print $2 }')"
in_root apt-mark showauto >"$notes/auto.txt"
strays="$(echo "$kept" | grep -v -x -F -f "$notes/auto.txt" || true)"
[ -z "$strays" ] || fail "after the purge, the root holds packages not installed as dependencies: $strays"
[ -z "$kept" ] || echo "kept by apt for Debian's own packages: $(echo $kept)"
echo "$kept" | sed '/^$/d' >"$notes/kept-by-debian.txt"
for package in $packages; do
    ! grep -qx "$package" <<<"$kept" || fail "purged, $package is still installed"
done
left="$(comm -12 "$notes/ours.txt" "$notes/after.txt")"
[ -z "$left" ] || fail "purged, our packages left: $left"
# Debian's own packages that came as Recommends (dbus, adduser) leave what
# their scripts made (/etc/machine-id, /run/...); none of it is ours, nor are
# the files of the packages apt keeps.
if [ -s "$notes/kept-by-debian.txt" ]; then
    in_root dpkg -L $(cat "$notes/kept-by-debian.txt") | sort -u >"$notes/kept-files.txt"
else
    : >"$notes/kept-files.txt"
fi
others="$(comm -13 "$notes/before.txt" "$notes/after.txt" | comm -23 - "$notes/kept-files.txt" \
    | grep -v -e '^/etc/' -e '^/run/' -e '^/var/lib/' -e '^/root/.ssh$' || true)"
[ -z "$others" ] || fail "after the purge, the root holds what it did not before: $others"
echo "== install test: $(( $(date +%s) - started )) s"
exit $status
