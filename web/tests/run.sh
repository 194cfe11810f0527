#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# web/tests/run.sh SITE HOST_BUILD
# The pages' own logic under node, then both programs' pages in headless
# Chromium, against the host build's programs where the desktop is the
# reference. The test libraries come from npm, at the versions the lockfile pins.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
npm ci --no-audit --no-fund --loglevel=error
QUIZ_SITE="$(cd "$1" && pwd)" QUIZ_HOST_BUILD="$(cd "$2" && pwd)" \
    node --test --test-concurrency=1 quiz_page.test.js programs.test.js
