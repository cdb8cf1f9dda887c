// The three lookups of the billing phase's sheet reader: the service
// period of a row (the number of the ".PST" group "L" entry of that period
// number), the position of a row's number in the bill of quantities, and
// whether a found position belongs to the selection of the billing.
#pragma once

#include <QHash>
#include <QString>

#include "a2063/core/AbrechnungArgumente.h"
#include "base/records/BillOfQuantitiesRecords.h"

namespace zk::a2063 {

// The periods of group "L" of a project's search tables, read once.
class LZSuche {
public:
    // Reads the group from `pstPfad`; false when the file cannot be opened
    // or read (a missing file is an empty group).
    [[nodiscard]] bool laden(const QString& pstPfad);
    // The trimmed number of the entry whose number is `lz`; "" for none.
    QString nummer(qint32 lz) const { return nummern_.value(lz); }

private:
    QHash<qint32, QString> nummern_;
};

// The positions of a bill of quantities by number, each looked up once
// with the exact search of the storage layer.
class PositionsSuche {
public:
    explicit PositionsSuche(QString projektPfad) : projekt_(std::move(projektPfad)) {}
    // The record number of position `posNr`, 0 when it is not there.
    qint32 satz(const QString& posNr);

private:
    QString projekt_;
    QHash<QString, qint32> saetze_;
};

// True when the position `satz` (number `posNr`) is selected by `a`:
// PosUmfang 0 by its number (padded to 14) within VonPos to BisPos, 1 by
// its code letter equal to Mark (trimmed), 3 by its additional-offer number
// equal to ZANr; any other value selects every position.
bool PositionGewaehlt(const GLTyp::LVPosSatz& satz, const QString& posNr, const AbrechnungsAuswahl& a);

}  // namespace zk::a2063
