#!/usr/bin/env python3
"""Fails when a source file includes a file of a higher layer.

Every folder under src/ is given a layer in cmake/layers.txt. A file may
include files of its own layer or below; files in a tests/ folder may also
include src/testsupport, which no other file may include. Layers 0 and 1 use
QtCore only, layer 2 also QtGui; widget, print-support and browser headers
start at layer 3.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
# The highest Qt module a layer may use.
QT_ALLOWED = {0: {'QtCore'}, 1: {'QtCore'}, 2: {'QtCore', 'QtGui'}}


def read_layers(path):
    layers = {}
    with open(path, encoding='utf-8') as fh:
        for line in fh:
            line = line.split('#', 1)[0].strip()
            if line:
                folder, layer = line.split()[:2]
                layers[folder.rstrip('/')] = int(layer)
    return layers


def folder_of(rel, layers):
    best = None
    for folder in layers:
        if rel == folder or rel.startswith(folder + '/'):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def qt_modules(qt_root):
    """Maps a Qt header name (QWidget) to its module (QtWidgets)."""
    owner = {}
    if not qt_root or not os.path.isdir(qt_root):
        return owner
    for module in os.listdir(qt_root):
        mdir = os.path.join(qt_root, module)
        if module.startswith('Qt') and os.path.isdir(mdir):
            for name in os.listdir(mdir):
                owner.setdefault(name, module)
    return owner


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--src', required=True)
    ap.add_argument('--layers', required=True)
    ap.add_argument('--qt-include', default='')
    args = ap.parse_args()

    layers = read_layers(args.layers)
    owner = qt_modules(args.qt_include)
    problems = []
    checked = 0
    for dirpath, _, files in os.walk(args.src):
        for name in files:
            if not name.endswith(('.h', '.cpp', '.hpp')):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, args.src).replace(os.sep, '/')
            folder = folder_of(rel, layers)
            if folder is None:
                problems.append(f'{rel}: its folder has no layer in cmake/layers.txt')
                continue
            layer = layers[folder]
            in_tests = '/tests/' in '/' + rel
            with open(path, encoding='utf-8', errors='replace') as fh:
                text = fh.read()
            checked += 1
            for kind, target in INCLUDE.findall(text):
                if kind == '"':
                    here = os.path.normpath(os.path.join(os.path.dirname(rel), target)).replace(os.sep, '/')
                    tgt = here if os.path.exists(os.path.join(args.src, here)) else target
                    tfolder = folder_of(tgt, layers)
                    if tfolder is None:
                        continue  # generated files (moc, ui) and the like
                    if tfolder.startswith('testsupport'):
                        if not in_tests and not folder.startswith('testsupport'):
                            problems.append(f'{rel}: includes test support "{target}" outside a tests folder')
                        continue
                    if layers[tfolder] > layer:
                        problems.append(f'{rel} (layer {layer}) includes "{target}" of layer {layers[tfolder]}')
                else:
                    module = target.split('/', 1)[0] if '/' in target else owner.get(target)
                    if module and module.startswith('Qt') and layer in QT_ALLOWED:
                        if module not in QT_ALLOWED[layer] and not (in_tests and module == 'QtTest'):
                            problems.append(f'{rel} (layer {layer}) includes <{target}> of {module}')
    for p in problems:
        print(p)
    print(f'{checked} files checked, {len(problems)} upward includes')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
