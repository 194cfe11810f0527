#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# web/emsdk.sh CACHE_FOLDER
# Qt for WebAssembly looks for emscripten inside an emsdk folder ($EMSDK):
# upstream/emscripten and a .emscripten configuration at its top. Debian's
# emscripten lives in /usr/share/emscripten: this makes such a folder around
# it, in CACHE_FOLDER, and prints its path.
set -euo pipefail
emsdk="$1/emsdk"
mkdir -p "$emsdk/upstream"
ln -sfn /usr/share/emscripten "$emsdk/upstream/emscripten"
# Read by Qt's build files alone (emcc keeps Debian's own configuration):
# the folder of emscripten inside the emsdk one.
cat >"$emsdk/.emscripten" <<'END'
EMSCRIPTEN_ROOT = emsdk_path + '/upstream/emscripten'
END
echo "$emsdk"
