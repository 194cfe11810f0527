#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows from Debian's own qt6-base source package, the
# version the host's Qt has, and keeps it in a cache folder between runs:
#   windows/build_qt.sh CACHE_FOLDER     prints the Qt folder (prefix) on its last line
# The source is fetched with an apt configuration of our own (the machine's
# lists have no source entries), so nothing of the system's is changed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="$1"
jobs="${QUIZ_JOBS:-$(nproc)}"
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
# The recipe is this script and the toolchain file: a change to either builds again.
recipe="$(cat "$0" "$here/mingw64.cmake" | sha256sum | cut -c1-12)"
prefix="$cache/qt-${version//[^A-Za-z0-9.]/_}-$recipe"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/work"
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.list.d"
# The machine's own archives, asked for their sources.
{ sed -n 's/^deb /deb-src /p' /etc/apt/sources.list 2>/dev/null || true; } >"$work/apt/sources.list"
for list in /etc/apt/sources.list.d/*.sources; do
    if [ -e "$list" ]; then sed 's/^Types:.*/Types: deb-src/' "$list" >"$work/apt/sources.list.d/${list##*/}"; fi
done
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
             -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
echo "== Qt for Windows: fetching qt6-base $version (source)" >&2
apt-get "${apt_options[@]}" update >&2
(cd "$work" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$version" >&2)
dpkg-source --no-check -x "$work"/qt6-base_*.dsc "$work/source" >&2

# Debian leaves out the Wintab header, whose licence forbids changes: no
# tablet events, which the quizzes do not use.
# Static: each program is one .exe that runs where it is copied, with nothing
# beside it but its data file.
echo "== Qt for Windows: configuring and building with $jobs jobs" >&2
mkdir -p "$work/build"
(cd "$work/build" && "$work/source/configure" -static -release -prefix "$prefix" \
    -xplatform win32-g++ -qt-host-path /usr -nomake examples -nomake tests \
    -no-icu -no-opengl -no-dbus -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz \
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent -no-feature-xml \
    -no-feature-vulkan -no-feature-androiddeployqt -no-feature-tabletevent \
    -- -DCMAKE_TOOLCHAIN_FILE="$here/mingw64.cmake" -DQT_HOST_PATH_CMAKE_DIR="$(dirname "$(dirname "$(readlink -f /usr/lib/*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake)")")" >&2
 cmake --build . --parallel "$jobs" >&2
 cmake --install . >&2)
# The licences of Qt and of the libraries it builds in, for the setup program.
mkdir -p "$prefix/licences"
cp "$work/source/LICENSES/LGPL-3.0-only.txt" "$work/source/LICENSES/GPL-3.0-only.txt" "$prefix/licences/"
for part in freetype/docs/FTL.TXT harfbuzz-ng/COPYING pcre2/LICENCE zlib/LICENSE libpng/LICENSE libjpeg/LICENSE \
            double-conversion/LICENSE md4c/LICENSE.md; do
    cp "$work/source/src/3rdparty/$part" "$prefix/licences/${part%%/*}.txt"
done
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
