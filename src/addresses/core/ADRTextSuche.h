// The text search of the address search dialog: every address whose chosen
// fields hold all words of a search text (new search), or the rows of an
// earlier hit list that hold them (refinement).
//
// A new search reads the master file through the store's channel, whose
// mapping so lives from one search to the next: under one read lock for the
// pass it scans the mapped records where they lie, with the record count and
// the file's size as they stand under that lock (so it sees what another
// copy inserted or deleted since the last search). Where the file is not
// mapped, and when the note or the contact persons are searched too (they
// come through the store, only when asked for), it reads blocks of 50
// records instead. Each record's text is
// turned into capitals; the first word must occur in it (quick test), then
// every word, without regard to case and with "?" for any one character.
#pragma once

#include <array>

#include <QList>
#include <QString>

class ADRV3Cls;

namespace ADRTextSuche {

// The six search-in boxes: 0 match code, 1 name lines, 2 postcode, 3 town and
// street, 4 note (new search only), 5 contact persons (new search only).
using Bereiche = std::array<bool, 6>;
inline constexpr Bereiche kBereicheStart{false, true, false, false, false, false};

// One row of the hit list.
struct Treffer {
    QString match;  // 10 characters as stored
    QString nam1;   // 40 characters as stored
    QString plz;    // "LK-PLZ" (stored widths), or the postcode alone when the country code is blank
    QString ort;    // 40 characters as stored
    qint32 satzNr = 0;
    bool sichtbar = true;  // false: hidden by a refinement
};

// The search text of one record for the boxes 0 to 3, from its bytes as stored.
QByteArray SatzText(const QByteArray& satz, const Bereiche& in);

// True when `wort` (in capitals) occurs in `text`, "?" in the word matching
// any one character.
bool WortIn(const QByteArray& text, const QByteArray& wort);

// New search over the whole master file of `store` (which must be open).
QList<Treffer> NeueSuche(ADRV3Cls& store, const QString& suchText, const Bereiche& in);

// Refinement of `treffer` by the boxes 0 to 3: a row that fails is hidden
// (a hidden row stays hidden). The index of the first passing row, -1 when none.
int Verfeinern(QList<Treffer>& treffer, const QString& suchText, const Bereiche& in);

}  // namespace ADRTextSuche
