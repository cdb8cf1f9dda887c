#!/usr/bin/env python3
"""Merges the catalogue's parts (texts_catalogue.py) into the one file the
program reads, in ascending order of the numbers. Fails, and writes
nothing, when a number is defined twice (in one part or in two).

    merge_texts.py --out <file> <part>...
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import texts_catalogue  # noqa: E402

HEADER = ('# Text catalogue of the program: number, a tab, the German text.\n'
          '# "\\n" stands for a line break. Merged by the build from\n'
          '# resources/texts/base.de.txt and src/<name>/texts.de.txt; edit those.\n')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--out', required=True)
    ap.add_argument('parts', nargs='+')
    args = ap.parse_args()
    texts = {}
    problems = []
    for part in args.parts:
        texts_catalogue.read(part, texts, problems)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    content = HEADER + ''.join(f'{n}\t{texts[n][0]}\n' for n in sorted(texts))
    # Unchanged content keeps the file's time, so nothing that uses it is rebuilt.
    if os.path.isfile(args.out):
        with open(args.out, encoding='utf-8') as fh:
            if fh.read() == content:
                return 0
    with open(args.out, 'w', encoding='utf-8') as fh:
        fh.write(content)
    return 0


if __name__ == '__main__':
    sys.exit(main())
