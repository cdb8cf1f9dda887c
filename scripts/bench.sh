#!/usr/bin/env bash
# Runs every benchmark binary of the bench build folder given as $1, as many
# times as BENCH_RUNS says (default 1), and ends with the summary of
# bench/figures.tsv: each figure's product time, floor time, ratio
# (min / median / max over the runs), goal and verdict, judged on the median.
# The JSON of each run stays in $1/bench-runs/run-N/, the summary in
# $1/bench-runs/summary.md.
set -euo pipefail
build=${1:-build-bench}
runs=${BENCH_RUNS:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "BENCH_RUNS must be a positive number, not '$runs'" >&2; exit 2; }

mapfile -d '' bins < <(find "$build" -type f -name '*_bench' -perm -u+x -print0 | sort -z)
if ((${#bins[@]} == 0)); then
  echo "No benchmarks built."
  exit 0
fi

out="$build/bench-runs"
rm -rf "$out"
failed=0
for ((run = 1; run <= runs; run++)); do
  mkdir -p "$out/run-$run"
  for bin in "${bins[@]}"; do
    name=$(basename "$bin")
    echo "== $name (run $run of $runs)"
    if ! "$bin" --benchmark_counters_tabular=true \
        --benchmark_out="$out/run-$run/$name.json" --benchmark_out_format=json; then
      echo "!! $name failed in run $run" >&2
      failed=1
    fi
  done
done

echo
python3 "$root/tools/bench_summary.py" summary --table "$root/bench/figures.tsv" \
  --runs "$out" --out "$out/summary.md"
exit $failed
