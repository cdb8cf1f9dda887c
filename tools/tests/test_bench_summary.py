#!/usr/bin/env python3
"""The verdict of `make bench` (bench_summary.py): ratios over several runs
judged on the median, figures summed over "+", repetitions taken by their
median, a floor that moves flagged, benchmarks in no figure listed, and the
check of bench/README.md against the table."""
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', 'bench_summary.py')

TABLE = ('figure\tbinary\tproduct\tfloor\tgoal\n'
         'list opened\tlist_bench\tBM_Open\tBM_Read\t2\n'
         'round trip\tlist_bench\tBM_Export + BM_Import\tBM_Plain\t1.5\n'
         'without goal\tlist_bench\tBM_Open\tBM_Plain\t\n'
         'without floor\tlist_bench\tBM_Open\t\t2\n'
         'missing\tother_bench\tBM_Gone\tBM_Read\t2\n')


def entry(name, ms, **extra):
    e = {'name': name, 'run_name': name, 'run_type': 'iteration', 'real_time': ms * 1e6,
         'cpu_time': ms * 1e6, 'time_unit': 'ns'}
    e.update(extra)
    return e


def run_summary(runs, table=TABLE, quiet=(), command='summary'):
    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, 'figures.tsv'), 'w', encoding='utf-8') as fh:
            fh.write(table)
        for i, benches in enumerate(runs, 1):
            os.makedirs(os.path.join(tmp, 'runs', f'run-{i}'))
            with open(os.path.join(tmp, 'runs', f'run-{i}', 'list_bench.json'), 'w') as fh:
                json.dump({'benchmarks': benches}, fh)
        if quiet:
            # The quiet repeat runs product and floor in one process, their
            # repetitions interleaved: round k is repetition k of each. The
            # aggregates Google Benchmark adds count for nothing there.
            os.makedirs(os.path.join(tmp, 'runs', 'quiet'))
            benches = [dict(b, repetition_index=k) for k, round_ in enumerate(quiet) for b in round_]
            benches += [dict(entry(b['name'] + '_median', 1000.0), run_type='aggregate', aggregate_name='median')
                        for b in quiet[0]]
            with open(os.path.join(tmp, 'runs', 'quiet', 'list_bench@1.json'), 'w') as fh:
                json.dump({'benchmarks': benches}, fh)
        done = subprocess.run([sys.executable, SCRIPT, command, '--table', os.path.join(tmp, 'figures.tsv'),
                               '--runs', os.path.join(tmp, 'runs')], capture_output=True, text=True)
        return done.returncode, done.stdout, done.stderr


def row(out, figure):
    for line in out.splitlines():
        cells = [c.strip() for c in line.strip('|').split('|')]
        if cells and cells[0] == figure:
            return cells
    raise AssertionError(f'no row {figure!r} in\n{out}')


class Summary(unittest.TestCase):
    def test_ratios_over_runs_are_judged_on_the_median(self):
        runs = [[entry('BM_Open/iterations:5', o), entry('BM_Read/iterations:5', 10.0),
                 entry('BM_Export', 5.0), entry('BM_Import', 5.0), entry('BM_Plain', 10.0),
                 entry('BM_Extra', 1.0)] for o in (15.0, 25.0, 40.0)]
        rc, out, err = run_summary(runs)
        self.assertEqual(rc, 0, err)
        self.assertEqual(row(out, 'list opened')[3:], ['1.50 / 2.50 / 4.00', '-', '<= 2', 'NOT MET'])
        self.assertEqual(row(out, 'round trip')[3:], ['1.00 / 1.00 / 1.00', '-', '<= 1.5', 'met'])
        self.assertEqual(row(out, 'without goal')[6], 'no goal')
        self.assertEqual(row(out, 'without floor')[6], 'no floor')
        self.assertEqual(row(out, 'missing')[6], 'not run')
        self.assertIn('- list_bench: BM_Extra', out)
        self.assertIn('1 of 2 judged figures meet their goal.', out)

    def test_repetitions_count_by_their_median_and_failed_ones_not_at_all(self):
        run = [entry('BM_Open/repeats:3', 99.0), entry('BM_Open/repeats:3', 99.0),
               entry('BM_Open/repeats:3_median', 20.0, run_type='aggregate', aggregate_name='median',
                     run_name='BM_Open/repeats:3'),
               entry('BM_Read', 10.0), entry('BM_Read', 500.0, error_occurred=True)]
        rc, out, err = run_summary([run])
        self.assertEqual(rc, 0, err)
        self.assertEqual(row(out, 'list opened')[1:4], ['20.0', '10.0', '2.00 / 2.00 / 2.00'])

    def test_a_counter_of_a_benchmark_stands_for_a_time(self):
        table = ('figure\tbinary\tproduct\tfloor\tgoal\n'
                 'paired\tlist_bench\tBM_Pair[product ms]\tBM_Pair[floor ms]\t1.2\n')
        run = [entry('BM_Pair/repeats:3', 50.0, **{'product ms': p, 'floor ms': 10.0, 'pages': 7})
               for p in (11.0, 30.0, 12.0)]
        rc, out, err = run_summary([run], table)
        self.assertEqual(rc, 0, err)
        self.assertEqual(row(out, 'paired')[1:], ['12.0', '10.0', '1.20 / 1.20 / 1.20', '-', '<= 1.2', 'met'])
        self.assertNotIn('BM_Pair', out.split('judged figures')[1], 'its other counters are in the figure too')
        rc, out, err = run_summary([[entry('BM_Open', 2.0, pages=7), entry('BM_Read', 1.0), entry('BM_Other', 1.0, pages=3)]])
        self.assertIn('- list_bench: BM_Other\n', out)
        self.assertNotIn('[pages]', out, 'a counter is no benchmark of its own')

    def test_a_cpu_time_stands_for_a_time_too(self):
        table = ('figure\tbinary\tproduct\tfloor\tgoal\n'
                 'codec\tlist_bench\tBM_Open[cpu ms]\tBM_Read[cpu ms]\t3\n')
        run = [entry('BM_Open', 100.0, cpu_time=8e6), entry('BM_Read', 90.0, cpu_time=2e6)]
        rc, out, err = run_summary([run], table)
        self.assertEqual(rc, 0, err)
        self.assertEqual(row(out, 'codec')[1:], ['8.00', '2.00', '4.00 / 4.00 / 4.00', '-', '<= 3', 'NOT MET'])
        self.assertNotIn('cpu ms', out.split('judged figures')[1])

    def test_a_floor_that_moves_more_than_a_quarter_is_flagged(self):
        runs = [[entry('BM_Open', 20.0), entry('BM_Read', f)] for f in (10.0, 10.5, 13.0)]
        rc, out, err = run_summary(runs)
        self.assertEqual(rc, 0, err)
        self.assertIn('(floor moved)', row(out, 'list opened')[6])
        self.assertIn("floor of 'list opened' moved 30 %", out)

    def test_a_flagged_figure_is_judged_on_its_quiet_repeat(self):
        # Under load the floor moved and the median ratio misses the goal of 2;
        # the quiet repeat meets it, and only that counts.
        runs = [[entry('BM_Open', 30.0), entry('BM_Read', f), entry('BM_Export', 5.0), entry('BM_Import', 5.0),
                 entry('BM_Plain', 10.0)] for f in (10.0, 14.0, 12.0)]
        quiet = [[entry('BM_Open', 15.0 + q), entry('BM_Read', 10.0)] for q in (0.0, 2.0, 9.0)]
        rc, out, err = run_summary(runs, quiet=quiet)
        self.assertEqual(rc, 0, err)
        self.assertEqual(row(out, 'list opened')[3:], ['2.14 / 2.50 / 3.00', '1.50 / 1.70 / 2.40', '<= 2',
                                                      'met (quiet repeat)'])
        self.assertIn('Judged on the quiet repeat (3 runs, median 1.70)', out)
        self.assertEqual(row(out, 'round trip')[4:], ['-', '<= 1.5', 'met'], 'a steady floor is judged as it was')
        quiet = [[entry('BM_Open', 25.0), entry('BM_Read', 10.0)]]
        rc, out, err = run_summary(runs, quiet=quiet)
        self.assertEqual(row(out, 'list opened')[6], 'NOT MET (quiet repeat)')
        # A repetition that failed leaves its round out, not the others.
        quiet = [[entry('BM_Open', 15.0), entry('BM_Read', 10.0, error_occurred=True)],
                 [entry('BM_Open', 17.0), entry('BM_Read', 10.0)]]
        rc, out, err = run_summary(runs, quiet=quiet)
        self.assertEqual(row(out, 'list opened')[4], '1.70 / 1.70 / 1.70')

    def test_the_flagged_figures_are_listed_with_filters_of_their_benchmarks(self):
        table = ('figure\tbinary\tproduct\tfloor\tgoal\n'
                 'steady\tlist_bench\tBM_Open\tBM_Read\t2\n'
                 'moved\tlist_bench\tStore/DB_Seek+GetRecord/10\tBM_Pair[floor ms] + BM_Plain\t2\n')
        runs = [[entry('BM_Open', 3.0), entry('BM_Read', 1.0), entry('Store/DB_Seek+GetRecord/10/iterations:3', 2.0),
                 entry('BM_Pair/repeats:3', 9.0, **{'floor ms': f}), entry('BM_Plain', 1.0)] for f in (1.0, 2.0)]
        rc, out, err = run_summary(runs, table, command='flagged')
        self.assertEqual(rc, 0, err)
        self.assertEqual(out.splitlines(), ['2\tlist_bench\t^(Store/DB_Seek\\+GetRecord/10)(/[a-z_]+(:[^/]*)?)*$\t'
                                            '^(BM_Pair|BM_Plain)(/[a-z_]+(:[^/]*)?)*$'])
        pattern = re.compile(out.split('\t')[2])
        self.assertTrue(pattern.match('Store/DB_Seek+GetRecord/10/iterations:3'))
        self.assertTrue(pattern.match('Store/DB_Seek+GetRecord/10/real_time'))
        self.assertFalse(pattern.match('Store/DB_Seek+GetRecord/100'))


class Readme(unittest.TestCase):
    def check(self, readme, write=False, sources=None):
        with tempfile.TemporaryDirectory() as tmp:
            paths = {n: os.path.join(tmp, n) for n in ('figures.tsv', 'README.md')}
            with open(paths['figures.tsv'], 'w', encoding='utf-8') as fh:
                fh.write(TABLE)
            with open(paths['README.md'], 'w', encoding='utf-8') as fh:
                fh.write(readme)
            args = [sys.executable, SCRIPT, 'readme', '--table', paths['figures.tsv'], '--readme', paths['README.md']]
            if write:
                args.append('--write')
            if sources is not None:
                os.makedirs(os.path.join(tmp, 'src'))
                with open(os.path.join(tmp, 'src', 'B.cpp'), 'w') as fh:
                    fh.write(sources)
                args += ['--sources', os.path.join(tmp, 'src')]
            done = subprocess.run(args, capture_output=True, text=True)
            with open(paths['README.md'], encoding='utf-8') as fh:
                return done.returncode, done.stderr, fh.read()

    def test_the_list_is_written_and_then_checked(self):
        markers = ('# B\n<!-- figures: generated from figures.tsv by tools/bench_summary.py readme --write -->\n'
                   '<!-- end of figures -->\n')
        rc, err, text = self.check(markers, write=True)
        self.assertEqual(rc, 0, err)
        self.assertIn('- round trip: `list_bench`, `BM_Export` + `BM_Import` against `BM_Plain`; goal within 1.5 ×.',
                      text)
        self.assertIn('- without floor: `list_bench`, `BM_Open` against no floor; goal within 2 ×.', text)
        rc, err, _ = self.check(text)
        self.assertEqual(rc, 0, err)
        rc, err, _ = self.check(text.replace('1.5 ×', '3 ×'))
        self.assertEqual(rc, 1)
        self.assertIn('does not match', err)

    def test_a_benchmark_no_source_registers_is_named(self):
        markers = ('<!-- figures: generated from figures.tsv by tools/bench_summary.py readme --write -->\n'
                   '<!-- end of figures -->\n')
        rc, err, _ = self.check(markers, write=True,
                                sources='BENCHMARK(BM_Open); BENCHMARK(BM_Read); BENCHMARK(BM_Export);'
                                        'BENCHMARK(BM_Import); BENCHMARK(BM_Plain);')
        self.assertEqual(rc, 1)
        self.assertIn("no benchmark registers 'BM_Gone'", err)
        self.assertNotIn("'BM_Open'", err)


if __name__ == '__main__':
    unittest.main()
