// The files of a base's search tables: `<base>.PST` with one PSTSatz per
// entry (key kind 90: the group letter and the 10-character number) and
// `<base>.PLT`, the chains of the additional fields of group C.
//
// Reading and writing one entry by record number, the paths of a base, and
// the companion file held open for the life of a scope.
#pragma once

#include <QString>

#include "base/records/SearchTableRecords.h"

namespace SuchTabDatei {

inline constexpr qint16 kSchluesselArt = 90;
inline constexpr qint16 kSatzLaenge = GLTyp::PSTSatz::kSize;
inline constexpr qint16 kZusatzBreite = 103;  // payload of a .PLT block
inline constexpr int kZusatzSchluessel = 14;  // owner key: the number padded to 14

struct Pfade {
    QString pst;
    QString plt;
};
// The files of `basis` (a path without extension; empty: gProjekt).
Pfade PfadeVon(const QString& basis);

// Reads record `satz` of the open `.PST`; false when the read failed.
bool Lesen(qint16 kanal, qint32 satz, GLTyp::PSTSatz& eintrag);
// Writes `eintrag` to record `satz`; false when the write failed.
bool Schreiben(qint16 kanal, qint32 satz, const GLTyp::PSTSatz& eintrag);

// The period of a group L entry as text (zero bytes read as empty).
QString DatumText(const GLTyp::PSTSatz& eintrag);
// Sets the period: the text padded or cut to 6 characters.
void DatumSetzen(GLTyp::PSTSatz& eintrag, const QString& datum);

// The 11-character key of an entry: its letter and its number.
QString Schluessel(const GLTyp::PSTSatz& eintrag);

// The `.PLT` opened by byte position (the chain routine's mode 0) and closed
// when the scope ends, unless the opener shared a channel that stays.
struct Zusatzdatei {
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool warOffen = false;

    Zusatzdatei() = default;
    Zusatzdatei(const Zusatzdatei&) = delete;
    Zusatzdatei& operator=(const Zusatzdatei&) = delete;
    ~Zusatzdatei() { Schliessen(); }
    bool Oeffnen(const QString& pfad);
    void Schliessen();
};

}  // namespace SuchTabDatei
