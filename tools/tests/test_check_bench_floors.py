#!/usr/bin/env python3
"""The floor check (check_bench_floors.py) on a small tree of its own: a
floor that calls the measured subsystem's code in its timed work, directly or
through a helper of its file, fails; setup before the loop, the storage
layer's raw calls, a record's field and a reviewed exception pass; an
exception no floor needs fails; and the real tree passes."""
import os
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent
SCRIPT = HERE.parent / 'check_bench_floors.py'

HEADER = '''#pragma once
class Zk4ListeLogik {
public:
    static int Spalten();
};
struct ListenSatz { int Nam1; };
int ZeileAus(const char* satz);
namespace ListenFormular {
int Werte(int i);
}
'''
# Another subsystem's header: a name it declares too is no mark of the lists.
OTHER = '''#pragma once
int Werte(int i);
'''
BASE = '''#pragma once
int GetRecord(short channel, int recNo, char* buffer);
'''

FLOOR_OK = '''
static void BM_Product(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(ZeileAus(nullptr));
}
static int Lesen(char* b, ListenSatz& s) { return GetRecord(1, 2, b) + s.Nam1; }
static void BM_Floor(benchmark::State& state) {
    const int spalten = Zk4ListeLogik::Spalten();  // set up before the clock runs
    char b[8];
    ListenSatz s{};
    for (auto _ : state) benchmark::DoNotOptimize(Lesen(b, s) + spalten);
}
'''

# Benchmarks that hand their step to a helper, which runs it with the clock
# paused: the step's timed work is what it does after ResumeTiming().
STEPS = '''
template <class Step>
static void Measure(benchmark::State& state, Step step) {
    for (auto _ : state) {
        state.PauseTiming();
        step(state);
    }
}
static void BM_Product(benchmark::State& state) {
    Measure(state, [](benchmark::State& st) {
        st.ResumeTiming();
        benchmark::DoNotOptimize(ZeileAus(nullptr));
        st.PauseTiming();
    });
}
static void BM_Floor(benchmark::State& state) {
    Measure(state, [](benchmark::State& st) {
        const int spalten = Zk4ListeLogik::Spalten();  // set up with the clock paused
        st.ResumeTiming();
        benchmark::DoNotOptimize(GetRecord(1, 2, nullptr));
        st.PauseTiming();
        benchmark::DoNotOptimize(ListenFormular::Werte(spalten));  // checked with the clock paused
    });
}
'''

TABLE = 'figure\tbinary\tproduct\tfloor\tgoal\nlist\tlist_bench\tBM_Product\tBM_Floor\t2\n'


def run(floor_source, exceptions=None):
    with tempfile.TemporaryDirectory() as tmp:
        t = Path(tmp)
        (t / 'src' / 'lists' / 'core').mkdir(parents=True)
        (t / 'src' / 'lists' / 'core' / 'Liste.h').write_text(HEADER)
        (t / 'src' / 'texts').mkdir(parents=True)
        (t / 'src' / 'texts' / 'Texte.h').write_text(OTHER)
        (t / 'src' / 'base' / 'storage').mkdir(parents=True)
        (t / 'src' / 'base' / 'storage' / 'ChannelIo.h').write_text(BASE)
        (t / 'bench' / 'lists').mkdir(parents=True)
        (t / 'bench' / 'lists' / 'CMakeLists.txt').write_text('add_executable(list_bench ListBench.cpp)\n')
        (t / 'bench' / 'lists' / 'ListBench.cpp').write_text(floor_source)
        (t / 'figures.tsv').write_text(TABLE)
        args = [sys.executable, str(SCRIPT), '--table', str(t / 'figures.tsv'), '--bench', str(t / 'bench'),
                '--src', str(t / 'src')]
        if exceptions is not None:
            (t / 'exceptions.tsv').write_text(exceptions)
            args += ['--exceptions', str(t / 'exceptions.tsv')]
        done = subprocess.run(args, capture_output=True, text=True)
        return done.returncode, done.stderr


class FloorCheck(unittest.TestCase):
    def test_a_floor_of_raw_reads_passes(self):
        rc, err = run(FLOOR_OK)
        self.assertEqual(rc, 0, err)

    def test_what_runs_with_the_clock_paused_passes(self):
        cases = [
            ('set up in a step a helper runs, the product handing its own step to the same helper', STEPS),
            ('set up inside the timed loop with the clock paused', FLOOR_OK.replace(
                'for (auto _ : state) benchmark::DoNotOptimize(Lesen(b, s) + spalten);',
                'for (auto _ : state) { state.PauseTiming(); ZeileAus(b); state.ResumeTiming(); Lesen(b, s); }')),
        ]
        for what, source in cases:
            with self.subTest(what):
                rc, err = run(source)
                self.assertEqual(rc, 0, err)

    def test_a_planted_call_fails(self):
        cases = [
            ('in the timed loop', FLOOR_OK.replace('Lesen(b, s) + spalten', 'Lesen(b, s) + ZeileAus(b)'),
             'ZeileAus'),
            ('in a helper of the file', FLOOR_OK.replace('GetRecord(1, 2, b) + s.Nam1',
                                                         'GetRecord(1, 2, b) + Zk4ListeLogik::Spalten()'),
             'Zk4ListeLogik'),
            ('qualified by a namespace of the subsystem, the member common to others',
             FLOOR_OK.replace('Lesen(b, s) + spalten', 'Lesen(b, s) + ListenFormular::Werte(1)'), 'ListenFormular'),
            ('through an alias of a namespace of the subsystem',
             'namespace F = ListenFormular;\n' +
             FLOOR_OK.replace('Lesen(b, s) + spalten', 'Lesen(b, s) + F::Werte(1)'), 'F'),
            ('taken in by a using-declaration', 'using ListenFormular::Werte;\n' +
             FLOOR_OK.replace('Lesen(b, s) + spalten', 'Lesen(b, s) + Werte(1)'), 'Werte'),
            ('after the clock is resumed', FLOOR_OK.replace(
                'for (auto _ : state) benchmark::DoNotOptimize(Lesen(b, s) + spalten);',
                'for (auto _ : state) { state.PauseTiming(); Lesen(b, s); state.ResumeTiming(); ZeileAus(b); }'),
             'ZeileAus'),
            ('in a step run by a helper, after the step resumes the clock', STEPS.replace(
                'benchmark::DoNotOptimize(GetRecord(1, 2, nullptr));',
                'benchmark::DoNotOptimize(ZeileAus(nullptr));'), 'ZeileAus'),
        ]
        for what, source, name in cases:
            with self.subTest(what):
                rc, err = run(source)
                self.assertEqual(rc, 1, err)
                self.assertIn(f"names '{name}'", err)

    def test_a_floor_that_is_not_found_fails(self):
        rc, err = run(FLOOR_OK.replace('BM_Floor', 'BM_Other'))
        self.assertEqual(rc, 1)
        self.assertIn("no function 'BM_Floor'", err)

    def test_a_reviewed_exception_passes_and_a_stale_one_fails(self):
        planted = FLOOR_OK.replace('Lesen(b, s) + spalten', 'Lesen(b, s) + ZeileAus(b)')
        rc, err = run(planted, 'list_bench\tBM_Floor\tZeileAus\treviewed\n')
        self.assertEqual(rc, 0, err)
        rc, err = run(FLOOR_OK, 'list_bench\tBM_Floor\tZeileAus\treviewed\n')
        self.assertEqual(rc, 1)
        self.assertIn('needed no more', err)
        rc, err = run(planted, 'list_bench\tBM_Floor\tZeileAus\n')
        self.assertEqual(rc, 1)

    def test_the_real_floors_pass(self):
        done = subprocess.run([sys.executable, str(SCRIPT), '--table', str(ROOT / 'bench' / 'figures.tsv'),
                               '--bench', str(ROOT / 'bench'), '--src', str(ROOT / 'src'),
                               '--exceptions', str(ROOT / 'bench' / 'floor-exceptions.tsv')],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)


if __name__ == '__main__':
    unittest.main()
