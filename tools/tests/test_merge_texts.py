#!/usr/bin/env python3
"""The merge of the text catalogue's parts (merge_texts.py): the parts give
one file in ascending order of the numbers; a number defined twice, in one
part or in two, or a line that is no text, fails the merge and writes
nothing."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', 'merge_texts.py')


def merge(parts):
    with tempfile.TemporaryDirectory() as tmp:
        paths = []
        for i, content in enumerate(parts):
            paths.append(os.path.join(tmp, f'part{i}.de.txt'))
            with open(paths[-1], 'w', encoding='utf-8') as fh:
                fh.write(content)
        out = os.path.join(tmp, 'out', 'de.txt')
        done = subprocess.run([sys.executable, SCRIPT, '--out', out] + paths, capture_output=True, text=True)
        merged = None
        if os.path.exists(out):
            with open(out, encoding='utf-8') as fh:
                merged = [line for line in fh.read().splitlines() if not line.startswith('#')]
        return done.returncode, done.stderr.replace(tmp + os.sep, ''), merged


class Merge(unittest.TestCase):
    def test_parts_merge_in_the_order_of_the_numbers(self):
        rc, err, merged = merge(['# base\n815\t&Abbrechen\n10\tKein Projekt geöffnet\n',
                                 '\n820\t&Ok\n35\t&Schließen\\nund Ende\n'])
        self.assertEqual(rc, 0, err)
        self.assertEqual(merged, ['10\tKein Projekt geöffnet', '35\t&Schließen\\nund Ende',
                                  '815\t&Abbrechen', '820\t&Ok'])

    def test_a_number_defined_twice_is_refused(self):
        cases = [
            (['10\tEins\n', '820\t&Ok\n10\tEins\n'],
             'part1.de.txt:2: text 10 is defined in part0.de.txt already'),
            (['10\tEins\n10\tZwei\n'], 'part0.de.txt:2: text 10 is defined in part0.de.txt already'),
            (['10 Eins\n'], "part0.de.txt:1: not a number, a tab and a text: '10 Eins'"),
        ]
        for parts, message in cases:
            with self.subTest(message=message):
                rc, err, merged = merge(parts)
                self.assertEqual(rc, 1)
                self.assertIn(message, err)
                self.assertIsNone(merged, 'nothing written')


if __name__ == '__main__':
    unittest.main()
