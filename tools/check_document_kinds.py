#!/usr/bin/env python3
"""Keeps the document kinds on their shared frame.

The six document kinds (quote and order in quotes/, invoice, purchase order,
delivery note, appointment) build on the frame in documents/: header window,
list window, header logic. The position editor in positions/ counts as a
kind of its own: the delivery notes' line editor stands on its frame, and a
copy between the two line editors belongs there. Two things hold that in
place:

1. No other kind includes a file of quotes/: what several kinds use lives
   in documents/ (a test of the shell, which composes all of them, may).
2. No two kinds share a run of --lines or more lines of code: a run that
   stands in two kinds belongs in the frame. Lines are compared after
   folding white space, texts, numbers and names that hold a kind's name
   (a copy made for another kind differs in just those; the position
   editor's prefix AnReErf is folded as a kind's name, so a copy made for
   the other line editor differs in just those too); blank lines,
   comments, lone punctuation and #include lines are passed over.

A file's kind is its top folder; in quotes/ it is the quote or the order
by the file's name (Anbot..., Auftrag...), else quotes/ as a whole. Each
break is printed with both places; the exit status is 1 when there is one.

Breaks still to fold stand in the --known file, one a line ("FILE includes
HEADER" or "FILE ~ FILE"); they are reported but do not fail, and one that
no longer occurs must leave the file, so the list only shrinks.
"""
import argparse
import collections
import os
import re
import sys

KIND_FOLDERS = ('quotes', 'invoices', 'purchaseorders', 'deliverynotes', 'appointments', 'positions')
SOURCE_ENDINGS = ('.h', '.cpp')
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
PUNCTUATION_ONLY = re.compile(r'^[\s{}()\[\];,]*$')
# A copy made for another kind differs in the kind's names, its texts and
# its numbers: those are folded before lines are compared.
STRING = re.compile(r'"(?:[^"\\]|\\.)*"')
NUMBER = re.compile(r'\b\d+\b')
KIND_NAME = re.compile(r'\w*(?:AnReErf|Anbot|Angebot|Auftrag|Rech|Best|Lief|Termin)\w*', re.I)


def kind_of(rel):
    """The document kind of a path under src/, or None."""
    top = rel.split('/', 1)[0]
    if top not in KIND_FOLDERS:
        return None
    if top == 'quotes':
        name = os.path.basename(rel)
        for prefix, kind in (('Anbot', 'quote'), ('Zk4Anbot', 'quote'), ('Auftrag', 'order'),
                             ('Zk4Auftrag', 'order')):
            if name.startswith(prefix):
                return kind
        return 'quotes'
    return top


def code_lines(text):
    """(line number, folded text) of each line that counts."""
    out = []
    in_block = False
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        if in_block:
            end = line.find('*/')
            if end < 0:
                continue
            line = line[end + 2:].strip()
            in_block = False
        if line.startswith('/*'):
            end = line.find('*/')
            if end < 0:
                in_block = True
                continue
            line = line[end + 2:].strip()
        if line.startswith('//'):
            continue
        if line.startswith('#include') or PUNCTUATION_ONLY.match(line):
            continue
        line = KIND_NAME.sub('K', NUMBER.sub('0', STRING.sub('""', line)))
        out.append((number, ' '.join(line.split())))
    return out


def source_files(src):
    for folder in KIND_FOLDERS:
        for root, _dirs, files in os.walk(os.path.join(src, folder)):
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    path = os.path.join(root, name)
                    yield os.path.relpath(path, src).replace(os.sep, '/'), path


def include_breaks(files):
    breaks = []
    for rel, text in files.items():
        if kind_of(rel) in ('quote', 'order', 'quotes'):
            continue
        for match in INCLUDE.finditer(text):
            if match.group(1).startswith('quotes/'):
                line = text.count('\n', 0, match.start()) + 1
                breaks.append((f'{rel} includes {match.group(1)}', f'{rel}:{line}'))
    return breaks


def shared_runs(files, window):
    """The longest run of at least `window` lines each pair of files of two kinds shares."""
    lines = {rel: code_lines(text) for rel, text in files.items()}
    seen = collections.defaultdict(list)
    for rel, rows in lines.items():
        for start in range(len(rows) - window + 1):
            key = hash(tuple(text for _n, text in rows[start:start + window]))
            seen[key].append((rel, start))
    # Windows that stand in two kinds, merged into runs per pair of files.
    starts = collections.defaultdict(set)
    for places in seen.values():
        if len(places) < 2 or len(places) > 40:
            continue
        for i, (a, sa) in enumerate(places):
            for b, sb in places[i + 1:]:
                if kind_of(a) != kind_of(b):
                    key = (a, b) if a < b else (b, a)
                    starts[key].add((sa, sb) if a < b else (sb, sa))
    runs = []
    for (a, b), pairs in starts.items():
        best = None
        for sa, sb in pairs:
            if (sa - 1, sb - 1) in pairs:
                continue
            length = window
            while (sa + length - window + 1, sb + length - window + 1) in pairs:
                length += 1
            # Confirm the run (hash collisions) line by line.
            ra = [t for _n, t in lines[a][sa:sa + length]]
            rb = [t for _n, t in lines[b][sb:sb + length]]
            if ra != rb:
                continue
            if best is None or length > best[0]:
                best = (length, sa, sb)
        if best:
            length, sa, sb = best
            runs.append((length, f'{a} ~ {b}', f'{a}:{lines[a][sa][0]}-{lines[a][sa + length - 1][0]}',
                         f'{b}:{lines[b][sb][0]}-{lines[b][sb + length - 1][0]}'))
    runs.sort(key=lambda run: (-run[0], run[1]))
    return runs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--src', required=True)
    parser.add_argument('--lines', type=int, default=12,
                        help='the shortest shared run that is a break')
    parser.add_argument('--known', help='the breaks still to fold, one a line')
    parser.add_argument('--report', action='store_true',
                        help='print the breaks and exit 0 (for planning)')
    parser.add_argument('--write-known', action='store_true',
                        help='write the breaks found into the --known file')
    args = parser.parse_args()
    files = {}
    for rel, path in source_files(args.src):
        with open(path, encoding='utf-8', errors='replace') as handle:
            files[rel] = handle.read()
    breaks = include_breaks(files)
    runs = shared_runs(files, args.lines)
    found = sorted({key for key, _place in breaks} | {key for _n, key, _a, _b in runs})
    known = set()
    if args.known and os.path.exists(args.known) and not args.write_known:
        with open(args.known, encoding='utf-8') as handle:
            known = {line.strip() for line in handle if line.strip() and not line.startswith('#')}
    if args.write_known:
        with open(args.known, 'w', encoding='utf-8') as handle:
            handle.write('# Breaks of the document kinds\' frame still to fold (tools/check_document_kinds.py).\n')
            handle.write('# Remove a line once its break is folded; the check fails on a line that no longer occurs.\n')
            handle.writelines(key + '\n' for key in found)
        print(f'{len(found)} breaks written to {args.known}')
        return 0
    failed = False
    for key, place in breaks:
        mark = '(known) ' if key in known else ''
        failed |= key not in known
        print(f'{mark}include from quotes: {place} includes {key.split(" includes ", 1)[1]}')
    for length, key, a, b in runs:
        mark = '(known) ' if key in known else ''
        failed |= key not in known
        print(f'{mark}{length} lines shared by two kinds: {a} ~ {b}')
    gone = sorted(known - set(found))
    for key in gone:
        print(f'folded, so to be removed from {args.known}: {key}')
    print(f'{len(files)} files of the document kinds: {len(breaks)} includes from quotes, '
          f'{len(runs)} pairs sharing {args.lines} or more lines, {len(known)} known')
    if args.report:
        return 0
    return 1 if failed or gone else 0


if __name__ == '__main__':
    sys.exit(main())
