#!/usr/bin/env python3
"""Fails when a file of a layer that asks the user nothing talks to the user.

The storage layer (src/base/storage) and the e-invoice writer
(src/einvoice/core) hand what they have to tell the user up in their results
(a `MessageRequest` of base/platform/MessageRequest.h, a `WithMessages`, an
outcome with its message text); the caller that talks to the user shows it
once, through the interaction layer. A file of these folders therefore
includes no interaction or message-box header and calls no routine that
shows or asks:

- includes: base/platform/Interaction.h, any header of ui/ or of a
  subsystem's ui folder, QMessageBox, QInputDialog, QFileDialog;
- calls: MsgBox, ShowMessages, messageBox, inputBox, chooseFile,
  chooseFiles, chooseFileOfType, runWindow, Interaction::current,
  InteractionSlot.

Failures of a step still go to the storage error handler
(StorageErrorHandler.h), the interface installed for the storage layer's
questions about a failed read or write; that is not looked at. Comments and
texts in quotes are not looked at; files in tests/ folders are not checked
(a test scripts the interaction layer on purpose).
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cpp_source import code_of as strip_code  # noqa: E402

# The folders under src/ whose files ask the user nothing.
QUIET = ('base/storage', 'einvoice/core')

FORBIDDEN_INCLUDE = re.compile(
    r'^\s*#\s*include\s*[<"]('
    r'base/platform/Interaction\.h'
    r'|ui/[^">]*'
    r'|[^">/]+/ui/[^">]*'
    r'|QMessageBox|QInputDialog|QFileDialog'
    r'|QtWidgets/[^">]*'
    r')[">]')

FORBIDDEN_CALL = re.compile(
    r'(?<![\w])('
    r'MsgBox|ShowMessages|messageBox|inputBox|chooseFile|chooseFiles|chooseFileOfType|runWindow'
    r')\s*\(|\bInteraction::current\b|\bInteractionSlot\b|\bQMessageBox\b')


def check_file(path, rel):
    with open(path, encoding='utf-8', errors='replace') as fh:
        text = fh.read()
    found = []
    for number, line in enumerate(text.split('\n'), 1):
        m = FORBIDDEN_INCLUDE.match(line)
        if m:
            found.append(f'{rel}:{number}: includes {m.group(1)}')
    for number, line in enumerate(strip_code(text).split('\n'), 1):
        if line.lstrip().startswith('#'):
            continue
        for m in FORBIDDEN_CALL.finditer(line):
            found.append(f'{rel}:{number}: calls {m.group(0).rstrip("( ")}')
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--src', required=True, help='the src folder')
    parser.add_argument('--folder', action='append', help='a folder under src/ to check (default: ' +
                        ', '.join(QUIET) + ')')
    args = parser.parse_args()
    found = []
    checked = 0
    for folder in args.folder or QUIET:
        top = os.path.join(args.src, folder)
        if not os.path.isdir(top):
            found.append(f'{folder}: no such folder under {args.src}')
            continue
        for root, dirs, files in os.walk(top):
            dirs[:] = sorted(d for d in dirs if d != 'tests')
            for name in sorted(files):
                if not name.endswith(('.h', '.cpp')):
                    continue
                path = os.path.join(root, name)
                checked += 1
                found += check_file(path, os.path.relpath(path, args.src))
    for line in found:
        print(line)
    if found:
        print(f'{len(found)} place(s) where a layer that asks nothing talks to the user: hand the message up '
              'in the result and show it in the caller')
        return 1
    print(f'{checked} files of {", ".join(args.folder or QUIET)} ask the user nothing')
    return 0


if __name__ == '__main__':
    sys.exit(main())
