#!/usr/bin/env bash
# install_test.sh DEB...
# Installs the packages with apt-get into a fresh Debian 12 root, starts each
# program there offscreen until its first window is painted, checks that the
# first screen is the reference one (so the program found its data and its
# faces), turns a spreadsheet's table into a data file with the installed
# converter, then purges the packages and checks that the root holds exactly
# the files it held before. Needs root. The base root made by debootstrap and the
# packages apt downloads are kept in QUIZ_ROOT_CACHE between runs.
set -euo pipefail
source="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
debs=()
for deb in "$@"; do debs+=("$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")"); done
cache="${QUIZ_ROOT_CACHE:-/var/cache/quiz-install-test}"
mirror="${QUIZ_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
started=$(date +%s)

mkdir -p "$cache/archives/partial"
if [ ! -f "$cache/bookworm.tar" ]; then
    echo "== making the base Debian 12 root (kept in $cache)"
    fresh="$(mktemp -d)"
    debootstrap --variant=minbase bookworm "$fresh" "$mirror" >"$cache/debootstrap.log" 2>&1 \
        || { tail -20 "$cache/debootstrap.log"; exit 1; }
    tar -C "$fresh" -cf "$cache/bookworm.tar.part" . && mv "$cache/bookworm.tar.part" "$cache/bookworm.tar"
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
tar -C "$root" -xf "$cache/bookworm.tar"
for fs in proc dev; do mount --bind "/$fs" "$root/$fs"; mounted+=("$root/$fs"); done
mount --bind "$cache/archives" "$root/var/cache/apt/archives"; mounted+=("$root/var/cache/apt/archives")
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/debs" && cp "${debs[@]}" "$root/debs/"
mkdir -m 700 "$root/tmp/runtime"
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 XDG_RUNTIME_DIR=/tmp/runtime "$@"
}

# What the root holds, leaving out apt's and dpkg's own records and logs.
files() {
    in_root find / -xdev \( -path /proc -o -path /dev -o -path /debs -o -path /tmp -o -path /var/log \
        -o -path /var/cache -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /etc/resolv.conf \) -prune \
        -o -print | sort
}

in_root apt-get update -qq -o APT::Sandbox::User=root
files >"$notes/before.txt"
echo "== apt-get install ${debs[*]##*/}"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    $(for deb in "${debs[@]}"; do echo "/debs/${deb##*/}"; done) >"$notes/install.log" 2>&1 \
    || { tail -30 "$notes/install.log"; exit 1; }

status=0
check_program() {
    local program="$1" reference="$2"
    echo "== $program in the fresh root"
    local help
    help="$(in_root "$program" --help)"
    grep -qF "/usr/lib/$program/" <<<"$help" || { echo "$program --help names no installed data file"; status=1; }
    if ! in_root env QT_QPA_PLATFORM=offscreen QUIZ_RANDOM_SEED=1 QUIZ_FIRST_SCREEN=/tmp/first.png \
            timeout 60 "$program" </dev/null | grep -q '^painted '; then
        echo "$program painted no window"; status=1; return
    fi
    local differing
    differing="$(compare -metric AE "$reference" "$root/tmp/first.png" null: 2>&1 || true)"
    if [ "$differing" != 0 ]; then
        echo "$program: its first screen differs from $reference in $differing pixels"
        cp "$root/tmp/first.png" "/tmp/$program-first-screen-installed.png"; status=1
    fi
    for file in "/usr/share/applications/fr.velmor.$program.desktop" \
                "/usr/share/icons/hicolor/256x256/apps/fr.velmor.$program.png"; do
        [ -f "$root$file" ] || { echo "$program: no $file"; status=1; }
    done
}
check_program carvolin "$source/carvolin/tests_window/first_screen.png"
check_program dates_velmor "$source/dates_velmor/tests/first_screen.png"

echo "== dates_velmor-importer in the fresh root"
cp "$source/tools/dates_velmor_importer/tests/data/chapitre.csv" "$root/tmp/"
if ! in_root sh -c 'cd /tmp && dates_velmor-importer chapitre.csv && dates_velmor-importer --verifier dates_velmor.txt' \
        >"$notes/importer.log" 2>&1; then
    echo "a spreadsheet's table did not become a sound data file:"; cat "$notes/importer.log"; status=1
fi
[ -f "$root/usr/share/doc/dates-velmor/guide-enseignant.md" ] || { echo "no teachers' guide"; status=1; }

echo "== apt-get purge, then autoremove"
packages=$(for deb in "${debs[@]}"; do dpkg-deb -f "$deb" Package; done)
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq $packages >"$notes/purge.log" 2>&1
in_root env DEBIAN_FRONTEND=noninteractive apt-get autoremove --purge -y -qq >>"$notes/purge.log" 2>&1
files >"$notes/after.txt"
if ! diff "$notes/before.txt" "$notes/after.txt"; then
    echo "the root does not hold what it held before the install"; status=1
fi
echo "== install test: $(( $(date +%s) - started )) s"
exit $status
