"""Reading C++ sources as the checks of `make test` do: comments and the
contents of string and character literals blanked, line breaks kept, so
a match's line number is its line in the file; and the files below a
src folder such a check reads."""
import argparse
import os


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


def code_of_file(path):
    """The file's text as code_of gives it."""
    with open(path, encoding='utf-8', errors='replace') as fh:
        return code_of(fh.read())


def src_folder(description):
    """The folder --src of the command line, or None (said) where there is no such folder."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument('--src', required=True, help='the src folder')
    src = parser.parse_args().src
    if not os.path.isdir(src):
        print(f'{src}: no such folder')
        return None
    return src


def sources_below(src, wanted):
    """(path, rel) of each file below src, in sorted order, whose path
    relative to src (with /) `wanted` takes; tests/ folders are passed over."""
    for root, dirs, files in os.walk(src):
        dirs[:] = sorted(d for d in dirs if d != 'tests')
        for name in sorted(files):
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, '/')
            if wanted(rel):
                yield path, rel
