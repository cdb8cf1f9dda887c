// Header files of the five document kinds written for the tests of the
// customer relationship overview: each record built from the kind's blank
// form, with number, match code and the fields a test sets.
#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include "base/records/DocumentRecords.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/RecordFileStore.h"
#include "crm/core/KundenbeziehungsSammlung.h"

namespace zk::crm::test {

// One header of `art` with number `nr` naming `match`; `mehr` sets further fields.
struct Beleg {
    QString nr;
    QString match;
    std::function<void(QByteArray&)> mehr = {};
};

inline QByteArray Feld(const QString& text, int breite) {
    return text.toLatin1().leftJustified(breite, ' ', true);
}

// The record bytes of `b` for `art`.
inline QByteArray Satz(int art, const Beleg& b) {
    const BelegArtInfo& a = BelegArtVon(art);
    QByteArray s;
    switch (art) {
        case kAnbote: s = GLTyp::AnbotKopf().toBytes(); break;
        case kAuftraege: s = GLTyp::AuftragKopf().toBytes(); break;
        case kBestellungen: s = GLTyp::BestellungKopf().toBytes(); break;
        case kRechnungen: s = GLTyp::RechnungKopf().toBytes(); break;
        default: s = GLTyp::LieferscheinKopf().toBytes(); break;
    }
    EXPECT_EQ(s.size(), a.satzLaenge);
    s.replace(0, 10, Feld(b.nr, 10));
    s.replace(a.matchPos, 10, Feld(b.match, 10));
    if (b.mehr) b.mehr(s);
    return s;
}

// Writes the header file of `art` of the project `projekt` with `belege`
// as records 6 on, in the order given.
inline void Schreiben(const QString& projekt, int art, const std::vector<Beleg>& belege) {
    QString pfad = projekt + QString::fromLatin1(BelegArtVon(art).endung);
    qint16 kanal = 0;
    qint32 letzter = 0;
    bool offen = false;
    ASSERT_TRUE(BIBModul01::DB_Open(pfad, 100, kanal, letzter, offen));
    qint32 r = 5;
    for (const Beleg& b : belege) ASSERT_TRUE(zk::storage::PutRecord(kanal, ++r, Satz(art, b)).ok());
    ASSERT_TRUE(BIBModul01::DB_PutIndex(r, kanal));
    BIBModul01::DB_Close(kanal, offen);
}

}  // namespace zk::crm::test
