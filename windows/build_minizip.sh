#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds minizip, the converter's zip reader, for 64-bit Windows from
# Debian's own source of the host's libminizip-dev (the minizip package on
# Debian 12, zlib's on Debian 13), as a static library against MinGW's zlib,
# and keeps it in a cache folder between runs, beside the Qt of build_qt.sh:
#   windows/build_minizip.sh CACHE_FOLDER     prints the minizip folder (prefix) on its last line
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cache="$1"
package="$(dpkg-query -W -f='${source:Package}' libminizip-dev)"
version="$(dpkg-query -W -f='${source:Version}' libminizip-dev)"
recipe="$(cat "$0" "$here/mingw64.cmake" | sha256sum | cut -c1-12)"
prefix="$cache/minizip-${version//[^A-Za-z0-9.]/_}-$recipe"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache/work-minizip"
rm -rf "$work" "$prefix"
"$here/../tools/debian_source.sh" "$package" "$version" "$work" >&2

# The reader, the writer the tests use, and the file functions they share;
# Debian's patches are applied by dpkg-source.
echo "== minizip for Windows: building" >&2
source="$(dirname "$(find "$work/source" -name unzip.c | head -n 1)")"
mkdir -p "$work/build" "$prefix/include/minizip" "$prefix/lib" "$prefix/licences"
for part in ioapi unzip zip; do
    x86_64-w64-mingw32-gcc-posix -O2 -I/usr/x86_64-w64-mingw32/include -c "$source/$part.c" -o "$work/build/$part.o"
done
x86_64-w64-mingw32-ar rcs "$prefix/lib/libminizip.a" "$work/build"/*.o
cp "$source"/ioapi.h "$source"/unzip.h "$source"/zip.h "$prefix/include/minizip/"
# Its licence, zlib's, as Debian's copyright file gives it, for the setup program.
cp "$work/source/debian/copyright" "$prefix/licences/minizip.txt"
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
