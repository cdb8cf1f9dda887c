#!/usr/bin/env python3
"""A floor of `make bench` does the least work of its figure with the plainest
means and never the product's own code for that work.

For every floor that bench/figures.tsv names, this finds the function that
does its work in the sources of its binary (bench/<dir>/CMakeLists.txt), and
with it every helper of the same file that the function calls (and theirs),
and fails when any of them names a class or a function of the subsystem the
binary measures: the classes, namespaces and functions that the headers of
src/<dir>/ declare and no header of another subsystem declares as well (a
name both declare is no mark of either; a member common to both is still
caught where the subsystem's own class or namespace qualifies it, also
through a namespace alias or a using-declaration of the file). The storage layer's own benchmarks measure its keyed file
and record calls; their floors may use its byte helpers but none of those.

    check_bench_floors.py --table bench/figures.tsv --bench bench --src src
                          [--exceptions bench/floor-exceptions.tsv]

Floors registered under a built name or timed as a counter of a paired
benchmark are found through FLOOR_FUNCTIONS. Only a benchmark's timed loop
(`for (auto _ : state)`) counts as its work: what it sets up before is not
measured, nor what runs between PauseTiming() and ResumeTiming(), nor, in a
step that a helper runs with the clock paused, what comes before the step's
first ResumeTiming(). A call handing a lambda to a helper is no definition
of that helper. A name a floor still uses by a reviewed decision stands with its
reason in --exceptions (binary, floor, name, reason; tab-separated); any
other name fails, and so does an exception that no floor needs any more.
"""

import argparse
import re
import sys
from pathlib import Path

# A floor whose name is no function's: the function doing its work.
FLOOR_FUNCTIONS = [
    (re.compile(r"^Plain/pread\+pwrite/"), "PlainMove"),
    (re.compile(r"^Plain/pwrite"), "PlainWrites"),
    (re.compile(r"^SQLite/SELECT"), "Lookup"),
    (re.compile(r"^SQLite/(INSERT|DELETE)"), "Change"),
    (re.compile(r"^LegendenBenchDetail::(\w+)\[floor ms\]$"), r"Hand\1"),
    (re.compile(r"^BM_FirstRowsBeyondTheWindow\d+\[floor ms\]$"), "Bildschirm"),
]

# The subsystems a bench folder measures beside src/<folder>: the address
# workbook export is the exchange's, reading through the address class.
ALSO_MEASURED = {"office": ["addresses"]}
# What the storage layer's benchmarks measure.
STORAGE_PRODUCT = {"DB_Seek", "DB_InsertKey", "DB_MakeRoom", "DB_Delete", "PutRecord", "GetRecord", "RecordLock",
                   "DB_Folgedaten", "DB_TextLines", "DB_FolgedatenKopierenAlle"}
STORAGE_HEADERS = ["KeyedFile.h", "KeyedSearch.h", "KeyedRecordInsert.h", "RecordMoves.h", "RecordWriteJournal.h",
                   "NewKeyedRecord.h", "Chains.h"]

_COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
_STRING = re.compile(r'"(?:\\.|[^"\\\n])*"')
_CLASS = re.compile(r"\b(?:class|struct|enum\s+class|enum)\s+(?:\[\[\w+\]\]\s*)?([A-Za-z_]\w*)\s*(?:final\s*)?[:{]")
# A namespace of the subsystem's own: a call qualified by it (`TerminFormular::Werte`)
# is the subsystem's even when the member's name is common to others.
_NAMESPACE = re.compile(r"\bnamespace\s+([A-Za-z_]\w*)\s*\{")
_DECLARED_FN = re.compile(r"(?:^|[\s*&>:])([A-Za-z_]\w*)\s*\([^;{}()]*(?:\([^()]*\)[^;{}()]*)*\)\s*"
                          r"(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:->\s*[^;{]+)?[;{]", re.M)
_DEFINITION = re.compile(r"(?:^|[\s*&>:])([A-Za-z_]\w*)\s*\(([^;{}]*)\)\s*(?:const\s*)?(?:noexcept\s*)?"
                         r"(?:->\s*[^;{]+)?(?::[^;{]*)?\{", re.M)
# What no parameter list holds: a call's lambda or string argument (`Run(state, "n", [&](int i) {`).
_NOT_PARAMETERS = re.compile(r'""|\[[^\[\]]*\]\s*\(')
_IDENT = re.compile(r"\b[A-Za-z_]\w*\b")
_KEYWORDS = {"if", "for", "while", "switch", "return", "catch", "sizeof", "decltype", "static_assert", "alignof",
             "defined", "main", "operator"}


def clean(text):
    """The source without comments and with empty string literals."""
    return _STRING.sub('""', _COMMENT.sub(" ", text))


def declared_names(header_text):
    text = clean(header_text)
    names = {m.group(1) for m in _CLASS.finditer(text)}
    names |= {m.group(1) for m in _NAMESPACE.finditer(text)}
    names |= {m.group(1) for m in _DECLARED_FN.finditer(text) if m.group(1) not in _KEYWORDS}
    # Qt's own names, macros, members and short words say nothing.
    return {n for n in names if len(n) > 3 and n[0].isupper() and not re.match(r"^Q[A-Z_]", n) and not n.isupper()}


def names_of(folder):
    names = set()
    for h in sorted(Path(folder).rglob("*.h")):
        if "tests" in h.parts:
            continue
        names |= declared_names(h.read_text(encoding="utf-8", errors="replace"))
    return names


def names_of_cached(folder, cache):
    key = ("folder", str(folder))
    if key not in cache:
        cache[key] = names_of(folder)
    return cache[key]


def product_names(src, folder_name, cache={}):
    """The class and function names of the subsystem bench/<folder_name> measures."""
    if folder_name in cache:
        return cache[folder_name]
    src = Path(src)
    if folder_name == "storage":
        names = set(STORAGE_PRODUCT)
        for h in STORAGE_HEADERS:
            p = src / "base" / "storage" / h
            if p.exists():
                names |= declared_names(p.read_text(encoding="utf-8", errors="replace"))
        cache[folder_name] = names
        return names
    names = set()
    for name in [folder_name] + ALSO_MEASURED.get(folder_name, []):
        own = src / name
        if not own.is_dir():
            continue
        others = set()
        for sub in sorted(p for p in src.iterdir() if p.is_dir() and p != own):
            others |= names_of_cached(sub, cache)
        names |= names_of_cached(own, cache) - others
    cache[folder_name] = names
    return names


def binaries(bench):
    """{binary: [source files]} from the bench folders' CMakeLists.txt."""
    out = {}
    for cm in sorted(Path(bench).glob("*/CMakeLists.txt")):
        text = clean(cm.read_text(encoding="utf-8"))
        for m in re.finditer(r"add_executable\(\s*(\w+)([^)]*)\)", text):
            files = [cm.parent / f for f in m.group(2).split() if f.endswith(".cpp")]
            if "${" in m.group(2):
                files = sorted(cm.parent.glob("*.cpp"))
            out[m.group(1)] = (cm.parent.name, files)
    return out


def body_at(text, brace):
    """The text from the brace at `brace` to its match."""
    depth = 0
    for i in range(brace, len(text)):
        if text[i] == "{":
            depth += 1
        elif text[i] == "}":
            depth -= 1
            if depth == 0:
                return text[brace:i + 1]
    return text[brace:]


def definitions(text):
    """{function name: [bodies]} of a source file (overloads and members alike)."""
    out = {}
    for m in _DEFINITION.finditer(text):
        name = m.group(1)
        if name in _KEYWORDS or _NOT_PARAMETERS.search(m.group(2)):
            continue
        out.setdefault(name, []).append(body_at(text, m.end() - 1))
    return out


def floor_function(name):
    for pattern, function in FLOOR_FUNCTIONS:
        if pattern.search(name):
            return pattern.sub(function, name) if "\\" in function else function
    return re.sub(r"\[.*\]$", "", name).split("::")[-1]


_TIMED = re.compile(r"for\s*\(\s*auto\s+\w+\s*:\s*\w+\s*\)\s*")
_PAUSE = re.compile(r"\bPauseTiming\s*\(\s*\)")
_RESUME = re.compile(r"\bResumeTiming\s*\(\s*\)")


def unpaused(text):
    """`text` without what runs with the clock paused: from each PauseTiming() to
    the next ResumeTiming(), and before a ResumeTiming() that comes first (a
    step its caller starts with the clock paused)."""
    out, pos, running = [], 0, True
    first_resume, first_pause = _RESUME.search(text), _PAUSE.search(text)
    if first_resume and (not first_pause or first_resume.start() < first_pause.start()):
        pos, running = first_resume.end(), True
    while pos < len(text):
        if running:
            m = _PAUSE.search(text, pos)
            out.append(text[pos:m.start() if m else len(text)])
            if not m:
                break
            pos, running = m.end(), False
        else:
            m = _RESUME.search(text, pos)
            if not m:
                break
            pos, running = m.end(), True
    return " ".join(out)


def timed(body):
    """The timed work of a benchmark's body: its timed loop (`for (auto _ : state)`),
    or the whole body, either without what runs with the clock paused."""
    m = _TIMED.search(body)
    if not m:
        return unpaused(body)
    rest = body[m.end():]
    if rest.startswith("{"):
        return unpaused(body_at(rest, 0))
    return unpaused(rest.split(";", 1)[0])


def reached(function, defs):
    """The work of `function` (its timed loop) and every helper of its file it calls."""
    seen, todo, bodies = set(), [function], []
    while todo:
        f = todo.pop()
        if f in seen or f not in defs:
            continue
        seen.add(f)
        for whole in defs[f]:
            body = timed(whole) if f == function else whole
            bodies.append((f, body))
            todo += [n for n in _IDENT.findall(body) if n in defs and n not in seen]
    return seen, bodies


def named(body, product):
    """The product names a body uses: a record's field read as `x.Nam1` is the record's, not a call."""
    out = set()
    for m in _IDENT.finditer(body):
        name = m.group(0)
        if name not in product:
            continue
        before = body[max(0, m.start() - 2):m.start()]
        after = body[m.end():m.end() + 1]
        if (before.endswith(".") or before == "->") and after != "(":
            continue
        out.add(name)
    return out


_ALIAS = re.compile(r"\bnamespace\s+([A-Za-z_]\w*)\s*=\s*((?:::)?[\w:]+)\s*;")
_USING = re.compile(r"\busing\s+(?!namespace\b)((?:::)?(?:\w+::)+)(\w+)\s*;")


def aliases(text, product):
    """The names a source file gives to the measured subsystem's own: a
    namespace alias of one of its namespaces or classes (`namespace F =
    TerminFormular;`) and a member taken in by a using-declaration
    (`using TerminFormular::Werte;`)."""
    out = set()
    for m in _ALIAS.finditer(text):
        if any(part in product for part in m.group(2).split("::")):
            out.add(m.group(1))
    for m in _USING.finditer(text):
        if any(part in product for part in m.group(1).split("::")):
            out.add(m.group(2))
    return out


def read_exceptions(path):
    """{(binary, floor, name)} of the reviewed exceptions."""
    out = set()
    if not path:
        return out
    for no, raw in enumerate(Path(path).read_text(encoding="utf-8").splitlines(), 1):
        if not raw.strip() or raw.startswith("#"):
            continue
        cols = raw.split("\t")
        if len(cols) != 4 or not cols[3].strip():
            raise SystemExit(f"{path}:{no}: expected binary, floor, name and reason, tab-separated")
        out.add(tuple(c.strip() for c in cols[:3]))
    return out


def check(table, bench, src, exceptions=frozenset()):
    problems, used = [], set()
    bins = binaries(bench)
    for no, raw in enumerate(Path(table).read_text(encoding="utf-8").splitlines(), 1):
        cols = raw.split("\t")
        if raw.startswith("#") or len(cols) != 5 or cols[0] == "figure":
            continue
        binary, floors = cols[1].strip(), [f.strip() for f in cols[3].split(" + ") if f.strip()]
        if not floors:
            continue
        if binary not in bins:
            problems.append(f"{table}:{no}: no bench CMakeLists.txt makes '{binary}'")
            continue
        folder, files = bins[binary]
        product = product_names(src, folder)
        texts = {f: clean(f.read_text(encoding="utf-8", errors="replace")) for f in files}
        for floor in floors:
            function = floor_function(floor)
            found = False
            for path, text in texts.items():
                defs = definitions(text)
                if function not in defs:
                    continue
                found = True
                own = product | aliases(text, product)
                _, bodies = reached(function, defs)
                for helper, body in bodies:
                    for name in sorted(named(body, own)):
                        if (binary, floor, name) in exceptions:
                            used.add((binary, floor, name))
                            continue
                        where = function if helper == function else f"{function} through {helper}"
                        problems.append(f"{table}:{no}: the floor '{floor}' ({path.name}: {where}) "
                                        f"names '{name}' of the code it measures")
            if not found:
                problems.append(f"{table}:{no}: no function '{function}' of the floor '{floor}' "
                                f"in the sources of {binary}")
    for binary, floor, name in sorted(set(exceptions) - used):
        problems.append(f"the exception of '{floor}' ({binary}) for '{name}' is needed no more: remove it")
    return problems


def main(argv=None):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--table", required=True)
    p.add_argument("--bench", required=True)
    p.add_argument("--src", required=True)
    p.add_argument("--exceptions")
    args = p.parse_args(argv)
    problems = check(args.table, args.bench, args.src, read_exceptions(args.exceptions))
    for line in problems:
        print(line, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
