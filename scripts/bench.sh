#!/usr/bin/env bash
# Runs every benchmark binary of the bench build folder given as $1.
set -euo pipefail
build=${1:-build-bench}
found=0
while IFS= read -r -d '' bin; do
  found=1
  echo "== $(basename "$bin")"
  "$bin" --benchmark_counters_tabular=true
done < <(find "$build" -type f -name '*_bench' -perm -u+x -print0 | sort -z)
[[ $found == 1 ]] || echo "No benchmarks built."
