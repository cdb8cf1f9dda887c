#!/usr/bin/env python3
"""Runs check_layers.py on the fixture trees under layers_fixture/: the tree
whose folders include each other in circles fails and names every circle
with one include per step; the tree without circles passes, although a test
there includes a folder that reaches back to the test's own folder."""
import os
import subprocess
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', 'check_layers.py')
FIXTURE = os.path.join(HERE, 'layers_fixture')


def run_check(tree):
    done = subprocess.run(
        [sys.executable, SCRIPT, '--src', os.path.join(FIXTURE, tree),
         '--layers', os.path.join(FIXTURE, 'layers.txt')],
        capture_output=True, text=True)
    return done.returncode, done.stdout


class FolderCycles(unittest.TestCase):
    def test_circles_fail_with_one_include_per_step(self):
        rc, out = run_check('cyclic')
        self.assertEqual(rc, 1, out)
        expected = [
            'folder cycle: alpha -> beta -> alpha',
            '    alpha -> beta: alpha/Alpha.h:2 includes "beta/Beta.h"',
            '    beta -> alpha: beta/Beta.h:4 includes "../alpha/Alpha.h"',
            'folder cycle: alpha -> beta -> gamma -> alpha',
            '    alpha -> beta: alpha/Alpha.h:2 includes "beta/Beta.h"',
            '    beta -> gamma: beta/Beta.cpp:3 includes "gamma/Gamma.h"',
            '    gamma -> alpha: gamma/Gamma.h:4 includes "alpha/Alpha.h"',
            '7 files checked, 0 upward includes, 2 folder cycles',
        ]
        self.assertEqual(out.splitlines(), expected)

    def test_folder_outside_the_circle_is_not_named(self):
        _, out = run_check('cyclic')
        self.assertNotIn('delta', out)

    def test_tree_without_circles_passes(self):
        rc, out = run_check('acyclic')
        self.assertEqual(rc, 0, out)
        self.assertEqual(out.splitlines(), ['7 files checked, 0 upward includes, 0 folder cycles'])


if __name__ == '__main__':
    unittest.main()
