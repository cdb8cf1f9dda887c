#!/usr/bin/env python3
"""The verdict of `make bench`: each figure's product time against its floor.

bench/figures.tsv names every figure: the benchmark binary, the product
benchmark(s), the floor benchmark(s) and the goal (the largest ratio
product / floor that meets it). Several benchmarks joined by " + " are
added up. A name with a counter, "BM_Pair[floor ms]", stands for that
counter of the benchmark in milliseconds: a benchmark that times a product
and its floor in alternation reports both so; "BM_X[cpu ms]" stands for the
CPU time of BM_X, for a figure that a wait both sides share (an fsync)
would hide in the wall time. This script reads the JSON output of one or more runs of the set
(RUNS/run-N/<binary>.json), works out each figure's ratio per run and prints
min / median / max, judged on the median. It also lists the benchmarks that
no figure uses, the figures without a floor or a goal, and flags a floor
that moved more than 25 % between the runs.

    bench_summary.py summary --table T --runs DIR [--out FILE]
    bench_summary.py flagged --table T --runs DIR
    bench_summary.py readme  --table T --readme FILE [--write] [--sources DIR]

A shared machine's load moves the floors between runs. `flagged` lists the
figures whose floor moved (one line each: its number, the binary, a filter
for its product benchmarks and one for its floor benchmarks), and
scripts/bench.sh runs those once more at the end, each figure's product and
floor in one process with their repetitions interleaved, into RUNS/quiet/
(a file "<binary>@<anything>.json" counts as the binary's). `summary` then
takes repetition k of every benchmark there as one run and judges a flagged
figure on the median ratio of those runs, not on the runs under load.

`readme` checks (or with --write rewrites) the generated list in
bench/README.md, and with --sources that every benchmark the table names is
registered somewhere in the bench sources.
"""

import argparse
import json
import math
import re
import statistics
import sys
from pathlib import Path

FLOOR_MOVE_LIMIT = 0.25
BEGIN = "<!-- figures: generated from figures.tsv by tools/bench_summary.py readme --write -->"
END = "<!-- end of figures -->"

# Suffixes Google Benchmark appends to a registered name.
_SUFFIX = re.compile(r"/(iterations|repeats|min_time|min_warmup_time|real_time|manual_time|threads):[^/]*")
_AGGREGATE = re.compile(r"_(mean|median|stddev|cv)$")
_TIMING = re.compile(r"/(real_time|manual_time)$")
_UNIT_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
# The keys of a benchmark's JSON entry that are no user counter.
_STANDARD_KEYS = {"name", "family_index", "per_family_instance_index", "run_name", "run_type", "repetitions",
                  "repetition_index", "threads", "iterations", "real_time", "cpu_time", "time_unit",
                  "aggregate_name", "aggregate_unit", "error_occurred", "error_message", "label"}
_COUNTER = re.compile(r"^(.*)\[([^\]]+)\]$")


class Figure:
    def __init__(self, line_no, figure, binary, product, floor, goal):
        self.line_no = line_no
        self.figure = figure
        self.binary = binary
        self.product = [p.strip() for p in product.split(" + ") if p.strip()]
        self.floor = [f.strip() for f in floor.split(" + ") if f.strip()]
        self.goal = float(goal) if goal else None


def read_table(path):
    figures = []
    for no, raw in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        cols = raw.split("\t")
        if len(cols) != 5:
            raise SystemExit(f"{path}:{no}: expected 5 tab-separated columns, found {len(cols)}")
        if cols[0] == "figure":
            continue
        try:
            figures.append(Figure(no, *[c.strip() for c in cols]))
        except ValueError:
            raise SystemExit(f"{path}:{no}: the goal {cols[4]!r} is no number")
    return figures


def benchmark_of(name):
    """The benchmark a figure's name stands for: "BM_Pair[floor ms]" is BM_Pair's."""
    counter = _COUNTER.match(name)
    return counter.group(1) if counter else name


def base_name(name):
    name = _AGGREGATE.sub("", _SUFFIX.sub("", name))
    return _TIMING.sub("", name)


def _values(b):
    """{name: milliseconds} of one JSON entry: its time, its CPU time and its counters."""
    ms = float(b.get("real_time", 0.0)) * _UNIT_MS.get(b.get("time_unit", "ns"), 1e-6)
    name = base_name(b.get("run_name") or b["name"])
    values = {name: ms}
    if "cpu_time" in b:  # "BM_X[cpu ms]": the CPU time of BM_X
        values[f"{name}[cpu ms]"] = float(b["cpu_time"]) * _UNIT_MS.get(b.get("time_unit", "ns"), 1e-6)
    values.update({f"{name}[{k}]": float(v) for k, v in b.items()
                   if k not in _STANDARD_KEYS and isinstance(v, (int, float)) and not isinstance(v, bool)})
    return values


def _entries(folder):
    """(binary, benchmark entries) of each JSON output in `folder`."""
    for path in sorted(Path(folder).glob("*.json")):
        try:
            data = json.loads(path.read_text(encoding="utf-8"))
        except (OSError, ValueError) as e:
            print(f"warning: {path} is no benchmark output ({e})", file=sys.stderr)
            continue
        yield path.stem.split("@", 1)[0], data.get("benchmarks", [])


def read_run(folder):
    """{binary: {benchmark: milliseconds}} of one run; repetitions give their median."""
    times = {}
    for binary_name, entries in _entries(folder):
        samples, medians = {}, {}
        for b in entries:
            if b.get("error_occurred"):
                continue
            values = _values(b)
            if b.get("run_type") == "aggregate":
                if b.get("aggregate_name") == "median":
                    medians.update(values)
            else:
                for n, v in values.items():
                    samples.setdefault(n, []).append(v)
        binary = {n: statistics.median(v) for n, v in samples.items()}
        binary.update(medians)
        times.setdefault(binary_name, {}).update(binary)
    return times


def read_repetitions(folder):
    """The quiet repeat as runs, [{binary: {benchmark: milliseconds}}]: each
    flagged figure ran in one process, the repetitions of its product and its
    floor interleaved; repetition k of every benchmark there makes run k."""
    runs = {}
    for binary_name, entries in _entries(folder):
        for b in entries:
            if b.get("error_occurred") or b.get("run_type") == "aggregate":
                continue
            k = int(b.get("repetition_index", 0))
            runs.setdefault(k, {}).setdefault(binary_name, {}).update(_values(b))
    return [runs[k] for k in sorted(runs)]


def total(run, binary, names):
    values = run.get(binary, {})
    if not names or any(n not in values for n in names):
        return None
    return sum(values[n] for n in names)


def fmt_ms(v):
    if v is None:
        return "-"
    if v >= 10:
        return f"{v:.1f}"
    return f"{v:.2f}" if v >= 0.1 else f"{v:.4f}"


def fmt_ratio(v):
    return "-" if v is None else f"{v:.2f}"


def ratios_of(f, runs):
    products = [total(r, f.binary, f.product) for r in runs]
    floors = [total(r, f.binary, f.floor) for r in runs]
    ratios = [p / fl for p, fl in zip(products, floors) if p is not None and fl is not None and fl > 0]
    return products, floors, ratios


def floor_moved(floors):
    """How far the floor moved between runs (a share), or None within the limit."""
    fl = [x for x in floors if x is not None]
    if len(fl) > 1 and min(fl) > 0 and (max(fl) - min(fl)) / min(fl) > FLOOR_MOVE_LIMIT:
        return (max(fl) - min(fl)) / min(fl)
    return None


def summary(figures, runs, quiet=()):
    rows, notes = [], []
    used = set()
    for f in figures:
        used.update((f.binary, n) for n in f.product + f.floor)
        products, floors, ratios = ratios_of(f, runs)
        present = [p for p in products if p is not None]
        moved = floor_moved(floors)
        _, _, quiet_ratios = ratios_of(f, quiet) if moved is not None else (None, None, [])
        judged = quiet_ratios or ratios
        if not present:
            verdict = "not run"
        elif not f.floor:
            verdict = "no floor"
        elif not ratios:
            verdict = "floor not run"
        elif f.goal is None:
            verdict = "no goal"
        else:
            verdict = "met" if statistics.median(judged) <= f.goal else "NOT MET"
        fl = [x for x in floors if x is not None]
        if moved is not None:
            notes.append(f"floor of '{f.figure}' moved {moved * 100:.0f} % between runs "
                         f"({fmt_ms(min(fl))}-{fmt_ms(max(fl))} ms): warm-up, a cache or a file left behind?"
                         + (f" Judged on the quiet repeat ({len(quiet_ratios)} runs, "
                            f"median {fmt_ratio(statistics.median(quiet_ratios))})." if quiet_ratios else ""))
            verdict += " (quiet repeat)" if quiet_ratios else " (floor moved)"
        rows.append([
            f.figure,
            fmt_ms(statistics.median(present)) if present else "-",
            fmt_ms(statistics.median(fl)) if fl else "-",
            " / ".join(fmt_ratio(x) for x in (min(ratios), statistics.median(ratios), max(ratios))) if ratios else "-",
            " / ".join(fmt_ratio(x) for x in (min(quiet_ratios), statistics.median(quiet_ratios),
                                              max(quiet_ratios))) if quiet_ratios else "-",
            "-" if f.goal is None else f"<= {f.goal:g}",
            verdict,
        ])
    # A benchmark counts as one, whatever counters it reports, and is in a
    # figure by its time or by one of them.
    whole = {(b, benchmark_of(n)) for b, n in used}
    unused = sorted({(b, n) for r in runs for b, names in r.items() for n in names
                     if benchmark_of(n) == n and (b, n) not in whole})
    return rows, notes, unused


def _ere(text):
    """`text` as a POSIX extended regular expression (benchmark filters)."""
    return "".join("\\" + c if c in ".[]()*+?{}|^$\\" else c for c in text)


def filter_of(names):
    """A --benchmark_filter for exactly these benchmarks, whatever suffixes their runs carry."""
    bases = sorted({benchmark_of(n) for n in names})
    return "^(" + "|".join(_ere(b) for b in bases) + ")(/[a-z_]+(:[^/]*)?)*$"


def flagged(figures, runs):
    """(number, binary, product filter, floor filter) of each figure whose floor moved."""
    out = []
    for no, f in enumerate(figures, 1):
        _, floors, ratios = ratios_of(f, runs)
        if ratios and f.goal is not None and floor_moved(floors) is not None:
            out.append((no, f.binary, filter_of(f.product), filter_of(f.floor)))
    return out


def render(rows, notes, unused, run_count):
    head = ["figure", "product ms", "floor ms", "ratio min / median / max", "quiet repeat", "goal", "verdict"]
    widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
    line = lambda r: "| " + " | ".join(str(c).ljust(w) for c, w in zip(r, widths)) + " |"
    out = [f"## Benchmark summary ({run_count} run{'s' if run_count != 1 else ''}; times are medians, "
           "ratios judged on the median)", "", line(head), "|" + "|".join("-" * (w + 2) for w in widths) + "|"]
    out += [line(r) for r in rows]
    met = sum(1 for r in rows if r[6].startswith("met"))
    judged = sum(1 for r in rows if r[6].startswith(("met", "NOT MET")))
    out += ["", f"{met} of {judged} judged figures meet their goal."]
    if notes:
        out += ["", "Flagged:"] + [f"- {n}" for n in notes]
    if unused:
        out += ["", "Benchmarks in no figure (no floor or goal of their own):"]
        out += [f"- {b}: {n}" for b, n in unused]
    return "\n".join(out) + "\n"


def readme_block(figures):
    lines = [BEGIN, ""]
    for f in figures:
        goal = "no goal" if f.goal is None else f"goal within {f.goal:g} ×"
        floor = " + ".join(f"`{n}`" for n in f.floor) or "no floor"
        lines.append(f"- {f.figure}: `{f.binary}`, " + " + ".join(f"`{n}`" for n in f.product)
                     + f" against {floor}; {goal}.")
    lines += ["", END]
    return "\n".join(lines)


def registered_anywhere(name, sources_text):
    parts = benchmark_of(name).split("/")
    key = parts[1] if parts[0] in ("Store", "Plain", "SQLite") and len(parts) > 1 else parts[0]
    key = key.split("::")[-1]
    return key in sources_text


def cmd_readme(args):
    figures = read_table(args.table)
    path = Path(args.readme)
    text = path.read_text(encoding="utf-8")
    if BEGIN not in text or END not in text:
        raise SystemExit(f"{path}: the markers of the generated list are missing")
    head, rest = text.split(BEGIN, 1)
    _, tail = rest.split(END, 1)
    wanted = head + readme_block(figures) + tail
    problems = []
    if args.sources:
        sources = "\n".join(p.read_text(encoding="utf-8", errors="replace")
                            for p in Path(args.sources).rglob("*.cpp"))
        for f in figures:
            for n in f.product + f.floor:
                if not registered_anywhere(n, sources):
                    problems.append(f"{args.table}:{f.line_no}: no benchmark registers '{n}'")
    if args.write:
        path.write_text(wanted, encoding="utf-8")
    elif wanted != text:
        problems.append(f"{path} does not match {args.table}: run tools/bench_summary.py readme --write")
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


def run_folders(runs, prefix):
    return sorted((p for p in Path(runs).glob(prefix + "-*") if p.is_dir()),
                  key=lambda p: int(p.name.split("-")[1]) if p.name.split("-")[1].isdigit() else math.inf)


def cmd_flagged(args):
    runs = [read_run(d) for d in run_folders(args.runs, "run")]
    for no, binary, product, floor in flagged(read_table(args.table), runs):
        print(f"{no}\t{binary}\t{product}\t{floor}")
    return 0


def cmd_summary(args):
    figures = read_table(args.table)
    run_dirs = run_folders(args.runs, "run")
    if not run_dirs:
        raise SystemExit(f"no runs under {args.runs}")
    runs = [read_run(d) for d in run_dirs]
    quiet = read_repetitions(Path(args.runs) / "quiet") if (Path(args.runs) / "quiet").is_dir() else []
    text = render(*summary(figures, runs, quiet), len(runs))
    print(text, end="")
    if args.out:
        Path(args.out).write_text(text, encoding="utf-8")
    return 0


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    sub = p.add_subparsers(dest="cmd", required=True)
    s = sub.add_parser("summary")
    s.add_argument("--table", required=True)
    s.add_argument("--runs", required=True)
    s.add_argument("--out")
    fl = sub.add_parser("flagged")
    fl.add_argument("--table", required=True)
    fl.add_argument("--runs", required=True)
    r = sub.add_parser("readme")
    r.add_argument("--table", required=True)
    r.add_argument("--readme", required=True)
    r.add_argument("--write", action="store_true")
    r.add_argument("--sources")
    args = p.parse_args(argv)
    return {"summary": cmd_summary, "flagged": cmd_flagged, "readme": cmd_readme}[args.cmd](args)


if __name__ == "__main__":
    sys.exit(main())
