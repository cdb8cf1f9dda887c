"""The text catalogue's parts: reading them, and where each part lives.

The catalogue is one file per subsystem, src/<name>/texts.de.txt, and one
for the texts shared by several subsystems or used below them,
resources/texts/base.de.txt. Each line is a number, a tab and the German
text ("\\n" stands for a line break); lines starting with "#" and blank
lines are comments. The build merges the parts into the one file the
program reads (merge_texts.py); split_texts.py puts each text into the part
of the code that uses it.
"""
import os
import re

BASE = os.path.join('resources', 'texts', 'base.de.txt')
PART = 'texts.de.txt'
LINE = re.compile(r'^(\d+)\t(.*)$')


def part_of(subsystem):
    return os.path.join('src', subsystem, PART)


def subsystems(root):
    """The folders under src/ with a manifest."""
    src = os.path.join(root, 'src')
    return sorted(d for d in os.listdir(src) if os.path.isfile(os.path.join(src, d, 'subsystem.cmake')))


def parts(root):
    """The part files of the tree that exist, the base first."""
    found = [os.path.join(root, BASE)] if os.path.isfile(os.path.join(root, BASE)) else []
    for name in subsystems(root):
        path = os.path.join(root, part_of(name))
        if os.path.isfile(path):
            found.append(path)
    return found


def read(path, texts, problems):
    """Adds the texts of `path` to `texts` (number -> (text, path)); a number
    defined twice, or a line that is no text, goes to `problems`."""
    with open(path, encoding='utf-8') as fh:
        for lineno, line in enumerate(fh, 1):
            line = line.rstrip('\n').rstrip('\r')
            if not line.strip() or line.startswith('#'):
                continue
            m = LINE.match(line)
            if not m:
                problems.append(f'{path}:{lineno}: not a number, a tab and a text: {line!r}')
                continue
            number = int(m.group(1))
            if number in texts:
                problems.append(f'{path}:{lineno}: text {number} is defined in {texts[number][1]} already')
                continue
            texts[number] = (m.group(2), path)
