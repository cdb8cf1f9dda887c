#!/usr/bin/env python3
"""Runs check_layers.py on the fixture trees under layers_fixture/: the tree
whose folders include each other in circles fails and names every circle
with one include per step; the tree without circles passes, although a test
there includes a folder that reaches back to the test's own folder.

The rules of the shell's two parts run on small trees written by the test:
a sound tree passes, and each break of a rule fails and is named."""
import os
import subprocess
import sys
import tempfile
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
            '7 files checked, 0 upward includes, 2 folder cycles, 0 breaks of the shell\'s two parts',
        ]
        self.assertEqual(out.splitlines(), expected)

    def test_folder_outside_the_circle_is_not_named(self):
        _, out = run_check('cyclic')
        self.assertNotIn('delta', out)

    def test_tree_without_circles_passes(self):
        rc, out = run_check('acyclic')
        self.assertEqual(rc, 0, out)
        self.assertEqual(out.splitlines(), ['7 files checked, 0 upward includes, 0 folder cycles, 0 breaks of the shell\'s two parts'])


SHELL_LAYERS = """
base/core    0
shell/hooks  1
shell/core   2
beta/core    2
beta/ui      4
gamma/ui     4
shell/ui     5
"""

# A tree that keeps the rules: the registration list and a test include the
# registration function, the subsystem includes its own, the main window and
# the interface library include the base and the shell only.
SOUND_TREE = {
    'base/core/Base.h': '',
    'shell/hooks/Hooks.h': '#include "base/core/Base.h"\n',
    'beta/core/Beta.h': '#include "shell/hooks/Hooks.h"\n',
    'beta/ui/BetaAnmelden.h': '#include "shell/hooks/Hooks.h"\n',
    'beta/ui/BetaAnmelden.cpp': '#include "beta/ui/BetaAnmelden.h"\n#include "beta/core/Beta.h"\n',
    'shell/ui/SubsystemList.cpp': '#include "beta/ui/BetaAnmelden.h"\n',
    'shell/ui/MDIMain.cpp': '#include "shell/hooks/Hooks.h"\n#include "base/core/Base.h"\n',
    'shell/ui/tests/AuditTest.cpp': '#include "beta/ui/BetaAnmelden.h"\n#include "beta/core/Beta.h"\n',
}


def run_shell_check(extra):
    with tempfile.TemporaryDirectory() as root:
        for rel, text in {**SOUND_TREE, **extra}.items():
            path = os.path.join(root, 'src', rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as fh:
                fh.write(text)
        layers = os.path.join(root, 'layers.txt')
        with open(layers, 'w', encoding='utf-8') as fh:
            fh.write(SHELL_LAYERS)
        done = subprocess.run([sys.executable, SCRIPT, '--src', os.path.join(root, 'src'), '--layers', layers],
                              capture_output=True, text=True)
        return done.returncode, done.stdout


class ShellParts(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        rc, out = run_shell_check({})
        self.assertEqual(rc, 0, out)
        self.assertTrue(out.endswith(', 0 breaks of the shell\'s two parts\n'), out)

    def test_each_break_is_named(self):
        cases = [
            ({'shell/hooks/Bad.h': '#include "beta/core/Beta.h"\n'},
             'shell/hooks/Bad.h: the shell\'s interface library includes "beta/core/Beta.h" of a subsystem'),
            ({'gamma/ui/Gamma.cpp': '#include "beta/ui/BetaAnmelden.h"\n'},
             'gamma/ui/Gamma.cpp: includes the registration function "beta/ui/BetaAnmelden.h"; '
             'only the registration list may'),
            ({'shell/ui/ToolWindow.cpp': '#include "beta/ui/BetaAnmelden.h"\n'},
             'shell/ui/ToolWindow.cpp: includes the registration function "beta/ui/BetaAnmelden.h"; '
             'only the registration list may'),
            ({'shell/ui/MDIMain.h': '#include "beta/core/Beta.h"\n'},
             'shell/ui/MDIMain.h: the main window and the start-up include no subsystem header, '
             'yet "beta/core/Beta.h"'),
            ({'shell/ui/Startup.cpp': '#include "../../beta/ui/BetaAnmelden.h"\n'},
             'shell/ui/Startup.cpp: the main window and the start-up include no subsystem header, '
             'yet "../../beta/ui/BetaAnmelden.h"'),
        ]
        for extra, line in cases:
            with self.subTest(file=next(iter(extra))):
                rc, out = run_shell_check(extra)
                self.assertEqual(rc, 1, out)
                self.assertIn(line, out.splitlines())
                self.assertTrue(out.endswith(', 1 breaks of the shell\'s two parts\n'), out)


if __name__ == '__main__':
    unittest.main()
