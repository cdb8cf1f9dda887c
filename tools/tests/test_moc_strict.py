#!/usr/bin/env python3
"""Runs tools/moc_strict.sh with the moc named in the environment (MOC) on
headers of its own: a header moc warns about (a property without a READ
accessor) fails and leaves no output behind, so the next build runs moc
again; a clean header passes and keeps moc's output."""
import os
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
SCRIPT = os.path.join(ROOT, 'tools', 'moc_strict.sh')

HEADER = """#include <QObject>
class Fenster : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Name %s WRITE setName)
public:
    QString name() const { return name_; }
    void setName(const QString& n) { name_ = n; }
private:
    QString name_;
};
"""


class MocStrict(unittest.TestCase):
    def run_moc(self, read):
        with tempfile.TemporaryDirectory() as folder:
            header = os.path.join(folder, 'Fenster.h')
            output = os.path.join(folder, 'moc_Fenster.cpp')
            with open(header, 'w') as f:
                f.write(HEADER % read)
            result = subprocess.run(['sh', SCRIPT, os.environ['MOC'], '-o', output, header],
                                    capture_output=True, text=True)
            return result, os.path.exists(output)

    def test_a_warning_fails_and_removes_the_output(self):
        result, written = self.run_moc('')
        self.assertNotEqual(result.returncode, 0)
        self.assertIn('warning', result.stderr.lower())
        self.assertFalse(written)

    def test_a_clean_header_passes(self):
        result, written = self.run_moc('READ name')
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(result.stderr, '')
        self.assertTrue(written)


if __name__ == '__main__':
    unittest.main()
