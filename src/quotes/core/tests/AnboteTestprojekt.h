// A project's quote file written by a test (or a benchmark): the headers
// given, each inserted at its sorted place as the list's create command
// does, and an empty continuation file beside it.
#pragma once

#include <QString>

#include <vector>

#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/KeyedFile.h"
#include "base/storage/RecordFileStore.h"

namespace zk::quotes::test {

// Inserts every header of `koepfe` (its Nr the key) into `prefix`.Z5A and
// makes `prefix`.Z5F. False when a file could not be written.
inline bool AnboteSchreiben(const QString& prefix, const std::vector<GLTyp::AnbotKopf>& koepfe) {
    QString kopfPfad = prefix + QStringLiteral(".Z5A");
    QString folgePfad = prefix + QStringLiteral(".Z5F");
    qint16 kopf = 0, folge = 0;
    qint32 letzter = 0, hoechster = 0;
    bool kopfOffen = false, folgeOffen = false;
    if (!BIBModul01::DB_Open(kopfPfad, 100, kopf, letzter, kopfOffen)) return false;
    bool ok = BIBModul01::DB_Open(folgePfad, 200, folge, hoechster, folgeOffen);
    for (const GLTyp::AnbotKopf& k : koepfe) {
        if (!ok) break;
        QString nr = k.Nr;
        qint32 satz = 0;
        bool eingefuegt = false;
        ok = BIBModul01::DB_InsertKey(kopfPfad, nr, 100, kopf, letzter, satz, eingefuegt) && eingefuegt;
        if (!ok) break;
        GLTyp::AnbotKopf geschrieben = k;
        geschrieben.Nr = nr;
        ok = zk::storage::PutRecord(kopf, satz, geschrieben.toBytes()).ok();
    }
    if (folge > 0) BIBModul01::DB_Close(folge, folgeOffen);
    BIBModul01::DB_Close(kopf, kopfOffen);
    return ok;
}

// A header with the fields the list shows.
inline GLTyp::AnbotKopf Anbot(const QString& nr, const QString& titel = QString(), double betrag = 0,
                              qint16 status = 0) {
    GLTyp::AnbotKopf k;
    k.Nr = nr;
    k.Tit = titel;
    k.Bet = betrag;
    k.Stat = status;
    return k;
}

}  // namespace zk::quotes::test
