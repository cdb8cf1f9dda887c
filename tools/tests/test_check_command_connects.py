#!/usr/bin/env python3
"""Runs check_command_connects.py on small trees written by the test: a
window file that wires its buttons and actions through zk::ConnectCommand,
wires other signals plainly, disconnects, or names a plain connect only in a
comment or a text passes; each plain connect of clicked, triggered or
activated in a window folder fails, named with its file and the line of its
connect, also over several lines, with QObject::, with qOverload and in the
string form; tests/ folders and folders of no windows are not looked at."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', 'check_command_connects.py')
sys.path.insert(0, HERE)
from source_tree import write_tree  # noqa: E402

GUARDED_FILE = (
    '// A plain connect(knopf, &QPushButton::clicked, this, ...) would bypass the guard.\n'
    '#include "ui/widgets/CommandConnect.h"\n'
    'Fenster::Fenster() {\n'
    '    zk::ConnectCommand(knopf, &QPushButton::clicked, this, &Fenster::ok);\n'
    '    zk::ConnectCommand(aktion, &QAction::triggered, this, [this] {\n'
    '        speichern();\n'
    '    });\n'
    '    connect(feld, &QLineEdit::textChanged, this, &Fenster::geaendert);\n'
    '    connect(leiste, &zk::grid::ToolbarUI::itemClicked, this, &Fenster::symbol);\n'
    '    connect(gruppe, &QButtonGroup::idClicked, this, &Fenster::gewaehlt);\n'
    '    connect(box, &QCheckBox::toggled, this, &Fenster::umgeschaltet);\n'
    '    QObject::disconnect(aktion, &QAction::triggered, nullptr, nullptr);\n'
    '    const QString t = QStringLiteral("connect(a, &QAction::triggered, this, f)");\n'
    '}\n')


def run_check(files):
    with tempfile.TemporaryDirectory() as src:
        write_tree(src, files)
        done = subprocess.run([sys.executable, SCRIPT, '--src', src], capture_output=True, text=True)
        return done.returncode, done.stdout


class CommandConnects(unittest.TestCase):
    def test_guarded_commands_pass(self):
        rc, out = run_check({
            'quotes/ui/Fenster.cpp': GUARDED_FILE,
            'ui/dialogs/Dialog.h': GUARDED_FILE,
            'quotes/ui/tests/FensterTest.cpp': 'void t() { connect(k, &QPushButton::clicked, &f, g); }\n',
            'quotes/core/Logik.cpp': 'void l() { QObject::connect(a, &QAction::triggered, o, f); }\n',
            'quotes/gallery/Muster.cpp': 'void m() { connect(k, &QPushButton::clicked, w, f); }\n',
        })
        self.assertEqual(rc, 0, out)
        self.assertIn('2 window files', out)

    def test_each_plain_connect_of_a_command_signal_fails(self):
        cases = [
            ('connect(knopf, &QPushButton::clicked, this, &F::ok);\n', 'clicked'),
            ('connect(knopf, &QAbstractButton::clicked, this, [this] { ok(); });\n', 'clicked'),
            ('QObject::connect(a, &QAction::triggered, w, [w] { w->close(); });\n', 'triggered'),
            ('connect(combo, &QComboBox::activated, this, &F::gewaehlt);\n', 'activated'),
            ('connect(taste, &QShortcut::activated, &fenster, f);\n', 'activated'),
            ('connect(liste, qOverload<const QModelIndex&>(&QAbstractItemView::clicked), this, f);\n',
             'clicked'),
            ('connect(knopf, SIGNAL(clicked()), this, SLOT(ok()));\n', 'clicked'),
            ('connect(knopf,\n        &QPushButton::clicked,\n        this, &F::ok);\n', 'clicked'),
        ]
        for folder in ('invoices/ui', 'ui/widgets'):
            for text, said in cases:
                with self.subTest(folder=folder, text=text):
                    rc, out = run_check({folder + '/Datei.cpp': '// ok\n' + text})
                    self.assertEqual(rc, 1, out)
                    self.assertIn(folder + '/Datei.cpp:2: plain connect of ' + said, out)

    def test_every_place_is_named(self):
        rc, out = run_check({
            'crm/ui/A.cpp': 'void f() {\n    connect(a, &QAction::triggered, this, g);\n'
                            '    zk::ConnectCommand(b, &QAction::triggered, this, g);\n'
                            '    connect(c, &QPushButton::clicked, this, g);\n}\n',
            'crm/ui/B.h': 'inline void h() { connect(d, &QComboBox::activated, w, g); }\n',
        })
        self.assertEqual(rc, 1, out)
        self.assertIn('crm/ui/A.cpp:2: plain connect of triggered', out)
        self.assertIn('crm/ui/A.cpp:4: plain connect of clicked', out)
        self.assertIn('crm/ui/B.h:1: plain connect of activated', out)
        self.assertIn('3 button or action signal(s)', out)

    def test_a_folder_that_is_gone_fails(self):
        done = subprocess.run([sys.executable, SCRIPT, '--src', os.path.join(HERE, 'gibt-es-nicht')],
                              capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn('no such folder', done.stdout)


if __name__ == '__main__':
    unittest.main()
