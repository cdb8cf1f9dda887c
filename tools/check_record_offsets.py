#!/usr/bin/env python3
"""Fails when a record length, the first position record or a field offset
is written as a number outside src/base/records.

Every record of the data files is described once, in the field table of its
type in src/base/records (`ZK_..._FIELDS`, `kSize`, `kFields`); readers and
writers take lengths and offsets from there. This check looks for the forms
in which a number stands in for one of them:

- a slice of record bytes at a fixed place: `.mid(N, ...)` and
  `.replace(N, ...)` with N a number of 10 or more, or with any number when
  the same line converts record bytes (`CVI`, `CVL`, `CVD`, `MKI`, `MKL`,
  `MKD`, `FromAnsi`, `ToAnsi`, ...) and the slice is not the whole front
  of the bytes (`.replace(0, kSize, ...)`);
- a field read or written by number (`DB_ReadField`, `DB_ReadFieldBytePos`,
  `DB_WriteByte` with a number as record length or field start);
- a record length as a number: 384 (the bill of quantities) anywhere, and any
  record length of the tables in `QByteArray(N, ...)` or as the value of a
  constant named for a length;
- the first position record 41 on a line about records or positions.

Comments and texts in quotes are not looked at. Files in tests/ folders are
not checked: a test writes its fixture's bytes at their places on purpose,
so that it pins the format independently of the tables it tests. What
matches but is no record field (the parts of a date text, a key's parts)
stands in ALLOWED with its reason; an entry that no longer matches must
leave the list.
"""
import argparse
import os
import re
import sys

# The folder of the field tables.
RECORDS = 'base/records/'

# (file under src/, text of the matching line) -> why it is no record field.
ALLOWED = {
    ('base/storage/ExtensionTable.cpp', '{".ADF", 2, 384}'):
        'the block length of the address related-data file (chain blocks of address lines), no bill of quantities',
    ('base/storage/FieldAccess.cpp', 'case 384:'):
        'the record lengths the field access serves, one case per length',
    ('base/core/Paths.cpp', 'g.mid(12, 4)'):
        'the groups of a GUID text',
    ('statistics/core/FibuSite.cpp', 't.mid(19, 4)'):
        'the dates of a "dd.mm.yyyy - dd.mm.yyyy" range text',
    ('pricelist/core/PreislisteDatei.h', 'kZmfSatzLaenge = 128'):
        'the block length of the price list\'s chain file (the chain format of base/storage), no record',
    ('projects/core/PrjVerKontBinary.cpp', 'kLenProjekt = 256'):
        'the width of the project field in the version-control file\'s header, no record length',
}

SOURCE = re.compile(r'\.(h|cpp)$')
SLICE = re.compile(r'\.(mid|replace)\(\s*(\d+)\s*,\s*(\d+)?')
CONVERTS = re.compile(r'\b(CVI|CVL|CVD|CVS|CVSMBF|MKI|MKL|MKD|MKS|FromAnsi|ToAnsi|fromLatin1|toLatin1)\b')
FIELD_CALL = re.compile(r'\bDB_(ReadField|ReadFieldBytePos|WriteByte)\s*\(')
BUFFER = re.compile(r'\bQByteArray(?:\s+\w+)?\s*[({]\s*(\d+)\s*,')
LENGTH_CONSTANT = re.compile(
    r'\bconstexpr\s+[\w:]+\s+k\w*(Laenge|Length|Len|Groesse|Size)\w*\s*=\s*(\d+)\s*;')
BOQ_LENGTH = re.compile(r'\b384\b')
FIRST_POSITION = re.compile(r'(=|<|>)\s*41\b')
ABOUT_RECORDS = re.compile(r'(Satz|satz|Saetze|Position|position|Erste|erste|First|first|Record|record)')
DECLARE = re.compile(r'ZK_RECORD_DECLARE\(\s*\w+\s*,\s*(\d+)\s*,')


def code_of(text):
    """The text with comments and quoted texts blanked, lines kept."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            out.append(' ' * (j - i))
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(''.join(ch if ch == '\n' else ' ' for ch in text[i:j]))
            i = j
        elif c in '"\'':
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            out.append(c + ' ' * (min(j, n) - i - 1) + (c if j < n else ''))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def call_arguments(code, start):
    """The top-level arguments of the call whose '(' is at `start`."""
    depth, args, cur = 0, [], []
    for ch in code[start:]:
        if ch == '(':
            depth += 1
            if depth == 1:
                continue
        elif ch == ')':
            depth -= 1
            if depth == 0:
                args.append(''.join(cur).strip())
                return args
        elif ch == ',' and depth == 1:
            args.append(''.join(cur).strip())
            cur = []
            continue
        cur.append(ch)
    return args


def record_lengths(src):
    """The record lengths of the field tables."""
    lengths = set()
    folder = os.path.join(src, RECORDS)
    for name in sorted(os.listdir(folder)):
        if name.endswith('.h'):
            with open(os.path.join(folder, name), encoding='utf-8') as fh:
                lengths.update(int(m.group(1)) for m in DECLARE.finditer(fh.read()))
    return lengths


def findings_in(rel, text, lengths):
    """(line number, what) of every literal length or offset in one file."""
    code = code_of(text)
    found = []
    line_starts = [0] + [i + 1 for i, ch in enumerate(code) if ch == '\n']
    for number, line in enumerate(code.split('\n'), 1):
        converts = CONVERTS.search(line)
        for m in SLICE.finditer(line):
            offset, width = int(m.group(2)), m.group(3)
            if offset >= 10 or (converts and (offset > 0 or width)):
                found.append((number, f'.{m.group(1)}({m.group(2)}, ...): a field offset as a number'))
        for m in FIELD_CALL.finditer(line):
            args = call_arguments(code, line_starts[number - 1] + m.end() - 1)
            if any(a.isdigit() for a in args[2:4]):
                found.append((number, f'DB_{m.group(1)}: record length or field start as a number'))
        for m in BUFFER.finditer(line):
            if int(m.group(1)) in lengths and int(m.group(1)) >= 128:
                found.append((number, f'QByteArray({m.group(1)}, ...): a record length as a number'))
        for m in LENGTH_CONSTANT.finditer(line):
            if int(m.group(2)) in lengths and int(m.group(2)) >= 100:
                found.append((number, f'a length constant of {m.group(2)}: the record length as a number'))
        if BOQ_LENGTH.search(line) and not any(f[0] == number for f in found):
            found.append((number, '384: the record length of the bill of quantities as a number'))
        if FIRST_POSITION.search(line) and ABOUT_RECORDS.search(line):
            found.append((number, '41: the first position record as a number'))
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--src', required=True, help='the src/ folder')
    parser.add_argument('--list', action='store_true', help='print every finding, allowed ones too')
    parser.add_argument('--no-allowed', action='store_true', help='check without the list of allowed places')
    args = parser.parse_args()
    src = os.path.abspath(args.src)
    lengths = record_lengths(src)
    allowed_places = {} if args.no_allowed else ALLOWED
    breaks, used, files = [], set(), 0
    for folder, dirs, names in os.walk(src):
        dirs[:] = sorted(d for d in dirs if d != 'tests')
        for name in sorted(names):
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src).replace(os.sep, '/')
            if not SOURCE.search(name) or rel.startswith(RECORDS):
                continue
            files += 1
            with open(path, encoding='utf-8', errors='replace') as fh:
                text = fh.read()
            lines = text.split('\n')
            for number, what in findings_in(rel, text, lengths):
                line = lines[number - 1]
                allowed = [k for k in allowed_places if k[0] == rel and k[1] in line]
                used.update(allowed)
                if allowed and not args.list:
                    continue
                breaks.append(f'{rel}:{number}: {what}: {line.strip()}')
    for entry in sorted(set(allowed_places) - used):
        breaks.append(f'{entry[0]}: the allowed "{entry[1]}" no longer occurs; take it off the list')
    for b in breaks:
        print(b)
    print(f'{files} files checked, {len(breaks)} literal record lengths or offsets outside {RECORDS}')
    return 1 if breaks and not args.list else 0


if __name__ == '__main__':
    sys.exit(main())
