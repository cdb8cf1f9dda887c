#!/usr/bin/env python3
"""Puts every text of the catalogue into the part of the code that uses it
(texts_catalogue.py): a text that only one subsystem's files ask for
(Txt(<number>) in src/<name>/) goes to src/<name>/texts.de.txt, every other
one (used by several subsystems, below them, or nowhere) to
resources/texts/base.de.txt.

Re-run it whenever uses move or a whole-catalogue file comes in: it reads
the parts there are and the files given (for example an old
resources/texts/de.txt or a build's merged de.txt), and writes all parts
anew. A number given twice with two texts is refused.

    tools/split_texts.py [--root DIR] [--remove] [catalogue...]

--remove deletes the given catalogue files once they are split.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import texts_catalogue  # noqa: E402

CALL = re.compile(r'\bTxt\(\s*(\d+)\s*\)')
BASE_HEADER = ('# Texts of the catalogue shared by several subsystems or used below them:\n'
               '# number, a tab, the German text; "\\n" stands for a line break. A\n'
               '# subsystem\'s own texts stand in src/<name>/texts.de.txt (tools/split_texts.py).\n')
PART_HEADER = ('# Texts of the catalogue used only by the {name} subsystem: number, a tab,\n'
               '# the German text; "\\n" stands for a line break. Shared texts stand in\n'
               '# resources/texts/base.de.txt (tools/split_texts.py).\n')


def users(root, names):
    """Number -> the set of top folders under src/ whose files ask for it."""
    used = {}
    src = os.path.join(root, 'src')
    for dirpath, _, files in os.walk(src):
        top = os.path.relpath(dirpath, src).split(os.sep)[0]
        for name in files:
            if name.endswith(('.h', '.cpp')):
                with open(os.path.join(dirpath, name), encoding='utf-8', errors='replace') as fh:
                    for n in CALL.findall(fh.read()):
                        used.setdefault(int(n), set()).add(top)
    return used


def gather(root, extra):
    """All texts of the parts and of `extra`; a number with two texts fails."""
    texts = {}
    problems = []
    for path in texts_catalogue.parts(root) + extra:
        one = {}
        texts_catalogue.read(path, one, problems)
        for n, (text, where) in one.items():
            if n in texts and texts[n][0] != text:
                problems.append(f'text {n}: {texts[n][1]} and {where} give two texts')
            texts.setdefault(n, (text, where))
    return texts, problems


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    ap.add_argument('--remove', action='store_true')
    ap.add_argument('catalogues', nargs='*')
    args = ap.parse_args()
    root = os.path.abspath(args.root)
    texts, problems = gather(root, args.catalogues)
    for p in problems:
        print(p, file=sys.stderr)
    if problems:
        return 1
    subsystems = set(texts_catalogue.subsystems(root))
    used = users(root, texts)
    split = {}
    for n in sorted(texts):
        tops = used.get(n, set())
        owner = next(iter(tops)) if len(tops) == 1 and tops <= subsystems else None
        split.setdefault(owner, []).append(n)
    # Every part is written anew; a subsystem left without texts loses its part.
    for path in texts_catalogue.parts(root):
        os.remove(path)
    for owner, numbers in sorted(split.items(), key=lambda kv: (kv[0] is not None, kv[0] or '')):
        rel = texts_catalogue.BASE if owner is None else texts_catalogue.part_of(owner)
        header = BASE_HEADER if owner is None else PART_HEADER.format(name=owner)
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as fh:
            fh.write(header + ''.join(f'{n}\t{texts[n][0]}\n' for n in numbers))
        print(f'{rel}: {len(numbers)} texts')
    if args.remove:
        for path in args.catalogues:
            os.remove(path)
    return 0


if __name__ == '__main__':
    sys.exit(main())
