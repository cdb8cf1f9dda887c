#!/usr/bin/env python3
"""Runs check_document_kinds.py on small trees written by the test: a copy
of a function made for another kind (other names, texts and numbers) fails,
so does an include of quotes/ from another kind; a break named in the known
file passes, and a known break that no longer occurs fails."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, '..', 'check_document_kinds.py')

BODY = '''int {kind}Summe(const {kind}Liste& liste)
{{
    int summe = {number};
    for (const auto& zeile : liste.zeilen()) {{
        if (zeile.text() == "{text}")
            continue;
        summe += zeile.betrag();
        summe -= zeile.rabatt();
        summe += zeile.zuschlag();
        if (summe < 0)
            summe = 0;
        liste.melden(summe);
        liste.weiter();
    }}
    return summe;
}}
'''


def write(root, rel, text):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as handle:
        handle.write(text)


def run_check(src, known=None):
    command = [sys.executable, SCRIPT, '--src', src, '--lines', '10']
    if known:
        command += ['--known', known]
    done = subprocess.run(command, capture_output=True, text=True)
    return done.returncode, done.stdout


class DocumentKinds(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.src = self.tmp.name
        self.known = os.path.join(self.src, 'known.txt')

    def tearDown(self):
        self.tmp.cleanup()

    def test_a_sound_tree_passes(self):
        write(self.src, 'invoices/core/Rechnung.cpp', BODY.format(kind='Rechnung', number=1, text='a'))
        write(self.src, 'documents/core/Summe.cpp', BODY.format(kind='Dokument', number=1, text='a'))
        rc, out = run_check(self.src)
        self.assertEqual(rc, 0, out)

    def test_a_copy_for_another_kind_fails_and_names_both_places(self):
        write(self.src, 'invoices/core/Rechnung.cpp', BODY.format(kind='Rechnung', number=1, text='a'))
        write(self.src, 'purchaseorders/core/Best.cpp', BODY.format(kind='Bestellung', number=7, text='b'))
        rc, out = run_check(self.src)
        self.assertEqual(rc, 1, out)
        self.assertIn('invoices/core/Rechnung.cpp:1-', out)
        self.assertIn('purchaseorders/core/Best.cpp:1-', out)

    def test_quote_and_order_are_two_kinds(self):
        write(self.src, 'quotes/core/AnbotSumme.cpp', BODY.format(kind='Anbot', number=1, text='a'))
        write(self.src, 'quotes/core/AuftragSumme.cpp', BODY.format(kind='Auftrag', number=1, text='a'))
        rc, out = run_check(self.src)
        self.assertEqual(rc, 1, out)

    def test_a_copy_between_the_two_line_editors_fails(self):
        write(self.src, 'positions/ui/Zk4AnReErfFrm.cpp', BODY.format(kind='Zk4AnReErf', number=1, text='a'))
        write(self.src, 'deliverynotes/ui/Zk4LiefErfFrm.cpp', BODY.format(kind='Zk4LiefErf', number=2, text='b'))
        rc, out = run_check(self.src)
        self.assertEqual(rc, 1, out)
        self.assertIn('positions/ui/Zk4AnReErfFrm.cpp:1-', out)

    def test_the_line_editors_frame_is_no_copy(self):
        write(self.src, 'positions/ui/ZeilenEditorRahmen.cpp', BODY.format(kind='Zeilen', number=1, text='a'))
        write(self.src, 'positions/ui/Zk4AnReErfFrm.cpp', BODY.format(kind='Zk4AnReErf', number=1, text='a'))
        rc, out = run_check(self.src)
        self.assertEqual(rc, 0, out)

    def test_an_include_of_quotes_from_another_kind_fails(self):
        write(self.src, 'appointments/ui/Termin.cpp', '#include "quotes/ui/ListenFenster.h"\n')
        rc, out = run_check(self.src)
        self.assertEqual(rc, 1, out)
        self.assertIn('appointments/ui/Termin.cpp:1 includes quotes/ui/ListenFenster.h', out)

    def test_known_breaks_pass_and_a_folded_one_must_leave_the_list(self):
        write(self.src, 'appointments/ui/Termin.cpp', '#include "quotes/ui/ListenFenster.h"\n')
        with open(self.known, 'w', encoding='utf-8') as handle:
            handle.write('# still to fold\nappointments/ui/Termin.cpp includes quotes/ui/ListenFenster.h\n')
        rc, out = run_check(self.src, self.known)
        self.assertEqual(rc, 0, out)
        write(self.src, 'appointments/ui/Termin.cpp', '#include "documents/ui/ListenFenster.h"\n')
        rc, out = run_check(self.src, self.known)
        self.assertEqual(rc, 1, out)
        self.assertIn('to be removed', out)


if __name__ == '__main__':
    unittest.main()
