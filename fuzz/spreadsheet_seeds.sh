#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the spreadsheet fuzz target's seeds from the converter's fixtures
# (tools/dates_velmor_importer/tests/data), each led by the byte that tells
# the target what follows (see dates_velmor_spreadsheet_fuzz.cpp): 0 a whole
# file, 1 an OpenDocument content.xml, 2 a workbook's sheet, 3 its styles.
# Run it after changing a fixture; it needs unzip.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
data="$here/../tools/dates_velmor_importer/tests/data"
out="$here/corpus/dates_velmor_spreadsheet"
rm -f "$out"/fixture-*

# seed NAME MODE: the rest from standard input, unless empty, cut at the
# length the fuzz run reads.
seed() {
    local rest
    rest="$(mktemp)"
    head -c 16383 >"$rest"
    [ ! -s "$rest" ] || { printf "\\x0$2"; cat "$rest"; } >"$out/fixture-$1"
    rm -f "$rest"
}

# A part of a container; nothing when it has none, or cannot give it whole.
part() { unzip -p "$1" "$2" 2>/dev/null || true; }

# The hostile fixtures whole only: their parts are mostly what fills them.
for file in "$data"/*.ods "$data"/*.xlsx "$data"/hostile/*.ods "$data"/hostile/*.xlsx; do
    name="$(basename "$file")"
    [ "$(stat -c %s "$file")" -ge 16383 ] || seed "$name" 0 <"$file"
    [ "$(dirname "$file")" = "$data" ] || continue
    case "$name" in
        *.ods) part "$file" content.xml | seed "$name-content.xml" 1 ;;
        *.xlsx) part "$file" xl/worksheets/sheet1.xml | seed "$name-sheet1.xml" 2
                part "$file" xl/styles.xml | seed "$name-styles.xml" 3 ;;
    esac
done

# A fixture's cells with a run of spaces and a repeated row, for the fuzzer
# to make the counts large; the hostile fixtures' shapes, small enough to be
# read whole: groups of rows nested 250 deep, and 500 styles naming one
# format 4 KB long.
part "$data/chapitre.ods" content.xml | sed -e '0,/<\/text:p>/s##<text:s text:c="3"/></text:p>#' \
    -e '0,/<table:table-row /s##<table:table-row table:number-rows-repeated="2" #' | seed chapitre-counts-content.xml 1
content="$(unzip -p "$data/hostile/spaces.ods" content.xml)"
groups="$(printf '<table:table-row-group>%.0s' $(seq 250))"
ends="$(printf '</table:table-row-group>%.0s' $(seq 250))"
printf '%s' "${content/<table:table-row>/$groups<table:table-row>}" | sed "s#</table:table>#$ends</table:table>#" |
    seed nested-groups-content.xml 1
{ printf '<styleSheet><numFmts><numFmt numFmtId="164" formatCode="'; printf '0%.0s' $(seq 4096)
  printf '"/></numFmts><cellXfs>'; printf '<xf numFmtId="164"/>%.0s' $(seq 500); printf '</cellXfs></styleSheet>'
} | seed styles-many.xml 3
ls -l "$out"
