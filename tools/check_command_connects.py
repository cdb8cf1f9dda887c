#!/usr/bin/env python3
"""Fails when a window file wires a button or action signal with a plain connect.

A window hands a command over through zk::ConnectCommand
(src/ui/widgets/CommandConnect.h): an exception the command throws is caught
inside the slot and shown as the program's error report, before it unwinds
through Qt's frames (signal delivery, the button's mouse handling). A plain
QObject::connect of a `clicked`, `triggered` or `activated` signal bypasses
that guard, so in a window file (src/<subsystem>/ui and the toolkit's
src/ui folders) every connect whose signal is one of these fails, named
with its file and the line of its `connect(`, also when its arguments run
over several lines or the signal is picked with qOverload. Other signals
(a text changed, a toggle, a toolbar's itemClicked), disconnects, comments
and texts in quotes are not looked at; files in tests/ folders are not
checked (a test may wire a signal as it likes).
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cpp_source import code_of_file, sources_below, src_folder  # noqa: E402

# A call of connect, also QObject::connect or through an object, but not
# disconnect or ConnectCommand.
CONNECT = re.compile(r'(?<![\w])connect\s*\(')
# The signal argument: &Class::signal, maybe inside qOverload<...>(...).
SIGNAL = re.compile(r'&\s*(?:[\w]+\s*::\s*)*(clicked|triggered|activated)\s*\)?\s*$')
# The string form of Qt 4: SIGNAL(clicked()).
OLD_SIGNAL = re.compile(r'\bSIGNAL\s*\(\s*(clicked|triggered|activated)\s*\(')


def window_file(rel):
    """Whether the path under src/ is a file of a window folder."""
    parts = rel.split('/')
    if 'tests' in parts or not rel.endswith(('.h', '.cpp')):
        return False
    return len(parts) >= 3 and (parts[1] == 'ui' or parts[0] == 'ui')


def arguments(code, open_paren):
    """The top-level arguments of the call whose '(' stands at open_paren."""
    depth, start, args = 0, open_paren + 1, []
    for i in range(open_paren, len(code)):
        c = code[i]
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
            if depth == 0:
                args.append(code[start:i])
                return args
        elif c == ',' and depth == 1:
            args.append(code[start:i])
            start = i + 1
    return args


def check_file(path, rel):
    code = code_of_file(path)
    found = []
    for m in CONNECT.finditer(code):
        args = arguments(code, m.end() - 1)
        if len(args) < 2:
            continue
        s = SIGNAL.search(args[1].strip()) or OLD_SIGNAL.search(args[1])
        if s:
            line = code.count('\n', 0, m.start()) + 1
            found.append(f'{rel}:{line}: plain connect of {s.group(1)}')
    return found


def main():
    src = src_folder(__doc__.split('\n')[0])
    if src is None:
        return 1
    found = []
    checked = 0
    for path, rel in sources_below(src, window_file):
        checked += 1
        found += check_file(path, rel)
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} button or action signal(s) wired with a plain connect in a window file: '
              'route them through zk::ConnectCommand (ui/widgets/CommandConnect.h)')
        return 1
    print(f'{checked} window files hand their button and action signals to zk::ConnectCommand')
    return 0


if __name__ == '__main__':
    sys.exit(main())
