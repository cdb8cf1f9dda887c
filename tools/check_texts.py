#!/usr/bin/env python3
"""Fails when the code asks for a catalogue text that the catalogue lacks.

Texts are asked for in one form only, Txt(<number>); every number so used
must have a line in the catalogue file (the one the build merges from the
parts, tools/merge_texts.py).
"""
import argparse
import os
import re
import sys

CALL = re.compile(r'\bTxt?\(\s*(\d+)\s*\)')


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--src', required=True)
    ap.add_argument('--catalogue', required=True)
    args = ap.parse_args()

    known = set()
    with open(args.catalogue, encoding='utf-8') as fh:
        for line in fh:
            if line.strip() and not line.startswith('#') and '\t' in line:
                known.add(int(line.split('\t', 1)[0]))

    missing = {}
    for dirpath, _, files in os.walk(args.src):
        for name in files:
            if name.endswith(('.h', '.cpp')):
                path = os.path.join(dirpath, name)
                with open(path, encoding='utf-8', errors='replace') as fh:
                    for n in CALL.findall(fh.read()):
                        if int(n) not in known:
                            missing.setdefault(int(n), os.path.relpath(path, args.src))
    for n, where in sorted(missing.items()):
        print(f'text {n} used in {where} is not in the catalogue')
    print(f'{len(known)} texts in the catalogue, {len(missing)} missing')
    return 1 if missing else 0


if __name__ == '__main__':
    sys.exit(main())
