#!/usr/bin/env python3
"""System calls per operation of every storage benchmark, from an strace log.

Runs storage_bench under strace with a fixed number of iterations and the
operation markers on (--zk_iterations, --zk_markers), then counts the system
calls between each pair of markers "zk-op<" / "zk-op>" and divides by the
number of operations. Unlike the counters of the benchmark itself (the
store's file I/O only), this sees every call: locks (fcntl), fstat, opens and
closes, and SQLite's calls.

    bench/storage/syscalls.py BUILD_DIR [--iterations N] [--filter REGEX]
"""
import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

CALL = re.compile(r"^(?:\d+\s+)?([a-z_0-9]+)\((.*)$")
BENCH = re.compile(r'"zk-bench:([^"]*)"')
COLUMNS = ["fcntl", "pread64", "pwrite64", "newfstatat", "fstatfs", "ftruncate", "fallocate", "fdatasync",
           "fsync", "openat", "close", "unlink"]


def count(log_path):
    """{benchmark: (operations, Counter of calls)} in the order of the log."""
    result = collections.OrderedDict()
    name, inside = None, False
    with open(log_path, errors="replace") as log:
        for line in log:
            m = CALL.match(line)
            if not m:
                continue
            call, rest = m.group(1), m.group(2)
            if call == "write" and rest.startswith("-1, "):
                b = BENCH.search(rest)
                if b:
                    name, inside = b.group(1), False
                    result.setdefault(name, [0, collections.Counter()])
                elif rest.startswith('-1, "zk-op<"'):
                    inside = True
                elif rest.startswith('-1, "zk-op>"'):
                    inside = False
                    result[name][0] += 1
                continue
            if inside and name is not None:
                if call == "fstat":
                    call = "newfstatat"
                result[name][1][call] += 1
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", help="the bench build folder")
    parser.add_argument("--iterations", type=int, default=20)
    parser.add_argument("--filter", default=".")
    args = parser.parse_args()

    binary = os.path.join(args.build, "bench", "storage", "storage_bench")
    with tempfile.TemporaryDirectory() as tmp:
        log = os.path.join(tmp, "strace.log")
        cmd = ["strace", "-f", "-qq", "-e", "signal=none", "-s", "96", "-o", log, binary,
               "--zk_iterations=%d" % args.iterations, "--zk_markers", "--benchmark_filter=" + args.filter]
        subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL)
        counts = count(log)

    print("System calls per operation (strace, %d iterations each)" % args.iterations)
    header = ["benchmark", "ops", "all"] + COLUMNS + ["other"]
    print("| " + " | ".join(header) + " |")
    print("|" + "---|" * len(header))
    for name, (ops, calls) in counts.items():
        if ops == 0:
            continue
        per = lambda n: ("%.1f" % (n / ops)).rstrip("0").rstrip(".") if n else "0"
        other = {c: n for c, n in calls.items() if c not in COLUMNS}
        other_text = ", ".join("%s %s" % (c, per(n)) for c, n in sorted(other.items())) or "-"
        row = [name, str(ops), per(sum(calls.values()))] + [per(calls[c]) for c in COLUMNS] + [other_text]
        print("| " + " | ".join(row) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
