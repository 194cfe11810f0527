#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the spreadsheet fixtures of ../ from these flat OpenDocument sources
# with the real programs: LibreOffice Calc (Debian's libreoffice-calc-nogui)
# saves each as .ods, and some as .xlsx; Gnumeric's ssconvert (gnumeric)
# saves its own .xlsx. The tests read only the files written; run this after
# changing a source, from anywhere.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/.."
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home"
soffice --headless --convert-to ods --outdir "$out" "$here"/*.fods
soffice --headless --convert-to xlsx:"Calc MS Excel 2007 XML" --outdir "$out" "$here/chapitre.fods" \
    "$here/date-cell.fods" "$here/formula-errors.fods" "$here/spaces.fods"
# The same table saved as text, in UTF-8, ";" or a tab between the cells.
soffice --headless --convert-to csv:"Text - txt - csv (StarCalc)":59,34,76 --outdir "$out" "$here/spaces.fods"
soffice --headless --convert-to csv:"Text - txt - csv (StarCalc)":9,34,76 --outdir "$work" "$here/spaces.fods"
mv "$work/spaces.csv" "$out/spaces.tsv"
ssconvert "$out/chapitre.ods" "$out/chapitre-gnumeric.xlsx"
