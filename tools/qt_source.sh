#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/qt_source.sh WORK VERSION
# Fetches Debian's qt6-base source package of VERSION and unpacks it into
# WORK/source, with an apt configuration of our own (the machine's lists have
# no source entries), so that nothing of the system's is changed.
set -euo pipefail
work="$1" version="$2"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.list.d"
# The machine's own archives, asked for their sources.
{ sed -n 's/^deb /deb-src /p' /etc/apt/sources.list 2>/dev/null || true; } >"$work/apt/sources.list"
for list in /etc/apt/sources.list.d/*.sources; do
    if [ -e "$list" ]; then sed 's/^Types:.*/Types: deb-src/' "$list" >"$work/apt/sources.list.d/${list##*/}"; fi
done
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
             -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
echo "== fetching qt6-base $version (source)"
apt-get "${apt_options[@]}" update
(cd "$work" && apt-get "${apt_options[@]}" source --download-only "qt6-base=$version")
dpkg-source --no-check -x "$work"/qt6-base_*.dsc "$work/source"
