#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats every tracked C++ file with .clang-format, in place. Generated
# sources are written in build folders, which git does not track.
#   tools/format.sh            formats
#   tools/format.sh --check    lists the files that would change, fails if any
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Debian 12's clang-format is version 14; another version lays some lines out
# otherwise.
if ! command -v clang-format-14 >/dev/null; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends clang-format-14
fi

mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
if [ "${1:-}" = --check ]; then
    changed=0
    for file in "${files[@]}"; do
        if ! clang-format-14 --style=file "$file" | cmp -s - "$file"; then
            echo "$file"
            changed=1
        fi
    done
    exit "$changed"
fi
clang-format-14 --style=file -i "${files[@]}"
