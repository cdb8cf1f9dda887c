#!/usr/bin/env python3
"""Fails when a source file includes a file of a higher layer, or when
folders include each other in a circle.

Every folder under src/ is given a layer in the layers file: the build
writes it from cmake/layers.txt and the subsystems' manifests
(src/<name>/subsystem.cmake) into its build folder. A file may
include files of its own layer or below; files in a tests/ folder may also
include src/testsupport, which no other file may include. Layers 0 and 1 use
QtCore only, layer 2 also QtGui; widget, print-support and browser headers
start at layer 3.

Folders of one layer may include each other, but never in a circle: each
folder is one library, and the libraries must link in one order. The
folder graph is built from the #include "..." lines of the library files;
a file in a tests/ folder belongs to its library's folder, but its includes
do not count, because a test binary is a target of its own above every
library it uses and cannot close a circle. Every circle is printed with one
include per step.

The shell is in two parts. Its interface library (shell/hooks) is what the
subsystems register through and call back: none of its files includes a
subsystem. The composition root (shell/ui) is the only place that knows
every subsystem: only its registration list includes the subsystems'
registration functions (*Anmelden.h) besides each subsystem itself and the
test binaries, and the main window and the start-up include no subsystem
header at all; they reach the subsystems through what these registered.
"""
import argparse
import collections
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
# The highest Qt module a layer may use.
QT_ALLOWED = {0: {'QtCore'}, 1: {'QtCore'}, 2: {'QtCore', 'QtGui'}}

# The top folders under src/ that are no subsystem: the base, the toolkit
# libraries, the test support, the shell and the program.
NOT_SUBSYSTEMS = {'pch', 'base', 'ui', 'grid', 'richtext', 'printengine', 'testsupport', 'shell', 'app'}
# What the subsystems register through.
SHELL_INTERFACE = 'shell/hooks'
# The files that may include every subsystem's registration function.
COMPOSITION_ROOT = {'shell/ui/SubsystemList.cpp'}
# The main window and the start-up (file names without their extension).
MAIN_WINDOW = {'shell/ui/MDIMain', 'shell/ui/MDIMainWiring', 'shell/ui/MainWindowShell', 'shell/ui/Startup'}
# Breaks of those rules still to mend, each with what holds it; one that no
# longer occurs must leave this list.
KNOWN_BREAKS = {}
# A subsystem's registration function.
REGISTRATION = re.compile(r'(^|/)\w+Anmelden\.h$')


def subsystem_of(rel):
    """The subsystem a path under src/ belongs to, or None."""
    top = rel.split('/', 1)[0]
    return None if top in NOT_SUBSYSTEMS or '/' not in rel else top


def shell_rule(rel, target, resolved):
    """What an include breaks of the shell's two parts, or None."""
    wanted = subsystem_of(resolved)
    if not wanted:
        return None
    if rel.startswith(SHELL_INTERFACE + '/'):
        return f'{rel}: the shell\'s interface library includes "{target}" of a subsystem'
    if os.path.splitext(rel)[0] in MAIN_WINDOW:
        return f'{rel}: the main window and the start-up include no subsystem header, yet "{target}"'
    if REGISTRATION.search(resolved) and wanted != subsystem_of(rel) and rel not in COMPOSITION_ROOT:
        return f'{rel}: includes the registration function "{target}"; only the registration list may'
    return None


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


def strong_components(graph):
    """Tarjan's algorithm; returns the components of more than one folder."""
    index = {}
    low = {}
    stack = []
    on_stack = set()
    found = []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(graph.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            comp = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                comp.append(top)
                if top == node:
                    break
            if len(comp) > 1:
                found.append(sorted(comp))

    for node in sorted(graph):
        if node not in index:
            visit(node)
    return found


def shortest_path(graph, start, goal, allowed):
    """Breadth-first path start -> goal over folders in allowed."""
    before = {start: None}
    queue = collections.deque([start])
    while queue:
        node = queue.popleft()
        if node == goal:
            path = []
            while node is not None:
                path.append(node)
                node = before[node]
            return path[::-1]
        for nxt in sorted(graph.get(node, ())):
            if nxt in allowed and nxt not in before:
                before[nxt] = node
                queue.append(nxt)
    return None


def folder_cycles(edges):
    """Circles among folders, as lists of folders [a, b, ..., a].

    Every include between two folders of one strongly connected component
    lies on at least one printed circle: for each such step a -> b the
    shortest way back b -> a closes it. Rotations of one circle are printed
    once.
    """
    graph = collections.defaultdict(set)
    for src, dst in edges:
        graph[src].add(dst)
    cycles = []
    seen = set()
    for comp in strong_components(graph):
        members = set(comp)
        for a in comp:
            for b in sorted(graph[a] & members):
                back = shortest_path(graph, b, a, members)
                ring = [a] + back
                body = ring[:-1]
                turn = body.index(min(body))
                key = tuple(body[turn:] + body[:turn])
                if key not in seen:
                    seen.add(key)
                    cycles.append(list(key) + [key[0]])
    return cycles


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
    shell_problems = []
    known_seen = set()
    checked = 0
    edges = {}  # (folder, target folder) -> first include seen
    for dirpath, dirs, files in os.walk(args.src):
        dirs.sort()  # the example include of a step is the first one in path order
        for name in sorted(files):
            if not name.endswith(('.h', '.cpp', '.hpp')):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, args.src).replace(os.sep, '/')
            folder = folder_of(rel, layers)
            if folder is None:
                problems.append(f'{rel}: its folder has no layer (cmake/layers.txt or its subsystem manifest)')
                continue
            layer = layers[folder]
            in_tests = '/tests/' in '/' + rel
            with open(path, encoding='utf-8', errors='replace') as fh:
                text = fh.read()
            checked += 1
            for lineno, line in enumerate(text.splitlines(), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                kind, target = m.groups()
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
                    if tfolder != folder and not in_tests:
                        edges.setdefault((folder, tfolder), f'{rel}:{lineno} includes "{target}"')
                    broken = None if in_tests else shell_rule(rel, target, tgt)
                    if broken and (rel, tgt) in KNOWN_BREAKS:
                        known_seen.add((rel, tgt))
                    elif broken:
                        shell_problems.append(broken)
                else:
                    module = target.split('/', 1)[0] if '/' in target else owner.get(target)
                    if module and module.startswith('Qt') and layer in QT_ALLOWED:
                        if module not in QT_ALLOWED[layer] and not (in_tests and module == 'QtTest'):
                            problems.append(f'{rel} (layer {layer}) includes <{target}> of {module}')
    for rel, tgt in sorted(KNOWN_BREAKS):
        if (rel, tgt) in known_seen:
            print(f'still to mend: {rel} includes "{tgt}" ({KNOWN_BREAKS[(rel, tgt)]})')
        elif os.path.exists(os.path.join(args.src, rel)) and os.path.exists(os.path.join(args.src, tgt)):
            shell_problems.append(f'{rel} no longer includes "{tgt}": take it off the known breaks')
    cycles = folder_cycles(sorted(edges))
    for p in problems + shell_problems:
        print(p)
    for ring in cycles:
        print('folder cycle: ' + ' -> '.join(ring))
        for a, b in zip(ring, ring[1:]):
            print(f'    {a} -> {b}: {edges[(a, b)]}')
    print(f'{checked} files checked, {len(problems)} upward includes, {len(cycles)} folder cycles, '
          f'{len(shell_problems)} breaks of the shell\'s two parts')
    return 1 if problems or cycles or shell_problems else 0


if __name__ == '__main__':
    sys.exit(main())
