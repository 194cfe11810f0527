#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints the two benchmark figures from binaries already built in BUILD
# (default: build-dates beside this repository's root):
#   1. PreparerSerie with 500 and 5,000 event lines, and their ratio;
#   2. the start-up benchmark of both programs (common/bench/startup.sh).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${BUILD:-$here/../../build-dates}"
runs="${RUNS:-11}"
bin="$build/dates_velmor"

"$bin/bench/dates_velmor_prepare_bench" 500 5000 | awk '
  { ms[$2] = $3; print "PreparerSerie", $2, "events:", $3, "ms" }
  END { printf "PreparerSerie ratio 5000/500: %.2f (at most 15)\n", ms[5000] / ms[500] }'

"$here/../../common/bench/startup.sh" "$build" "$runs"
