#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# wine.sh PROGRAM.exe [ARGUMENT...]: runs a Windows program under Wine in the
# prefix WINEPREFIX (the caller's own), without Wine's offers to download
# Mono and Gecko, which no program here needs.
set -euo pipefail
: "${WINEPREFIX:?WINEPREFIX names the Wine prefix to run in}"
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG="${WINEDEBUG:--all}"
exec wine "$@"
