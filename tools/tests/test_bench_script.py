#!/usr/bin/env python3
"""scripts/bench.sh with a stand-in benchmark binary whose floor moves from
call to call: after the runs, the flagged figure is run again, product and
floor in turns with the order swapped each round, and judged on that."""
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent

STAND_IN = r'''#!/usr/bin/env python3
import json, os, re, sys
here = os.path.dirname(os.path.abspath(__file__))
args = dict(a.split('=', 1) for a in sys.argv[1:] if '=' in a)
calls = os.path.join(here, 'calls')
n = int(open(calls).read()) + 1 if os.path.exists(calls) else 1
open(calls, 'w').write(str(n))
# The product takes 20 ms; the floor 10 ms, then 20, 30, ... (a machine that gets busier).
times = {'MailBookBench::AnsichtAlle': 20.0, 'MailBookBench::SequentiellInsGitter': 10.0 * n}
pattern = args.get('--benchmark_filter')
with open(os.path.join(here, 'log'), 'a') as log:
    log.write(' '.join(k for k in times if pattern is None or re.search(pattern, k + '/iterations:2')) + '\n')
out = [{'name': k + '/iterations:2', 'run_name': k + '/iterations:2', 'run_type': 'iteration',
        'real_time': v * 1e6, 'cpu_time': v * 1e6, 'time_unit': 'ns'}
       for k, v in times.items() if pattern is None or re.search(pattern, k + '/iterations:2')]
json.dump({'benchmarks': out}, open(args['--benchmark_out'], 'w'))
'''


TABLE = ('figure\tbinary\tproduct\tfloor\tgoal\n'
         'view\tmailbook_bench\tMailBookBench::AnsichtAlle\tMailBookBench::SequentiellInsGitter\t1.5\n')


def run_script(tmp, **env):
    binary = Path(tmp) / 'bench' / 'mailbook' / 'mailbook_bench'
    binary.parent.mkdir(parents=True)
    binary.write_text(STAND_IN)
    binary.chmod(0o755)
    (Path(tmp) / 'figures.tsv').write_text(TABLE)
    done = subprocess.run(['bash', str(ROOT / 'scripts' / 'bench.sh'), tmp], capture_output=True, text=True,
                          env=dict(os.environ, BENCH_TABLE=str(Path(tmp) / 'figures.tsv'), **env))
    return done, (binary.parent / 'log').read_text().splitlines()


class QuietRepeat(unittest.TestCase):
    def test_a_moved_floor_is_run_again_in_turns_and_judged_on_that(self):
        with tempfile.TemporaryDirectory() as tmp:
            done, calls = run_script(tmp, BENCH_RUNS='2', BENCH_QUIET_REPEATS='2')
            self.assertEqual(done.returncode, 0, done.stderr)
            product, floor = 'MailBookBench::AnsichtAlle', 'MailBookBench::SequentiellInsGitter'
            self.assertEqual(calls, [f'{product} {floor}', f'{product} {floor}',  # the two runs
                                     product, floor,  # the quiet repeat, round 1
                                     floor, product])  # round 2: the other way round
            self.assertEqual(sorted(p.name for p in (Path(tmp) / 'bench-runs').iterdir()),
                             ['quiet-1', 'quiet-2', 'run-1', 'run-2', 'summary.md'])
            line = next(l for l in done.stdout.splitlines() if l.startswith('| view '))
            cells = [c.strip() for c in line.strip('|').split('|')]
            # Under load 20/10 and 20/20; in the quiet repeat 20/40 and 20/50.
            self.assertEqual(cells[3:], ['1.00 / 1.50 / 2.00', '0.40 / 0.45 / 0.50', '<= 1.5', 'met (quiet repeat)'])

    def test_a_single_run_has_no_repeat(self):
        with tempfile.TemporaryDirectory() as tmp:
            done, calls = run_script(tmp, BENCH_RUNS='1')
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(len(calls), 1)


if __name__ == '__main__':
    unittest.main()
