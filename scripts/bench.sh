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
# Product and floor run under the same conditions on any machine: their files
# go to one folder of the bench build ($1/bench-runs/tmp, as TMPDIR), never to
# whatever file system the machine's /tmp is (tmpfs on one, a disk on
# another: a different cost of writes, truncations and syncs for the side
# that does more of them); BENCH_CPUS=N runs every binary on the first N
# processors (taskset), as on CI's two cores. The summary's head names the
# conditions of the run: the processors, the temporary folder's file system,
# the load, and the cost of one small read and write system call, which
# differs between two machines of the same kind by two to three times (a
# virtual machine's host) and moves most a floor of many small pread/pwrite
# calls against a product that reads runs of blocks or maps its file.
set -euo pipefail
build=${1:-build-bench}
runs=${BENCH_RUNS:-1}
quiet=${BENCH_QUIET_REPEATS:-3}
root=$(cd "$(dirname "$0")/.." && pwd)
table=${BENCH_TABLE:-$root/bench/figures.tsv}  # another table only for the script's own test
[[ $runs =~ ^[1-9][0-9]*$ ]] || { echo "BENCH_RUNS must be a positive number, not '$runs'" >&2; exit 2; }
[[ $quiet =~ ^[0-9]+$ ]] || { echo "BENCH_QUIET_REPEATS must be a number, not '$quiet'" >&2; exit 2; }
cpus=${BENCH_CPUS:-}
pin=()
if [[ -n $cpus ]]; then
  [[ $cpus =~ ^[1-9][0-9]*$ ]] || { echo "BENCH_CPUS must be a positive number, not '$cpus'" >&2; exit 2; }
  pin=(taskset -c "0-$((cpus - 1))")
fi

mapfile -d '' bins < <(find "$build" -type f -name '*_bench' -perm -u+x -print0 | sort -z)
if ((${#bins[@]} == 0)); then
  echo "No benchmarks built."
  exit 0
fi

out="$build/bench-runs"
rm -rf "$out"
mkdir -p "$out/tmp"
TMPDIR=$(cd "$out/tmp" && pwd)
export TMPDIR
# The conditions of this run, for the summary's head.
probe="$TMPDIR/probe"
head -c 4000000 /dev/zero > "$probe"
start=$(date +%s%N)
"${pin[@]}" dd if="$probe" of="$TMPDIR/probe-copy" bs=160 count=25000 conv=notrunc status=none
syscall_ns=$((($(date +%s%N) - start) / 50000))
rm -f "$probe" "$TMPDIR/probe-copy"
{
  echo "processors: $(if [[ -n $cpus ]]; then echo "$cpus of $(nproc) (taskset)"; else nproc; fi)"
  echo "temporary folder: $TMPDIR ($(stat -f -c %T "$TMPDIR"))"
  echo "load at the start: $(cut -d ' ' -f 1-3 /proc/loadavg)"
  echo "one 160-byte read or write system call: about $syscall_ns ns"
} > "$out/conditions.txt"
cat "$out/conditions.txt"
failed=0
for ((run = 1; run <= runs; run++)); do
  mkdir -p "$out/run-$run"
  for bin in "${bins[@]}"; do
    name=$(basename "$bin")
    echo "== $name (run $run of $runs)"
    if ! "${pin[@]}" "$bin" --benchmark_counters_tabular=true \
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
      "${pin[@]}" "$build/$bin" --benchmark_counters_tabular=true --benchmark_filter="$filter" \
        --benchmark_repetitions="$quiet" --benchmark_enable_random_interleaving=true \
        --benchmark_out="$out/quiet/$(basename "$bin")@$no.json" --benchmark_out_format=json \
        > /dev/null || { echo "!! $(basename "$bin") failed in the quiet repeat" >&2; failed=1; }
    done
  fi
fi

echo "load at the end: $(cut -d ' ' -f 1-3 /proc/loadavg)" >> "$out/conditions.txt"
echo
python3 "$root/tools/bench_summary.py" summary --table "$table" \
  --runs "$out" --out "$out/summary.md"
{ echo; echo '## Conditions'; echo; sed 's/^/- /' "$out/conditions.txt"; } >> "$out/summary.md"
exit $failed
