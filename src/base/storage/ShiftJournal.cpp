#include "base/storage/ShiftJournal.h"

#include <algorithm>
#include <cstring>

#include <QtEndian>

#include "base/storage/MoveJournal.h"

namespace zk::storage {

namespace ShiftJournalDetail {

// A probe: the index of the first byte within the piece where new and old
// differ (-1: nowhere, the write leaves the piece as it is), then the old
// and the new value of that byte.
constexpr qint64 kProbeBytes = 8;
constexpr int kOldAt = 4;
constexpr int kNewAt = 5;

// The pieces of a write: its parts within one 4096-byte page each.
qint64 PieceCount(const ShiftedWrite& w) {
    if (w.length <= 0) return 0;
    return (w.offset + w.length - 1) / kPageBytes - w.offset / kPageBytes + 1;
}

qint64 PieceEnd(const ShiftedWrite& w, qint64 start) {
    return std::min(w.offset + w.length, (start / kPageBytes + 1) * kPageBytes);
}

}  // namespace ShiftJournalDetail

qint64 ShiftJournalBytes(const ShiftedWrite& w) {
    namespace D = ShiftJournalDetail;
    const qint64 pieces = D::PieceCount(w);
    const qint64 kept = w.shift > 0 ? std::max<qint64>(0, pieces - 1) * w.shift : 0;
    return pieces * D::kProbeBytes + kept;
}

bool ShiftJournalPays(const ShiftedWrite& w) {
    return w.shift != 0 && w.length > 0 && ShiftJournalBytes(w) * 2 <= w.length;
}

QByteArray ShiftJournalOf(const ShiftedWrite& w, QByteArrayView span) {
    namespace D = ShiftJournalDetail;
    if (w.shift == 0 || span.size() != w.spanLength()) return {};
    const qint64 pieces = D::PieceCount(w);
    // The kept bytes are all copied in below; only the probes start as 0 bytes.
    QByteArray journal(static_cast<qsizetype>(ShiftJournalBytes(w)), Qt::Uninitialized);
    std::memset(journal.data(), 0, static_cast<size_t>(pieces * D::kProbeBytes));
    char* probe = journal.data();
    char* kept = journal.data() + pieces * D::kProbeBytes;
    const qint64 base = w.spanStart();
    for (qint64 start = w.offset; start < w.offset + w.length; probe += D::kProbeBytes) {
        const qint64 end = D::PieceEnd(w, start);
        const char* old = span.data() + (start - base);
        const char* now = span.data() + (start - w.shift - base);
        const auto [o, n] = std::mismatch(old, old + (end - start), now);
        const qint32 at = o == old + (end - start) ? -1 : static_cast<qint32>(o - old);
        qToLittleEndian<qint32>(at, reinterpret_cast<uchar*>(probe));
        if (at >= 0) {
            probe[D::kOldAt] = *o;
            probe[D::kNewAt] = *n;
        }
        // The bytes just before the piece, which a cut there destroys.
        if (w.shift > 0 && start > w.offset) {
            std::memcpy(kept, span.data() + (start - w.shift - base), static_cast<size_t>(w.shift));
            kept += w.shift;
        }
        start = end;
    }
    return journal;
}

QByteArray FinishedShiftedWrite(const ShiftedWrite& w, QByteArrayView span, QByteArrayView journal) {
    namespace D = ShiftJournalDetail;
    if (w.shift == 0 || span.size() != w.spanLength() || journal.size() != ShiftJournalBytes(w)) return {};
    const qint64 pieces = D::PieceCount(w);
    QByteArray out(static_cast<qsizetype>(w.length), Qt::Uninitialized);
    const char* probe = journal.data();
    const char* kept = journal.data() + pieces * D::kProbeBytes;
    const qint64 base = w.spanStart();
    for (qint64 start = w.offset; start < w.offset + w.length; probe += D::kProbeBytes) {
        const qint64 end = D::PieceEnd(w, start);
        const qint64 length = end - start;
        const char* state = span.data() + (start - base);
        char* into = out.data() + (start - w.offset);
        const qint32 at = qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(probe));
        if (at >= length) return {};
        const bool asWritten = at < 0 || state[at] == probe[D::kNewAt];
        if (asWritten) {
            std::memcpy(into, state, static_cast<size_t>(length));
        } else if (w.shift < 0) {
            // The source lies behind the piece, and a cut leaves it old.
            std::memcpy(into, state - w.shift, static_cast<size_t>(length));
        } else {
            // The piece's first `shift` bytes come from just before it (kept
            // in the journal, or before the write, where nothing changes),
            // the rest from the piece itself.
            const qint64 head = std::min<qint64>(w.shift, length);
            const char* before = start == w.offset ? state - w.shift : kept;
            std::memcpy(into, before, static_cast<size_t>(head));
            std::memcpy(into + head, state, static_cast<size_t>(length - head));
        }
        if (w.shift > 0 && start > w.offset) kept += w.shift;
        start = end;
    }
    return out;
}

}  // namespace zk::storage
