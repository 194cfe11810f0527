#!/usr/bin/env bash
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
    "$here/date-cell.fods"
ssconvert "$out/chapitre.ods" "$out/chapitre-gnumeric.xlsx"
