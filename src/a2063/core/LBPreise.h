// The rules of the price import from a service description, apart from
// its files: the index of a bill of quantities' positions by their number
// within their service description and that description's identity, and
// the price shares a position's prices give a record.
#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include "a2063/library/AbfComTypes.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

// A service description's identity: its identifying text and number.
struct LBIdentitaet {
    QString kennung;
    qint32 version = 0;
    bool operator==(const LBIdentitaet&) const = default;
};

// One position record in the index.
struct LVIndexSatz {
    QString KurzNr;
    qint32 LBVersion = 0;
    QString LBKennung;
    QString Kennzeichen;  // "Z", "+" or "" (a standard position)
};

// The number of a position within its service description, by the length
// of its trimmed number: 10 or 11 from the 5th character, 8 or 9 from the
// 3rd, 6 or 7 as it is; "" for any other length.
QString LBKurzNr(const QString& posNr);

// The position mark of the flag bits 23 and 22.
QString LBKennzeichen(const QByteArray& flags);

// Group and text rows, which the index passes over ("OG" sets the identity).
bool IstLBGliederung(const QString& kenn);

// The index of a bill of quantities: entries by record number, and the
// record numbers of each number within its service description in
// ascending order.
class LVPreisIndex {
public:
    // Enters record `nr` with the identity in force.
    void aufnehmen(qint32 nr, const GLTyp::LVPosSatz& satz, const LBIdentitaet& aktuell);
    const LVIndexSatz* satz(qint32 nr) const;
    // The records whose number is `kurzNr` and whose identity is `lb`.
    QList<qint32> treffer(const QString& kurzNr, const LBIdentitaet& lb) const;

private:
    QHash<qint32, LVIndexSatz> saetze_;
    QHash<QString, QList<qint32>> nachKurzNr_;
};

// Sets the record's four price shares from a position's prices: split
// prices go to share `ep1` and `ep2` (their sum to share 1 with one share),
// an unsplit price to share 1; the others are 0.
void LBPreiseSetzen(GLTyp::LVPosSatz& satz, const AbfComPositionPreis& preis, bool aufgegliedert,
                    qint16 anzahlAnteile, qint16 ep1, qint16 ep2);

// True when `ep` names a share (1 to 4).
inline bool IstPreisanteil(qint16 ep) { return ep >= 1 && ep <= 4; }

}  // namespace zk::a2063
