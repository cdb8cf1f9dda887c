// Saving the fields a window changed over a record that other desks may
// have written meanwhile.
//
// A window reads a record (`basis`) and later holds what the user made of
// it (`mein`). The save lays only the fields that differ between the two
// over the record as it stands in the file under its lock; every other
// field (a run's mark, a status, a chain another window wrote) stays as the
// file holds it. Where another desk changed one of those fields since the
// read, to another value, the user is asked outside the lock whether to
// write over it, and the write then checks again, under the lock, that
// those fields still hold what the user was asked about (else the user is
// asked anew).
#pragma once

#include <QByteArray>

#include <functional>
#include <span>
#include <vector>

#include "base/records/RecordLayout.h"
#include "base/storage/RecordCheck.h"

namespace KopfAbgleich {

using Felder = std::span<const GLTyp::FieldInfo>;
using FeldListe = std::vector<const GLTyp::FieldInfo*>;

// The fields of `felder` (within both records) whose bytes differ between `a` and `b`.
FeldListe Verschieden(Felder felder, const QByteArray& a, const QByteArray& b);
// The fields `mein` changed against `basis` that `jetzt` holds changed too, to other bytes.
FeldListe Streit(Felder felder, const QByteArray& basis, const QByteArray& mein, const QByteArray& jetzt);
// `jetzt` with the bytes of every field `mein` changed against `basis`,
// except the fields of `behalten`, which keep `jetzt`'s bytes.
QByteArray Zusammen(Felder felder, const QByteArray& basis, const QByteArray& mein, const QByteArray& jetzt,
                    const FeldListe& behalten = {});

// Lays the changes of `mein` against `basis` over the record of `schluessel`
// at `satzNr` (which follows it) under the record's lock. A field another
// desk changed too is settled by `ueberschreiben()`, asked outside the lock:
// true writes the user's value, false keeps the stored one. Nothing changed
// by the user: Declined, the file untouched. On Written `geschrieben` holds
// the record as written.
zk::storage::CheckedChange Schreiben(qint16 kanal, qint32& satzNr, const zk::storage::HeldKey& schluessel,
                                     Felder felder, const QByteArray& basis, const QByteArray& mein,
                                     const std::function<bool()>& ueberschreiben, QByteArray& geschrieben);

}  // namespace KopfAbgleich
