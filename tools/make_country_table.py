#!/usr/bin/env python3
"""Writes the country table of the program folder (ADR_Laendercodes.csv).

Made once from Debian's iso-codes data (package iso-codes: the ISO 3166-1
list and its German translation); the result is kept in the repository, so
neither the build nor the program needs the package.

The file is what the address store reads: Windows-1252, CR LF, fields split
at ";", a header naming the language columns by the language settings'
values, and the three-letter codes under "ISO 3166 ALPHA-3".
"""
import gettext
import json
import sys

SOURCE = '/usr/share/iso-codes/json/iso_3166-1.json'
# German spellings where the translation uses characters outside Windows-1252.
FIXES = {'\u2019': "'", '\u02bb': "'", '\u2010': '-'}


def german(translate, entry):
    name = translate(entry.get('common_name') or entry['name'])
    for bad, good in FIXES.items():
        name = name.replace(bad, good)
    return name


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else 'resources/ADR_Laendercodes.csv'
    de = gettext.translation('iso_3166-1', localedir='/usr/share/locale', languages=['de'])
    entries = json.load(open(SOURCE, encoding='utf-8'))['3166-1']
    lines = ['Code;Austria;Deutschland;ISO 3166 ALPHA-3']
    order = str.maketrans({'Ä': 'A', 'Ö': 'O', 'Ü': 'U', 'ä': 'a', 'ö': 'o', 'ü': 'u', 'ß': 'ss'})
    for e in sorted(entries, key=lambda e: german(de.gettext, e).translate(order)):
        name = german(de.gettext, e)
        name.encode('cp1252')  # fails loudly on a character the program cannot show
        lines.append(f"{e['alpha_2']};{name};{name};{e['alpha_3']}")
    with open(out, 'wb') as fh:
        fh.write(('\r\n'.join(lines) + '\r\n').encode('cp1252'))
    print(f'{len(lines) - 1} countries written to {out}')


if __name__ == '__main__':
    main()
