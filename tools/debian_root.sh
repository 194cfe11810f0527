#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/debian_root.sh SUITE COMMAND [ARGS...]
# Runs COMMAND in a Debian build root of another release (trixie: Debian 13),
# with this tree mounted at its own path and the build folders named after the
# release, so that one source tree is built, tested and packaged there as on
# the machine's own release. The root is made once by debootstrap and kept in
# QUIZ_DEBIAN_ROOT_CACHE; what the commands install in it stays for the next
# runs. Needs root. Mounts live in a namespace of their own: they end with the
# command, whatever stops it, and never reach the machine's.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
suite="$1"; shift
cache="${QUIZ_DEBIAN_ROOT_CACHE:-/var/cache/quiz-debian-root}"
mirror="${QUIZ_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
root="$cache/$suite"

mkdir -p "$cache"
exec 9>"$cache/$suite.lock"
flock 9
if [ ! -f "$root/.complete" ]; then
    echo "== making the Debian $suite build root (kept in $cache)"
    rm -rf --one-file-system "$root"
    unshare --mount --propagation private \
        debootstrap --variant=buildd "$suite" "$root" "$mirror" >"$cache/$suite-debootstrap.log" 2>&1 \
        || { tail -20 "$cache/$suite-debootstrap.log"; exit 1; }
    printf 'deb %s %s main\ndeb %s %s-updates main\n' "$mirror" "$suite" "$mirror" "$suite" \
        >"$root/etc/apt/sources.list"
    touch "$root/.complete"
fi
# Another run may use the root at the same time; apt inside waits for its lock.
flock -u 9

build="${QUIZ_BUILD_DIR:-$here/build}-$suite"
environment=(PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}"
             QUIZ_BUILD_DIR="$build")
while IFS='=' read -r name value; do
    case "$name" in
        QUIZ_BUILD_DIR|QUIZ_DEBIAN_ROOT_CACHE) ;;
        QUIZ_*|CI|DEB_BUILD_OPTIONS) environment+=("$name=$value") ;;
    esac
done < <(env)

cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root$here"
exec unshare --mount --propagation private bash -c '
    set -e
    root="$1" here="$2"; shift 2
    mount --rbind /dev "$root/dev"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --bind "$here" "$root$here"
    exec chroot "$root" env -i "$@"
' bash "$root" "$here" "${environment[@]}" bash -c 'cd "$0" && exec "$@"' "$here" "$@"
