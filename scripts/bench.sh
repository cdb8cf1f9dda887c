#!/usr/bin/env bash
# Runs every benchmark binary of the bench build folder given as $1, as many
# times as BENCH_RUNS says (default 1), and ends with the summary of
# bench/figures.tsv: each figure's product time, floor time, ratio
# (min / median / max over the runs), goal and verdict, judged on the median.
# The JSON of each run stays in $1/bench-runs/run-N/, the summary in
# $1/bench-runs/summary.md.
# A shared machine's load moves the floors: the figures whose floor moved by
# more than a quarter between the runs are run once more at the end, each
# figure's product and floor in one process, their BENCH_QUIET_REPEATS
# repetitions (default 3; a benchmark that sets its own keeps those)
# interleaved in a shuffled order, so that both share whatever the machine
# does meanwhile and neither starts cold, into $1/bench-runs/quiet/, and
# judged on that.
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

if ((runs > 1 && quiet > 0)); then
  mapfile -t flagged < <(python3 "$root/tools/bench_summary.py" flagged --table "$table" --runs "$out")
  if ((${#flagged[@]} > 0)); then
    echo "== quiet repeat of ${#flagged[@]} figures whose floor moved ($quiet repetitions, product and floor interleaved)"
    mkdir -p "$out/quiet"
    for line in "${flagged[@]}"; do
      IFS=$'\t' read -r no binary product floor <<< "$line"
      bin=$(cd "$build" && find . -type f -name "$binary" -perm -u+x | head -n 1)
      [[ -n $bin ]] || continue
      filter="$product|$floor"
      [[ $product == "$floor" ]] && filter=$product  # a benchmark that times both in turns itself
      "$build/$bin" --benchmark_counters_tabular=true --benchmark_filter="$filter" \
        --benchmark_repetitions="$quiet" --benchmark_enable_random_interleaving=true \
        --benchmark_out="$out/quiet/$(basename "$bin")@$no.json" --benchmark_out_format=json \
        > /dev/null || { echo "!! $(basename "$bin") failed in the quiet repeat" >&2; failed=1; }
    done
  fi
fi

echo
python3 "$root/tools/bench_summary.py" summary --table "$table" \
  --runs "$out" --out "$out/summary.md"
exit $failed
