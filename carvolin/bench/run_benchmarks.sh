#!/usr/bin/env bash
# Prints the loading figures from binaries already built in BUILD_DIR (default:
# build beside this repository's root): the start-up's loading with 2,000 and
# 20,000 département lines, and their ratio, which stays at most 15 when the
# loading is linear in the file's size.
#   run_benchmarks.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../../build}"

"$build/carvolin/bench/carvolin_load_bench" 2000 20000 | awk '
  { ms[$2] = $3; print "Loading", $2, "lines:", $3, "ms" }
  END { printf "Loading ratio 20000/2000: %.2f (at most 15)\n", ms[20000] / ms[2000] }'
