#!/usr/bin/env bash
# Runs every benchmark binary of the bench build folder given as $1, as many
# times as BENCH_RUNS says (default 1), and ends with the summary of
# bench/figures.tsv: each figure's product time, floor time, ratio
# (min / median / max over the runs), goal and verdict, judged on the median.
# The JSON of each run stays in $1/bench-runs/run-N/, the summary in
# $1/bench-runs/summary.md.
# A shared machine's load moves the floors: the figures whose floor moved by
# more than a quarter between the runs are run once more at the end, product
# and floor in turns (BENCH_QUIET_REPEATS rounds, default 3, the order
# swapped each round), into $1/bench-runs/quiet-N/, and judged on that.
set -euo pipefail
build=${1:-build-bench}
runs=${BENCH_RUNS:-1}
quiet=${BENCH_QUIET_REPEATS:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
table=${BENCH_TABLE:-$root/bench/figures.tsv}  # another table only for the script's own test
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "BENCH_RUNS must be a positive number, not '$runs'" >&2; exit 2; }
[[ $quiet =~ ^[0-9]+$ ]] || { echo "BENCH_QUIET_REPEATS must be a number, not '$quiet'" >&2; exit 2; }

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

# One side of a flagged figure: its benchmarks alone, into quiet-N/.
side() {
  local round=$1 no=$2 bin=$3 filter=$4 what=$5
  "$build/$bin" --benchmark_counters_tabular=true --benchmark_filter="$filter" \
    --benchmark_out="$out/quiet-$round/$(basename "$bin")@$no-$what.json" --benchmark_out_format=json \
    > /dev/null || { echo "!! $(basename "$bin") failed in the quiet repeat $round" >&2; failed=1; }
}

if ((runs > 1 && quiet > 0)); then
  mapfile -t flagged < <(python3 "$root/tools/bench_summary.py" flagged --table "$table" --runs "$out")
  if ((${#flagged[@]} > 0)); then
    echo "== quiet repeat of ${#flagged[@]} figures whose floor moved ($quiet rounds)"
    for ((round = 1; round <= quiet; round++)); do
      mkdir -p "$out/quiet-$round"
      for line in "${flagged[@]}"; do
        IFS=$'\t' read -r no binary product floor <<< "$line"
        bin=$(cd "$build" && find . -type f -name "$binary" -perm -u+x | head -n 1)
        [[ -n $bin ]] || continue
        if [[ $product == "$floor" ]]; then
          side "$round" "$no" "$bin" "$product" both   # a benchmark that times both in turns itself
        elif ((round % 2 == 1)); then
          side "$round" "$no" "$bin" "$product" product
          side "$round" "$no" "$bin" "$floor" floor
        else
          side "$round" "$no" "$bin" "$floor" floor
          side "$round" "$no" "$bin" "$product" product
        fi
      done
    done
  fi
fi

echo
python3 "$root/tools/bench_summary.py" summary --table "$table" \
  --runs "$out" --out "$out/summary.md"
exit $failed
