#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# web/site.sh SITE WEB_BUILD HOST_BUILD QT
# Gathers the whole site into SITE, which any web server can serve as static
# files: the first page, each program's page with its module and its quiz
# file, the teachers' guide, and the downloads that have been built (the
# Windows setup program, the Debian 12 and 13 packages) with their SHA-256 sums.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tree="$(dirname "$here")"
site="$1" web="$2" host="$3" qt="$4"
version="$(sed -n '1s/.*(\([^)-]*\).*/\1/p' "$tree/debian/changelog")"
rm -rf "$site" && mkdir -p "$site/guide" "$site/licences"
cp "$here/page/quiz.js" "$here/page/quiz.css" "$qt/plugins/platforms/qtloader.js" "$site/"

# program title data-file settings code-variable
page() {
    local program="$1" title="$2" data="$3" settings="$4" code="$5"
    sed -e "s|@PROGRAM@|$program|g" -e "s|@TITLE@|$title|g" -e "s|@DATA_FILE@|$data|g" \
        -e "s|@SETTINGS@|$settings|g" -e "s|@CODE_VARIABLE@|$code|g" "$here/page/program.html.in" >"$site/$program.html"
    cp "$web/$program/$program.js" "$web/$program/$program.wasm" "$tree/$program/$data" "$site/"
    cp "$host/$program/desktop_icons/hicolor/64x64/apps/"*.png "$site/$program.png"
}
page carvolin Carvolin carvolin.txn carvolin-reglages.txt CARVOLIN_CODE_ACCES
page dates_velmor "Dates d'histoire" dates_velmor.txt "" ""

cp "$host/docs/guide-enseignant.html" "$site/guide/"
cp -r "$tree/docs/images" "$site/guide/"
cp "$tree/LICENSE" "$site/licences/velmor-quiz.txt"
cp "$qt/licences/"* "$site/licences/"

# The downloads, where their builds left them.
downloads=""
add_download() {
    local file="$1" what="$2"
    [ -f "$file" ] || return 0
    mkdir -p "$site/telechargements"
    cp "$file" "$site/telechargements/"
    local name="${file##*/}" sum
    sum="$(cd "$site/telechargements" && sha256sum "$name" | tee -a SHA256SUMS | cut -d' ' -f1)"
    downloads+="<li><a href=\"telechargements/$name\">$name</a> ($what, $(( $(stat -c %s "$file") / 1024 )) Kio)<br><code>SHA-256 $sum</code></li>"$'\n'
}
for setup in "$tree"/build-windows/carvolin-dates-histoire-*-setup.exe; do add_download "$setup" "Windows, programme d'installation"; done
for deb in "$tree"/build/paquets/*.deb; do
    case "$deb" in *-dbgsym_*) ;; *) add_download "$deb" "Debian 12" ;; esac
done
for deb in "$tree"/build-trixie/paquets/*.deb; do
    case "$deb" in *-dbgsym_*) ;; *) add_download "$deb" "Debian 13" ;; esac
done
if [ -n "$downloads" ]; then
    downloads+="<li><a href=\"telechargements/SHA256SUMS\">toutes les empreintes</a>, pour sha256sum -c</li>"$'\n'
else
    downloads="<li>Aucun paquet n'a encore été construit pour ce site.</li>"$'\n'
fi
{
    echo '<!DOCTYPE html><html lang="fr"><head><meta charset="utf-8"><title>Licences</title></head><body><h1>Licences</h1><ul>'
    for licence in "$site"/licences/*.txt; do echo "<li><a href=\"${licence##*/}\">${licence##*/}</a></li>"; done
    echo '</ul></body></html>'
} >"$site/licences/index.html"
DOWNLOADS="$downloads" VERSION="$version" python3 - "$here/page/index.html.in" "$site/index.html" <<'PY'
import os, sys
text = open(sys.argv[1], encoding='utf-8').read()
text = text.replace('@DOWNLOADS@', os.environ['DOWNLOADS']).replace('@VERSION@', os.environ['VERSION'])
open(sys.argv[2], 'w', encoding='utf-8').write(text)
PY
echo "== the site, in $site:"
for program in carvolin dates_velmor; do
    echo "$program.wasm: $(stat -c %s "$site/$program.wasm") bytes, $(gzip -9c "$site/$program.wasm" | wc -c) gzipped"
done
