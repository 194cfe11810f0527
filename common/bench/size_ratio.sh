#!/usr/bin/env bash
# Runs a benchmark binary on a small and a large size and prints its two
# figures and their ratio, which stays at most 15 when the work is linear in
# the size (ten times the lines).
#   size_ratio.sh WHAT UNIT BINARY SMALL LARGE
# The binary prints "<label> <size> <best ms>" per size.
set -euo pipefail
what="$1"; unit="$2"; binary="$3"; small="$4"; large="$5"

"$binary" "$small" "$large" | awk -v what="$what" -v unit="$unit" -v small="$small" -v large="$large" '
  { ms[$2] = $3; print what, $2, unit ":", $3, "ms" }
  END { printf "%s ratio %d/%d: %.2f (at most 15)\n", what, large, small, ms[large] / ms[small] }'
