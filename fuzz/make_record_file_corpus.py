#!/usr/bin/env python3
"""Writes the seed corpus of the record-file fuzz target.

Each seed is the fuzz target's block of 48 control bytes followed by a record
file (the layout is described at the top of record_file_fuzz.cpp): valid files
of several kinds with sorted records and continuation chains, and truncated
and damaged ones. Run it from anywhere; it rewrites fuzz/corpus/record_file/.
"""

import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus", "record_file")

# Index of the extension in the fuzz target's table: (index, first data record, record length).
Z5A = (0, 6, 512)
Z5F = (1, 2, 160)
ADR = (2, 3, 896)
ZMP = (3, 2, 220)
PLV = (4, 41, 384)
TBF = (5, 2, 128)
ZKF = (6, 2, 162)
PRR = (7, 2, 64)

FLAG_FOR_INSERTION = 1
FLAG_NO_FILE = 2


def controls(ext, kind=0, flags=0, chain_key=0, letter=b" ", fill=32, capacity=8, head_offset=0,
             extra_head=0, field_start=1, field_length=10, checked=0, key=b""):
    head = struct.pack("<BBBBcBBBihBB", ext[0], kind, flags, chain_key, letter, fill, capacity,
                       head_offset, extra_head, field_start, field_length, checked)
    assert len(head) == 16
    return head + key.ljust(32, b" ")[:32]


def header(last, first, length, fmt=710, day=20000, user=b"ZK", firm=b"Musterbau GmbH", reserve=b"\0" * 4):
    return struct.pack("<iihhh6s40s4s", last, first, fmt, length, day, user.ljust(6), firm.ljust(40),
                       reserve)


def record_file(ext, records, last=None, length=None, head=None):
    """The reserved records (the header in record 1) and `records` from the first data record."""
    _, first, table_length = ext
    length = length or table_length
    if last is None:
        last = first - 1 + len(records)
    data = bytearray(length * (first - 1))
    data[0:64] = head if head is not None else header(last, first, length)
    for r in records:
        assert len(r) <= length
        data += r.ljust(length, b"\0")
    return bytes(data)


def keyed(key, offset, length, extra=b""):
    return b" " * offset + key.ljust(length) + extra


def block(count_or_prev, nxt, seq, letter, key, payload, width):
    return struct.pack("<iih", count_or_prev, nxt, seq) + letter + key + payload.ljust(width, b"\0")[:width]


def chain_file(ext, key, width, blocks, highest=None):
    """Block 1 holds the highest block in use; `blocks` are blocks 2, 3, ..."""
    _, first, length = ext
    assert 11 + len(key) + width == length
    highest = highest if highest is not None else 1 + len(blocks)
    data = bytearray(header(highest, first, length))
    data = data.ljust(length, b"\0")
    for b in blocks:
        assert len(b) == length
        data += b
    return bytes(data)


def seeds():
    s = {}

    # Valid keyed files of several kinds.
    quotes = [keyed(k, 0, 10, struct.pack("<i", 7)) for k in (b"A000000001", b"A000000005", b"B000000002")]
    z5a = record_file(Z5A, quotes)
    s["z5a_quotes"] = controls(Z5A, kind=100, key=b"A000000005", checked=7, head_offset=10) + z5a
    addresses = [keyed(k, 0, 10, b"Muster Hans") for k in (b"10001", b"10002", b"20001")]
    s["adr_addresses"] = controls(ADR, kind=51, key=b"10002", checked=4, field_start=11,
                                  field_length=11) + record_file(ADR, addresses)
    articles = [keyed(k, 1, 14, b"Ziegel") for k in (b"100.200", b"100.300", b"200.100", b"900.000")]
    s["zmp_articles"] = controls(ZMP, kind=1, key=b"200.100", checked=3, flags=FLAG_FOR_INSERTION,
                                 field_start=2, field_length=14) + record_file(ZMP, articles)
    directory = [keyed(k, 0, 10, b"Textbaustein") for k in (b"ANG", b"AUF", b"BRIEF", b"RECH", b"ZZZ")]
    s["tbf_directory"] = controls(TBF, kind=111, key=b"BRIEF", checked=2) + record_file(TBF, directory)
    s["prr_small"] = controls(PRR, kind=90, key=b"A1", field_start=1, field_length=4) + record_file(
        PRR, [b"A1" + b" " * 9, b"B7" + b" " * 9])

    # A bill of quantities, sorted by position number.
    boq = bytearray(record_file(PLV, [b" " * 6 + b"01.01.0010".ljust(14) + b"Mauerwerk"]))
    boq[384 + 287:384 + 289] = struct.pack("<h", -1)
    boq[3 * 384 + 332:3 * 384 + 334] = struct.pack("<h", 1)
    s["plv_sorted"] = controls(PLV, key=b"01.01.0010") + bytes(boq)

    # Continuation chains: three lines at 2-4 and one line at 5.
    key10 = b"R000000042"
    w = 139
    lines = [block(3, 3, 1, b"A", key10, b"Erste Zeile", w), block(2, 4, 2, b"A", key10, b"Zweite Zeile", w),
             block(3, 0, 3, b"A", key10, b"Dritte", w), block(1, 0, 1, b"A", key10, b"Allein", w)]
    s["z5f_chain"] = controls(Z5F, chain_key=10, letter=b"A", key=key10, extra_head=2,
                              head_offset=4) + chain_file(Z5F, key10, w, lines)
    key12 = b"T00000000007"
    text = [block(2, 3, 1, b"T", key12, b"Sehr geehrte Damen und Herren,\x0c", w),
            block(2, 0, 2, b"T", key12, b"mit freundlichen Gr\xfc\xdfen" + b"~" * 20, w),
            block(1, 0, 1, b"T", key12, b"Kurz", w)]
    s["zkf_text"] = controls(ZKF, chain_key=12, letter=b"T", fill=ord("~"), key=key12,
                             extra_head=2) + chain_file(ZKF, key12, w, text)

    # Truncated and damaged files.
    s["z5a_truncated"] = controls(Z5A, kind=100, key=b"A000000001") + z5a[:1000]
    s["adr_short_header"] = controls(ADR, kind=51) + header(5, 3, 896)[:40]
    s["tbf_empty"] = controls(TBF, kind=111)
    s["zmp_missing"] = controls(ZMP, kind=1, flags=FLAG_NO_FILE)
    s["adr_record_length_20"] = controls(ADR, kind=51, key=b"10001") + record_file(
        ADR, addresses, head=header(5, 3, 20))
    s["zmp_record_length_300"] = controls(ZMP, kind=1, key=b"100.300", checked=2) + record_file(
        ZMP, articles, length=300)
    s["z5a_huge_last"] = controls(Z5A, kind=100, key=b"B000000002", checked=9) + record_file(
        Z5A, quotes, last=0x7FFFFFFF)
    # The move marker under a count no file holds: no journal to look for.
    s["z5a_marked_huge_last"] = controls(Z5A, kind=100, key=b"B000000002", checked=9) + record_file(
        Z5A, quotes, head=header(0x7FFFFFFF, 6, 512, reserve=b"ZKMV"))
    loop = [block(5, 3, 1, b"A", key10, b"eins", w), block(2, 2, 2, b"A", key10, b"zwei", w)]
    s["z5f_loop"] = controls(Z5F, chain_key=10, letter=b"A", key=key10, extra_head=2) + chain_file(
        Z5F, key10, w, loop)
    past = [block(3, 3, 1, b"A", key10, b"eins", w), block(2, 40, 2, b"A", key10, b"zwei", w)]
    s["z5f_past_end"] = controls(Z5F, chain_key=10, letter=b"A", key=key10, extra_head=2) + chain_file(
        Z5F, key10, w, past, highest=50)
    counts = [block(-3, 0, 1, b"A", key10, b"negativ", w), block(30000, 0, 1, b"A", key10, b"zu viele", w)]
    s["z5f_bad_counts"] = controls(Z5F, chain_key=10, letter=b"A", key=key10, extra_head=3,
                                   head_offset=0) + chain_file(Z5F, key10, w, counts)
    short = [block(3, 3, 1, b"T", key12, b"eins", w), block(2, 0, 2, b"T", key12, b"zwei", w),
             block(1, 0, 1, b"X", key12, b"fremd", w)]
    s["zkf_short_and_foreign"] = controls(ZKF, chain_key=12, letter=b"T", key=key12, extra_head=4,
                                          head_offset=0) + chain_file(ZKF, key12, w, short)
    unsorted = record_file(PLV, [b" " * 6 + b"01.01.0010".ljust(14)], last=0x7FFFFFF0)
    s["plv_unsorted_huge_last"] = controls(PLV, flags=FLAG_FOR_INSERTION, key=b"09.99.9999") + unsorted
    return s


def main():
    os.makedirs(OUT, exist_ok=True)
    for name in os.listdir(OUT):
        os.remove(os.path.join(OUT, name))
    for name, data in sorted(seeds().items()):
        assert len(data) < 16 * 1024, name
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
