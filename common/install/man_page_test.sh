#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# man_page_test.sh PAGE PROGRAM
# The manual page has the sections a reader looks for, and names every switch
# that the program's --help lists, so that the two cannot drift apart.
set -u
page="$1" program="$2"
status=0
text="$(sed 's/\\-/-/g; s/\\f[BIRP]//g' "$page")"
for section in NOM SYNOPSIS DESCRIPTION OPTIONS FICHIERS ENVIRONNEMENT; do
    [ "$section" = FICHIERS ] && [[ "$page" == *importer* ]] && section="CODE DE RETOUR"
    grep -qx "\.SH $section" <<<"$text" || { echo "$page: no section $section"; status=1; }
done
help="$(env -u DISPLAY QT_QPA_PLATFORM=offscreen "$program" --help 2>/dev/null)"
[ -n "$help" ] || { echo "$program --help printed nothing"; exit 1; }
switches="$(grep -oE '(^|[ [|])(--[a-z-]+|/[A-Z])\b' <<<"$help" | grep -oE '(--[a-z-]+|/[A-Z])' | sort -u)"
[ -n "$switches" ] || { echo "no switch found in $program --help"; exit 1; }
for switch in $switches; do
    grep -qF -- "$switch" <<<"$text" || { echo "$page does not name $switch, which --help lists"; status=1; }
done
exit $status
