#!/usr/bin/env python3
"""Fails when a window of the document kinds dispatches a key by a numeric
key code or makes one up.

The document kinds' windows take their keys as Qt key combinations from
their command tables: the header windows (each kind's *KopfFrm* and
*KopfFenster* files), both line editors (positions/ui/Zk4AnReErf*,
deliverynotes/ui/Zk4LiefErf*) and the frame in src/documents/ui. The
earlier generation's key codes (13 Enter, 113 F2, 89 with shift 2 for
Ctrl+Y, ...) stay only where the toolkit's input boxes and the grid's cell
editor need them (src/ui/widgets/KeyCodes.h). In those files each of these
fails, named with its file and line:
  - a key or shift state taken as `qint16&` (`qint16& keyCode`, a handler
    of type `(qint16&, qint16&)`);
  - a use of KeyCodes:: (VonQt, NachQt, ...) or BIBModul01::SendeTaste;
  - a key, code or shift state compared with a number (`keyCode == 13`,
    `shift == 2`), or a switch over one;
  - a key code made up: a number handed to a routine of keys or searches
    (`GitterTaste(88, 2)`, `suchen(113, ...)`) or chosen by `? 113 : 114`.
Comments and texts in quotes are not looked at; files in tests/ folders are
not checked. A file still to mend stands in KNOWN_BREAKS with who mends it:
its finds are printed as still to mend, and once it has none it must leave
the list.
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cpp_source import code_of_file, sources_below, src_folder  # noqa: E402

KINDS = ('quotes', 'invoices', 'purchaseorders', 'deliverynotes', 'appointments')
# Files still to mend, each with what holds it; one without a find must leave this list.
KNOWN_BREAKS = {}

KEYISH = r'(?:keyCode|KeyCode|key|code|shift|taste|tastenCode)'
RULES = [
    ('a key taken as qint16&', re.compile(r'\bqint16\s*&\s*' + KEYISH + r'\b')),
    ('a key handler of qint16&', re.compile(r'\bqint16\s*&\s*,\s*qint16\s*&')),
    ('the earlier key codes (KeyCodes::)', re.compile(r'\bKeyCodes\s*::\s*\w+')),
    ('a key made up and sent (SendeTaste)', re.compile(r'\bSendeTaste\s*\(')),
    ('a key compared with a number',
     re.compile(r'\b' + KEYISH + r'\s*(?:==|!=|<=|>=|<|>)\s*\d+\b|\b\d+\s*(?:==|!=)\s*' + KEYISH + r'\b')),
    ('a switch over a key code', re.compile(r'\bswitch\s*\(\s*' + KEYISH + r'\s*\)')),
    ('a key code made up',
     re.compile(r'\b\w*(?:Taste|taste)\w*\s*\(\s*\d+\s*[,)]'
                r'|\b\w*(?:Suchen|suchen)\s*\(\s*(?:11[2-9]|12[0-3])\b'
                r'|\?\s*(?:11[2-9]|12[0-3])\s*:')),
]


def in_scope(rel):
    """Whether the path under src/ is a file of a document kind's window the check covers."""
    parts = rel.split('/')
    if 'tests' in parts or not rel.endswith(('.h', '.cpp')) or len(parts) != 3 or parts[1] != 'ui':
        return False
    name = parts[2]
    if parts[0] == 'documents':
        return True
    if parts[0] in KINDS and ('KopfFrm' in name or 'KopfFenster' in name):
        return True
    if parts[0] == 'positions' and name.startswith('Zk4AnReErf'):
        return True
    return parts[0] == 'deliverynotes' and name.startswith('Zk4LiefErf')


def check_file(path, rel):
    code = code_of_file(path)
    found = []
    for what, rule in RULES:
        for m in rule.finditer(code):
            line = code.count('\n', 0, m.start()) + 1
            found.append((line, f'{rel}:{line}: {what}: {m.group(0).strip()}'))
    return [text for _, text in sorted(found)]


def main():
    src = src_folder(__doc__.split('\n')[0])
    if src is None:
        return 1
    problems, known, checked = [], [], 0
    clean_known = set(KNOWN_BREAKS)
    for path, rel in sources_below(src, in_scope):
        checked += 1
        found = check_file(path, rel)
        if rel in KNOWN_BREAKS:
            if found:
                clean_known.discard(rel)
            known += [f'still to mend ({KNOWN_BREAKS[rel]}): {f}' for f in found]
        else:
            problems += found
    for rel in sorted(clean_known):
        if os.path.exists(os.path.join(src, rel)):
            problems.append(f'{rel} takes no numeric key code any more: take it off the known breaks')
    for line in known + problems:
        print(line)
    if problems:
        print(f'{len(problems)} numeric key dispatch(es) in the document kinds\' windows: take the key '
              'as a Qt key combination from the window\'s command table')
        return 1
    print(f'{checked} window files of the document kinds take their keys as Qt key combinations '
          f'({len(known)} known place(s) still to mend)')
    return 0


if __name__ == '__main__':
    sys.exit(main())
