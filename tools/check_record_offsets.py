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
- the first position record 41 on a line about records or positions;
- an end of record bytes cut at a number: `.left(N)` / `.right(N)` (N of 2
  or more) on a line that converts record bytes, or on bytes the file holds
  as a `QByteArray`;
- a pointer into record bytes at a number: `constData() + N`, `data() + N`;
- a position handed to a helper: a function or method of the file or of a
  header of its folder that it includes, whose integer parameter is named
  for a place (`pos`, `offset`, `at`, `stelle`, `...Pos`, `...Offset`, and
  `von` beside a record number `satz` or record bytes), called with a
  number other than 0 there;
- a local position table: an array (`T name[]`, `std::array<T, N>`) of a
  struct of the file or of such a header with an integer member named for a
  place, or for a record length, whose rows hold a number other than 0
  there (a record length: one of the tables);
- a local number standing for a place: a `constexpr`/`const` integer `kName`
  set to a number and used as a slice's start, as a pointer's distance into
  bytes or at a helper's place.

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

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cpp_source import code_of  # noqa: E402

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
    ('office/core/ExImAdressen.cpp', 'the table of TextFeld'):
        'the columns of the address exchange sheet, no record places',
    ('a2063/library/A2063XmlForm.cpp', 'roh.constData() + 3'):
        'the inside of an XML element text ("<a>...</a>"), no record',
    ('printengine/core/PrintFonts.cpp', 'BigEndian16(hhea, 34)'):
        'a field of the font file\'s "hhea" table, no record of the data files',
    ('pricelist/core/BGDatei.cpp', 'kopf.left(11)'):
        'the format mark at the head of an imported price-group text file, no record',
    ('pricelist/core/BGDatei.cpp', 'z.left(80)'):
        'the shown part of a line of an imported price-group text file, no record',
    ('base/storage/Chains.cpp', '.left(4)'):
        'the highest block at the head of a chain file, the chain format of base/storage itself',
    ('base/storage/ExtensionTable.cpp', 'the table of DateiArt'):
        'the storage\'s own table of file kinds (first record, block length per extension), by which it opens files',
    ('legends/core/LegendenRechnung.cpp', 'NPI(1)'):
        'the index step of the legend\'s named price components, no record place',
    ('printengine/core/ProtokollDruck.cpp', 'kCodeBreite'):
        'the code column of a printed log line, no record',
    ('addresseditor/ui/ADRBranchenBearbFrm.cpp', 'kNotizLaenge = 200'):
        'the longest note of a branch entry the window takes, no record',
}

# Files whose record places are not yet on the tables: each is reported as
# still to do (not as a failure), and an entry whose file no longer has a
# finding fails, so the list only shrinks.
PENDING = {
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
EDGE = re.compile(r'(\w+)?(\)?)\.(left|right)\(\s*(\d+)\s*\)')
BYTES_DECLARED = re.compile(r'\bQByteArray\s*&?\s*(\w+)\s*[;=({,)]')
POINTER = re.compile(r'\b(constData|data)\(\)\s*\+\s*(\d+)')
PLACE_NAME = re.compile(r'^(pos|position|offset|at|stelle|bytePos|\w+Pos|\w+Offset|\w+Stelle)$')
LENGTH_NAME = re.compile(r'^(recordLength|satzLaenge|\w*SatzLaenge|record\w*Length)$')
INTEGER_TYPE = r'(?:int|qint16|qint32|qsizetype|short|long|std::size_t|size_t)'
HELPER = re.compile(r'\b(\w+)\s*\(([^()]*\b' + INTEGER_TYPE + r'\s+\w+[^()]*)\)\s*(?:const\s*)?[{;]')
STRUCT = re.compile(r'\bstruct\s+(\w+)\s*\{([^{}]*)\}')
MEMBER = re.compile(r'\b' + INTEGER_TYPE + r'\s+(\w+)(?:\s*(?:=[^;,]*)?)(?=[;,])')
TABLE = re.compile(r'(?:\b(\w+)\s+\w+\s*\[\s*\w*\s*\]\s*=\s*|\bstd::array\s*<\s*(\w+)\s*,[^<>;]*>\s*\w+\s*=?\s*)\{')
LOCAL_NUMBER = re.compile(r'\b(?:constexpr|const)\s+' + INTEGER_TYPE + r'\s+(k\w+\s*=\s*\d+\s*(?:,\s*k\w+\s*=\s*\d+\s*)*);')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+\.h)"', re.M)
DECLARE = re.compile(r'ZK_RECORD_DECLARE\(\s*\w+\s*,\s*(\d+)\s*,')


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


def split_top(text):
    """The top-level comma-separated parts of `text`."""
    depth, parts, cur = 0, [], []
    for ch in text:
        if ch in '([{<':
            depth += 1
        elif ch in ')]}>':
            depth -= 1
        elif ch == ',' and depth == 0:
            parts.append(''.join(cur).strip())
            cur = []
            continue
        cur.append(ch)
    parts.append(''.join(cur).strip())
    return parts


def place_helpers(code):
    """name -> indexes of the integer parameters named for a place, of every
    function or method defined in `code`."""
    helpers = {}
    for m in HELPER.finditer(code):
        if m.group(1) in ('if', 'for', 'while', 'switch', 'catch', 'return'):
            continue
        places = []
        params = split_top(m.group(2))
        # `von` is a place only beside a record: a record number `satz` or record bytes.
        beside_record = any(re.search(r'\bsatz$|\bQByteArray\b', p) for p in params)
        for i, param in enumerate(params):
            d = re.match(r'^(?:const\s+)?' + INTEGER_TYPE + r'\s+(\w+)', param)
            if d and (PLACE_NAME.match(d.group(1)) or (d.group(1) == 'von' and beside_record)):
                places.append(i)
        if places:
            helpers.setdefault(m.group(1), set()).update(places)
    return helpers


def struct_slots(code):
    """struct name -> (indexes of integer members named for a place,
    indexes of integer members named for a length)."""
    structs = {}
    for m in STRUCT.finditer(code):
        places, lengths, index = set(), set(), 0
        for decl in m.group(2).split(';'):
            decl = decl.strip()
            if not decl or '(' in decl:
                continue
            names = split_top(decl)
            first = re.match(r'^(?:const\s+)?([\w:]+)\s+(\w+)', names[0])
            if not first:
                continue
            integer = re.fullmatch(INTEGER_TYPE, first.group(1)) is not None
            for k, name in enumerate([first.group(2)] + [re.sub(r'\W.*', '', n) for n in names[1:]]):
                if integer and PLACE_NAME.match(name):
                    places.add(index)
                if integer and re.search(r'(Length|Laenge)$', name):
                    lengths.add(index)
                index += 1
        if places or lengths:
            structs[m.group(1)] = (places, lengths)
    return structs


def closing(code, start):
    """The index just after the brace that closes the one at `start`."""
    depth = 0
    for i in range(start, len(code)):
        if code[i] == '{':
            depth += 1
        elif code[i] == '}':
            depth -= 1
            if depth == 0:
                return i + 1
    return len(code)


def table_findings(code, structs, lengths, line_of):
    """(line number, what) of every number at a place or record length in
    the rows of an array of a struct of `structs`."""
    found = []
    for m in TABLE.finditer(code):
        name = m.group(1) or m.group(2)
        if name not in structs:
            continue
        places, length_slots = structs[name]
        body_start = m.end() - 1
        body = code[body_start + 1:closing(code, body_start) - 1]
        offset = body_start + 1
        for row in re.finditer(r'\{([^{}]*)\}', body):
            values = split_top(row.group(1))
            for i, v in enumerate(values):
                if not v.isdigit():
                    continue
                if (i in places and int(v) != 0) or (i in length_slots and int(v) in lengths and int(v) >= 100):
                    found.append((line_of(offset + row.start()),
                                  f'{v} in a row of the table of {name}: a field place or record length as a number'))
    return found


def record_lengths(src):
    """The record lengths of the field tables."""
    lengths = set()
    folder = os.path.join(src, RECORDS)
    for name in sorted(os.listdir(folder)):
        if name.endswith('.h'):
            with open(os.path.join(folder, name), encoding='utf-8') as fh:
                lengths.update(int(m.group(1)) for m in DECLARE.finditer(fh.read()))
    return lengths


def findings_in(rel, text, lengths, own_header=''):
    """(line number, what) of every literal length or offset in one file;
    `own_header` is the text of the headers of its own folder that it
    includes, whose helpers and structs the file may use."""
    code = code_of(text)
    header = code_of(own_header)
    found = []
    line_starts = [0] + [i + 1 for i, ch in enumerate(code) if ch == '\n']

    def line_of(index):
        return code.count('\n', 0, index) + 1

    byte_names = set(BYTES_DECLARED.findall(code)) | set(BYTES_DECLARED.findall(header))
    helpers = place_helpers(header)
    for name, places in place_helpers(code).items():
        helpers.setdefault(name, set()).update(places)
    for m in re.finditer(r'\b(\w+)\s*\(', code):
        if m.group(1) not in helpers:
            continue
        args = call_arguments(code, m.end() - 1)
        for i in sorted(helpers[m.group(1)]):
            if i < len(args) and args[i].isdigit() and int(args[i]) != 0:
                found.append((line_of(m.start()), f'{m.group(1)}(... {args[i]} ...): a field place handed to a helper as a number'))
    structs = struct_slots(header)
    structs.update(struct_slots(code))
    found.extend(table_findings(code, structs, lengths, line_of))
    # A local number standing for a place: used as the start of a slice, as a
    # pointer's distance into bytes, or handed to a helper's place.
    local = {}
    for m in LOCAL_NUMBER.finditer(code):
        for part in m.group(1).split(','):
            name, value = (x.strip() for x in part.split('='))
            local[name] = value
    if local:
        names = '|'.join(sorted(local))
        use = re.compile(r'(?:\.(?:mid|replace)\(\s*|(?:constData|data)\(\)\s*\+\s*)(?:\w+::)?(' + names + r')\b')
        for m in use.finditer(code):
            found.append((line_of(m.start()), f'{m.group(1)} = {local[m.group(1)]}: a field place as a local number'))
        for m in re.finditer(r'\b(\w+)\s*\(', code):
            if m.group(1) not in helpers:
                continue
            args = call_arguments(code, m.end() - 1)
            for i in sorted(helpers[m.group(1)]):
                a = re.sub(r'^\w+::', '', args[i]) if i < len(args) else ''
                if a in local:
                    found.append((line_of(m.start()), f'{a} = {local[a]}: a field place as a local number'))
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
        for m in EDGE.finditer(line):
            if int(m.group(4)) >= 2 and (converts or (m.group(1) in byte_names and not m.group(2))):
                found.append((number, f'.{m.group(3)}({m.group(4)}): an end of record bytes cut at a number'))
        for m in POINTER.finditer(line):
            found.append((number, f'{m.group(1)}() + {m.group(2)}: a pointer into record bytes at a number'))
    return sorted(set(found))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--src', required=True, help='the src/ folder')
    parser.add_argument('--list', action='store_true', help='print every finding, allowed ones too')
    parser.add_argument('--no-allowed', action='store_true', help='check without the list of allowed places')
    args = parser.parse_args()
    src = os.path.abspath(args.src)
    lengths = record_lengths(src)
    allowed_places = {} if args.no_allowed else ALLOWED
    pending = {} if args.no_allowed else PENDING
    breaks, used, files, still, pending_found = [], set(), 0, 0, set()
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
            own_header = ''
            for inc in INCLUDE.findall(text):
                inc_path = os.path.join(src, inc)
                if os.path.dirname(inc_path) == folder and inc_path != path and os.path.exists(inc_path):
                    with open(inc_path, encoding='utf-8', errors='replace') as fh:
                        own_header += fh.read() + '\n'
            for number, what in findings_in(rel, text, lengths, own_header):
                line = lines[number - 1]
                allowed = [k for k in allowed_places if k[0] == rel and (k[1] in line or k[1] in what)]
                used.update(allowed)
                if allowed and not args.list:
                    continue
                if rel in pending:
                    pending_found.add(rel)
                    still += 1
                    if not args.list:
                        continue
                breaks.append(f'{rel}:{number}: {what}: {line.strip()}')
    for entry in sorted(set(allowed_places) - used):
        breaks.append(f'{entry[0]}: the allowed "{entry[1]}" no longer occurs; take it off the list')
    for rel in sorted(set(pending) - pending_found):
        breaks.append(f'{rel}: on the pending list but its places come from the tables now; take it off the list')
    for b in breaks:
        print(b)
    print(f'{files} files checked, {len(breaks)} literal record lengths or offsets outside {RECORDS}'
          f' ({still} more in {len(pending_found)} files still to move)')
    return 1 if breaks and not args.list else 0


if __name__ == '__main__':
    sys.exit(main())
