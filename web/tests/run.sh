#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# web/tests/run.sh SITE HOST_BUILD
# The pages' own logic under node, then both programs' pages in headless
# Chromium, against the host build's programs where the desktop is the
# reference. The test libraries are npm's, at the versions the lockfile pins
# (./quiz web-test installs them).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
site="$(cd "$1" && pwd)" host="$(cd "$2" && pwd)"
cd "$here"
[ -d node_modules/puppeteer-core ] || { echo "no test libraries: ./quiz web-test installs them" >&2; exit 1; }
QUIZ_SITE="$site" QUIZ_HOST_BUILD="$host" \
    node --test --test-concurrency=1 quiz_page.test.js programs.test.js
