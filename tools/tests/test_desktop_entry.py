#!/usr/bin/env python3
"""Runs scripts/install-desktop-entry.sh with a home folder of its own: the
entry goes into the user's applications folder only where that folder
exists, starts the build's program through scripts/run.sh with paths that
survive the desktop file's quoting rules, names the program's icon, and is
written again only when it has changed."""
import os
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
SCRIPT = os.path.join(ROOT, 'scripts', 'install-desktop-entry.sh')


def unquote_exec(value):
    """The arguments of an Exec value as the desktop reads them: the string
    escapes first (a doubled backslash is one), then the quoting (in double
    quotes a backslash escapes " ` $ and itself), "%%" a percent sign."""
    unescaped = value.replace('\\\\', '\\')
    args, current, quoted, i = [], None, False, 0
    while i < len(unescaped):
        c = unescaped[i]
        if quoted and c == '\\' and i + 1 < len(unescaped) and unescaped[i + 1] in '"`$\\':
            current += unescaped[i + 1]
            i += 2
            continue
        if c == '"':
            quoted = not quoted
            current = current if current is not None else ''
        elif c == ' ' and not quoted:
            if current is not None:
                args.append(current)
            current = None
        elif c == '%' and unescaped[i + 1:i + 2] == '%':
            current = (current or '') + '%'
            i += 1
        else:
            current = (current or '') + c
        i += 1
    if current is not None:
        args.append(current)
    return args


class DesktopEntry(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.home = os.path.join(self.tmp.name, 'home')
        self.data = os.path.join(self.home, '.local', 'share')
        self.build = os.path.join(self.tmp.name, 'Bau $1 "x" 100%', 'build')
        os.makedirs(self.home)
        os.makedirs(self.build)

    def tearDown(self):
        self.tmp.cleanup()

    def run_script(self):
        env = dict(os.environ, HOME=self.home)
        env.pop('XDG_DATA_HOME', None)
        done = subprocess.run(['bash', SCRIPT, self.build], env=env, capture_output=True, text=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        return done.stdout

    def entry(self):
        return os.path.join(self.data, 'applications', 'velmar-zk4.desktop')

    def test_nothing_is_written_without_an_applications_folder(self):
        self.run_script()
        self.assertFalse(os.path.exists(os.path.join(self.data, 'applications')))

    def test_the_entry_starts_the_build_with_its_icon(self):
        os.makedirs(os.path.join(self.data, 'applications'))
        self.assertIn('Desktop entry written', self.run_script())
        with open(self.entry(), encoding='utf-8') as fh:
            lines = dict(line.rstrip('\n').split('=', 1) for line in fh if '=' in line)
        self.assertEqual(lines['Name'], 'Velmar Tavolin Ferrox')
        self.assertEqual(lines['Type'], 'Application')
        self.assertEqual(unquote_exec(lines['Exec']),
                         [os.path.join(ROOT, 'scripts', 'run.sh'), os.path.realpath(self.build)])
        self.assertTrue(os.path.isfile(lines['Icon']), lines['Icon'])
        self.assertEqual(os.listdir(os.path.join(self.data, 'applications')), ['velmar-zk4.desktop'])
        # Unchanged: not written again.
        self.assertEqual(self.run_script(), '')


if __name__ == '__main__':
    unittest.main()
