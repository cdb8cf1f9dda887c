#!/usr/bin/env python3
"""scripts/bench.sh with a stand-in benchmark binary whose floor moves from
call to call: after the runs, the flagged figure is run again, product and
floor in one process with their repetitions interleaved, and judged on that;
every binary's files go to the bench build's own temporary folder, and the
summary names the run's conditions."""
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
open(os.path.join(here, 'tmpdir'), 'a').write(os.environ.get('TMPDIR', '') + '\n')
repetitions = int(args.get('--benchmark_repetitions', '1'))
interleaved = args.get('--benchmark_enable_random_interleaving') == 'true'
# The product takes 20 ms; the floor 10 ms, then 20, 30, ... (a machine that
# gets busier), and 10 ms more with each repetition of a call.
times = {'MailBookBench::AnsichtAlle': lambda r: 20.0,
         'MailBookBench::SequentiellInsGitter': lambda r: 10.0 * (n + r)}
pattern = args.get('--benchmark_filter')
names = [k for k in times if pattern is None or re.search(pattern, k + '/iterations:2')]
with open(os.path.join(here, 'log'), 'a') as log:
    log.write(' '.join(names) + (f' x{repetitions}' if repetitions > 1 else '')
              + (' interleaved' if interleaved else '') + '\n')
out = [{'name': k + '/iterations:2', 'run_name': k + '/iterations:2', 'run_type': 'iteration',
        'repetition_index': r, 'real_time': times[k](r) * 1e6, 'cpu_time': times[k](r) * 1e6, 'time_unit': 'ns'}
       for r in range(repetitions) for k in names]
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
    def test_a_moved_floor_is_run_again_in_one_process_and_judged_on_that(self):
        with tempfile.TemporaryDirectory() as tmp:
            done, calls = run_script(tmp, BENCH_RUNS='2', BENCH_QUIET_REPEATS='2')
            self.assertEqual(done.returncode, 0, done.stderr)
            product, floor = 'MailBookBench::AnsichtAlle', 'MailBookBench::SequentiellInsGitter'
            self.assertEqual(calls, [f'{product} {floor}', f'{product} {floor}',  # the two runs
                                     f'{product} {floor} x2 interleaved'])  # the quiet repeat
            self.assertEqual(sorted(p.name for p in (Path(tmp) / 'bench-runs').iterdir()),
                             ['conditions.txt', 'quiet', 'run-1', 'run-2', 'summary.md', 'tmp'])
            # Every call, the quiet repeat's too, had the bench build's own folder for its files.
            folders = (Path(tmp) / 'bench' / 'mailbook' / 'tmpdir').read_text().splitlines()
            self.assertEqual(set(folders), {str((Path(tmp) / 'bench-runs' / 'tmp').resolve())})
            summary = (Path(tmp) / 'bench-runs' / 'summary.md').read_text()
            self.assertIn('## Conditions', summary)
            self.assertIn('system call: about', summary)
            self.assertEqual([p.name for p in (Path(tmp) / 'bench-runs' / 'quiet').iterdir()],
                             ['mailbook_bench@1.json'])
            line = next(l for l in done.stdout.splitlines() if l.startswith('| view '))
            cells = [c.strip() for c in line.strip('|').split('|')]
            # Under load 20/10 and 20/20; in the quiet repeat's two repetitions 20/30 and 20/40.
            self.assertEqual(cells[3:], ['1.00 / 1.50 / 2.00', '0.50 / 0.58 / 0.67', '<= 1.5', 'met (quiet repeat)'])

    def test_a_single_run_has_no_repeat(self):
        with tempfile.TemporaryDirectory() as tmp:
            done, calls = run_script(tmp, BENCH_RUNS='1')
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(len(calls), 1)

    def test_the_processors_can_be_limited_as_on_ci(self):
        with tempfile.TemporaryDirectory() as tmp:
            done, calls = run_script(tmp, BENCH_RUNS='1', BENCH_CPUS='1')
            self.assertEqual(done.returncode, 0, done.stderr)
            self.assertEqual(len(calls), 1)
            self.assertIn('processors: 1 of', (Path(tmp) / 'bench-runs' / 'summary.md').read_text())
            refused = subprocess.run(['bash', str(ROOT / 'scripts' / 'bench.sh'), tmp], capture_output=True,
                                     text=True, env=dict(os.environ, BENCH_CPUS='two'))
            self.assertEqual(refused.returncode, 2)


if __name__ == '__main__':
    unittest.main()
