// The short journal of a write that shifts bytes by one record: the chunks of
// an insertion's or a deletion's move.
//
// Such a write puts at [offset, offset + length) the bytes that stood `shift`
// bytes before (an insertion, shift > 0) or after (a deletion, shift < 0). A
// kill cuts it only at a 4096-byte boundary, every piece of the write within
// one page then new or old, the new ones before the old ones. So the journal
// need not hold the whole write:
//   - for every piece, a probe: the first byte where its new contents differ
//     from its old ones, with both values, which tells later which of the two
//     the piece holds;
//   - for an insertion, for every piece after the first, the `shift` bytes
//     that stood just before the piece: the only bytes of the source a cut
//     destroys (a deletion's source lies behind the cut and stays whole).
// Everything else the finish needs stands in the file, within the write's
// span (the write and its source together). For records of 512 bytes that is
// an eighth of the bytes of the write; for long records, where the journal
// would not be much shorter than the write, the whole write is journaled
// (ShiftJournalPays).
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zk::storage {

// A write of `length` bytes at `offset` whose bytes stood at offset - shift.
struct ShiftedWrite {
    qint64 offset = 0;
    qint64 length = 0;
    qint32 shift = 0;

    // The bytes the write and its source cover together.
    qint64 spanStart() const { return shift > 0 ? offset - shift : offset; }
    qint64 spanEnd() const { return shift > 0 ? offset + length : offset + length - shift; }
    qint64 spanLength() const { return spanEnd() - spanStart(); }
};

// The length of the journal's bytes for `w`.
qint64 ShiftJournalBytes(const ShiftedWrite& w);

// Whether the short journal is worth it: at most half the write's bytes.
bool ShiftJournalPays(const ShiftedWrite& w);

// The journal's bytes for `w`, from the span's bytes before the write
// (`span`, w.spanLength() bytes from w.spanStart()).
QByteArray ShiftJournalOf(const ShiftedWrite& w, QByteArrayView span);

// The write's bytes as the finish puts them in place, from the span's bytes
// as a kill left them and the journal's bytes. Empty when the journal does
// not fit `w`.
QByteArray FinishedShiftedWrite(const ShiftedWrite& w, QByteArrayView span, QByteArrayView journal);

}  // namespace zk::storage
