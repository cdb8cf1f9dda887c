#!/usr/bin/env python3
"""Runs check_window_keys.py on small trees written by the test: header
windows, the documents frame and the line editors that take their keys as
Qt key combinations pass, also where a comment or a text names an earlier
key code; each planted numeric dispatch in one of them fails, named with
its file and line; files of other windows, tests/ folders and core folders
are not looked at; a known break is printed as still to mend, and one that
has nothing left to mend fails until it leaves the list."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', 'check_window_keys.py')
sys.path.insert(0, os.path.join(HERE, '..'))
import check_window_keys  # noqa: E402
from source_tree import write_tree  # noqa: E402

CLEAN_FILE = (
    '// Enter (keyCode == 13) moves on; F2 was 113.\n'
    '#include "ui/core/WindowCommands.h"\n'
    'bool Fenster::taste(QKeyCombination k) {\n'
    '    if (k == QKeyCombination(Qt::Key_Return)) return weiter();\n'
    '    switch (k.key()) {\n'
    '        case Qt::Key_F2: return suchen(Suche::F2, feld);\n'
    '        default: return false;\n'
    '    }\n'
    '    const QString t = QStringLiteral("keyCode == 113");\n'
    '    Im[13]->setFocus();\n'
    '    qint16& kanal = KopfKanal();\n'
    '}\n')

PLANTED = [
    ('void Frm::feldTaste(int im, qint16& keyCode, qint16& shift) {}\n', 'a key taken as qint16&'),
    ('std::function<void(int, qint16&, qint16&)> taste;\n', 'a key handler of qint16&'),
    ('const int code = KeyCodes::VonQt(k.key());\n', 'the earlier key codes'),
    ('qint16 tab = 9; BIBModul01::SendeTaste(tab);\n', 'a key made up and sent'),
    ('if (keyCode == 13) weiter();\n', 'a key compared with a number'),
    ('if (im == 3 && shift == 2) leeren();\n', 'a key compared with a number'),
    ('if (113 == taste) suche();\n', 'a key compared with a number'),
    ('switch (keyCode) { default: break; }\n', 'a switch over a key code'),
    ('case 0: GitterTaste(88, 2); break;\n', 'a key code made up'),
    ('(void)suchen_.suchen(113, feld, text);\n', 'a key code made up'),
    ('(void)suchen_.suchen(index == 0 ? 113 : 114, feld, text);\n', 'a key code made up'),
]

SCOPED = ['quotes/ui/Zk4AnbotsKopfFrmBefehle.cpp', 'appointments/ui/Zk4TerminKopfFrm.h',
          'invoices/ui/Zk4RechKopfFenster.cpp', 'documents/ui/KopfFensterRahmen.cpp',
          'positions/ui/Zk4AnReErfNeu.cpp', 'deliverynotes/ui/Zk4LiefErfNeu.cpp']


def run_check(files, known=None):
    with tempfile.TemporaryDirectory() as src:
        write_tree(src, files)
        env = dict(os.environ)
        argv = [sys.executable, SCRIPT, '--src', src]
        if known is not None:
            # The known breaks of the tree under test instead of the real list.
            argv = [sys.executable, '-c',
                    'import sys; sys.path.insert(0, %r); import check_window_keys as c; '
                    'c.KNOWN_BREAKS = %r; sys.argv = %r; sys.exit(c.main())'
                    % (os.path.join(HERE, '..'), known, ['check_window_keys.py', '--src', src])]
        done = subprocess.run(argv, capture_output=True, text=True, env=env)
        return done.returncode, done.stdout


class WindowKeys(unittest.TestCase):
    def test_windows_taking_qt_key_combinations_pass(self):
        rc, out = run_check({rel: CLEAN_FILE for rel in SCOPED}, known={})
        self.assertEqual(rc, 0, out)
        self.assertIn('6 window files', out)

    def test_each_planted_numeric_dispatch_fails_where_it_stands(self):
        for rel in SCOPED:
            for text, said in PLANTED:
                with self.subTest(rel=rel, text=text):
                    rc, out = run_check({rel: CLEAN_FILE + text}, known={})
                    self.assertEqual(rc, 1, out)
                    self.assertIn(f'{rel}:13: {said}', out)

    def test_other_windows_tests_and_core_are_not_looked_at(self):
        planted = ''.join(text for text, _ in PLANTED)
        rc, out = run_check({
            'quotes/ui/Zk4AnbotsListeFrm.cpp': planted,
            'quotes/ui/tests/Zk4AnbotsKopfFrmTest.cpp': planted,
            'documents/ui/tests/KopfTest.cpp': planted,
            'documents/core/KopfLogik.cpp': planted,
            'positions/ui/ZeilenEditorRahmen.cpp': planted,
            'pricelist/ui/Zk4PreiseListeFrm.cpp': planted,
            'ui/widgets/MaskedLineEdit.cpp': planted,
        }, known={})
        self.assertEqual(rc, 0, out)
        self.assertIn('0 window files', out)

    def test_a_known_break_is_still_to_mend_until_it_is_mended(self):
        rel = 'positions/ui/Zk4AnReErfFrm.cpp'
        known = {rel: 'the editor (someone)'}
        rc, out = run_check({rel: CLEAN_FILE + PLANTED[0][0]}, known=known)
        self.assertEqual(rc, 0, out)
        self.assertIn(f'still to mend (the editor (someone)): {rel}:13: a key taken as qint16&', out)
        rc, out = run_check({rel: CLEAN_FILE}, known=known)
        self.assertEqual(rc, 1, out)
        self.assertIn(f'{rel} takes no numeric key code any more: take it off the known breaks', out)
        # A known break whose file is gone asks nothing.
        rc, out = run_check({'quotes/ui/Zk4AnbotsKopfFrm.cpp': CLEAN_FILE}, known=known)
        self.assertEqual(rc, 0, out)

    def test_the_real_known_breaks_are_files_of_the_scope(self):
        for rel in check_window_keys.KNOWN_BREAKS:
            self.assertTrue(check_window_keys.in_scope(rel), rel)


if __name__ == '__main__':
    unittest.main()
