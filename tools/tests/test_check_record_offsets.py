#!/usr/bin/env python3
"""Runs check_record_offsets.py on small trees written by the test: a tree
whose readers take every place from the record tables passes; each form of a
record length or field offset written as a number fails and is named with
its file and line; what stands in a tests/ folder or in base/records is not
looked at."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', 'check_record_offsets.py')

TABLES = {
    'base/records/LvRecords.h':
        '#define ZK_LV_FIELDS(X) X(Nr, 0, 10, Text)\n'
        'struct LV { ZK_RECORD_DECLARE(LV, 384, ZK_LV_FIELDS) };\n'
        'inline constexpr int kFirst = 41;\n',
}


def run_check(files):
    with tempfile.TemporaryDirectory() as src:
        for rel, text in {**TABLES, **files}.items():
            path = os.path.join(src, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'w', encoding='utf-8') as fh:
                fh.write(text)
        done = subprocess.run([sys.executable, SCRIPT, '--src', src, '--no-allowed'], capture_output=True, text=True)
        return done.returncode, done.stdout


class RecordOffsets(unittest.TestCase):
    def test_places_from_the_tables_pass(self):
        rc, out = run_check({
            'sub/core/Reader.cpp':
                '// the record is 384 bytes, positions from 41\n'
                'QString n = LV::fromBytes(b).Nr;\n'
                'QString t = QStringLiteral(".mid(20, 4)");\n'
                'QString d = datum.mid(3, 2);\n'
                'QString j = datum.right(4);\n'
                'void Put(QByteArray& z, int pos, const QByteArray& w) { z.replace(pos - 1, w.size(), w); }\n'
                'struct Feld { int index; int pos; };\n'
                'constexpr Feld kFelder[] = {{1, FieldPosition(Field<LV>("Nr"))}, {2, 0}};\n'
                'void g() { Put(z, FieldPosition(Field<LV>("Nr")), MKI(2)); }\n'
                'bool Gueltig(int index, int von, int bis) { return index >= von && index <= bis; }\n'
                'bool h(int i) { return Gueltig(i, 2, 6); }\n',
            'sub/core/tests/ReaderTest.cpp': 'b.replace(20, 4, MKL(7));\n',
        })
        self.assertEqual(rc, 0, out)

    def test_each_literal_form_fails(self):
        cases = [
            ('z.text = FromAnsi(r.mid(36, 52));', '.mid(36, ...)'),
            ('b.replace(22, 8, MKD(summe));', '.replace(22, ...)'),
            ('nr = CVI(z.mid(0, 2));', '.mid(0, ...)'),
            ('DB_WriteByte(kanal, 4, kLaenge, 333, 2, wert);', 'DB_WriteByte'),
            ('QByteArray satz(384, 0);', 'QByteArray(384, ...)'),
            ('constexpr qint16 kSatzLaenge = 384;', 'a length constant of 384'),
            ('constexpr qint32 kErstePosition = 41;', '41: the first position record'),
            ('hoechster = CVL(block.left(4));', '.left(4)'),
            ('return qFromLittleEndian<qint16>(satz.constData() + 28);', 'constData() + 28'),
            ('Put(z, 11, MKI(2));', 'Put(... 11 ...)'),
            ('constexpr Feld kFelder[] = {{1, 136, 2}};', '136 in a row of the table of Feld'),
            ('static constexpr std::array<Feld, 1> kFelder{{{1, 136, 2}}};', '136 in a row of the table of Feld'),
            ('constexpr int kKette = 49; k = CVL(e.mid(kKette, 4));', 'kKette = 49: a field place as a local number'),
            ('constexpr int kKette = 49; k = qFromLittleEndian<qint32>(e.constData() + kKette);', 'kKette = 49'),
            ('QString t = kopf.text(8, 25, 44);', 'text(... 25 ...)'),
        ]
        helpers = ('void Put(QByteArray& z, int pos, const QByteArray& w) { z.replace(pos - 1, w.size(), w); }\n'
                   'struct Feld { int index; int pos; int breite; };\n'
                   'class Kopf { QString text(qint32 satz, qint16 von, qint16 bis) const; };\n')
        for line, what in cases:
            with self.subTest(line=line):
                rc, out = run_check({'sub/core/Reader.cpp': 'void f() {\n    ' + line + '\n}\n' + helpers})
                self.assertEqual(rc, 1, out)
                self.assertIn('sub/core/Reader.cpp:2: ' + what, out)


if __name__ == '__main__':
    unittest.main()
