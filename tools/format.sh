#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every tracked C++ file with .clang-format, in place. Generated
# sources are written in build folders, which git does not track.
#   tools/format.sh            formats
#   tools/format.sh --check    lists the files that would change, fails if any
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The release's own clang-format. The tree is laid out by Debian 12's, version
# 14; a later one (Debian 13's is 19) lays some lines out otherwise, so the
# layout to commit is the one Debian 12 gives.
if ! command -v clang-format >/dev/null; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends clang-format
fi

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
    changed=0
    for file in "${files[@]}"; do
        if ! clang-format --style=file "$file" | cmp -s - "$file"; then
            echo "$file"
            changed=1
        fi
    done
    exit "$changed"
fi
clang-format --style=file -i "${files[@]}"
