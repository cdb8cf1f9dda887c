// The positions of one document: loaded from and saved to their chain.
//
// A quote, order, invoice, purchase order or delivery note keeps its
// positions as one chain of the project's continuation file <project>.Z5F
// (blocks of 160 bytes), owned by the document number and started from the
// header's `PtrPos`: one line of 139 characters per position, the 133 bytes
// of the position line followed by 6 bytes of value 0. The caller holds the
// positions in a list with index 1 upward; its upper bound is the most
// positions a load takes.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "base/records/DocumentRecords.h"

namespace modZk4_01 {

namespace PositionenModus {
enum : qint16 { Lesen = 1, Schreiben = 2 };
}

// The chain payload of one position line.
inline constexpr qint16 kPositionBreite = 139;

// What a load or a save came to.
struct PositionenErgebnis {
    bool ok = false;     // the storage layer read or wrote the chain without a failure
    qint32 inKette = 0;  // a load: the positions the chain holds (more than were taken when
                         // the list is too small)
    // True after a load that could not take every position of the chain: the
    // caller must neither show the document as complete nor save it back.
    bool unvollstaendig(qint16 anzahl) const { return inKette > anzahl; }
};

// Loads (mode 1) or saves (mode 2) the positions of document `nummer` in the
// chain of letter `art` ("A", "G", "R", "B", "L") of the open `.Z5F` channel
// `kanal`; `hoechster` receives the file's highest block.
//
// Load: `bloecke[1]` holds the header's `PtrPos`; the chain's blocks come
// back in `bloecke`, positions 1 .. `anzahl` in `positionen` (at most
// positionen.size() - 1 of them; `inKette` says how many the chain holds).
// A `UstGr` outside 0 .. 99 reads as 0.
// Save: writes positionen[1 .. anzahl], reusing the listed blocks; afterwards
// `bloecke[1]` is the chain's first block for the header's `PtrPos` (0 and
// nothing written for `anzahl` 0 or less).
// A damaged chain or a failed write is reported by the storage layer; the
// result is then not ok and a load keeps what was read. Any other mode does
// nothing (not ok).
PositionenErgebnis PositionenLesenSchreiben(qint16 modus, const QString& art, const QString& nummer,
                                            qint16& kanal, qint32& hoechster,
                                            QList<GLTyp::PosSatz>& positionen, QList<qint32>& bloecke,
                                            qint16& anzahl);

// A quote's calculation variables: one chain of letter "g" of the `.Z5F`
// with no owner's number, started from the header's `PtrGlob`, one line of
// 149 characters per variable.
inline constexpr qint16 kVariablenBreite = 149;
// Loads (mode 1) or saves (mode 2) them as PositionenLesenSchreiben does the
// positions: `zeilen[1 .. anzahl]`, the chain's blocks in `bloecke`
// (`bloecke[1]` its start). True when the storage layer reported no failure
// (it reported any); a load keeps what was read.
bool VariablenLesenSchreiben(qint16 modus, qint16& kanal, qint32& hoechster, QStringList& zeilen,
                             QList<qint32>& bloecke, qint16& anzahl);

// The chain line of one position (139 characters) and the position of a line.
QString PositionZuZeile(const GLTyp::PosSatz& position);
GLTyp::PosSatz ZeileZuPosition(const QString& zeile);

}  // namespace modZk4_01
