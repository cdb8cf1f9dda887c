// Source files of the price-list imports, built by the tests: record files
// (.PLV, .BMM, .BML) through the store with their header, chains of their
// companion files (.PLT, .BMF) through the chain layer.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <gtest/gtest.h>

#include "base/core/AnsiCodec.h"
#include "base/records/BillOfQuantitiesRecords.h"
#include "base/records/PriceListRecords.h"
#include "base/storage/ChainTexts.h"
#include "base/storage/ChannelIo.h"
#include "base/storage/FieldAccess.h"
#include "base/storage/RecordFileStore.h"
#include "pricelist/core/PreislisteDatei.h"
#include "testsupport/Fixture.h"

namespace ImportTest {

// A record file at `pfad` (created with its header and reserved records),
// `saetze` written at their record numbers, the last record number the highest.
inline void Satzdatei(const QString& pfad, const QMap<qint32, QByteArray>& saetze) {
    QString p = pfad;
    qint16 kanal = 0;
    qint32 last = 0;
    bool w = false;
    ASSERT_TRUE(BIBModul01::DB_Open(p, 100, kanal, last, w));
    for (auto it = saetze.begin(); it != saetze.end(); ++it) {
        ASSERT_TRUE(zk::storage::PutRecord(kanal, it.key(), it.value()).ok());
        last = std::max(last, it.key());
    }
    EXPECT_TRUE(BIBModul01::DB_PutIndex(last, kanal));
    BIBModul01::DB_Close(kanal, w);
}

// A text chain of letter `art` under `schluessel` in the chain file `pfad`; its head.
inline qint32 Text(const QString& pfad, qint16 breite, const QString& art, const QString& schluessel,
                   const QString& text) {
    QString p = pfad;
    qint16 kanal = 0;
    qint32 hoechster = 0;
    bool w = false;
    EXPECT_TRUE(BIBModul01::DB_Open(p, 201, kanal, hoechster, w));
    QList<qint32> bloecke(1001, 0);
    QString t = text;
    EXPECT_TRUE(BIBModul01::DB_TextLines(2, breite, art, schluessel, kanal, hoechster, bloecke, t, 32));
    BIBModul01::DB_Close(kanal, w);
    return bloecke[1];
}

// The text of the article chain `art` of `artNr` from head `kopf` in the
// list `prefix`'s .ZMF.
inline QString Kette(const QString& prefix, const QString& art, const QString& artNr, qint32 kopf) {
    QString pfad = prefix + QStringLiteral(".ZMF");
    qint16 k = 0;
    qint32 h = 0;
    bool w = false;
    BIBModul01::DB_Open(pfad, 202, k, h, w);
    QList<qint32> b(1001, 0);
    b[1] = kopf;
    QString t;
    EXPECT_TRUE(BIBModul01::DB_TextLines(1, zk::pricelist::kTextZeile, art,
                                         zk::pricelist::KettenSchluessel(artNr), k, h, b, t, 32));
    BIBModul01::DB_Close(k, w);
    return t;
}

// The bytes of both files of the list `prefix`, to compare before and after.
inline QByteArray Paar(const QString& prefix) {
    return zk::test::ReadFile(prefix + QStringLiteral(".ZMP")) + "|" +
           zk::test::ReadFile(prefix + QStringLiteral(".ZMF"));
}

// A row of a bill of quantities.
inline QByteArray LVZeile(const char* typ, const QString& nr, const QString& text, const QString& eh = {},
                          std::array<double, 4> preise = {}, qint32 langtext = 0) {
    GLTyp::LVPosSatz p;
    p.Kenn = QString::fromLatin1(typ).leftJustified(2, u' ');
    p.PosNr = nr.leftJustified(14, u' ');
    p.Kurztext = text.leftJustified(43, u' ', true);
    p.Einheit = eh.leftJustified(4, u' ');
    p.Anteil1 = preise[0];
    p.Anteil2 = preise[1];
    p.Anteil3 = preise[2];
    p.Anteil4 = preise[3];
    p.Feld225 = langtext;
    return p.toBytes();
}

// Header record 2 of a bill of quantities with the currency code at offset 153.
inline QByteArray LVKopf2(const QString& waehrung) {
    QByteArray b(GLTyp::LVPosSatz::kSize, ' ');
    b.replace(153, 6, zk::ToAnsi(waehrung.leftJustified(6, u' ')));
    return b;
}

// A material element.
inline QByteArray Element(const QString& nr, const QString& text, double liste, qint16 rabatt = 0,
                          double k1 = 0, double k2 = 0, qint16 aufschlag = 0, qint32 lt = 0, qint32 anm = 0) {
    GLTyp::BMSatzM m;
    GLTyp::ArtikelMLeeren(m);
    m.ArtNr = nr.leftJustified(14, u' ');
    m.ArtBez = text.leftJustified(40, u' ', true);
    m.EH = QStringLiteral("STK ");
    m.Feld119 = liste;
    m.Feld127 = rabatt;
    m.Feld129 = k1;
    m.Feld137 = k2;
    m.Feld153 = aufschlag;
    m.PtrTx = lt;
    m.PtrAnm = anm;
    return m.toBytes();
}

}  // namespace ImportTest
