#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static, single-threaded Qt for WebAssembly (Core, Gui, Widgets)
# from Debian's own qt6-base source package, the version the host's Qt has,
# with Debian's emscripten, and keeps it in a cache folder between runs:
#   web/build_qt.sh CACHE_FOLDER     prints the Qt folder (prefix) on its last line
# The folder's name holds the Qt version, the recipe (this script) and the
# toolchain (emscripten's version): a change to any of them builds again.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="$1"
jobs="${QUIZ_JOBS:-$(nproc)}"
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
toolchain="$(dpkg-query -W -f='${Version}' emscripten)"
recipe="$(sha256sum <"$0" | cut -c1-12)"
key="${version}-emscripten-${toolchain}"
prefix="$cache/qt-${key//[^A-Za-z0-9.]/_}-$recipe"
emsdk="$("$here/emsdk.sh" "$cache")"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/work"
rm -rf "$work" "$prefix"
"$here/../tools/debian_source.sh" qt6-base "$version" "$work" >&2

# Only what the two windows use (and the test library, which the tree's
# test folders name, never linked into a program): no threads (no SharedArrayBuffer, so no
# special headers asked of the school's server), no network, SQL, printing,
# XML or images besides PNG and XPM. (The platform plugin needs OpenGL's
# headers, and drag and drop, which needs XPM.)
echo "== Qt for WebAssembly: configuring and building with $jobs jobs" >&2
mkdir -p "$work/build"
(cd "$work/build" && EMSDK="$emsdk" "$work/source/configure" -static -release -prefix "$prefix" \
    -platform wasm-emscripten -qt-host-path /usr -nomake examples -nomake tests -no-warnings-are-errors \
    -no-feature-thread -no-dbus -no-icu -qt-zlib -qt-pcre -qt-libpng -no-libjpeg -qt-freetype -qt-harfbuzz \
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent -no-feature-xml \
    -no-feature-vulkan -no-feature-gif -no-feature-ico -no-feature-imageformat_bmp \
    -no-feature-imageformat_ppm -no-feature-imageformat_xbm \
    -no-feature-pdf -no-feature-textodfwriter -no-feature-textmarkdownreader \
    -no-feature-textmarkdownwriter -no-feature-sessionmanager \
    -- -DQT_HOST_PATH_CMAKE_DIR="$(dirname "$(dirname "$(readlink -f /usr/lib/*/cmake/Qt6HostInfo/Qt6HostInfoConfig.cmake)")")" >&2
 EMSDK="$emsdk" cmake --build . --parallel "$jobs" >&2
 cmake --install . >&2)
# The licences of Qt and of the libraries it builds in, for the site's downloads page.
mkdir -p "$prefix/licences"
cp "$work/source/LICENSES/LGPL-3.0-only.txt" "$work/source/LICENSES/GPL-3.0-only.txt" "$prefix/licences/"
for part in freetype/docs/FTL.TXT harfbuzz-ng/COPYING pcre2/LICENCE zlib/LICENSE libpng/LICENSE \
            double-conversion/LICENSE md4c/LICENSE.md; do
    if [ -f "$work/source/src/3rdparty/$part" ]; then cp "$work/source/src/3rdparty/$part" "$prefix/licences/${part%%/*}.txt"; fi
done
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
