#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds libzip, the converter's zip reader, for 64-bit Windows from Debian's
# own libzip source package, the version the host's libzip-dev has, as a
# static library against MinGW's static zlib, and keeps it in a cache folder
# between runs, beside the Qt of build_qt.sh:
#   windows/build_libzip.sh CACHE_FOLDER     prints the libzip folder (prefix) on its last line
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="$1"
version="$(dpkg-query -W -f='${source:Version}' libzip-dev)"
recipe="$(cat "$0" "$here/mingw64.cmake" | sha256sum | cut -c1-12)"
prefix="$cache/libzip-${version//[^A-Za-z0-9.]/_}-$recipe"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/work-libzip"
rm -rf "$work" "$prefix"
"$here/debian_source.sh" libzip "$version" "$work" >&2

# Only what a spreadsheet needs: deflate through zlib, no encryption, no
# other compression, no tools.
echo "== libzip for Windows: configuring and building" >&2
mingw=/usr/x86_64-w64-mingw32
cmake -S "$work/source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw64.cmake" -DBUILD_SHARED_LIBS=OFF \
    -DZLIB_LIBRARY="$mingw/lib/libz.a" -DZLIB_INCLUDE_DIR="$mingw/include" \
    -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF \
    -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF \
    -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF >&2
cmake --build "$work/build" >&2
cmake --install "$work/build" >&2
# Its licence, for the setup program.
mkdir -p "$prefix/licences"
cp "$work/source/LICENSE" "$prefix/licences/libzip.txt"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
