#!/usr/bin/env python3
"""Runs check_quiet_layers.py on small trees written by the test: a storage
file that hands its message up, names the interaction layer only in a
comment or a text, or reports through the storage error handler passes;
each include of the interaction layer or of a window header and each call
that shows or asks fails, named with its file and line; tests/ folders and
other folders are not looked at."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', 'check_quiet_layers.py')

QUIET_FILE = (
    '// Hands its message up; the caller shows it with zk::MsgBox(...).\n'
    '#include "base/platform/MessageRequest.h"\n'
    '#include "base/platform/StorageErrorHandler.h"\n'
    'zk::WithMessages Lesen() {\n'
    '    const QString t = QStringLiteral("MsgBox(  ) and Interaction::current()");\n'
    '    /* zk::MsgBox(t); */\n'
    '    zk::StorageErrorHandler::current().handle({});\n'
    '    return {false, {{t, QString(), zk::MsgStyle::vbCritical}}};\n'
    '}\n')


def run_check(files):
    with tempfile.TemporaryDirectory() as src:
        for folder in ('base/storage', 'einvoice/core'):
            os.makedirs(os.path.join(src, folder), exist_ok=True)
        for rel, text in files.items():
            path = os.path.join(src, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as fh:
                fh.write(text)
        done = subprocess.run([sys.executable, SCRIPT, '--src', src], capture_output=True, text=True)
        return done.returncode, done.stdout


class QuietLayers(unittest.TestCase):
    def test_messages_handed_up_pass(self):
        rc, out = run_check({
            'base/storage/Kette.cpp': QUIET_FILE,
            'einvoice/core/Schreiber.h': '#include "einvoice/core/CiiXml.h"\nstruct [[nodiscard]] E { QString meldung; };\n',
            'base/storage/tests/KetteTest.cpp': '#include "base/platform/Interaction.h"\nvoid t() { zk::MsgBox(x); }\n',
            'docprint/core/Schritt.cpp': '#include "base/platform/Interaction.h"\nvoid s() { zk::ShowMessages(Lesen()); }\n',
        })
        self.assertEqual(rc, 0, out)

    def test_each_way_of_talking_to_the_user_fails(self):
        cases = [
            ('#include "base/platform/Interaction.h"\n', 'includes base/platform/Interaction.h'),
            ('#include <QMessageBox>\n', 'includes QMessageBox'),
            ('#include "ui/dialogs/MsgDialog.h"\n', 'includes ui/dialogs/MsgDialog.h'),
            ('#include "documents/ui/Fenster.h"\n', 'includes documents/ui/Fenster.h'),
            ('void f() { zk::MsgBox(t, 0, titel); }\n', 'calls MsgBox'),
            ('bool f() { return zk::ShowMessages(Lesen()); }\n', 'calls ShowMessages'),
            ('int f() { return zk::Interaction::current().messageBox(r); }\n', 'calls Interaction::current'),
            ('auto f() { return ia.inputBox(r); }\n', 'calls inputBox'),
            ('void f() { QMessageBox::warning(nullptr, t, t); }\n', 'calls QMessageBox'),
        ]
        for folder in ('base/storage', 'einvoice/core'):
            for text, said in cases:
                with self.subTest(folder=folder, text=text):
                    rc, out = run_check({folder + '/Datei.cpp': '// ok\n' + text})
                    self.assertEqual(rc, 1, out)
                    self.assertIn(folder + '/Datei.cpp:2: ' + said, out)

    def test_a_folder_that_is_gone_fails(self):
        with tempfile.TemporaryDirectory() as src:
            done = subprocess.run([sys.executable, SCRIPT, '--src', src], capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn('base/storage: no such folder', done.stdout)


if __name__ == '__main__':
    unittest.main()
