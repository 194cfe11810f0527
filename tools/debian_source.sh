#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fetches and unpacks one version of a Debian source package into
# WORK/source, through an apt configuration of our own in WORK (the
# machine's lists have no source entries), so nothing of the system's is
# changed:
#   tools/debian_source.sh PACKAGE VERSION WORK
set -euo pipefail
package="$1"
version="$2"
work="$3"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/sources.list.d"
# The machine's own archives, asked for their sources.
{ sed -n 's/^deb /deb-src /p' /etc/apt/sources.list 2>/dev/null || true; } >"$work/apt/sources.list"
for list in /etc/apt/sources.list.d/*.sources; do
    if [ -e "$list" ]; then sed 's/^Types:.*/Types: deb-src/' "$list" >"$work/apt/sources.list.d/${list##*/}"; fi
done
apt_options=(-o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
             -o Debug::NoLocking=1 -o APT::Sandbox::User=root)
echo "== fetching $package $version (source)"
apt-get "${apt_options[@]}" update
(cd "$work" && apt-get "${apt_options[@]}" source --download-only "$package=$version")
dpkg-source --no-check -x "$work/${package}_"*.dsc "$work/source"
