#!/usr/bin/env bash
# Prints PreparerSerie's figures from binaries already built in BUILD_DIR
# (default: build beside this repository's root): with 500 and 5,000 event
# lines, and their ratio, which stays at most 15 when the preparation is linear
# in the file's size.
#   run_benchmarks.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../../build}"

"$build/dates_velmor/bench/dates_velmor_prepare_bench" 500 5000 | awk '
  { ms[$2] = $3; print "PreparerSerie", $2, "events:", $3, "ms" }
  END { printf "PreparerSerie ratio 5000/500: %.2f (at most 15)\n", ms[5000] / ms[500] }'
